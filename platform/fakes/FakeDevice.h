/*
 * Answers each device query from a public field, so a test can change an answer between two calls,
 * and lists vibration requests instead of carrying them out.
 */
#pragma once

#include "platform/Services.h"

#include <string>
#include <vector>

namespace platform {

/// A device whose every answer the test sets.
class FakeDevice : public IDevice {
public:
    RuntimePlatform platform = RuntimePlatform::Other;
    SystemLanguage language = SystemLanguage::English;
    std::string persistentDataPath;
    std::string applicationDataPath;
    std::string packageIdentifier = "com.example.soroban";
    // Borrowed: nothing here deletes it, so the test must keep it alive while it is in use. Left
    // null, AndroidBridge returns null.
    IAndroidBridge* bridge = nullptr;
    /// The length of every vibration asked for, in order.
    std::vector<int> vibrations;

    RuntimePlatform Platform() const override { return platform; }
    SystemLanguage Language() const override { return language; }
    std::string PersistentDataPath() const override { return persistentDataPath; }
    std::string ApplicationDataPath() const override { return applicationDataPath; }
    std::string PackageIdentifier() const override { return packageIdentifier; }
    IAndroidBridge* AndroidBridge() override { return bridge; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
};

} // namespace platform
