/*
 * Copies the chosen titles into the selector's items by position, redraws once, and keeps the
 * sound manager for the click handler.
 */
#include "ui/SelectorTextLocalization.h"

#include "platform/GameObject.h"
#include "platform/ui/HorizontalSelector.h"
#include "storage/SoundEffectMng.h"
#include "ui/LocalityController.h"

#include <algorithm>

void SelectorTextLocalization::Start() {
    const std::vector<std::string>& titles = LocalityController::IsJapaneseFor(*this) ? TextJ : TextE;
    if (auto* selector = gameObject().GetComponent<platform::HorizontalSelector>()) {
        // Titles beyond the selector's items have nowhere to go and are left out.
        const std::size_t count = std::min(titles.size(), selector->items.size());
        // Three titles for five items change the first three; five titles for three items leave
        // the last two unused.
        for (std::size_t i = 0; i < count; ++i) {
            selector->items[i].itemTitle = titles[i];
        }
        selector->Redraw();
    }
    // Looked up even without a selector; while it is null, a change of value makes no sound.
    _soundMng = SoundEffectMng::Find(*this);
}

void SelectorTextLocalization::OnClickSelector() {
    if (_soundMng != nullptr) {
        _soundMng->PlayOneShot(7);
    }
}
