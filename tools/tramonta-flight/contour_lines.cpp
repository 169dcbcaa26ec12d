#include "tools/tramonta-flight/contour_lines.h"

namespace flight {

std::vector<Segment> ContourSegments(const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<std::vector<double>>& values, double level,
                                     const std::function<bool(std::size_t, std::size_t)>& usable) {
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            if (!usable(i, j)) continue;
            // Corners counter-clockwise from lower left, and where the level
            // crosses each edge.
            const double v[4] = {values[i][j], values[i + 1][j], values[i + 1][j + 1],
                                 values[i][j + 1]};
            const double x[4] = {xs[i], xs[i + 1], xs[i + 1], xs[i]};
            const double y[4] = {ys[j], ys[j], ys[j + 1], ys[j + 1]};
            std::vector<Point> cuts;
            for (int e = 0; e < 4; ++e) {
                const int n = (e + 1) % 4;
                if ((v[e] < level) == (v[n] < level)) continue;
                const double t = (level - v[e]) / (v[n] - v[e]);
                cuts.push_back({x[e] + t * (x[n] - x[e]), y[e] + t * (y[n] - y[e])});
            }
            // Two cuts make one piece; four, at a saddle, two pieces.
            for (std::size_t c = 0; c + 1 < cuts.size(); c += 2)
                segments.push_back({cuts[c], cuts[c + 1]});
        }
    return segments;
}

}  // namespace flight
