#pragma once
// Extended reals to and from their C text ("-12.5e3", "1.25e+03"), the same
// whatever the C library's locale. Used by the German conversions in
// format.cpp; not part of the programs' interface.
#include <string>

namespace plat::detail {

// Reads a number in the C form (an optional '-', digits, an optional '.'
// with digits, an optional exponent), already checked to be one. False when
// its value lies beyond the finite range.
bool ReadReal(const std::string& c, long double& value);

// `value` in the exponential form with `decimals` digits after the point
// ("1.25e+03"), rounded to nearest.
std::string ScientificText(long double value, int decimals);

// `value` with `decimals` digits after the point ("1250.00"), rounded to
// nearest.
std::string FixedText(long double value, int decimals);

}  // namespace plat::detail
