#include "app/GradeTables.h"

namespace app {

const std::vector<AddSubQuestions::QuestionList>& AddSubGradeTable() {
    // needdigits is digits + 1: ten lines of d digits sum to fewer than d + 1 digits. Every time reads
    // 10 because the limit is TESTTIME's 10 minutes for every grade.
    static const std::vector<AddSubQuestions::QuestionList> table{
        {8, 10, 10, 5, 4, 9, 10}, {7, 10, 10, 5, 4, 8, 10}, {6, 10, 10, 5, 3, 7, 10},
        {5, 10, 10, 5, 3, 6, 10}, {4, 10, 10, 5, 3, 5, 10}, {3, 10, 10, 5, 3, 4, 10},
        {2, 10, 10, 5, 3, 3, 10}, {2, 8, 10, 5, 2, 3, 10},  {1, 8, 10, 5, 2, 2, 10},
        {1, 8, 10, 0, 0, 2, 10},
    };
    return table;
}

const std::vector<MultiQuestions::QuestionList>& MultiGradeTable() {
    // answerdigits: the digits of the two factors of the grade group's largest shape, added.
    static const std::vector<MultiQuestions::QuestionList> table{
        {7, 10, 10}, {7, 10, 10}, {6, 10, 8}, {6, 10, 8}, {5, 10, 7},
        {5, 10, 7},  {4, 10, 6},  {4, 10, 6}, {3, 10, 5}, {3, 10, 5},
    };
    return table;
}

const std::vector<DivQuestions::QuestionList>& DivGradeTable() {
    // answerdigits: the dividend's digits less the divisor's, for the grade group's largest quotient.
    static const std::vector<DivQuestions::QuestionList> table{
        {6, 4, 10}, {6, 4, 10}, {5, 3, 8}, {5, 3, 8}, {5, 3, 7},
        {5, 3, 7},  {4, 2, 6},  {4, 2, 6}, {4, 3, 5}, {4, 3, 5},
    };
    return table;
}

} // namespace app
