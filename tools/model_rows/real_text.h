#pragma once
// An extended real as the tools print it: 21 significant digits, which tell
// every x87 value from its neighbours, in the C locale's form.
#include <string>

namespace rows {

std::string Real(long double v);

}  // namespace rows
