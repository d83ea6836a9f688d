#pragma once

#include "platform/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, Other };

/// The device's language, as the platform reports it.
enum class SystemLanguage {
    Japanese,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Unknown
};

/// The engine's bridge to the Android runtime. Handles name runtime objects; 0 is the null object.
/// Every call may throw (a runtime exception crossing the bridge).
class IAndroidBridge {
public:
    using Handle = std::int64_t;
    virtual ~IAndroidBridge() = default;

    virtual Handle FindClass(const std::string& className) = 0;
    virtual Handle GetStaticObjectField(Handle cls, const std::string& field) = 0;
    /// Calls a method without arguments that yields an object.
    virtual Handle CallObjectMethod(Handle object, const std::string& method) = 0;
    /// Calls a method without arguments that yields a string; nullopt for a null string.
    virtual std::optional<std::string> CallStringMethod(Handle object, const std::string& method) = 0;
    virtual void Release(Handle object) = 0;
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual RuntimePlatform Platform() const = 0;
    virtual SystemLanguage Language() const = 0;
    /// The engine's persistent data directory, without a trailing separator.
    virtual std::string PersistentDataPath() const = 0;
    /// The application's data directory (on the desktop the per-user data directory of the app).
    virtual std::string ApplicationDataPath() const = 0;
    /// The app's package identifier, as the store knows it.
    virtual std::string PackageIdentifier() const = 0;
    /// The bridge to the Android runtime; null where there is none.
    virtual IAndroidBridge* AndroidBridge() = 0;
    /// Vibrates for a time in milliseconds; a device without a vibrator (the desktop) does nothing.
    virtual void Vibrate(int milliseconds) { (void)milliseconds; }
};

class ILog {
public:
    virtual ~ILog() = default;
    virtual void Log(std::string_view line) = 0;
    /// A line only a developer looking into the app wants, such as the same advert event at every
    /// start; dropped unless the log keeps such lines.
    virtual void Debug(std::string_view line) { (void)line; }
};

/// The device's clock and time zone.
class IClock {
public:
    virtual ~IClock() = default;
    /// The local date and time now (kind Local).
    virtual DateTime Now() const = 0;
    /// Today's date at midnight, local time.
    virtual DateTime Today() const { return Now().Date(); }
    /// Offset of local time from UTC at the given local time, in ticks (UTC + offset = local).
    virtual std::int64_t UtcOffsetTicks(const DateTime& local) const = 0;
    /// The local time of an instant given in UTC.
    virtual DateTime ToLocal(const DateTime& utc) const = 0;
};

/// The shared source of uniform random integers; the app never seeds it.
class IRandom {
public:
    virtual ~IRandom() = default;
    /// A uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

struct AudioClip;

/// Where one-shot sound effects go. Plays never stop clips that are still sounding.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual void PlayOneShot(const AudioClip& clip) = 0;
};

class IAdNetwork;
class IReviewService;

/// The device services the components use. The front end (or a test) installs them before the
/// scene is created; every pointer stays valid until it is replaced.
struct Services {
    IDevice* device = nullptr;
    ILog* log = nullptr;
    IClock* clock = nullptr;
    IRandom* random = nullptr;
    IAudioOutput* audio = nullptr;
    IAdNetwork* ads = nullptr;
    IReviewService* review = nullptr;
};

/// The services in force for the process.
Services& Engine();

/// Installs a set of services for its lifetime and restores the previous set afterwards.
class ScopedServices {
public:
    explicit ScopedServices(const Services& services) : _previous(Engine()) { Engine() = services; }
    ~ScopedServices() { Engine() = _previous; }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services _previous;
};

/// Writes a line to the engine's log, if one is installed.
void Log(std::string_view line);
/// Writes a line to the engine's debug log, if one is installed (ILog::Debug).
void DebugLog(std::string_view line);

} // namespace platform
