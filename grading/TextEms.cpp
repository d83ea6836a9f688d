/*
 * Estimates text width from fixed widths per class of character, without asking the font. A text
 * is cut into lines and a line into UTF-8 sequences; the byte count of a sequence, and the lead
 * byte of the shorter ones, choose the width that is added.
 */
#include "grading/TextEms.h"

#include <algorithm>

namespace {

// A little above the font's own advances, for the rounding of glyphs to whole pixels.
constexpr float DIGIT_EMS = 0.66F;
constexpr float NARROW_EMS = 0.3F;
constexpr float LATIN_EMS = 0.62F;
constexpr float OPERATOR_EMS = 0.72F;
constexpr float FULL_WIDTH_EMS = 1.02F;

/// Bytes of the UTF-8 sequence that starts with `lead`.
int SequenceLength(unsigned char lead) {
    // The bytes are not validated: a stray continuation byte (0x80 to 0xBF) counts as 2. The
    // result is at least 1, which keeps the loop in OfLine moving.
    if (lead < 0x80U) {
        return 1;
    }
    if (lead >= 0xF0U) {
        return 4;
    }
    return lead >= 0xE0U ? 3 : 2;
}

float EmsOf(std::string_view character) {
    // The view must not be empty, as front() needs a character.
    const auto lead = static_cast<unsigned char>(character.front());
    if (character.size() == 1) {
        if (lead >= '0' && lead <= '9') {
            return DIGIT_EMS;
        }
        return lead == ',' || lead == '.' || lead == '\'' || lead == ' ' || lead == '!' || lead == 'i' ||
                       lead == 'l'
                   ? NARROW_EMS
                   : LATIN_EMS;
    }
    // U+00D7 "×" and U+00F7 "÷", two bytes each; the other two-byte letters are Latin ones.
    if (character.size() == 2) {
        return lead == 0xC3U ? OPERATOR_EMS : LATIN_EMS;
    }
    return FULL_WIDTH_EMS;
}

} // namespace

namespace TextEms {

float OfLine(std::string_view line) {
    float ems = 0.0F;
    for (std::size_t i = 0; i < line.size();) {
        // A sequence cut off by the end of the line is shortened to the bytes left. For example,
        // "12," adds 0.66 + 0.66 + 0.3 = 1.62.
        const auto length =
            std::min<std::size_t>(SequenceLength(static_cast<unsigned char>(line[i])), line.size() - i);
        const std::string_view character = line.substr(i, length);
        // Splitting at "\n" leaves the "\r" of a "\r\n" on the line; it takes no width.
        if (character != "\r" && character != "\n") {
            ems += EmsOf(character);
        }
        i += length;
    }
    return ems;
}

float OfWidestLine(std::string_view text) {
    float widest = 0.0F;
    std::size_t start = 0;
    // With <=, an empty text still gets one pass, giving 0. After the last line, start is size + 1
    // and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        widest = std::max(widest, OfLine(text.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

int LineCount(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

} // namespace TextEms
