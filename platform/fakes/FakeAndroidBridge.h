#pragma once

#include "platform/Services.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

/// A scripted Android runtime. It hands out a fresh handle for every object it yields, records every
/// call, and keeps the handles still to be released. `throwAt` names the call that throws instead
/// ("FindClass", "GetStaticObjectField" or a method name); `nullAt` the one that yields null.
class FakeAndroidBridge : public IAndroidBridge {
public:
    std::optional<std::string> canonicalPath = "/data/user/0/com.example.soroban/files";
    std::string throwAt;
    std::string nullAt;

    std::vector<std::string> calls;
    std::vector<Handle> created;
    std::vector<Handle> released;

    Handle FindClass(const std::string& className) override { return Yield("FindClass", className); }
    Handle GetStaticObjectField(Handle cls, const std::string& field) override {
        Check(cls);
        return Yield("GetStaticObjectField", field);
    }
    Handle CallObjectMethod(Handle object, const std::string& method) override {
        Check(object);
        return Yield(method, method);
    }
    std::optional<std::string> CallStringMethod(Handle object, const std::string& method) override {
        Check(object);
        calls.push_back(method);
        if (throwAt == method) {
            throw std::runtime_error("java.io.IOException in " + method);
        }
        return nullAt == method ? std::nullopt : canonicalPath;
    }
    void Release(Handle object) override {
        calls.push_back("Release");
        released.push_back(object);
    }

    /// The handles yielded and not released yet.
    std::vector<Handle> Unreleased() const {
        std::vector<Handle> open;
        for (Handle handle : created) {
            bool done = false;
            for (Handle gone : released) {
                done = done || gone == handle;
            }
            if (!done) {
                open.push_back(handle);
            }
        }
        return open;
    }

private:
    Handle Yield(const std::string& call, const std::string& what) {
        calls.push_back(call == what ? call : call + " " + what);
        if (throwAt == call || throwAt == what) {
            throw std::runtime_error("java.lang.RuntimeException in " + what);
        }
        if (nullAt == call || nullAt == what) {
            return 0;
        }
        created.push_back(++_lastHandle);
        return _lastHandle;
    }

    // A call on a null or released object is a fault of the caller: the real runtime would throw.
    void Check(Handle object) const {
        if (object == 0) {
            throw std::logic_error("call on a null object");
        }
        for (Handle gone : released) {
            if (gone == object) {
                throw std::logic_error("call on a released object");
            }
        }
    }

    Handle _lastHandle = 0;
};

} // namespace platform
