#pragma once

#include "platform/Component.h"

/// Marks one rod's rectangle on the abacus panel, which the panel measures to tell whether the rods a
/// test needs can be seen. Exactly one item of a panel holds the ones place.
class SorobanAreaItem : public platform::Component {
public:
    bool IsOnesPlace = false;
};
