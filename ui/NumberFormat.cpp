/*
 * Builds the text backwards, because the remainder yields the ones digit first, and reverses it at
 * the end.
 */
#include "ui/NumberFormat.h"

#include <cstdint>

std::string FormatGrouped(int value) {
    const bool negative = value < 0;
    // Widened so that the magnitude of the smallest int fits.
    std::int64_t magnitude = negative ? -static_cast<std::int64_t>(value) : value;
    std::string reversed;
    int digits = 0;
    // Runs at least once, so that 0 still gives a digit.
    do {
        // Tested before the digit is added, so 1234 builds "432,1" and 123 gets no comma.
        if (digits > 0 && digits % 3 == 0) {
            reversed.push_back(',');
        }
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative) {
        reversed.push_back('-');
    }
    return {reversed.rbegin(), reversed.rend()};
}
