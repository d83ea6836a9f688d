#pragma once

#include "platform/Component.h"
#include "storage/RecordError.h"
#include "storage/XmlRecordSerializer.h"

#include <optional>
#include <string>
#include <string_view>

/// Decides once per process the directory all of the app's files live in, and writes and reads one
/// record per XML file. All state is static; the component only triggers the decision at creation.
///
/// T is bool (root "boolean"), a Record type (root RECORD_NAME) or std::vector of a Record type (root
/// "ArrayOf" + the item's RECORD_NAME). Failures throw RecordError.
class ApolicationData : public platform::Component {
public:
    static inline std::string BASEPATH;
    static inline std::string TEST_FILE_PATH = "/PermissionTest.xml";

    /// The engine's Android player class, whose static field "currentActivity" is the running activity.
    static constexpr const char* ANDROID_PLAYER_CLASS = "org.soroban.platform.PlayerActivity";
    /// Records are small; a larger file is refused rather than read into memory.
    static constexpr std::size_t MAX_RECORD_FILE_BYTES = 1 << 20;

    void Awake() override { InitRootDirectory(); }

    /// The base path (no trailing separator); decided on the first call of the process. An error of
    /// the Android runtime bridge reaches the caller and leaves the path undecided. The decision
    /// also removes the temporary files that saves killed before their rename left in the
    /// directory, and writes one line to the log when others than the user can write to it.
    static std::string InitRootDirectory();

    /// Writes `data` to `filename` (a full path) as an XML document of T's form, replacing any
    /// existing file only once the new one is complete. Throws on any failure; the old file then
    /// stays as it was. Returns `data`.
    template <typename T> static T Seialize(const std::string& filename, const T& data);

    /// Reads the record of type T that `filename` holds. Throws on a missing, empty or malformed file,
    /// or one whose root names another type; the error's reason tells a file that is not there or
    /// holds no such record from one that could not be read at all.
    template <typename T> static T Deserialize(const std::string& filename);

    /// Returns the base path to undecided, so that a test can decide it again for another platform.
    static void ResetBasePathForTesting();

    /// Saves `document` to `filename` through a temporary file in the same directory: created
    /// exclusively, written whole, synced, renamed over the old file, then the directory synced.
    static void WriteFileSafely(const std::string& filename, std::string_view document);
    static std::string ReadFile(const std::string& filename);

private:
    static std::string initAndroidRootDirectory();
    /// The canonical path of the activity's files directory; nullopt for a null answer.
    static std::optional<std::string> AndroidFilesDirectory();

    static inline bool _isTested = false;
    static inline bool IsInitedBasePath = false;
};

template <typename T> T ApolicationData::Seialize(const std::string& filename, const T& data) {
    static_assert(StoredDocument<T>, "a record file holds a bool, a Record or a std::vector of a Record");
    WriteFileSafely(filename, XmlRecordSerializer::Write(data));
    return data;
}

template <typename T> T ApolicationData::Deserialize(const std::string& filename) {
    static_assert(StoredDocument<T>, "a record file holds a bool, a Record or a std::vector of a Record");
    return XmlRecordSerializer::Read<T>(ReadFile(filename), filename);
}
