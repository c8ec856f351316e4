#include "engine/core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>

namespace eng {

namespace {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#define MS_NO_FLOAT_CHARCONV 1
#endif

// strtod reads the same text as from_chars once the forms from_chars refuses are turned away. The
// engine never changes the C locale, so the decimal point is '.'.
template <class T> NumberParse parseWithStrtod(const char* begin, const char* end, T& out) {
    if (begin == end || *begin == '+' || std::isspace(static_cast<unsigned char>(*begin)))
        return {begin, std::errc::invalid_argument};
    // Only the characters a decimal number can have, so strtod cannot read "inf", "nan" or "0x"; a plus
    // sign only right after the exponent's letter ("6e+01", as the shortest writer below gives it).
    const char* stop = begin;
    while (stop != end &&
           (std::isdigit(static_cast<unsigned char>(*stop)) || *stop == '-' || *stop == '.' || *stop == 'e' ||
            *stop == 'E' || (*stop == '+' && stop != begin && (stop[-1] == 'e' || stop[-1] == 'E'))))
        ++stop;
    const std::string text(begin, stop);
    char* after = nullptr;
    errno = 0;
    // A float is read as a float: the text of the largest float is a double just above it.
    T v{};
    if constexpr (std::is_same_v<T, float>)
        v = std::strtof(text.c_str(), &after);
    else
        v = std::strtod(text.c_str(), &after);
    if (after == text.c_str())
        return {begin, std::errc::invalid_argument};
    const char* ptr = begin + (after - text.c_str());
    if (errno == ERANGE || std::abs(v) > std::numeric_limits<T>::max())
        return {ptr, std::errc::result_out_of_range};
    out = v;
    return {ptr, std::errc()};
}

template <class T> NumberParse parseNumberText(const char* begin, const char* end, T& out) {
#ifdef MS_NO_FLOAT_CHARCONV
    return parseWithStrtod(begin, end, out);
#else
    const auto r = std::from_chars(begin, end, out);
    return {r.ptr, r.ec};
#endif
}

} // namespace

NumberParse parseDouble(const char* begin, const char* end, double& out) { return parseNumberText(begin, end, out); }

NumberParse parseFloat(const char* begin, const char* end, float& out) { return parseNumberText(begin, end, out); }

char* formatShortest(char* p, char* last, float v) {
#ifndef MS_NO_FLOAT_CHARCONV
    return std::to_chars(p, last, v).ptr;
#else
    {
        // The fewest significant digits that read back to the same float (9 always do).
        char buf[32];
        int n = 0;
        for (int digits = 1; digits <= 9; ++digits) {
            n = std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(v));
            if (std::strtof(buf, nullptr) == v)
                break;
        }
        n = std::min<int>(n, static_cast<int>(last - p));
        std::memcpy(p, buf, static_cast<std::size_t>(n));
        return p + n;
    }
#endif
}

#undef MS_NO_FLOAT_CHARCONV

} // namespace eng
