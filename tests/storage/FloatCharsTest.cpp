/*
 * Checks the portable float writer and reader against the standard library's to_chars and
 * from_chars. Two helpers turn a value into text, one per writer, and the results must be equal as
 * strings. The reader is run over a table of texts that the standard reader also has to accept or
 * refuse alike. The last test holds the case where the two readers differ, values outside the
 * float range.
 */
#include "storage/FloatChars.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

template <typename T> std::string Standard(T value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    // The output has no terminating null, so the string is built from the start and the returned
    // end.
    return {text, result.ptr};
}

template <typename T> std::string Portable(T value) {
    // Roomy enough even for the 309 digits of the largest double in plain notation.
    char text[400];
    const auto result = FloatChars::PortableToChars(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc());
    return {text, result.ptr};
}

} // namespace

// The printf-based writer must match the standard library's shortest round-trip form exactly, since
// both write the same record files.
TEST(FloatChars, PortableWriterMatchesTheStandardLibrary) {
    // Includes both zeros, the range limits and values around the switch of notation: 100000
    // becomes 1e+05, as five characters beat six, while 123456 stays plain.
    const float floats[] = {0.0F,    -0.0F,       1.0F,          10.0F,      2.5F,
                            0.1F,    1.0F / 3.0F, 123456.0F,     1234567.0F, 1e7F,
                            1.5e10F, 1e20F,       3.4028235e38F, 1e-5F,      1.17549435e-38F,
                            1e-45F,  -7.25F,      0.001F,        100000.0F,  16777216.0F};
    for (const float value : floats) {
        EXPECT_EQ(Portable(value), Standard(value)) << value;
    }
    const double doubles[] = {
        0.0, 10.0, 2.5, 0.1, 1.0 / 3.0, 30.0, 1e21, 1e22, 5e-324, 123.456, 1.7976931348623157e308};
    for (const double value : doubles) {
        EXPECT_EQ(Portable(value), Standard(value)) << value;
    }
}

TEST(FloatChars, PortableWriterRefusesATooSmallBuffer) {
    char text[3];
    // 0.125 needs five characters and the buffer has three; the writer must report this in ec.
    EXPECT_EQ(FloatChars::PortableToChars(text, text + sizeof text, 0.125F).ec, std::errc::value_too_large);
}

TEST(FloatChars, PortableReaderReadsWhatTheStandardReads) {
    struct Case {
        const char* text;
        bool ok;
        float value;
        std::size_t consumed;
    };
    // A leading plus or space is refused, though strtod takes both. "0x10" yields 0 after one
    // character, since hexadecimal is not read.
    const Case cases[] = {
        {"2.5", true, 2.5F, 3}, {"-0.1", true, -0.1F, 4}, {"1E+20", true, 1e20F, 5}, {"1.5x", true, 1.5F, 3},
        {".5", true, 0.5F, 2},  {"+1", false, 0.0F, 0},   {" 1", false, 0.0F, 0},    {"0x10", true, 0.0F, 1},
        {"", false, 0.0F, 0},   {"-", false, 0.0F, 0},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        float value = 0.0F;
        const auto result = FloatChars::PortableFromChars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ec == std::errc(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(static_cast<std::size_t>(result.ptr - text.data()), c.consumed) << c.text;
        }
        // Only acceptance is compared here, which keeps the table's ok column true to the standard
        // reader.
        float standard = 0.0F;
        const auto expected = std::from_chars(text.data(), text.data() + text.size(), standard);
        EXPECT_EQ(expected.ec == std::errc(), c.ok) << c.text;
    }
}

TEST(FloatChars, PortableReaderTakesValuesBeyondTheRangeAsStrtodDoes) {
    const std::string huge = "1e50";
    float value = 0.0F;
    // std::from_chars would report result_out_of_range for both texts; this reader succeeds with
    // infinity or zero.
    EXPECT_EQ(FloatChars::PortableFromChars(huge.data(), huge.data() + huge.size(), value).ec, std::errc());
    EXPECT_TRUE(std::isinf(value));
    const std::string tiny = "1e-50";
    EXPECT_EQ(FloatChars::PortableFromChars(tiny.data(), tiny.data() + tiny.size(), value).ec, std::errc());
    EXPECT_EQ(value, 0.0F);
}
