#pragma once
// Vectors in the plane of the model, for the planner's estimates.
#include <cmath>

#include "tramonta/model/extended_trig.h"

namespace tramonta {

struct Vec2 {
    long double x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(long double k, Vec2 a) {
    return {k * a.x, k * a.y};
}
inline long double Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// The z component of the cross product: positive when b turns left of a.
inline long double Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline long double Norm(Vec2 a) {
    return std::sqrt(Dot(a, a));
}
inline Vec2 Rotated(Vec2 a, long double angle) {
    const SineCosine turn = SinCos(angle);
    const long double c = turn.cos, s = turn.sin;
    return {c * a.x - s * a.y, s * a.x + c * a.y};
}

}  // namespace tramonta
