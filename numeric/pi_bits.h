#pragma once
// The bits of pi and of 2/pi, as binary fractions in 64-bit words, the most
// significant first: pi/8 = 0.0110 0100 1000 0111 ..., 2/pi = 0.1010 0010 ...
// Pi/8 to 1,280 bits is pi as a fixed-point number with 3 integer bits; 2/pi
// to 19,200 bits reduces every finite extended real (below 2^16384) by
// multiples of pi/2 with 1,000 and more bits to spare.
#include <cstdint>

namespace numeric {

using u64 = std::uint64_t;

constexpr int PiEighthsWords = 20;
constexpr int TwoOverPiWords = 300;
extern const u64 PiEighths[PiEighthsWords];
extern const u64 TwoOverPi[TwoOverPiWords];

}  // namespace numeric
