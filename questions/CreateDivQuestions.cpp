/*
 * Makes division questions that come out even by working backwards: a quotient and a divisor are
 * drawn, and their product becomes the dividend. A table row gives the digit counts of dividend
 * and divisor, and their difference is the quotient's count. The grade selects the table,
 * DrawDistinctPairs does the drawing, and the two lambdas size the quotient and accept or reject
 * each draw.
 */
#include "questions/CreateDivQuestions.h"

#include "questions/QuestionDraws.h"
#include "ui/Misc.h"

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
// Copies the five tables, so it must stay below them: statics of one source file are initialised
// in order of definition.
const std::vector<std::vector<Row>> CreateDivQuestions::gtbl{g0102tbl, g0304tbl, g0506tbl, g0708tbl,
                                                             g0910tbl};

std::vector<std::vector<int>> CreateDivQuestions::CreateQuestions(int grade) {
    // The quotient is drawn first, then the divisor; their product must have the row's digits.
    return DrawDistinctPairs(gtbl, grade, "CreateDivQuestions", MAX_DRAWS,
                             [](const Row& row) { return row.digi1 - row.digi2; },
                             [](const Row& row, int quotient, int divisor) -> std::optional<std::pair<int, int>> {
                                 const int dividend = quotient * divisor;
                                 // The product can fall one digit short. For row {6, 3}, 123 * 145
                                 // = 17835 has five digits and is rejected, while 412 * 325 =
                                 // 133900 is kept.
                                 if (Misc::GetDigitNum(dividend) != row.digi1) {
                                     return std::nullopt;
                                 }
                                 return std::pair(dividend, divisor);
                             });
}

} // namespace CreateQuestions
