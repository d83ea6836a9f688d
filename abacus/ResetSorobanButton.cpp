/*
 * Passes a click on to the abacus's animated clearing, or does nothing without an abacus.
 */
#include "abacus/ResetSorobanButton.h"

#include "abacus/Soroban.h"
#include "platform/GameObject.h"

void ResetSorobanButton::OnClickResetButton() {
    if (Soroban == nullptr) {
        return;
    }
    if (auto* abacus = Soroban->GetComponent<::Soroban>()) {
        abacus->GohasanSoroban();
    }
}
