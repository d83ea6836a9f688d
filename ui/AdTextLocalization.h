#pragma once

#include "platform/Component.h"
#include "platform/ads/LocalAdNetwork.h"

/// Gives the placeholder adverts of the local ad network on its own object the Japanese or the
/// English wording, once, when first enabled. The English wording is the network's own unless the
/// scene sets another.
class AdTextLocalization : public platform::Component {
public:
    platform::LocalAdNetwork::Texts TextJ;
    platform::LocalAdNetwork::Texts TextE;

    void Start() override;
};
