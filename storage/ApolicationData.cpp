#include "storage/ApolicationData.h"

#include "platform/FileSystem.h"
#include "platform/PrivateDirectories.h"
#include "platform/SafeFileWriter.h"
#include "platform/Services.h"

#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view RECORD_EXTENSION = ".xml";

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Whether `name` is a record's temporary name of the form earlier versions used,
/// "<record file>.<pid>-<sequence>.tmp".
bool IsNumberedTemporaryName(std::string_view name, std::string_view& record) {
    constexpr std::string_view TEMPORARY_EXTENSION = ".tmp";
    if (!name.ends_with(TEMPORARY_EXTENSION)) {
        return false;
    }
    name.remove_suffix(TEMPORARY_EXTENSION.size());
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        return false;
    }
    const std::string_view stamp = name.substr(dot + 1);
    const auto dash = stamp.find('-');
    record = name.substr(0, dot);
    return dash != std::string_view::npos && AllDigits(stamp.substr(0, dash)) &&
           AllDigits(stamp.substr(dash + 1));
}

/// Whether `name` is the temporary file of a save of a record file.
bool IsTemporaryName(std::string_view name) {
    std::string_view record;
    const bool temporary =
        platform::SafeFileWriter::IsTemporaryName(name, record) || IsNumberedTemporaryName(name, record);
    return temporary && record.size() > RECORD_EXTENSION.size() && record.ends_with(RECORD_EXTENSION);
}

/// A save killed before its rename leaves its temporary file behind; none is in use before the
/// first save of the process. Only regular files directly in the directory are removed.
void RemoveLeftoverTemporaryFiles(platform::IFileSystem& files, const std::string& directory) {
    std::vector<std::string> names;
    if (files.ListDirectory(directory, names)) {
        return;
    }
    for (const std::string& name : names) {
        const std::string path = directory + "/" + name;
        if (IsTemporaryName(name) && files.IsRegularFile(path)) {
            files.Remove(path);
        }
    }
}

/// Anyone who can write to the directory can replace the records in it: worth a line in the log,
/// though the directory is still used.
void WarnIfOthersCanWrite(platform::IFileSystem& files, const std::string& directory) {
    constexpr unsigned GROUP_OR_OTHERS_WRITE = 0022;
    unsigned mode = 0;
    if (!files.PermissionsOf(directory, mode) && (mode & GROUP_OR_OTHERS_WRITE) != 0) {
        char octal[16];
        std::snprintf(octal, sizeof octal, "%04o", mode);
        platform::Log("ApolicationData: the data directory " + directory +
                      " can be written by other users (mode " + octal + ")");
    }
}

std::string Describe(const std::error_code& error) {
    return error.message();
}

/// Makes `path` and its missing parents, each with mode 0700.
void MakeDirectories(const std::string& path) {
    if (const std::error_code error = platform::MakePrivateDirectories(path)) {
        throw RecordError(RecordError::Reason::NoDataDirectory,
                          path + ": cannot create the directory: " + Describe(error));
    }
}

/// Releases a bridge object when it goes out of scope, so that objects go in the reverse order of
/// their creation, also when a call throws.
class BridgeObject {
public:
    BridgeObject(platform::IAndroidBridge& bridge, platform::IAndroidBridge::Handle handle)
        : _bridge(bridge), _handle(handle) {}
    ~BridgeObject() {
        if (_handle != 0) {
            _bridge.Release(_handle);
        }
    }
    BridgeObject(const BridgeObject&) = delete;
    BridgeObject& operator=(const BridgeObject&) = delete;

    platform::IAndroidBridge::Handle get() const { return _handle; }

private:
    platform::IAndroidBridge& _bridge;
    platform::IAndroidBridge::Handle _handle;
};

} // namespace

std::string ApolicationData::InitRootDirectory() {
    if (IsInitedBasePath) {
        return BASEPATH;
    }
    platform::IDevice& device = *platform::Engine().device;
    std::string path;
    if (device.Platform() == platform::RuntimePlatform::Android) {
        path = initAndroidRootDirectory();
    } else {
        const std::string directory = device.Platform() == platform::RuntimePlatform::IPhonePlayer
                                          ? device.PersistentDataPath()
                                          : device.ApplicationDataPath();
        // An unknown directory would put the records at the root of the file system.
        if (directory.empty()) {
            throw RecordError(RecordError::Reason::NoDataDirectory,
                              "the application's data directory is unknown");
        }
        path = directory + "/AppData";
        MakeDirectories(path);
    }
    platform::IFileSystem& files = platform::FileSystem();
    WarnIfOthersCanWrite(files, path);
    RemoveLeftoverTemporaryFiles(files, path);
    BASEPATH = path;
    IsInitedBasePath = true;
    return BASEPATH;
}

std::string ApolicationData::initAndroidRootDirectory() {
    platform::IDevice& device = *platform::Engine().device;
    std::optional<std::string> path = device.PersistentDataPath();
    _isTested = true;
    platform::Log("PermissionTest");
    bool writable = false;
    // An unknown directory would put the probe at the root of the file system: it counts as failed.
    if (!path->empty()) {
        try {
            Seialize(*path + TEST_FILE_PATH, _isTested);
            writable = true;
        } catch (...) {
        }
    }
    if (!writable) {
        platform::Log("not having permission");
        path = AndroidFilesDirectory();
        platform::Log(path ? *path : std::string("null"));
    }
    if (!path || path->empty()) {
        platform::Log("set default path");
        path = "/data/data/" + device.PackageIdentifier() + "/files";
    }
    return *path;
}

std::optional<std::string> ApolicationData::AndroidFilesDirectory() {
    platform::IAndroidBridge* bridge = platform::Engine().device->AndroidBridge();
    if (bridge == nullptr) {
        return std::nullopt;
    }
    const BridgeObject player(*bridge, bridge->FindClass(ANDROID_PLAYER_CLASS));
    if (player.get() == 0) {
        return std::nullopt;
    }
    const BridgeObject activity(*bridge, bridge->GetStaticObjectField(player.get(), "currentActivity"));
    if (activity.get() == 0) {
        return std::nullopt;
    }
    const BridgeObject filesDir(*bridge, bridge->CallObjectMethod(activity.get(), "getFilesDir"));
    if (filesDir.get() == 0) {
        return std::nullopt;
    }
    return bridge->CallStringMethod(filesDir.get(), "getCanonicalPath");
}

void ApolicationData::ResetBasePathForTesting() {
    BASEPATH.clear();
    _isTested = false;
    IsInitedBasePath = false;
}

void ApolicationData::WriteFileSafely(const std::string& filename, std::string_view document) {
    using Step = platform::SafeFileWriter::Step;
    const platform::SafeFileWriter::Outcome outcome = platform::SafeFileWriter::Write(filename, document);
    if (outcome.failed == Step::SyncDirectory) {
        throw RecordError(
            RecordError::Reason::SavedNotDurable,
            filename +
                ": saved, but its directory could not be synced, so a power loss may still undo the save: " +
                Describe(outcome.error));
    }
    if (!outcome.ok()) {
        throw RecordError(RecordError::Reason::NotSaved,
                          filename + ": " + outcome.Describe() + "; the old file is unchanged");
    }
}

std::string ApolicationData::ReadFile(const std::string& filename) {
    std::string contents;
    const std::error_code error = platform::FileSystem().ReadAll(filename, contents, MAX_RECORD_FILE_BYTES);
    if (error == std::errc::no_such_file_or_directory) {
        throw RecordError(RecordError::Reason::Missing, filename + ": the file does not exist");
    }
    // No record is that large: the content itself is wrong, as with any other document the reader
    // refuses.
    if (error == std::errc::file_too_large) {
        throw RecordError(RecordError::Reason::Damaged, filename + ": the file is larger than any record");
    }
    if (error) {
        throw RecordError(RecordError::Reason::Unreadable,
                          filename + ": cannot read the file: " + Describe(error));
    }
    return contents;
}
