#pragma once
// The numbers of the command-line tools' arguments and options. Every number
// is read by one reader: what the windows' edit boxes take (blanks around it,
// a sign, an exponent), with a decimal point or a decimal comma, so a script
// may write either ("0.5", "0,5", "5e-1").
#include <functional>
#include <string>

namespace cli {

// The number typed for `what` (an option or an argument). A text that is no
// number, or whose value `fits` refuses, throws
// plat::Error("<what> braucht <need>, nicht '<text>'").
long double Number(const std::string& what, const std::string& text, const std::string& need,
                   const std::function<bool(long double)>& fits = {});

// A whole number from `least` to `most`, read the same way ("7", "7,0" and
// "7.0" are all seven).
long long WholeNumber(const std::string& what, const std::string& text, long long least,
                      long long most);

// A number as the messages and the help write a limit or a default: the
// shortest text with a decimal point that reads back as the same value
// ("3153.1", "6000").
std::string NumberText(long double value);

}  // namespace cli
