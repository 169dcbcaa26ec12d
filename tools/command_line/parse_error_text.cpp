/*
 * Tries a table of patterns in order and fills the German text of the first that fits with the
 * groups it caught.
 */
#include "tools/command_line/parse_error_text.h"

#include <regex>

namespace cli {

std::string GermanParseError(const std::string& message) {
    // The forms of CLI11's messages for the arguments a command declares.
    static const struct {
        std::regex english;
        const char* german;
    } Forms[] = {
        {std::regex("A subcommand is required"), "ein Befehl fehlt"},
        {std::regex("(.+) is required"), "$1 fehlt"},
        {std::regex("(.+): [0-9]+ required (.+) missing"), "$1 braucht $2"},
        {std::regex("(.+) requires (.+)"), "$1 braucht $2"},
        {std::regex("(.+) excludes (.+)"), "$1 und $2 schließen einander aus"},
        {std::regex("The following arguments? (was|were) not expected: (.+)"),
         "unerwartete Argumente: $2"},
    };
    // The order matters: "A subcommand is required" also fits "(.+) is required", which would make
    // it "A subcommand fehlt". regex_match wants the whole message, so a pattern found inside a
    // longer one does not count.
    for (const auto& form : Forms)
        if (std::regex_match(message, form.english))
            return std::regex_replace(message, form.english, form.german);
    return message;
}

}  // namespace cli
