#include "tools/command_line/help_text.h"

#include <algorithm>
#include <sstream>

namespace cli {

namespace {

constexpr std::size_t LineWidth = 80;

// The tool's name and the commands' down to `command`: "tramonta-flight plan".
std::string Path(const CLI::App& command) {
    const CLI::App* parent = command.get_parent();
    return parent ? Path(*parent) + " " + command.get_name() : command.get_name();
}

// How the usage and the help write an option: "N", "--after-days D", "--progress".
std::string Word(const CLI::Option& option) {
    if (option.get_positional()) return option.get_name(true);
    const std::string name = option.get_name(), value = option.get_type_name();
    return value.empty() ? name : name + " " + value;
}

// The options a command declares, its positionals first, without --help and
// --version.
std::vector<const CLI::Option*> Declared(const CLI::App& command) {
    std::vector<const CLI::Option*> options = command.get_options([&](const CLI::Option* o) {
        return o != command.get_help_ptr() && o != command.get_version_ptr();
    });
    std::stable_partition(options.begin(), options.end(),
                          [](const CLI::Option* o) { return o->get_positional(); });
    return options;
}

// The commands of `app`, or `app` itself when it has none.
std::vector<const CLI::App*> Commands(const CLI::App& app) {
    std::vector<const CLI::App*> commands = app.get_subcommands({});
    if (commands.empty()) commands.push_back(&app);
    return commands;
}

std::string UsageLine(const CLI::App& command) {
    std::string line = Path(command);
    std::vector<const CLI::Option*> shown;
    for (const CLI::Option* option : Declared(command)) {
        if (std::find(shown.begin(), shown.end(), option) != shown.end()) continue;
        std::string words = Word(*option);
        for (const CLI::Option* other : option->get_excludes()) {
            words += " | " + Word(*other);
            shown.push_back(other);
        }
        const bool needed = option->get_required() || !option->get_excludes().empty();
        line += " " + (needed ? words : "[" + words + "]");
    }
    return line;
}

// One line of the help's table: a command or an option, and what it does.
struct Row {
    std::string name, description;
};

// The text in lines of at most `width` characters: a line of the text that
// is longer is broken between words, the others stay as they are.
std::vector<std::string> Wrapped(const std::string& text, std::size_t width) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (paragraph.size() <= width) {
            lines.push_back(paragraph);
            continue;
        }
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            if (!line.empty() && line.size() + 1 + word.size() > width) {
                lines.push_back(line);
                line.clear();
            }
            line += (line.empty() ? "" : " ") + word;
        }
        lines.push_back(line);
    }
    return lines;
}

void PrintRows(std::ostream& out, const std::vector<Row>& rows) {
    std::size_t column = 0;
    for (const Row& row : rows) column = std::max(column, row.name.size() + 4);
    for (const Row& row : rows) {
        std::string left = "  " + row.name;
        for (const std::string& line : Wrapped(row.description, LineWidth - column)) {
            out << left << std::string(column - left.size(), ' ') << line << "\n";
            left.clear();
        }
        if (!left.empty()) out << left << "\n";
    }
}

// The rows of the options that have a description.
void AddOptionRows(std::vector<Row>& rows, const std::vector<const CLI::Option*>& options,
                   const std::string& indent) {
    for (const CLI::Option* option : options)
        if (option && !option->get_description().empty())
            rows.push_back({indent + Word(*option), option->get_description()});
}

}  // namespace

std::vector<std::string> UsageLines(const CLI::App& app) {
    std::vector<std::string> lines;
    for (const CLI::App* command : Commands(app)) lines.push_back(UsageLine(*command));
    return lines;
}

std::string HelpText::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const {
    std::ostringstream out;
    const std::vector<std::string> usage = UsageLines(*app);
    if (usage.size() == 1) {
        out << "Aufruf: " << usage.front() << "\n";
    } else {
        out << "Aufruf:\n";
        for (const std::string& line : usage) out << "  " << line << "\n";
    }
    if (!app->get_description().empty()) {
        out << "\n";
        for (const std::string& line : Wrapped(app->get_description(), LineWidth))
            out << line << "\n";
    }

    const std::vector<const CLI::App*> commands = app->get_subcommands({});
    if (!commands.empty()) {
        std::vector<Row> rows;
        for (const CLI::App* command : commands) {
            std::string heading = command->get_name();
            for (const CLI::Option* option : Declared(*command))
                if (option->get_positional()) heading += " " + Word(*option);
            rows.push_back({heading, command->get_description()});
            AddOptionRows(rows, Declared(*command), "  ");
        }
        out << "\nBefehle:\n";
        PrintRows(out, rows);
    }
    std::vector<Row> own;
    AddOptionRows(own, Declared(*app), "");
    AddOptionRows(own, {app->get_help_ptr(), app->get_version_ptr()}, "");
    out << "\n";
    PrintRows(out, own);
    if (!app->get_footer().empty()) out << "\n" << app->get_footer() << "\n";
    return out.str();
}

}  // namespace cli
