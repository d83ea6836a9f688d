/*
 * Supplies sample records, byte-level file helpers and a fixture for tests of record storage. A
 * sample record describes itself through a record name and a tuple that pairs field names with
 * member pointers, which is what the storage templates take. The fixture points the fake device at
 * a temporary directory and resets the storage base path around the test, so tests build paths
 * with PathOf and inspect the outcome with ReadBytes or Listing.
 */
#pragma once

#include "platform/Color.h"
#include "platform/DateTime.h"
#include "platform/Vector.h"
#include "platform/fakes/FakeServices.h"
#include "storage/ApolicationData.h"
#include "storage/RecordFields.h"
#include "support/TemporaryDirectory.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace storage_test {

struct Grade {
    int starcount = 0;
    bool isPassed = false;

    static constexpr const char* RECORD_NAME = "AddSubGrade";
    // The tuple holds a differently typed entry per field. A member added to the struct but not
    // here would still take part in the defaulted comparison, so a round trip with a non-default
    // value would come back unequal.
    static constexpr auto RecordFields() {
        return std::tuple{RecordField{"starcount", &Grade::starcount},
                          RecordField{"isPassed", &Grade::isPassed}};
    }
    friend bool operator==(const Grade&, const Grade&) = default;
};

struct Layout {
    platform::Vector2 windowScale{1.0F, 1.0F};
    platform::Vector2 windowPosi{0.0F, 0.0F};
    bool windowOnOff = true;
    int offset = 0;

    static constexpr const char* RECORD_NAME = "LayoutSetting";
    static constexpr auto RecordFields() {
        return std::tuple{
            RecordField{"windowScale", &Layout::windowScale}, RecordField{"windowPosi", &Layout::windowPosi},
            RecordField{"windowOnOff", &Layout::windowOnOff}, RecordField{"offset", &Layout::offset}};
    }
    friend bool operator==(const Layout&, const Layout&) = default;
};

struct Colors {
    // Equality covers length and order, so the same colours in another order are a different
    // record.
    std::vector<platform::Color32> color;
    int index = 0;

    static constexpr const char* RECORD_NAME = "ColorSetting";
    static constexpr auto RecordFields() {
        return std::tuple{RecordField{"color", &Colors::color}, RecordField{"index", &Colors::index}};
    }
    friend bool operator==(const Colors&, const Colors&) = default;
};

// Has no equality operator, unlike the other records here, so tests must compare its dates one by
// one.
struct Dates {
    platform::DateTime expirationDate;
    platform::DateTime startDate;
    platform::DateTime stamp;

    static constexpr const char* RECORD_NAME = "RewardMng";
    static constexpr auto RecordFields() {
        return std::tuple{RecordField{"expirationDate", &Dates::expirationDate},
                          RecordField{"startDate", &Dates::startDate}, RecordField{"stamp", &Dates::stamp}};
    }
};

struct Rate {
    bool rated = false;
    bool ratereq = false;
    int execcount = 0;

    static constexpr const char* RECORD_NAME = "RateManageData";
    static constexpr auto RecordFields() {
        return std::tuple{RecordField{"rated", &Rate::rated}, RecordField{"ratereq", &Rate::ratereq},
                          RecordField{"execcount", &Rate::execcount}};
    }
    friend bool operator==(const Rate&, const Rate&) = default;
};

/// Nests a record and a list of records inside a record, with every scalar field type.
struct Everything {
    std::uint8_t level = 0;
    // Compared exactly, without tolerance: a round trip has to restore the same float, and a NaN
    // would never compare equal.
    float ratio = 0.0F;
    Grade best;
    std::vector<Grade> history;

    static constexpr const char* RECORD_NAME = "Everything";
    static constexpr auto RecordFields() {
        return std::tuple{RecordField{"level", &Everything::level}, RecordField{"ratio", &Everything::ratio},
                          RecordField{"best", &Everything::best},
                          RecordField{"history", &Everything::history}};
    }
    friend bool operator==(const Everything&, const Everything&) = default;
};

// Binary mode keeps line endings as stored. A missing file gives an empty string, just as an empty
// file does.
inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces existing contents; the temporary stream is closed at the end of the statement, so the
// bytes can be read back straight after.
inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

/// Fake device services and a fresh directory for record files, removed afterwards; the base path
/// is undecided at the start and at the end.
class RecordFiles : public ::testing::Test {
protected:
    // The directory members are initialised before this body, so dir is already valid here.
    RecordFiles() {
        services.device.persistentDataPath = dir;
        services.device.applicationDataPath = dir;
        ApolicationData::ResetBasePathForTesting();
    }
    ~RecordFiles() override { ApolicationData::ResetBasePathForTesting(); }

    // Plain concatenation: the name must bring its own slash, as in "/RateReq.xml".
    std::string PathOf(const std::string& name) const { return dir + name; }
    /// The names in the directory, sorted.
    std::vector<std::string> Listing(const std::string& directory) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(directory)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no defined order; sorting lets tests compare against a literal
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

    platform::FakeServices services;

private:
    testing_support::TemporaryDirectory _directory{"soroban-storage"};

protected:
    // Must stay declared after _directory, because members are initialised in declaration order
    // and this one reads the path from it.
    const std::string dir = _directory.path();
};

constexpr const char* NS =
    R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

} // namespace storage_test
