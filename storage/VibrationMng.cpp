/*
 * Forwards a vibration request to the engine's device service; without a device the request is
 * dropped.
 */
#include "storage/VibrationMng.h"

#include "platform/Services.h"

void VibrationMng::Vibrate(int milliseconds) {
    if (platform::IDevice* device = platform::Engine().device) {
        device->Vibrate(milliseconds);
    }
}
