/*
 * Switches every mark present on or off by comparing its index with the rod, so the previous mark
 * needs no separate hiding.
 */
#include "practice/RodMarks.h"

#include "platform/GameObject.h"

void ShowRodMark(const std::vector<platform::GameObject*>& marks, int rod) {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i] != nullptr) {
            marks[i]->SetActive(static_cast<int>(i) == rod);
        }
    }
}
