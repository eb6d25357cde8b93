// Number texts: the named formats the screens use and the shortest decimal text of a float or a double.
// Rounding works on the shortest round-trip decimal text of the value, i.e. the decimal the user would read,
// and an exact half rounds away from zero: "0.00" of 0.125 is "0.13" and of 1.005 (binary 1.00499...) is
// "1.01". A result that is zero prints without a minus. Texts are positional (never an exponent), so 1000000
// stays plain.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::NumberFormat {

// The shortest decimal text that reads back as the same value ("523.4567", "0.1", "1000000").
// Not-a-number and infinities give "NaN", "Infinity" and "-Infinity".
std::string Shortest(float value);
std::string Shortest(double value);

// Named patterns:
//   "0.00", "F2"  exactly two decimals        "F3"  exactly three decimals
//   "0"           a whole number              "00", "D2"  at least two digits ("D1", "D3": one, three)
//   "00:00"       at least four digits with a colon before the last two (35 -> "00:35", 1234 -> "12:34")
//   "mm\:ss"      a time span given in seconds as its minutes and seconds components (75 -> "01:15");
//                 hours are not shown, as in a time span's "mm" (3675 -> "01:15"); a negative span gets a
//                 minus.
// A float is rounded from its own shortest text, not from its widened double. An unknown pattern logs an
// error and gives the shortest text.
std::string Format(double value, std::string_view pattern);
std::string Format(float value, std::string_view pattern);
std::string Format(int value, std::string_view pattern);
std::string Format(int64_t value, std::string_view pattern);

}  // namespace platform::NumberFormat
