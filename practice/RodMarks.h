#pragma once

#include <vector>

namespace platform {
class GameObject;
}

/// The lessons' marks under the rods, one per rod, index 0 the rightmost: shows the mark of `rod`
/// alone; -1 hides them all. A missing mark is passed over.
void ShowRodMark(const std::vector<platform::GameObject*>& marks, int rod);
