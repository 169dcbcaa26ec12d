#pragma once
// The software real's table of cases: one line a case, the operation, its
// operands and the x87 unit's result, each number as its x87 fields in
// hexadecimal (sign and exponent, 4 digits, then the significand, 16), so
// that a platform without the x87 unit checks the software real against
// results recorded on one that has it. The forms of a line:
//
//     + - * /     A B R     the sum, difference, product, quotient
//     cmp         A B F     == < > <= >= as five digits 0 or 1
//     sqrt neg abs trunc nearbyint double
//                 A R       the square root, negation, magnitude, whole part,
//                           nearest whole number, and A rounded to a double
//     from128     Q R       the binary128 number Q (32 digits, high word
//                           first) rounded to the nearest x87 real
//
// Lines that begin with '#' say what the table is.
#include <cstdint>
#include <string>
#include <vector>

#include "numeric/x87.h"

namespace numeric::table {

std::string Text(X87 x);
std::string Text(std::uint64_t high, std::uint64_t low);  // binary128 bits

// The lines whose case the software real computes otherwise, each with the
// software's result; a line that cannot be read is among them. A result
// from a denormal operand, or a denormal result, may be the x87 one's
// neighbour: the software computes those in binary128 and rounds again.
std::vector<std::string> Mismatches(const std::string& table);

// The number of cases in the table.
int Cases(const std::string& table);

}  // namespace numeric::table
