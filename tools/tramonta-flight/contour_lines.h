#pragma once
// Lines of equal value through a field given at the points of a grid, by
// marching squares: each square of four neighbouring points adds the piece
// of line that crosses it, its ends interpolated linearly along the edges.
#include <cstddef>
#include <functional>
#include <vector>

namespace flight {

struct Point {
    double x, y;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Segment {
    Point a, b;
};

// values[i][j] belongs to the point (xs[i], ys[j]). A square is left out
// where `usable(i, j)` says no for the square between points i, i + 1 and
// j, j + 1: the field is missing or jumps there. Neighbouring squares cut
// their common edge at the same point, to the last bit.
std::vector<Segment> ContourSegments(const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<std::vector<double>>& values, double level,
                                     const std::function<bool(std::size_t, std::size_t)>& usable);

// The segments grouped into connected lines, each joined at common ends.
std::vector<std::vector<Segment>> ConnectedLines(const std::vector<Segment>& segments);

}  // namespace flight
