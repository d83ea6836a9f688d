/*
 * Makes test columns by drawing and rejecting. CreateGrade checks the parameters, picks the
 * questions that get minus lines, then fills each column: a plain one with a single call to
 * ColumnFiller, a signed one through TryPlainColumns and, if that gives up, HardColumnSampler. One
 * filler serves the whole grade, so each fill must leave its table cleared for the next. Each
 * question has its own draw counter, which the plain and the hard way share.
 */
#include "questions/CreateAddSubQuestions.h"

#include "questions/HardColumnSampler.h"
#include "questions/QuestionDraws.h"
#include "questions/RunningTotalStaysAtOrAboveZero.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace CreateQuestions {

namespace {

/// Fills a column with pairwise different values in [low, high), starting again from the top whenever
/// a value repeats an earlier one. Long columns of small values keep a table of the values taken, so
/// that a fill costs its draws and not its draws times its length.
class ColumnFiller {
public:
    // The table has one flag per possible value: two-digit numbers need 90, with 10 at index 0.
    // For up to 16 lines, or a range above a million values, _taken stays empty and Taken scans
    // the column instead.
    ColumnFiller(int low, int high, std::size_t length) : _low(low) {
        constexpr std::size_t SCAN_LENGTH = 16;
        constexpr int TABLE_LIMIT = 1'000'000;
        if (length > SCAN_LENGTH && high - low <= TABLE_LIMIT) {
            _taken.assign(static_cast<std::size_t>(high - low), false);
        }
    }

    // The upper bound must be the one given to the constructor, because the table was sized by it.
    void Fill(std::vector<int>& column, int high, QuestionDraws& draws) {
        for (std::size_t j = 0; j < column.size();) {
            const int v = draws.Range(_low, high);
            if (Taken(column, j, v)) {
                Release(column, j);
                j = 0;
                continue;
            }
            if (!_taken.empty()) {
                _taken[static_cast<std::size_t>(v - _low)] = true;
            }
            column[j++] = v;
        }
        // Minus signs are put in only after Fill returns, so the flags are cleared through the
        // same positive values that set them.
        Release(column, column.size());
    }

private:
    bool Taken(const std::vector<int>& column, std::size_t filled, int v) const {
        if (!_taken.empty()) {
            return _taken[static_cast<std::size_t>(v - _low)];
        }
        // Only the filled part is compared; the entries after it may be left over from an earlier
        // attempt.
        for (std::size_t k = 0; k < filled; ++k) {
            if (column[k] == v) {
                return true;
            }
        }
        return false;
    }

    void Release(const std::vector<int>& column, std::size_t filled) {
        if (_taken.empty()) {
            return;
        }
        for (std::size_t k = 0; k < filled; ++k) {
            _taken[static_cast<std::size_t>(column[k] - _low)] = false;
        }
    }

    int _low;
    std::vector<bool> _taken;
};

/// The plain algorithm for a column with minus lines: fill, choose the minus lines, keep the column
/// if its running total never drops below 0. Gives up once PLAIN_DRAWS are spent, leaving the
/// column to the hard-column sampler, which draws from the same distribution.
bool TryPlainColumns(std::vector<int>& column, ColumnFiller& filler, int high, int line, int signedlinenum,
                     QuestionDraws& draws) {
    // The budget is tested between attempts, so the last attempt may overrun it.
    while (draws.used() < CreateAddSubQuestions::PLAIN_DRAWS) {
        filler.Fill(column, high, draws);
        // Drawing from 1 keeps the first line positive. A line already negative is drawn again
        // without being counted, which can end because CheckParameters allows at most line - 1
        // minus lines.
        for (int negated = 0; negated < signedlinenum;) {
            const auto r = static_cast<std::size_t>(draws.Range(1, line));
            if (column[r] > 0) {
                column[r] = -column[r];
                ++negated;
            }
        }
        // A column that fails is thrown away whole. Redrawing only the signs would change how
        // often the different columns come up.
        if (RunningTotalStaysAtOrAboveZero(column)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string CreateAddSubQuestions::CheckParameters(int digits, int line, int qnum, int signedqnum,
                                                   int signedlinenum) {
    // This test comes first because the powers of ten below depend on it; 9 is the largest
    // exponent whose power of ten fits a 32-bit int.
    if (digits < 1 || digits > 9) {
        return "digits must be 1 to 9, not " + std::to_string(digits);
    }
    if (line < 1) {
        return "line must be at least 1, not " + std::to_string(line);
    }
    if (qnum < 0) {
        return "qnum must not be negative, not " + std::to_string(qnum);
    }
    if (signedqnum < 0 || signedqnum > qnum) {
        return "signedqnum must be 0 to qnum (" + std::to_string(qnum) + "), not " +
               std::to_string(signedqnum);
    }
    if (signedlinenum < 0) {
        return "signedlinenum must not be negative, not " + std::to_string(signedlinenum);
    }
    // The 64-bit type lets the products below exceed the int limit and still be compared with it.
    const std::int64_t low = PowerOfTen(digits - 1);
    const std::int64_t high = PowerOfTen(digits);
    if (line > high - low) {
        return std::to_string(line) + " different lines do not exist with " + std::to_string(digits) +
               " digits";
    }
    // With nine digits, two lines reach at most 1,999,999,998 and fit, while three could reach
    // 2,999,999,997 and are refused.
    if (line * (high - 1) > std::numeric_limits<int>::max()) {
        return "the sum of " + std::to_string(line) + " lines of " + std::to_string(digits) +
               " digits can leave the 32-bit range";
    }
    if (signedqnum == 0 || signedlinenum == 0) {
        return {};
    }
    if (signedlinenum > line - 1) {
        return std::to_string(signedlinenum) + " minus lines do not fit below the first of " +
               std::to_string(line) + " lines";
    }
    // The most favourable column puts the largest values on the plus lines and the smallest on the
    // minus lines, all minus lines last; if even that ends below 0, every column does.
    const std::int64_t plusLines = line - signedlinenum;
    const std::int64_t minusLines = signedlinenum;
    // Nine one-digit lines with six minus lines: 3 * 9 - 3 = 24 (9 + 8 + 7) against 6 + 15 = 21 (1
    // to 6), so a column exists. With seven minus lines it is 17 against 28, and the set is
    // refused.
    const std::int64_t largestPlus = plusLines * (high - 1) - plusLines * (plusLines - 1) / 2;
    const std::int64_t smallestMinus = minusLines * low + minusLines * (minusLines - 1) / 2;
    if (largestPlus < smallestMinus) {
        return "no column of " + std::to_string(line) + " lines of " + std::to_string(digits) +
               " digits with " + std::to_string(signedlinenum) + " minus lines keeps its total at or above 0";
    }
    return {};
}

std::vector<std::vector<int>> CreateAddSubQuestions::CreateGrade(int digits, int line, int qnum,
                                                                 int signedqnum, int signedlinenum) {
    if (const std::string problem = CheckParameters(digits, line, qnum, signedqnum, signedlinenum);
        !problem.empty()) {
        throw std::invalid_argument("CreateAddSubQuestions: " + problem);
    }
    const auto questionCount = static_cast<std::size_t>(qnum);
    std::vector<bool> signedFlags(questionCount, false);
    if (signedqnum == qnum) {
        signedFlags.assign(questionCount, true);
    } else if (signedqnum != 0) {
        QuestionDraws draws("CreateAddSubQuestions", MAX_DRAWS);
        // A question already flagged costs a draw but is not counted, so exactly signedqnum
        // different ones end up flagged.
        for (int set = 0; set < signedqnum;) {
            const auto r = static_cast<std::size_t>(draws.Range(0, qnum));
            if (!signedFlags[r]) {
                signedFlags[r] = true;
                ++set;
            }
        }
    }

    const int low = PowerOfTen(digits - 1);
    const int high = PowerOfTen(digits);
    const auto length = static_cast<std::size_t>(line);
    ColumnFiller filler(low, high, length);
    HardColumnSampler hard(low, high, line, signedlinenum);
    std::vector<std::vector<int>> result;
    result.reserve(questionCount);
    for (std::size_t i = 0; i < questionCount; ++i) {
        std::vector<int> column(length);
        QuestionDraws draws("CreateAddSubQuestions", MAX_DRAWS);
        // Without minus lines the running total can only rise, so the column needs no check.
        if (!signedFlags[i] || signedlinenum == 0) {
            filler.Fill(column, high, draws);
        } else if (!TryPlainColumns(column, filler, high, line, signedlinenum, draws)) {
            // Repeats until a column succeeds; otherwise the loop ends with the exception for a
            // question out of draws.
            while (!hard.TryColumn(column, draws)) {
            }
        }
        result.push_back(std::move(column));
    }
    return result;
}

} // namespace CreateQuestions
