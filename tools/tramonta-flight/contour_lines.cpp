#include "tools/tramonta-flight/contour_lines.h"

#include <map>
#include <numeric>
#include <utility>

namespace flight {

namespace {

// A corner of a square: its place and its value.
struct Corner {
    double x, y, v;
};

// Where the level crosses the edge between two corners, interpolated from
// the corner with the smaller place, so both squares of an edge agree.
Point Cut(Corner p, Corner q, double level) {
    if (std::pair(q.x, q.y) < std::pair(p.x, p.y)) std::swap(p, q);
    const double t = (level - p.v) / (q.v - p.v);
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

}  // namespace

std::vector<Segment> ContourSegments(const std::vector<double>& xs, const std::vector<double>& ys,
                                     const std::vector<std::vector<double>>& values, double level,
                                     const std::function<bool(std::size_t, std::size_t)>& usable) {
    std::vector<Segment> segments;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
            if (!usable(i, j)) continue;
            // Corners counter-clockwise from lower left, and where the level
            // crosses each edge.
            const Corner c[4] = {{xs[i], ys[j], values[i][j]},
                                 {xs[i + 1], ys[j], values[i + 1][j]},
                                 {xs[i + 1], ys[j + 1], values[i + 1][j + 1]},
                                 {xs[i], ys[j + 1], values[i][j + 1]}};
            std::vector<Point> cuts;
            for (int e = 0; e < 4; ++e) {
                const Corner& n = c[(e + 1) % 4];
                if ((c[e].v < level) != (n.v < level)) cuts.push_back(Cut(c[e], n, level));
            }
            // Two cuts make one piece; four, at a saddle, two pieces.
            for (std::size_t k = 0; k + 1 < cuts.size(); k += 2)
                segments.push_back({cuts[k], cuts[k + 1]});
        }
    return segments;
}

std::vector<std::vector<Segment>> ConnectedLines(const std::vector<Segment>& segments) {
    // Union-find over the segments; two meet where they share an end.
    std::vector<std::size_t> root(segments.size());
    std::iota(root.begin(), root.end(), 0);
    const auto find = [&](std::size_t k) {
        while (root[k] != k) k = root[k] = root[root[k]];
        return k;
    };
    std::map<std::pair<double, double>, std::size_t> endAt;
    for (std::size_t k = 0; k < segments.size(); ++k)
        for (const Point& p : {segments[k].a, segments[k].b}) {
            const auto [at, fresh] = endAt.try_emplace({p.x, p.y}, k);
            if (!fresh) root[find(k)] = find(at->second);
        }
    std::map<std::size_t, std::vector<Segment>> lines;
    for (std::size_t k = 0; k < segments.size(); ++k) lines[find(k)].push_back(segments[k]);
    std::vector<std::vector<Segment>> result;
    for (auto& [key, line] : lines) result.push_back(std::move(line));
    return result;
}

}  // namespace flight
