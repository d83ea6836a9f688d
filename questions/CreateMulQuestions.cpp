/*
 * Makes multiplication questions by drawing two factors with the digit counts of a table row.
 * Within one table the rows split the digits differently but keep their sum, which falls from 7
 * for grades 1-2 to 3 for grades 9-10. Products in a grade group therefore differ by at most one
 * digit in length.
 */
#include "questions/CreateMulQuestions.h"

#include "questions/QuestionDraws.h"

namespace CreateQuestions {

using Row = CreateMulQuestions::DigitsTable;

const std::vector<Row> CreateMulQuestions::g0102tbl{{2, 5}, {2, 5}, {5, 2}, {5, 2}, {4, 3},
                                                    {4, 3}, {4, 3}, {3, 4}, {3, 4}, {3, 4}};
const std::vector<Row> CreateMulQuestions::g0304tbl{{2, 4}, {2, 4}, {2, 4}, {4, 2}, {4, 2},
                                                    {4, 2}, {3, 3}, {3, 3}, {3, 3}, {3, 3}};
const std::vector<Row> CreateMulQuestions::g0506tbl{{2, 3}, {2, 3}, {2, 3}, {2, 3}, {3, 2},
                                                    {3, 2}, {3, 2}, {3, 2}, {1, 4}, {4, 1}};
const std::vector<Row> CreateMulQuestions::g0708tbl{{1, 3}, {1, 3}, {3, 1}, {3, 1}, {2, 2},
                                                    {2, 2}, {2, 2}, {2, 2}, {2, 2}, {2, 2}};
const std::vector<Row> CreateMulQuestions::g0910tbl{{2, 1}, {2, 1}, {2, 1}, {2, 1}, {2, 1},
                                                    {1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}};
// Holds copies, so the five tables have to be defined before it.
const std::vector<std::vector<Row>> CreateMulQuestions::gtbl{g0102tbl, g0304tbl, g0506tbl, g0708tbl,
                                                             g0910tbl};

std::vector<std::vector<int>> CreateMulQuestions::CreateQuestions(int grade, int /*qnum*/) {
    // The second lambda accepts every pair, whatever its product's length: row {2, 5} allows both
    // 12 * 12345 = 148140 and 98 * 76543 = 7501214.
    return DrawDistinctPairs(
        gtbl, grade, "CreateMulQuestions", MAX_DRAWS, [](const Row& row) { return row.digi1; },
        [](const Row& /*row*/, int first, int second) { return std::optional(std::pair(first, second)); });
}

} // namespace CreateQuestions
