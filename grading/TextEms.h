#pragma once

#include <string_view>

/// Widths of the result rows' texts in ems (multiples of the font size), as the app's Japanese
/// font draws them: a digit 0.63, a comma 0.26, the times and divide signs 0.68, a full-width
/// character 1. The estimate errs wide by a little, so that a text sized by it fits its rectangle.
namespace TextEms {

/// The estimated width of one line of UTF-8 text.
float OfLine(std::string_view line);
/// The width of the widest of the text's lines ("\r\n" or "\n" between them).
float OfWidestLine(std::string_view text);
/// Lines in the text: one more than its line breaks; 0 for an empty text.
int LineCount(std::string_view text);

} // namespace TextEms
