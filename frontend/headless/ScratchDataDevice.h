#pragma once

#include "platform/Services.h"

#include <string>

namespace headless {

/// A device that keeps the app's records in a fresh temporary directory of its own, removed when it
/// goes, and is otherwise the device it wraps: a scripted run starts from a first start's records
/// and never touches the user's. Construction throws when the directory cannot be made.
class ScratchDataDevice : public platform::IDevice {
public:
    explicit ScratchDataDevice(platform::IDevice& device);
    ~ScratchDataDevice() override;
    ScratchDataDevice(const ScratchDataDevice&) = delete;
    ScratchDataDevice& operator=(const ScratchDataDevice&) = delete;

    platform::RuntimePlatform Platform() const override { return _device.Platform(); }
    platform::SystemLanguage Language() const override { return _device.Language(); }
    std::string PersistentDataPath() const override { return _path; }
    std::string ApplicationDataPath() const override { return _path; }
    std::string PackageIdentifier() const override { return _device.PackageIdentifier(); }
    platform::IAndroidBridge* AndroidBridge() override { return _device.AndroidBridge(); }

private:
    platform::IDevice& _device;
    std::string _path;
};

} // namespace headless
