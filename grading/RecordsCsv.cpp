/*
 * Builds the export text by writing a header, then the grades, the history and the notebook,
 * through one CsvWriter. The three sorts of record share the same columns, so a row puts empty
 * strings where a column between its values does not apply, and may stop after its last value. A
 * value's place in its row is what ties it to its heading, so moving a column means changing both
 * word tables and the rows of all three loops.
 */
#include "grading/RecordsCsv.h"

#include "grading/TestKindNames.h"
#include "storage/CsvWriter.h"

#include <cstdio>
#include <string_view>

namespace {

// Has to agree with the headings in both tables and with the fields listed for the header row.
constexpr std::size_t COLUMNS = 13;

// Filled by position, so both tables must keep this order. The views point at string literals,
// which live as long as the program.
struct Words {
    std::string_view header[COLUMNS];
    std::string_view gradeRecord, testRecord, practiceRecord, mistakeRecord, yes, no;
};

constexpr Words ENGLISH = {
    {"record", "date", "kind", "grade", "stars", "passed", "score", "seconds", "question", "answer",
     "right answer", "count", "days right"},
    "grade",
    "test",
    "practice",
    "mistake",
    "yes",
    "no",
};

constexpr Words JAPANESE = {
    {"記録", "日時", "種目", "級", "星", "合格", "点数", "秒数", "問題", "答え", "正しい答え", "回数",
     "正解した日数"},
    "級",
    "テスト",
    "練習",
    "まちがい",
    "はい",
    "いいえ",
};

// An unknown kind gives an empty field instead of reading outside the table.
std::string_view KindName(bool japanese, int kind) {
    if (kind < 0 || kind >= GradeData::KIND_COUNT) {
        return {};
    }
    const TestKindName& name = TEST_KIND_NAMES[static_cast<std::size_t>(kind)];
    return japanese ? name.japanese : name.english;
}

/// "2026-04-01 16:05:09": a form every spreadsheet reads as a date and time.
std::string DateText(const platform::DateTime& date) {
    // Roomy enough for six full-width ints and the separators, so an odd date is not cut short.
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.Year(), date.Month(), date.Day(),
                  date.Hour(), date.Minute(), date.Second());
    return text;
}

/// "12 - 5 + 7" for add/subtract lines, "12 × 34" and "84 ÷ 7" for the two operands.
std::string QuestionText(int kind, const std::vector<int>& question) {
    std::string text;
    if (kind == 0) {
        for (std::size_t i = 0; i < question.size(); ++i) {
            // Widened before the sign is turned, since negating the smallest int would overflow.
            const long long line = question[i];
            if (i == 0) {
                // The first line keeps its own sign, while later ones show it as the operator: -3
                // followed by -4 reads "-3 - 4".
                text += std::to_string(line);
            } else {
                text += line < 0 ? " - " : " + ";
                text += std::to_string(line < 0 ? -line : line);
            }
        }
        return text;
    }
    // Every kind other than 0 and 1 is written as a division.
    const char* sign = kind == 1 ? " × " : " ÷ ";
    for (std::size_t i = 0; i < question.size(); ++i) {
        text += i == 0 ? "" : sign;
        text += std::to_string(question[i]);
    }
    return text;
}

} // namespace

std::string RecordsCsv(const LearnerRecords& records, bool japanese) {
    const Words& words = japanese ? JAPANESE : ENGLISH;
    CsvWriter csv(COLUMNS);
    const auto& h = words.header;
    csv.Row({h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], h[9], h[10], h[11], h[12]});

    for (int kind = 0; kind < GradeData::KIND_COUNT; ++kind) {
        const auto& grades = records.grades[static_cast<std::size_t>(kind)];
        // Stops at the shorter of the stored grades and GRADE_COUNT. The index counts from 0, so
        // the row names grade i + 1.
        for (std::size_t i = 0; i < grades.size() && i < GradeData::GRADE_COUNT; ++i) {
            csv.Row({words.gradeRecord, "", KindName(japanese, kind), std::to_string(i + 1),
                     std::to_string(grades[i].starcount), grades[i].isPassed ? words.yes : words.no});
        }
    }
    for (const HistoryLine& line : records.history) {
        // A practice round can mix kinds and grades, so those fields stay empty, as do its
        // seconds; only its date and score are written. The two fixed empty fields are stars and
        // passed.
        csv.Row({line.practice ? words.practiceRecord : words.testRecord, DateText(line.date),
                 line.practice ? "" : KindName(japanese, line.kind),
                 line.practice ? "" : std::to_string(line.grade), "", "", std::to_string(line.score),
                 line.practice ? "" : std::to_string(line.seconds)});
    }
    for (const NotebookEntry& entry : records.notebook) {
        // The four empty fields are stars, passed, score and seconds. A negative answer means that
        // none was given, so it is left empty and -1 does not appear as if it had been typed in.
        csv.Row({words.mistakeRecord, DateText(entry.date), KindName(japanese, entry.kind),
                 std::to_string(entry.grade), "", "", "", "", QuestionText(entry.kind, entry.question),
                 entry.answer < 0 ? "" : std::to_string(entry.answer), std::to_string(entry.rightAnswer),
                 std::to_string(entry.count), std::to_string(entry.rightDays)});
    }
    return csv.Text();
}
