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
};

struct Segment {
    Point a, b;
};

// values[i][j] belongs to the point (xs[i], ys[j]). A square is left out
// where `usable(i, j)` says no for the square between points i, i + 1 and
// j, j + 1: the field is missing or jumps there.
std::vector<Segment> ContourSegments(const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<std::vector<double>>& values, double level,
                                     const std::function<bool(std::size_t, std::size_t)>& usable);

}  // namespace flight
