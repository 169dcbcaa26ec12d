#pragma once
// Writing an SVG page: coordinates, German numbers, text with a box for
// placing it, and labels that keep out of each other's way and inside an
// area.
#include <string>
#include <vector>

namespace flight {

// A coordinate: one decimal with a point, as SVG reads it.
std::string Num(double v);

// A number for the reader: decimal comma, no thousands separators.
std::string Decimal(double v, int decimals);

// The rectangle a text of `size` px takes, roughly, anchored at (x, y) by
// its start, middle or end, baseline at y.
struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& b) const;
    bool Inside(const Box& b) const;
};
Box TextBox(double x, double y, const std::string& text, double size, const std::string& anchor);

// A <text> element; `more` adds attributes.
std::string Text(double x, double y, const std::string& text, const std::string& anchor = "start",
                 const std::string& more = "");

// Labels on a white ground, placed where they fit: inside the area and
// clear of those placed before.
class Labels {
  public:
    explicit Labels(Box area) : area_(area) {}
    // The first of the places that fits; false, and nothing drawn, when none
    // does. Each place is the anchor point of all the lines, the first
    // line's baseline at y. A label that `must` show takes the first place
    // inside the area when none is clear.
    struct Place {
        double x, y;
        std::string anchor;
    };
    // A label with a `gap` keeps that many px clear around it of the
    // labels and boxes placed before, so that labels never crowd or stack.
    bool Add(const std::vector<std::string>& lines, double size, const std::vector<Place>& places,
             std::vector<std::string>& svg, bool must = false, double gap = 0);
    // The box a label takes at a place, with its white ground.
    static Box BoxAt(const std::vector<std::string>& lines, double size, const Place& place);
    // Keeps the box clear for later labels.
    void Reserve(const Box& box) { taken_.push_back(box); }

  private:
    Box area_;
    std::vector<Box> taken_;
};

}  // namespace flight
