/*
 * Pins down the exact text that records are saved as and checks that the same text loads back to
 * equal values. The fixture tests send whole records through Seialize and Deserialize and compare
 * the file's bytes, so a change in indentation, element order or number form fails here. The plain
 * tests call the reader's and writer's static value functions directly, covering floats, dates,
 * booleans and ints at their limits. Local times depend on the fake clock's UTC offset, which a
 * test sets before saving or loading.
 */
#include "ApolicationDataTestRecords.h"
#include "storage/XmlRecordReader.h"
#include "storage/XmlRecordWriter.h"

#include <cmath>
#include <limits>

using namespace storage_test;
using platform::DateTime;
using platform::DateTimeKind;

namespace {

// The root element starts on the line after the declaration, and nothing is added after the body
// because the files end without a line break.
std::string Doc(const std::string& body) {
    return std::string(R"(<?xml version="1.0" encoding="utf-8"?>)") + "\n" + body;
}

using ApolicationDataForm = RecordFiles;

} // namespace

TEST_F(ApolicationDataForm, WritesTheBooleanProbe) {
    ApolicationData::Seialize(PathOf("/PermissionTest.xml"), true);
    EXPECT_EQ(ReadBytes(PathOf("/PermissionTest.xml")),
              Doc(std::string("<boolean ") + NS + ">true</boolean>"));
    EXPECT_TRUE(ApolicationData::Deserialize<bool>(PathOf("/PermissionTest.xml")));
}

TEST_F(ApolicationDataForm, WritesAListOfRecordsUnderArrayOf) {
    // The negative count shows that the sign survives, and the two differing flags show that
    // entries keep their order.
    const std::vector<Grade> grades{{3, true}, {-1, false}};
    // Seialize hands back the value it was given, so a caller can save and go on using the result.
    EXPECT_EQ(ApolicationData::Seialize(PathOf("/AddSubGrade.xml"), grades), grades);
    EXPECT_EQ(ReadBytes(PathOf("/AddSubGrade.xml")), Doc(std::string("<ArrayOfAddSubGrade ") + NS + ">\n" +
                                                         "  <AddSubGrade>\n"
                                                         "    <starcount>3</starcount>\n"
                                                         "    <isPassed>true</isPassed>\n"
                                                         "  </AddSubGrade>\n"
                                                         "  <AddSubGrade>\n"
                                                         "    <starcount>-1</starcount>\n"
                                                         "    <isPassed>false</isPassed>\n"
                                                         "  </AddSubGrade>\n"
                                                         "</ArrayOfAddSubGrade>"));
    EXPECT_EQ(ApolicationData::Deserialize<std::vector<Grade>>(PathOf("/AddSubGrade.xml")), grades);

    ApolicationData::Seialize(PathOf("/Empty.xml"), std::vector<Grade>{});
    // An empty list is written as a self-closing root with a space before the slash. It must load
    // as an empty list, not fail as a file with no content.
    EXPECT_EQ(ReadBytes(PathOf("/Empty.xml")), Doc(std::string("<ArrayOfAddSubGrade ") + NS + " />"));
    EXPECT_TRUE(ApolicationData::Deserialize<std::vector<Grade>>(PathOf("/Empty.xml")).empty());
}

TEST_F(ApolicationDataForm, WritesARecordWithVectors) {
    // The values cover a fraction with no exact binary form, a negative, and one small enough to
    // need an exponent, which is written with at least two digits: 3e-7 becomes 3E-07.
    const Layout layout{{0.8F, 1.25F}, {-120.5F, 3e-7F}, false, -42};
    ApolicationData::Seialize(PathOf("/LayoutSetting.xml"), layout);
    EXPECT_EQ(ReadBytes(PathOf("/LayoutSetting.xml")), Doc(std::string("<LayoutSetting ") + NS + ">\n" +
                                                           "  <windowScale>\n"
                                                           "    <x>0.8</x>\n"
                                                           "    <y>1.25</y>\n"
                                                           "  </windowScale>\n"
                                                           "  <windowPosi>\n"
                                                           "    <x>-120.5</x>\n"
                                                           "    <y>3E-07</y>\n"
                                                           "  </windowPosi>\n"
                                                           "  <windowOnOff>false</windowOnOff>\n"
                                                           "  <offset>-42</offset>\n"
                                                           "</LayoutSetting>"));
    EXPECT_EQ(ApolicationData::Deserialize<Layout>(PathOf("/LayoutSetting.xml")), layout);
}

TEST_F(ApolicationDataForm, WritesAColourList) {
    // Both ends of a byte, 0 and 255, appear among the channels.
    const Colors colors{{{255, 0, 128, 255}, {1, 2, 3, 0}}, 1};
    ApolicationData::Seialize(PathOf("/ColorSetting.xml"), colors);
    EXPECT_EQ(ReadBytes(PathOf("/ColorSetting.xml")), Doc(std::string("<ColorSetting ") + NS + ">\n" +
                                                          "  <color>\n"
                                                          "    <Color32>\n"
                                                          "      <r>255</r>\n"
                                                          "      <g>0</g>\n"
                                                          "      <b>128</b>\n"
                                                          "      <a>255</a>\n"
                                                          "    </Color32>\n"
                                                          "    <Color32>\n"
                                                          "      <r>1</r>\n"
                                                          "      <g>2</g>\n"
                                                          "      <b>3</b>\n"
                                                          "      <a>0</a>\n"
                                                          "    </Color32>\n"
                                                          "  </color>\n"
                                                          "  <index>1</index>\n"
                                                          "</ColorSetting>"));
    EXPECT_EQ(ApolicationData::Deserialize<Colors>(PathOf("/ColorSetting.xml")), colors);

    // Inside a record an empty list still gets its own empty element, so the field is present in
    // the file and not left out.
    ApolicationData::Seialize(PathOf("/NoColours.xml"), Colors{});
    EXPECT_EQ(
        ReadBytes(PathOf("/NoColours.xml")),
        Doc(std::string("<ColorSetting ") + NS + ">\n  <color />\n  <index>0</index>\n</ColorSetting>"));
}

TEST_F(ApolicationDataForm, WritesDateTimesWithTheirKind) {
    // Only the local time uses this offset. The unspecified one is written without a suffix and
    // the UTC one with Z.
    services.clock.utcOffsetTicks = 9 * DateTime::TICKS_PER_HOUR;
    // There are ten million ticks to a second, so 1'250'000 ticks is .125 once trailing zeros are
    // dropped, and the single tick in the last date needs all seven digits: .0000001.
    const Dates dates{DateTime::FromCivil(2026, 4, 2, 9, 30, 5, 1'250'000, DateTimeKind::Local),
                      DateTime::FromDate(2026, 4, 1),
                      DateTime::FromCivil(2026, 3, 31, 23, 59, 59, 1, DateTimeKind::Utc)};
    ApolicationData::Seialize(PathOf("/RewardMng.xml"), dates);
    EXPECT_EQ(ReadBytes(PathOf("/RewardMng.xml")),
              Doc(std::string("<RewardMng ") + NS + ">\n" +
                  "  <expirationDate>2026-04-02T09:30:05.125+09:00</expirationDate>\n"
                  "  <startDate>2026-04-01T00:00:00</startDate>\n"
                  "  <stamp>2026-03-31T23:59:59.0000001Z</stamp>\n"
                  "</RewardMng>"));

    const Dates back = ApolicationData::Deserialize<Dates>(PathOf("/RewardMng.xml"));
    EXPECT_EQ(back.expirationDate, dates.expirationDate);
    // The suffix in the text is what brings the kind back: an offset gives Local, no suffix
    // Unspecified, and Z Utc. Each kind is checked separately from its time.
    EXPECT_EQ(back.expirationDate.Kind(), DateTimeKind::Local);
    EXPECT_EQ(back.startDate, dates.startDate);
    EXPECT_EQ(back.startDate.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(back.stamp, dates.stamp);
    EXPECT_EQ(back.stamp.Kind(), DateTimeKind::Utc);
}

TEST_F(ApolicationDataForm, LocalTimeFromAnotherZoneReadsAsTheSameInstant) {
    services.clock.utcOffsetTicks = -5 * DateTime::TICKS_PER_HOUR;
    ApolicationData::Seialize(
        PathOf("/RewardMng.xml"),
        Dates{DateTime::FromCivil(2026, 4, 2, 1, 0, 0, 0, DateTimeKind::Local), {}, {}});
    // The offset in force when saving goes into the text, and the later load relies on it to
    // recover the instant.
    EXPECT_NE(ReadBytes(PathOf("/RewardMng.xml")).find("2026-04-02T01:00:00-05:00"), std::string::npos);

    // The device moved from UTC-5 to UTC+9: 01:00-05:00 is 06:00 UTC, 15:00 here.
    services.clock.utcOffsetTicks = 9 * DateTime::TICKS_PER_HOUR;
    const Dates back = ApolicationData::Deserialize<Dates>(PathOf("/RewardMng.xml"));
    EXPECT_EQ(back.expirationDate, DateTime::FromCivil(2026, 4, 2, 15, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(back.expirationDate.Kind(), DateTimeKind::Local);
}

TEST_F(ApolicationDataForm, LocalTimesAtTheEndsOfTheCalendarStayWithinIt) {
    const DateTime first = DateTime::FromCivil(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Local);
    // The last representable tick, not the last whole second, is the upper limit that an
    // overflowing time is held to.
    const DateTime last{DateTime::MAX_TICKS, DateTimeKind::Local};
    struct Case {
        const char* written;
        int hoursHere; ///< the device's offset from UTC when the file is read
        DateTime read;
    };
    // In the first case 02:00+09:00 is 17:00 UTC on the day before the calendar starts, and five
    // hours earlier still at UTC-5, so it is held at the first tick. In the second 23:00-05:00 is
    // 04:00 UTC on the day after the calendar ends, so it is held at the last one.
    const Case cases[] = {
        {"0001-01-01T02:00:00+09:00", -5, first},
        {"9999-12-31T23:00:00-05:00", 9, last},
        // Read in the zone it was written in, a time near an end comes back as it was.
        {"0001-01-01T02:00:00+09:00", 9, DateTime::FromCivil(1, 1, 1, 2, 0, 0, 0, DateTimeKind::Local)},
        {"9999-12-31T23:00:00-05:00", -5,
         DateTime::FromCivil(9999, 12, 31, 23, 0, 0, 0, DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.written) + " read at " + std::to_string(c.hoursHere));
        // In the last two cases the UTC instant lies outside the calendar although the local time
        // does not. Limiting the value halfway, at UTC, would shift the result by hours.
        services.clock.utcOffsetTicks = c.hoursHere * DateTime::TICKS_PER_HOUR;
        // Only one of the three dates is in the file; the others keep their defaults.
        WriteBytes(PathOf("/RewardMng.xml"),
                   std::string("<RewardMng><expirationDate>") + c.written + "</expirationDate></RewardMng>");
        const Dates read = ApolicationData::Deserialize<Dates>(PathOf("/RewardMng.xml"));
        EXPECT_EQ(read.expirationDate, c.read);

        // What is read is written in a form that loads again.
        ApolicationData::Seialize(PathOf("/RewardMng.xml"), read);
        Dates again;
        // A time held at the limit is saved with the current offset, so its own UTC instant may
        // lie outside the calendar. Loading it again must neither throw nor move it.
        ASSERT_NO_THROW(again = ApolicationData::Deserialize<Dates>(PathOf("/RewardMng.xml")))
            << ReadBytes(PathOf("/RewardMng.xml"));
        EXPECT_EQ(again.expirationDate, c.read);
    }
}

TEST(XmlRecordWriter, FloatsInTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The digits are the fewest that still give back the same float. One third needs eight, while
    // the smallest denormal, about 1.4E-45, is already identified by 1E-45. Among large values
    // 16777216 is written in full and 1e10 with an exponent. Infinities and NaN use the XML Schema
    // spellings.
    const Case cases[] = {
        {0.0F, "0"},
        {-0.0F, "-0"},
        {1.0F, "1"},
        {0.1F, "0.1"},
        {-2.5F, "-2.5"},
        {1.0F / 3.0F, "0.33333334"},
        {16777216.0F, "16777216"},
        {1e10F, "1E+10"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
        {std::numeric_limits<float>::infinity(), "INF"},
        {-std::numeric_limits<float>::infinity(), "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlRecordWriter::FormatFloat(c.value), c.text);
        const auto back = XmlRecordReader::ParseFloat(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // NaN never equals itself, so it needs its own check.
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(*back));
        } else {
            // Negative zero compares equal to zero, so only the sign bit shows whether "-0" kept
            // its sign.
            EXPECT_EQ(std::signbit(*back), std::signbit(c.value)) << c.text;
            EXPECT_EQ(*back, c.value) << c.text;
        }
    }
}

TEST(XmlRecordWriter, DateTimeFractionsAndOffsets) {
    struct Case {
        DateTime value;
        std::int64_t offset;
        const char* text;
    };
    // A local time with a zero offset is written as +00:00 and not Z, because Z would read back as
    // UTC. For negative offsets the sign covers hours and minutes together: minus 570 minutes is
    // -09:30.
    const Case cases[] = {
        {DateTime::FromCivil(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Unspecified), 0, "0001-01-01T00:00:00"},
        {DateTime::FromCivil(2024, 2, 29, 23, 5, 9, 9'999'999, DateTimeKind::Utc), 0,
         "2024-02-29T23:05:09.9999999Z"},
        {DateTime::FromCivil(2026, 1, 2, 3, 4, 5, 5'000'000, DateTimeKind::Local), 0,
         "2026-01-02T03:04:05.5+00:00"},
        {DateTime::FromCivil(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Local),
         -(9 * 60 + 30) * DateTime::TICKS_PER_MINUTE, "2026-01-02T03:04:05-09:30"},
        {DateTime::FromCivil(2026, 1, 2, 3, 4, 5, 0, DateTimeKind::Local),
         (5 * 60 + 45) * DateTime::TICKS_PER_MINUTE, "2026-01-02T03:04:05+05:45"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XmlRecordWriter::FormatDateTime(c.value, c.offset), c.text);
        // Parsing takes no clock. It returns the time as written plus the offset found in the
        // text, and converting to the device's zone is a separate matter.
        const auto back = XmlRecordReader::ParseDateTime(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->value, c.value) << c.text;
        EXPECT_EQ(back->value.Kind(), c.value.Kind()) << c.text;
        // The offset is compared for local times only, as neither of the other kinds writes one.
        if (c.value.Kind() == DateTimeKind::Local) {
            EXPECT_EQ(back->utcOffsetTicks, c.offset) << c.text;
        }
    }
}

TEST(XmlRecordReader, FloatsOfTooLargeAMagnitudeReadAsInfinityAndOfTooSmallAOneAsZero) {
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* text;
        float value;
    };
    // The size of the number decides, not the exponent alone. 0.00001e401 is 1e396 and overflows,
    // while 100000e-330 is 1e-325 and lies below the smallest double. 123456789e300 and 1e-50 fit
    // a double but not a float. One exponent is too long for a 32-bit int and must still give
    // infinity.
    const Case cases[] = {
        {"1e400", infinity},   {"-1e400", -infinity},       {"1E+999999999999999999", infinity},
        {"1e39", infinity},    {"123456789e300", infinity}, {"0.0001e-400000", 0.0F},
        {"1e-400", 0.0F},      {"-1e-400", -0.0F},          {"1e-50", 0.0F},
        {"100000e-330", 0.0F}, {"0.00001e401", infinity},   {"1000e-1000", 0.0F},
    };
    for (const Case& c : cases) {
        const auto read = XmlRecordReader::ParseFloat(c.text);
        ASSERT_TRUE(read.has_value()) << c.text;
        EXPECT_EQ(*read, c.value) << c.text;
        // The sign must survive underflow too: -1e-400 becomes negative zero, which the comparison
        // above cannot tell from zero.
        EXPECT_EQ(std::signbit(*read), std::signbit(c.value)) << c.text;
    }
}

TEST_F(ApolicationDataForm, AFloatBeyondTheDoubleRangeLoadsAndIsWrittenInItsOwnForm) {
    // Both values are outside what a double can hold, and they have to load as limits instead of
    // failing the whole record.
    WriteBytes(PathOf("/LayoutSetting.xml"),
               "<LayoutSetting><windowScale><x>1e400</x><y>-1e-400</y></windowScale></LayoutSetting>");
    const Layout read = ApolicationData::Deserialize<Layout>(PathOf("/LayoutSetting.xml"));
    EXPECT_EQ(read.windowScale.x, std::numeric_limits<float>::infinity());
    // This holds for negative zero as well, which is what the tiny negative number turns into.
    EXPECT_EQ(read.windowScale.y, 0.0F);
    ApolicationData::Seialize(PathOf("/LayoutSetting.xml"), read);
    // The original 1e400 is not kept. After one load and save the file holds the infinity's own
    // spelling, and that loads to an equal record.
    EXPECT_NE(ReadBytes(PathOf("/LayoutSetting.xml")).find("<x>INF</x>"), std::string::npos);
    EXPECT_EQ(ApolicationData::Deserialize<Layout>(PathOf("/LayoutSetting.xml")), read);
}

TEST(XmlRecordReader, RejectsTextsThatAreNoValue) {
    // The words are case-sensitive, and only 0 and 1 are accepted as digits.
    for (const char* text : {"", "yes", "TRUE", "2"}) {
        EXPECT_FALSE(XmlRecordReader::ParseBool(text).has_value()) << text;
    }
    // 2147483648 is one more than the largest 32-bit int. It has to be refused, not wrapped or cut
    // to the limit, and digits followed by other text are refused as a whole.
    for (const char* text : {"", "1.5", "0x10", "2147483648", "+-1", "1 2", "12abc"}) {
        EXPECT_FALSE(XmlRecordReader::ParseInt(text).has_value()) << text;
    }
    // Several of these are accepted by the C library's number parsing, such as inf, nan, Infinity
    // and the hexadecimal 0x1p3, but they are not valid in a record, where infinity is spelled
    // INF.
    for (const char* text : {"", "inf", "nan", "1,5", "1e", ".", "0x1p3", "Infinity"}) {
        EXPECT_FALSE(XmlRecordReader::ParseFloat(text).has_value()) << text;
    }
    // The dates are checked against the calendar: 2026 is not a leap year, so it has no 29
    // February. The other texts break the form, with hour 24, a point without digits, a one-digit
    // offset hour, an offset of 15 hours, a space for the T, a two-digit year, and text after the
    // Z.
    for (const char* text : {"2026-02-29T00:00:00", "2026-13-01T00:00:00", "2026-01-01T24:00:00",
                             "2026-01-01T00:00:00.", "2026-01-01T00:00:00+9:00", "2026-01-01T00:00:00+15:00",
                             "2026-01-01 00:00:00", "26-01-01T00:00:00", "2026-01-01T00:00:00Zjunk"}) {
        EXPECT_FALSE(XmlRecordReader::ParseDateTime(text).has_value()) << text;
    }
    // White space around a value is ignored and a single leading plus is allowed.
    EXPECT_EQ(XmlRecordReader::ParseInt(" +7\r\n"), 7);
    EXPECT_EQ(XmlRecordReader::ParseBool("\t1 "), true);
    EXPECT_EQ(XmlRecordReader::ParseFloat(" -1.5E3 "), -1500.0F);
    // Digits finer than a tick are dropped.
    EXPECT_EQ(XmlRecordReader::ParseDateTime("2026-01-01T00:00:00.123456789Z")->value.FractionTicks(),
              1'234'567);
}
