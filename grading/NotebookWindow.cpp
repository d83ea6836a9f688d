/*
 * Fills the notebook page's labels from the notebook and switches the page's object on and off.
 * OpenWindow calls Refresh before it enables the object, so the page appears with current text;
 * later changes to the notebook show when it is opened again. ShowSummary writes its label
 * separately and Refresh leaves that label alone, so a round's result is still there after
 * reopening. Labels that are not set are skipped.
 */
#include "grading/NotebookWindow.h"

#include "grading/GradeOrdinal.h"
#include "grading/MistakeNotebook.h"
#include "grading/TestKindNames.h"
#include "platform/ComponentOf.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/LocalityController.h"
#include "ui/Misc.h"

#include <cstdio>

namespace {

platform::Text* TextOf(platform::GameObject* object) {
    return platform::ComponentOf<platform::Text>(object);
}

void Write(platform::GameObject* object, const std::string& text) {
    if (platform::Text* label = TextOf(object)) {
        label->SetText(text);
    }
}

} // namespace

void NotebookWindow::Start() {
    Misc::SetObjectDisable(gameObject());
}

void NotebookWindow::OpenWindow() {
    Refresh();
    Misc::SetObjectEnable(gameObject());
}

void NotebookWindow::CloseWindow() {
    Misc::SetObjectDisable(gameObject());
}

void NotebookWindow::ShowSummary(int right, int asked) {
    const bool japanese = LocalityController::IsJapaneseFor(*this);
    Write(SummaryText, japanese ? std::to_string(asked) + "問中" + std::to_string(right) + "問正解"
                                : std::to_string(right) + " of " + std::to_string(asked) + " right");
}

std::string NotebookWindow::RowText(const NotebookEntry& entry, bool japanese) {
    // Checked before the table is indexed; an unknown kind leaves the name empty and the rest of
    // the row is still written.
    const bool known = entry.kind >= 0 && entry.kind < GradeData::KIND_COUNT;
    const TestKindName* name = known ? &TEST_KIND_NAMES[static_cast<std::size_t>(entry.kind)] : nullptr;
    const std::string kind = name == nullptr ? "" : japanese ? name->japanese : name->english;
    char date[48];
    // 1 April 2026 becomes 2026/04/01 in Japanese and 2026-04-01 in English.
    std::snprintf(date, sizeof date, japanese ? "%d/%02d/%02d" : "%d-%02d-%02d", entry.date.Year(),
                  entry.date.Month(), entry.date.Day());
    if (japanese) {
        return kind + "　" + std::to_string(entry.grade) + "級　" + date + "　" +
               std::to_string(entry.count) + "回";
    }
    return kind + "  " + GradeOrdinal(entry.grade) + "  " + date + "  ×" + std::to_string(entry.count);
}

void NotebookWindow::Refresh() {
    const bool japanese = LocalityController::IsJapaneseFor(*this);
    // Stands in for a missing notebook, so that the page is written as for an empty one. It is a
    // named local because `entries` may refer to it until the method ends.
    const std::vector<NotebookEntry> none;
    const std::vector<NotebookEntry>& entries = Notebook != nullptr ? Notebook->Entries() : none;
    // With 3 entries and 5 rows, row 0 shows entries[2], row 2 shows entries[0], and rows 3 and 4
    // are cleared of older text. The size test comes first because the unsigned subtraction would
    // wrap on rows past the end.
    for (std::size_t row = 0; row < RowTexts.size(); ++row) {
        // Newest first: the notebook keeps them oldest first.
        Write(RowTexts[row],
              row < entries.size() ? RowText(entries[entries.size() - 1 - row], japanese) : "");
    }
    // Counts the whole notebook, including entries that found no row.
    const std::string count = std::to_string(entries.size());
    Write(CountText,
          entries.empty()
              ? ""
              : (japanese ? count + "問" : count + (entries.size() == 1 ? " question" : " questions")));
    if (EmptyText != nullptr) {
        if (entries.empty()) {
            Misc::SetObjectEnable(*EmptyText);
        } else {
            Misc::SetObjectDisable(*EmptyText);
        }
    }
    if (auto* button = platform::ComponentOf<platform::Button>(PractiseButton)) {
        // Matches NotebookPractice::StartPractice, which refuses an empty notebook.
        button->interactable = !entries.empty();
    }
}
