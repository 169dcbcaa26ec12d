#pragma once
// The table of cases of soft_real_table.h with the x87 unit's results,
// computed here on x86-64, and the random operands it samples.
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "tests/numeric/x87_text.h"

namespace numeric::table {

// Operands that reach every path: any bits; significands with many trailing
// zeros, whose sums and products are exact or ties; neighbours, which
// cancel; equal magnitudes; squares of 32-bit numbers and their neighbours.
class Operands {
  public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}
    std::pair<long double, long double> Next();
    // At most `bits` significant bits (any number of them for 0), the
    // exponent within `spread` of 0.
    long double Short(int bits = 0, int spread = 10);
    std::mt19937_64& Random() { return random_; }

  private:
    long double Any();
    std::mt19937_64 random_;
};

// The whole table, as the file in tests/numeric/golden/ keeps it.
std::string RecordedTable();

}  // namespace numeric::table
