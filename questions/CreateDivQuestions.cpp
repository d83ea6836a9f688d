#include "questions/CreateDivQuestions.h"

#include "questions/QuestionDraws.h"
#include "ui/Misc.h"

#include <cstdint>

namespace CreateQuestions {

using Row = CreateDivQuestions::DigitsTable;

const std::vector<Row> CreateDivQuestions::g0102tbl{{6, 3}, {6, 3}, {6, 3}, {6, 3}, {6, 3},
                                                    {6, 3}, {6, 2}, {6, 2}, {6, 4}, {6, 4}};
const std::vector<Row> CreateDivQuestions::g0304tbl{{5, 3}, {5, 3}, {5, 3}, {5, 3}, {5, 3},
                                                    {5, 3}, {5, 2}, {5, 2}, {5, 2}, {5, 2}};
const std::vector<Row> CreateDivQuestions::g0506tbl{{5, 2}, {5, 2}, {5, 2}, {5, 2}, {5, 2},
                                                    {4, 2}, {4, 2}, {4, 2}, {4, 2}, {4, 2}};
const std::vector<Row> CreateDivQuestions::g0708tbl{{4, 2}, {4, 2}, {4, 2}, {4, 2}, {4, 2},
                                                    {3, 2}, {3, 2}, {3, 2}, {3, 2}, {3, 2}};
const std::vector<Row> CreateDivQuestions::g0910tbl{{4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1},
                                                    {3, 1}, {3, 1}, {3, 1}, {3, 1}, {3, 1}};
const std::vector<std::vector<Row>> CreateDivQuestions::gtbl{g0102tbl, g0304tbl, g0506tbl, g0708tbl,
                                                             g0910tbl};

std::vector<std::vector<int>> CreateDivQuestions::CreateQuestions(int grade) {
    const std::vector<Row>& table = TableForGrade(gtbl, grade, "CreateDivQuestions");
    std::vector<std::vector<int>> result;
    result.reserve(table.size());
    for (const Row& row : ShuffledRows(table)) {
        const int quotientDigits = row.digi1 - row.digi2;
        QuestionDraws draws("CreateDivQuestions", MAX_DRAWS);
        while (true) {
            int quotient = 0;
            while (quotient == 0) {
                quotient = draws.NumberNotEndingInZero(quotientDigits);
            }
            const int divisor = draws.NumberNotEndingInZero(row.digi2);
            if (divisor == 0) {
                continue;
            }
            const int dividend = quotient * divisor;
            if (Misc::GetDigitNum(dividend) != row.digi1) {
                continue;
            }
            bool repeated = false;
            for (const auto& earlier : result) {
                repeated = repeated || (earlier[0] == dividend && earlier[1] == divisor);
            }
            if (!repeated) {
                result.push_back({dividend, divisor});
                break;
            }
        }
    }
    return result;
}

} // namespace CreateQuestions
