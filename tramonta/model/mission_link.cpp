/*
 * Turns a mission into the text of a link and back, with the mission file's lines as the step
 * between. Reading splits the text into decoded pairs, puts the values in file order and leaves
 * the checks to PlanFromLines; writing encodes what MissionFileLines gives. Both directions share
 * LineNames, whose order must stay that of the file.
 */
#include "tramonta/model/mission_link.h"

#include <array>
#include <map>
#include <vector>

#include "tramonta/model/mission_file.h"

namespace tramonta {

namespace {

// The names of the mission file's lines in their order.
constexpr std::array<const char*, 8> LineNames = {"start", "v1", "d2", "v2",
                                                  "d3",    "v3", "d4", "v4"};
constexpr const char* TitleName = "titel";

// Gives 0 to 15, or -1 for any other character; Decoded tells the two apart by the sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding; a '%' not followed by two hex digits stands for itself.
std::string Decoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test keeps both digits inside the text, so a "%4" at the very end is copied
        // unchanged. "%C3" gives 12 * 16 + 3 = 195, one byte of a character that may take several.
        const int high = text[i] == '%' && i + 2 < text.size() ? HexDigit(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(text[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

// Everything but the unreserved characters of an address is percent-encoded.
std::string Encoded(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The byte must be unsigned: as a negative char, one above 127 would give a negative index
    // into `hex`. A space, 32, becomes "%20", and '+' becomes "%2B", so that Decoded does not turn
    // it into a space.
    for (const unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Splits before it decodes, so a "%26" or "%3D" inside a value cannot end it. A piece without '='
// is dropped, and of two pairs with the same name the first stays, because emplace does not
// overwrite.
std::map<std::string, std::string> Pairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    std::size_t begin = !text.empty() && (text[0] == '#' || text[0] == '?') ? 1 : 0;
    // After the last piece `begin` is one past the size, which ends the loop. At exactly the size,
    // substr still gives an empty piece, which is dropped.
    while (begin <= text.size()) {
        std::size_t end = text.find('&', begin);
        if (end == std::string::npos) end = text.size();
        const std::string pair = text.substr(begin, end - begin);
        const std::size_t equals = pair.find('=');
        if (equals != std::string::npos)
            pairs.emplace(Decoded(pair.substr(0, equals)), Decoded(pair.substr(equals + 1)));
        begin = end + 1;
    }
    return pairs;
}

}  // namespace

LinkedMission MissionFromLink(const std::string& text) {
    const std::map<std::string, std::string> pairs = Pairs(text);
    // The lines up to the first missing one, so that the reader names the
    // missing line as it would in a file cut short there.
    std::vector<std::string> lines;
    for (const char* name : LineNames) {
        const auto found = pairs.find(name);
        if (found == pairs.end()) break;
        lines.push_back(found->second);
    }
    const auto title = pairs.find(TitleName);
    return {PlanFromLines(lines), title == pairs.end() ? std::string() : title->second};
}

std::string LinkOfMission(const MissionPlan& plan, const std::string& title) {
    const std::vector<std::string> lines = MissionFileLines(plan);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text += std::string(i ? "&" : "") + LineNames[i] + "=" + Encoded(lines[i]);
    return text + "&" + TitleName + "=" + Encoded(title);
}

}  // namespace tramonta
