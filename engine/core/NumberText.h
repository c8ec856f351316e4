#pragma once
#include <string_view>
#include <system_error>

// Locale-independent reading and writing of floating-point text, the same on every C++ library the
// engine builds with (the browser's older one has no floating-point from_chars / to_chars).
namespace eng {

struct NumberParse {
    const char* ptr; ///< first character not read
    std::errc ec;    ///< std::errc() on success, invalid_argument, or result_out_of_range
};

/// Reads a double from [begin, end) as std::from_chars does in its general format: no leading blanks,
/// no plus sign, no hexadecimal.
NumberParse parseDouble(const char* begin, const char* end, double& out);
/// The same for a float.
NumberParse parseFloat(const char* begin, const char* end, float& out);
/// Writes the shortest text that reads back to exactly v (as std::to_chars does without a format) into
/// [p, last); returns the end of what was written. Needs room for 16 characters.
char* formatShortest(char* p, char* last, float v);

} // namespace eng
