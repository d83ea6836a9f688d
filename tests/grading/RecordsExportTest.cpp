/*
 * Exports the records of a data directory into one CSV and checks its text, its failures and what
 * is left on disk. The fixture puts three records in place for each test, and the output goes to
 * the parent directory, so the data directory can be compared before and after. A failed export
 * must throw RecordError and leave no output.
 */
#include "grading/RecordsExport.h"

#include "platform/fakes/FaultyFileSystem.h"
#include "storage/ApolicationData.h"
#include "storage/RecordDirFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class RecordsExportTest : public testing_support::RecordDirFixture {
protected:
    RecordsExportTest() {
        // Of the grade files only the one for multiplication is put here, which lets a test see
        // that an export does not create the others.
        for (const std::string name : {"MulGrade.xml", "TestHistory.xml", "MistakeNotebook.xml"}) {
            WriteFile("/" + name, Fixture("export/" + name));
        }
    }

    /// Every file of the data directory with its content.
    std::map<std::string, std::string> Contents() const {
        // The map sorts by name, so the order in which the directory is listed does not affect a
        // comparison.
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(DataDir())) {
            files[entry.path().filename().string()] = ReadPath(entry.path().string());
        }
        return files;
    }

    // The path becomes a string implicitly, which needs a platform whose native path string is
    // std::string.
    std::string Out(const std::string& name) const { return fs::path(DataDir()).parent_path() / name; }
};

TEST_F(RecordsExportTest, WritesEveryRecordAsOneCsvInJapaneseAndChangesNothingWhereTheyAre) {
    const auto before = Contents();
    RecordsExport::Write(DataDir(), Out("records.csv"), true);
    EXPECT_EQ(ReadPath(Out("records.csv")), Fixture("export/expected-ja.csv"));
    EXPECT_EQ(Contents(), before) << "no default written for the missing grade files, nothing else";

    RecordsExport::Write(DataDir(), Out("records-en.csv"), false);
    const std::string english = ReadPath(Out("records-en.csv"));
    // The first three bytes are the UTF-8 byte order mark, which tells a spreadsheet program the
    // encoding. The last hex escape ends there because r is no hex digit; a heading that began
    // with a to f would be read as part of it.
    EXPECT_TRUE(english.starts_with("\xEF\xBB\xBFrecord,date,kind,grade,stars,passed,score,seconds,question,"
                                    "answer,right answer,count,days right\r\n"));
    // A row leaves the columns that do not apply to it empty but keeps their commas: this one and
    // the grade row below have twelve each, as the heading has.
    EXPECT_NE(english.find("mistake,2026-04-02 07:31:00,Division,8,,,,,84 ÷ 7,,12,1,0\r\n"),
              std::string::npos);
    EXPECT_NE(english.find("grade,,Multiplication,9,3,yes,,,,,,,\r\n"), std::string::npos);
}

TEST_F(RecordsExportTest, ARecordThatCannotBeReadStopsTheExportWithItsNameAndLeavesNoFile) {
    struct Case {
        const char* what;
        std::optional<platform::FileStep> failAt;
        const char* damaged; ///< written over the notebook first, or null
    };
    // The order matters: the second case overwrites the notebook for the rest of the test, while
    // the first needs it intact to show that the read fault alone stops the export.
    const Case cases[] = {
        {"unreadable file", platform::FileStep::ReadAll, nullptr},
        {"damaged notebook", std::nullopt, "<ArrayOfNotebookEntry><NotebookEntry><kind>x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.damaged != nullptr) {
            WriteFile("/MistakeNotebook.xml", c.damaged);
        }
        platform::FaultyFileSystem disk;
        disk.failAt = c.failAt;
        const platform::ScopedFileSystem installed(disk);
        try {
            RecordsExport::Write(DataDir(), Out("records.csv"), false);
            // Reached only when nothing was thrown. The try block stands in place of EXPECT_THROW
            // because the message is checked as well: it must name a path in the data directory
            // and stay on one line.
            ADD_FAILURE() << "exported";
        } catch (const RecordError& error) {
            EXPECT_NE(std::string(error.what()).find(DataDir() + "/"), std::string::npos) << error.what();
            EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
        }
        EXPECT_FALSE(fs::exists(Out("records.csv")));
    }
}

TEST_F(RecordsExportTest, AFileThatCannotBeWrittenLeavesNothingBehind) {
    struct Case {
        const char* what;
        platform::FileStep failAt;
    };
    for (const Case& c :
         {Case{"no room left", platform::FileStep::Write}, Case{"no rename", platform::FileStep::Rename}}) {
        SCOPED_TRACE(c.what);
        platform::FaultyFileSystem disk;
        disk.failAt = c.failAt;
        const platform::ScopedFileSystem installed(disk);
        EXPECT_THROW(RecordsExport::Write(DataDir(), Out("records.csv"), false), RecordError);
        const fs::path parent = fs::path(Out("records.csv")).parent_path();
        for (const auto& entry : fs::directory_iterator(parent)) {
            // Comparing the beginning of the name also finds a leftover such as records.csv with a
            // suffix, which a failure before the rename could leave.
            EXPECT_FALSE(entry.path().filename().string().starts_with("records.csv")) << entry.path();
        }
    }
    EXPECT_THROW(RecordsExport::Write(DataDir(), Out("no-such-folder/records.csv"), false), RecordError);
}

} // namespace
