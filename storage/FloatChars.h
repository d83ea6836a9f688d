#pragma once

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

/// std::to_chars and std::from_chars for float and double, also where the standard library lacks
/// their floating-point forms (the browser build's): there they are built on printf and strtod.
namespace FloatChars {

template <typename T> T ReadBack(const char* text, char** end) {
    if constexpr (std::is_same_v<T, float>) {
        return std::strtof(text, end);
    } else {
        return std::strtod(text, end);
    }
}

/// The shortest digits that read back to the same value, in fixed or scientific form, whichever is
/// shorter (fixed on a tie), as std::to_chars(first, last, value) writes them. Finite values only.
template <typename T> std::to_chars_result PortableToChars(char* first, char* last, T value) {
    static_assert(std::is_floating_point_v<T>);
    constexpr int MOST_DIGITS = std::is_same_v<T, float> ? 9 : 17;
    char scientific[48] = {};
    char fixed[352] = {};
    for (int digits = 1; digits <= MOST_DIGITS; ++digits) {
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (ReadBack<T>(scientific, nullptr) == value || digits == MOST_DIGITS) {
            const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
            const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
            std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
            break;
        }
    }
    const char* shortest = std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
    const std::size_t length = std::strlen(shortest);
    if (static_cast<std::size_t>(last - first) < length) {
        return {last, std::errc::value_too_large};
    }
    std::copy_n(shortest, length, first);
    return {first + length, std::errc()};
}

/// std::from_chars(first, last, value) in the general format, without the words "inf" and "nan"
/// (the record reader takes neither). A value beyond the type's range reads
/// as strtod reads it (an infinity, or zero or a subnormal) and is not reported as out of range.
template <typename T>
std::from_chars_result PortableFromChars(const char* first, const char* last, T& value) {
    static_assert(std::is_floating_point_v<T>);
    const std::string text(first, last);
    // strtod would also skip spaces, take a '+' and read hexadecimal, infinities and NaN.
    const std::size_t end = text.find_first_not_of("0123456789.eE+-");
    const std::string number = text.substr(0, end);
    if (number.empty() || number[0] == '+') {
        return {first, std::errc::invalid_argument};
    }
    char* stop = nullptr;
    const T parsed = ReadBack<T>(number.c_str(), &stop);
    if (stop == number.c_str()) {
        return {first, std::errc::invalid_argument};
    }
    value = parsed;
    return {first + (stop - number.c_str()), std::errc()};
}

template <typename T> std::to_chars_result ToChars(char* first, char* last, T value) {
#ifdef __cpp_lib_to_chars
    return std::to_chars(first, last, value);
#else
    return PortableToChars(first, last, value);
#endif
}

template <typename T> std::from_chars_result FromChars(const char* first, const char* last, T& value) {
#ifdef __cpp_lib_to_chars
    return std::from_chars(first, last, value);
#else
    return PortableFromChars(first, last, value);
#endif
}

} // namespace FloatChars
