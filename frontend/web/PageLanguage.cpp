/*
 * Reports the app's language to the page at the start, 1 for Japanese and 0 otherwise.
 */
#include "frontend/web/PageLanguage.h"

#include "frontend/web/BrowserCalls.h"
#include "ui/LocalityController.h"

namespace web {

void PageLanguage::Start() {
    soroban_page_show_language(LocalityController::IsJapaneseFor(*this) ? 1 : 0);
}

} // namespace web
