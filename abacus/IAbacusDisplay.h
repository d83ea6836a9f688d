#pragma once

/// What the setting windows ask of the abacus panel before a test: whether the given number of
/// rods, counted from the ones place, can be seen on screen. The abacus panel implements it, so
/// that a setting window reaches it without including it.
class IAbacusDisplay {
public:
    virtual ~IAbacusDisplay() = default;
    virtual bool IsAbacusDisplayed(int digits) const = 0;
};
