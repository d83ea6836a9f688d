#pragma once

#include "platform/Component.h"

#include <string>
#include <vector>

namespace platform {
class GameObject;
}
class MistakeNotebook;
struct NotebookEntry;

/// The mistake notebook's page: its newest entries, one a row (kind, grade, date, count), how many
/// there are, and "Practise", which is not interactable while the notebook is empty; an empty
/// notebook says how it fills. Shown and hidden at once.
class NotebookWindow : public platform::Component {
public:
    MistakeNotebook* Notebook = nullptr;
    /// Labels, top to bottom: the newest entry first.
    std::vector<platform::GameObject*> RowTexts;
    platform::GameObject* CountText = nullptr;
    /// Says how the notebook fills; shown only while it is empty.
    platform::GameObject* EmptyText = nullptr;
    /// The last round's result; empty until one ends.
    platform::GameObject* SummaryText = nullptr;
    /// Holds a platform::Button.
    platform::GameObject* PractiseButton = nullptr;

    void Start() override;

    /// Writes the page from the notebook as it stands and shows it.
    void OpenWindow();
    void CloseWindow();
    /// Writes a round's result under the title: "4 of 6 right".
    void ShowSummary(int right, int asked);

    /// One row's text, in the current language (grade ordinals and dates as the app writes them).
    static std::string RowText(const NotebookEntry& entry, bool japanese);

private:
    void Refresh();
};
