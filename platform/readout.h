#pragma once
// Numbers written into read-only boxes so that they fit: a shorter form
// rather than a text whose leading digits the box cuts off.
#include <initializer_list>
#include <string>

#include "platform/controls.h"

namespace plat {

// FloatToStrF(value, precision, digits) followed by one of `units`, in the
// first form that fits the box: the units in their order, then the same with
// one significant digit less, and so on down to one digit. The shortest form
// when none fits.
std::string FittingNumber(const Edit& box, long double value, int precision, int digits,
                          std::initializer_list<const char*> units = {""});

}  // namespace plat
