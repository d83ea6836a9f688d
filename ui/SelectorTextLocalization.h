#pragma once

#include "platform/Component.h"

#include <string>
#include <vector>

class SoundEffectMng;

/// Writes the item titles of the horizontal selector on its own object in the app's language, once,
/// when first enabled, and clicks when the selector's value changes.
class SelectorTextLocalization : public platform::Component {
public:
    /// Item titles in selector order; items past the end keep the scene's titles.
    std::vector<std::string> TextJ;
    std::vector<std::string> TextE;

    void Start() override;
    /// Bound in the scene to the selector's change of value.
    void OnClickSelector();

private:
    SoundEffectMng* _soundMng = nullptr;
};
