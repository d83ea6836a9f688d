#pragma once

#include <string>

#include "platform/Component.h"

// Declared here so that every record owner can be written against it; the definitions of the
// generic routines live in ApolicationData.inl (included at the end).

/// Decides once per process the directory all of the app's files live in, and writes and reads one
/// record per XML file. All state is static; the component only triggers the decision at creation.
class ApolicationData : public platform::Component {
public:
    static inline std::string BASEPATH;
    static inline std::string TEST_FILE_PATH = "/PermissionTest.xml";

    void Awake() override { InitRootDirectory(); }

    /// The base path (no trailing separator); decided on the first call of the process.
    static std::string InitRootDirectory();

    /// Writes `data` to `filename` (a full path) as an XML document of T's form, replacing any
    /// existing file only once the new one is complete. Throws on any failure; the old file then
    /// stays as it was. Returns `data`.
    template <typename T>
    static T Seialize(const std::string& filename, const T& data);

    /// Reads the record of type T that `filename` holds. Throws on a missing, empty or malformed file,
    /// or one whose root names another type.
    template <typename T>
    static T Deserialize(const std::string& filename);

private:
    static std::string initAndroidRootDirectory();

    static inline bool _isTested = false;
    static inline bool IsInitedBasePath = false;
};
