/*
 * Checks that a CSV field is quoted for a comma, a quote or a line break, with inner quotes
 * doubled, and that rows are padded to a fixed width.
 */
#include "storage/CsvWriter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(CsvWriter, QuotesAFieldOnlyWhereItsTextNeedsIt) {
    struct Case {
        const char* value;
        const char* written;
    };
    const Case cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"かけ算", "かけ算"},
        {"12, 34", "\"12, 34\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"line\nend", "\"line\nend\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvWriter::Field(c.value), c.written) << c.value;
    }
}

// Short rows are filled with empty fields: at width 3 both one value and none give two commas.
TEST(CsvWriter, StartsWithTheByteOrderMarkAndEndsEveryRowWithCrLfAtItsWidth) {
    CsvWriter csv(3);
    csv.Row({"a", "b,c", "d"});
    csv.Row({"only"});
    csv.Row({});
    EXPECT_EQ(csv.Text(), "\xEF\xBB\xBF"
                          "a,\"b,c\",d\r\n"
                          "only,,\r\n"
                          ",,\r\n");
}

} // namespace
