/*
 * Checks what loading a record accepts and what it refuses. The tests write raw bytes to a file
 * and call Deserialize on it. Harmless differences in encoding, layout, field order or unknown
 * elements must still give the right record, and absent fields keep their defaults. Anything
 * malformed, of the wrong type, out of range or not a readable regular file must end in a
 * RecordError, so that a damaged file never passes for a record.
 */
#include "ApolicationDataTestRecords.h"

#include <sys/stat.h>

using namespace storage_test;

namespace {

using ApolicationDataRead = RecordFiles;

/// `ascii` in UTF-16, little-endian, after its byte-order mark.
std::string Utf16(std::string_view ascii) {
    // FF FE is the mark that tells a reader the low byte of each unit comes first.
    std::string out = "\xFF\xFE";
    for (char c : ascii) {
        out += c;
        // An ASCII character fits in the low byte, so the high byte that follows it is zero.
        out += '\0';
    }
    return out;
}

struct Document {
    // Goes into the failure message, since all the documents of a test share one loop and one file
    // name.
    const char* what;
    std::string text;
};

} // namespace

TEST_F(ApolicationDataRead, ToleratesWhatOtherWritersPutInTheFile) {
    const std::string ns = NS;
    // Each text describes the same record, with rated true, ratereq false and execcount 12. The
    // last two leave out ratereq and rely on its default being false. Booleans appear both as
    // words and as digits, and one count has a leading plus.
    const Document documents[] = {
        {"byte-order mark and CRLF",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<RateManageData " + ns +
             ">\r\n  <rated>true</rated>\r\n  <ratereq>false</ratereq>\r\n"
             "  <execcount>12</execcount>\r\n</RateManageData>"},
        {"no declaration, no namespaces, one line", "<RateManageData><rated>true</rated><ratereq>false</"
                                                    "ratereq><execcount>12</execcount></RateManageData>"},
        {"whitespace around values and a trailing line end",
         "<?xml version=\"1.0\"?>\n<RateManageData>\n\t<rated>\n true \n</rated>\n<ratereq> 0 </ratereq>\n"
         "<execcount>\t+12 </execcount>\n</RateManageData>\n\n"},
        {"unknown elements, comments and another field order",
         "<RateManageData " + ns +
             "><!-- saved by hand --><future>1</future><execcount>12</execcount><rated>true</rated>"
             "</RateManageData>"},
        {"a UTF-16 document with its byte-order mark",
         Utf16("<RateManageData><rated>1</rated><execcount>12</execcount></RateManageData>")},
    };
    for (const Document& document : documents) {
        WriteBytes(PathOf("/RateReq.xml"), document.text);
        // A fresh record for each document keeps values from the previous one from hiding a field
        // that was not read.
        Rate read;
        ASSERT_NO_THROW(read = ApolicationData::Deserialize<Rate>(PathOf("/RateReq.xml"))) << document.what;
        EXPECT_EQ(read, (Rate{true, false, 12})) << document.what;
    }
}

TEST_F(ApolicationDataRead, FieldsMissingFromTheFileKeepTheirDefaults) {
    WriteBytes(PathOf("/Everything.xml"),
               "<Everything><ratio>INF</ratio><best><isPassed>true</isPassed></best>"
               "<history><AddSubGrade><starcount>2</starcount></AddSubGrade>"
               "<Other /><AddSubGrade /></history></Everything>");
    const auto read = ApolicationData::Deserialize<Everything>(PathOf("/Everything.xml"));
    EXPECT_EQ(read.level, 0);
    EXPECT_EQ(read.ratio, std::numeric_limits<float>::infinity());
    EXPECT_EQ(read.best, (Grade{0, true}));
    // The history has three child elements but gives two grades. The unknown one is skipped, and
    // the empty AddSubGrade still counts as an entry, made up entirely of defaults.
    EXPECT_EQ(read.history, (std::vector<Grade>{{2, false}, {0, false}}));
}

TEST_F(ApolicationDataRead, NestedRecordsAndListsRoundTrip) {
    // The list's entries differ from one another, so a lost, repeated or reordered one would show.
    const Everything everything{255, -0.125F, {3, true}, {{1, false}, {2, false}, {3, true}}};
    ApolicationData::Seialize(PathOf("/Everything.xml"), everything);
    EXPECT_EQ(ApolicationData::Deserialize<Everything>(PathOf("/Everything.xml")), everything);
}

TEST_F(ApolicationDataRead, EveryBadFileFailsWithItsName) {
    const std::string ns = NS;
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // The cases run from files with no root element, through broken XML and a root of the wrong
    // type, to sound XML with an unusable value. An empty rated element is an error, although
    // leaving the element out is allowed. The count 99999999999 is all digits but does not fit an
    // int.
    const Document documents[] = {
        {"empty", ""},
        {"only whitespace", " \r\n\t\n"},
        {"only a byte-order mark", "\xEF\xBB\xBF"},
        {"only the declaration", declaration},
        {"truncated", declaration + "<RateManageData " + ns + ">\n  <rated>true</rated>\n  <ratereq>fal"},
        {"not XML", "rated=true\nexeccount=3\n"},
        {"mismatched end tag", "<RateManageData><rated>true</ratereq></RateManageData>"},
        {"two root elements", "<RateManageData /><RateManageData />"},
        {"text after the root", "<RateManageData />trailing"},
        {"another type's document",
         declaration + "<SoundSetting " + ns +
             ">\n  <seonoff>true</seonoff>\n  <vibeonoff>true</vibeonoff>\n</SoundSetting>"},
        {"the probe's document", declaration + "<boolean " + ns + ">true</boolean>"},
        {"a list of the type", "<ArrayOfRateManageData><RateManageData /></ArrayOfRateManageData>"},
        {"a nil record", "<RateManageData " + ns + " xsi:nil=\"true\" />"},
        {"a value that is no int", "<RateManageData><execcount>twelve</execcount></RateManageData>"},
        {"an int out of range", "<RateManageData><execcount>99999999999</execcount></RateManageData>"},
        {"a value that is no bool", "<RateManageData><rated>yes</rated></RateManageData>"},
        {"an empty value", "<RateManageData><rated /></RateManageData>"},
    };
    for (const Document& document : documents) {
        WriteBytes(PathOf("/RateReq.xml"), document.text);
        try {
            ApolicationData::Deserialize<Rate>(PathOf("/RateReq.xml"));
            // Reached only when the load did not throw. The failure is recorded and the loop goes
            // on, so one run reports each document that was wrongly accepted.
            ADD_FAILURE() << document.what << " was read";
        } catch (const RecordError& error) {
            // The path has to be in the message, because with several record files the reason
            // alone would not tell which one is damaged.
            EXPECT_NE(std::string(error.what()).find(PathOf("/RateReq.xml")), std::string::npos)
                << error.what();
        }
    }
}

TEST_F(ApolicationDataRead, BadValuesInsideListsAndOtherTypesFail) {
    // 256 and, further down, -1 lie just outside a byte on either side. Wrapping them would give a
    // plausible colour of 0 or 255, so they must be refused.
    WriteBytes(PathOf("/ColorSetting.xml"),
               "<ColorSetting><color><Color32><r>256</r></Color32></color></ColorSetting>");
    EXPECT_THROW(ApolicationData::Deserialize<Colors>(PathOf("/ColorSetting.xml")), RecordError);
    WriteBytes(PathOf("/ColorSetting.xml"),
               "<ColorSetting><color><Color32><g>-1</g></Color32></color></ColorSetting>");
    EXPECT_THROW(ApolicationData::Deserialize<Colors>(PathOf("/ColorSetting.xml")), RecordError);
    WriteBytes(PathOf("/Everything.xml"), "<Everything><ratio>1,5</ratio></Everything>");
    EXPECT_THROW(ApolicationData::Deserialize<Everything>(PathOf("/Everything.xml")), RecordError);
    // The day exists in other months but not in February, so the date has to be checked as a whole
    // and not digit by digit.
    WriteBytes(PathOf("/RewardMng.xml"), "<RewardMng><startDate>2026-02-30T00:00:00</startDate></RewardMng>");
    EXPECT_THROW(ApolicationData::Deserialize<Dates>(PathOf("/RewardMng.xml")), RecordError);
    WriteBytes(PathOf("/PermissionTest.xml"), "<boolean>maybe</boolean>");
    EXPECT_THROW(ApolicationData::Deserialize<bool>(PathOf("/PermissionTest.xml")), RecordError);
}

TEST_F(ApolicationDataRead, FilesThatCannotBeReadFail) {
    // The file does not exist yet. A missing record is reported as an error and not returned as a
    // default one.
    EXPECT_THROW(ApolicationData::Deserialize<Rate>(PathOf("/RateReq.xml")), RecordError);
    std::filesystem::create_directory(PathOf("/Folder.xml"));
    EXPECT_THROW(ApolicationData::Deserialize<Rate>(PathOf("/Folder.xml")), RecordError);
    // A pipe planted at a record's name must not stall the start waiting for a writer.
    ASSERT_EQ(::mkfifo(PathOf("/Pipe.xml").c_str(), 0600), 0);
    // Nothing ever opens the pipe for writing, so a reader that waited for data would hang here
    // instead of failing.
    EXPECT_THROW(ApolicationData::Deserialize<Rate>(PathOf("/Pipe.xml")), RecordError);
    // A link planted at a record's name is not followed, even to a good record.
    ApolicationData::Seialize(PathOf("/Elsewhere.xml"), Rate{true, false, 3});
    std::filesystem::create_symlink(PathOf("/Elsewhere.xml"), PathOf("/Linked.xml"));
    try {
        ApolicationData::Deserialize<Rate>(PathOf("/Linked.xml"));
        ADD_FAILURE() << "the link was followed";
    } catch (const RecordError& error) {
        // The reason is checked too: Unreadable means the file was refused on opening, not that
        // its content was found bad.
        EXPECT_EQ(error.reason(), RecordError::Reason::Unreadable) << error.what();
    }
    // The padding alone is as long as the limit, so the two tags put the file 33 bytes over it.
    // Without the padding this would be a valid record with no fields set, which leaves size as
    // the only ground for refusing it.
    WriteBytes(PathOf("/Huge.xml"), "<RateManageData>" +
                                        std::string(ApolicationData::MAX_RECORD_FILE_BYTES, ' ') +
                                        "</RateManageData>");
    EXPECT_THROW(ApolicationData::Deserialize<Rate>(PathOf("/Huge.xml")), RecordError);
}
