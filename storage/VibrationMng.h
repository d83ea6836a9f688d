#pragma once

#include "platform/Component.h"

/// The device's vibrator. Nothing in the app calls it yet, and the sound record's vibration switch is
/// not read: a vibration goes to the device service, which on the desktop has none.
class VibrationMng : public platform::Component {
public:
    /// Asks the device to vibrate for `milliseconds`.
    void Vibrate(int milliseconds);
    bool isAndroid() const { return true; }
};
