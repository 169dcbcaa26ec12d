/*
 * Both functions only register a callback; CLI11 calls it with the option's text during the parse,
 * and the caller's variable is written then.
 */
#include "tools/command_line/option_values.h"

#include "platform/error.h"

namespace cli {

CLI::Option* AddNumber(CLI::App& command, const std::string& name, long double& value,
                       const std::string& help, const std::string& need,
                       const std::function<bool(long double)>& fits) {
    // `value` is held by reference and must outlive the parse; the name, the wording and the test
    // are copied, since the arguments may be temporaries.
    return command.add_option_function<std::string>(
        name,
        [&value, name, need, fits](const std::string& text) {
            value = Number(name, text, need, fits);
        },
        help);
}

CLI::Option* AddFileName(CLI::App& command, const std::string& name, std::string& file,
                         const std::string& help) {
    return command.add_option_function<std::string>(
        name,
        [&file, name](const std::string& text) {
            if (text.empty()) throw plat::Error(name + " braucht einen Dateinamen");
            file = text;
        },
        help);
}

}  // namespace cli
