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
const std::vector<std::vector<Row>> CreateMulQuestions::gtbl{g0102tbl, g0304tbl, g0506tbl, g0708tbl,
                                                             g0910tbl};

std::vector<std::vector<int>> CreateMulQuestions::CreateQuestions(int grade, int /*qnum*/) {
    const std::vector<Row>& table = TableForGrade(gtbl, grade, "CreateMulQuestions");
    std::vector<std::vector<int>> result;
    result.reserve(table.size());
    for (const Row& row : ShuffledRows(table)) {
        QuestionDraws draws("CreateMulQuestions", MAX_DRAWS);
        while (true) {
            int first = 0;
            while (first == 0) {
                first = draws.NumberNotEndingInZero(row.digi1);
            }
            const int second = draws.NumberNotEndingInZero(row.digi2);
            if (second == 0) {
                continue;
            }
            bool repeated = false;
            for (const auto& earlier : result) {
                repeated = repeated || (earlier[0] == first && earlier[1] == second);
            }
            if (!repeated) {
                result.push_back({first, second});
                break;
            }
        }
    }
    return result;
}

} // namespace CreateQuestions
