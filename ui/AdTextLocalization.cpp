/*
 * Hands the network one whole set of texts; an object without a network is left alone.
 */
#include "ui/AdTextLocalization.h"

#include "platform/GameObject.h"
#include "ui/LocalityController.h"

void AdTextLocalization::Start() {
    if (auto* network = gameObject().GetComponent<platform::LocalAdNetwork>()) {
        network->SetTexts(LocalityController::IsJapaneseFor(*this) ? TextJ : TextE);
    }
}
