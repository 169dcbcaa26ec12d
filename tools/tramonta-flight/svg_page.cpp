/*
 * Builds SVG elements as strings and places labels by estimated text boxes, since no font is
 * measured. Labels keeps a list of taken boxes: Add tests each place against it and the area, then
 * enters the box it used, so the order of calls decides which label gets a contested place.
 * Reserved boxes go into the same list and block later labels in the same way.
 */
#include "tools/tramonta-flight/svg_page.h"

#include <algorithm>
#include <cstdio>

#include "platform/format.h"

namespace flight {

namespace {

// Characters, not bytes, of a UTF-8 text.
std::size_t Characters(const std::string& text) {
    // UTF-8 continuation bytes have the top bits 10 and are skipped, so "März" counts 4 from its 5
    // bytes.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Margin of a label's white ground around its text.
constexpr double Pad = 2;

}  // namespace

std::string Num(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

std::string Decimal(double v, int decimals) {
    return plat::FloatToStrF(v, 15, decimals);
}

bool Box::Overlaps(const Box& b) const {
    // The comparisons are strict: boxes that merely share an edge do not overlap.
    return left < b.right && b.left < right && top < b.bottom && b.top < bottom;
}

bool Box::Inside(const Box& b) const {
    return left >= b.left && right <= b.right && top >= b.top && bottom <= b.bottom;
}

Box TextBox(double x, double y, const std::string& text, double size, const std::string& anchor) {
    // An average glyph of a sans-serif font is some 0.6 of its size wide.
    const double width = 0.6 * size * double(Characters(text));
    // Four characters at size 10 are 24 wide, so "middle" at x = 100 spans 88 to 112. Any anchor
    // other than "middle" or "end" counts as start.
    const double left = anchor == "middle" ? x - width / 2 : anchor == "end" ? x - width : x;
    return Box{left, y - 0.8 * size, left + width, y + 0.25 * size};
}

std::string Text(double x, double y, const std::string& text, const std::string& anchor,
                 const std::string& more) {
    // Text and extra attributes go in verbatim, so they must already be valid XML. The start
    // anchor is SVG's default and is left out.
    return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"" +
           (anchor == "start" ? "" : " text-anchor=\"" + anchor + "\"") +
           (more.empty() ? "" : " " + more) + ">" + text + "</text>";
}

Box Labels::BoxAt(const std::vector<std::string>& lines, double size, const Place& p) {
    const double lineHeight = 1.2 * size;
    // Needs at least one line. Two lines at size 10 reach from y - 8 to y + 14.5, and with the
    // margin from y - 10 to y + 16.5.
    Box box = TextBox(p.x, p.y, lines.front(), size, p.anchor);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Box b = TextBox(p.x, p.y + double(i) * lineHeight, lines[i], size, p.anchor);
        box = Box{std::min(box.left, b.left), box.top, std::max(box.right, b.right), b.bottom};
    }
    return Box{box.left - Pad, box.top - Pad, box.right + Pad, box.bottom + Pad};
}

bool Labels::Add(const std::vector<std::string>& lines, double size,
                 const std::vector<Place>& places, std::vector<std::string>& svg, bool must,
                 double gap) {
    const double lineHeight = 1.2 * size;
    const auto boxAt = [&](const Place& p) { return BoxAt(lines, size, p); };
    const auto clear = [&](const Box& box) {
        // Only the new label's box is widened by the gap; the taken boxes are tested as stored.
        const Box around{box.left - gap, box.top - gap, box.right + gap, box.bottom + gap};
        return std::none_of(taken_.begin(), taken_.end(),
                            [&](const Box& b) { return b.Overlaps(around); });
    };
    const Place* chosen = nullptr;
    // The first round wants a clear place; the second, only for a label that must show, accepts
    // overlap but still not a place outside the area.
    for (const bool mustNow : {false, true}) {
        if (mustNow && !must) break;
        for (const Place& p : places)
            if (!chosen && boxAt(p).Inside(area_) && (mustNow || clear(boxAt(p)))) chosen = &p;
    }
    if (!chosen) return false;
    const Box box = boxAt(*chosen);
    taken_.push_back(box);
    // SVG paints in document order, so the ground has to precede its text.
    svg.push_back("<rect x=\"" + Num(box.left) + "\" y=\"" + Num(box.top) + "\" width=\"" +
                  Num(box.right - box.left) + "\" height=\"" + Num(box.bottom - box.top) +
                  "\" fill=\"white\" fill-opacity=\"0.85\"/>");
    for (std::size_t i = 0; i < lines.size(); ++i)
        svg.push_back(Text(chosen->x, chosen->y + double(i) * lineHeight, lines[i], chosen->anchor,
                           "font-size=\"" + Num(size) + "\""));
    return true;
}

}  // namespace flight
