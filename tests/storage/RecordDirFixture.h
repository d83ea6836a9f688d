#pragma once

#include "storage/ApolicationData.h"
#include "support/SceneFixture.h"
#include "support/TemporaryDirectory.h"
#include "ui/BuildTargetManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace testing_support {

/// A scene fixture whose device keeps its data in a fresh temporary directory, with the scene's
/// "BuildTargetManager" in place. Record files live in DataDir(), as the owners' creation finds it.
class RecordDirFixture : public SceneFixture {
protected:
    RecordDirFixture() {
        services.device.applicationDataPath = _root.path();
        ApolicationData::ResetBasePathForTesting();
        flags = &scene.CreateObject("BuildTargetManager").AddComponent<BuildTargetManager>();
    }
    ~RecordDirFixture() override { ApolicationData::ResetBasePathForTesting(); }

    std::string DataDir() const { return _root.path() + "/AppData"; }
    std::string PathOf(const std::string& file) const { return DataDir() + file; }
    bool Exists(const std::string& file) const { return std::filesystem::exists(PathOf(file)); }

    void WriteFile(const std::string& file, const std::string& contents) const {
        std::filesystem::create_directories(DataDir());
        std::ofstream(PathOf(file), std::ios::binary) << contents;
    }
    std::string ReadFile(const std::string& file) const { return ReadPath(PathOf(file)); }

    static std::string ReadPath(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    /// A file of tests/fixtures/records.
    static std::string Fixture(const std::string& name) {
        return ReadPath(std::string(SOROBAN_RECORD_FIXTURES) + "/" + name);
    }
    void PlantFixture(const std::string& name) const { WriteFile("/" + name, Fixture(name)); }

    BuildTargetManager* flags = nullptr;

private:
    TemporaryDirectory _root{"soroban-records"};
};

/// Contents a record file can be damaged to; every one of them must fail to load.
struct BadFile {
    const char* what;
    const char* contents; ///< null: no file at all
};

inline constexpr BadFile BAD_FILES[] = {
    {"missing", nullptr},
    {"empty", ""},
    {"truncated", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<ArrayOfAddSubGrade xmlns:xsi="},
    {"not XML", "starcount=3\nisPassed=true\n"},
    {"wrong root", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<boolean "
                   "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                   "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">true</boolean>"},
};

} // namespace testing_support
