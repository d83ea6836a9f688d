#pragma once

#include <string>

namespace platform {
class GameObject;
class Text;
} // namespace platform

/// What the practice drills do to the parts the scene may or may not have given them: a missing
/// panel or label is passed over, so a drill runs whole in a test scene that builds only some.
namespace PracticeViews {

/// Shows or hides a panel through its group (Misc::SetObjectEnable / SetObjectDisable).
void ShowPanel(platform::GameObject* panel, bool shown);
void Write(platform::Text* text, const std::string& value);

} // namespace PracticeViews
