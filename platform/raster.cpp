#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace plat {

namespace {

using i64 = std::int64_t;
using u64 = std::uint64_t;
__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;

constexpr i64 kIntMin = std::numeric_limits<int>::min();
constexpr i64 kIntMax = std::numeric_limits<int>::max();

// A half-open box in 64-bit coordinates, so that sums of far-away int
// coordinates cannot overflow.
struct Box {
    i64 left, top, right, bottom;
    bool Empty() const { return right <= left || bottom <= top; }
};

// The bounding box of the pixels a primitive touched.
struct Extent {
    i64 left = kIntMax, top = kIntMax, right = kIntMin, bottom = kIntMin;
    void Add(const Box& b) {
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.right);
        bottom = std::max(bottom, b.bottom);
    }
    Rect ToRect() const {
        if (right <= left) return Rect{};
        return Rect{int(left), int(top), int(right), int(bottom)};
    }
};

// The drawable area in local coordinates: clip and bitmap bounds, moved by
// the origin and limited to what int coordinates can address.
Box LocalClip(const Bitmap& target, Point origin, const Rect& clip) {
    const Rect r = clip.Intersect(target.Bounds());
    return Box{std::max(i64(r.left) - origin.x, kIntMin), std::max(i64(r.top) - origin.y, kIntMin),
               std::min(i64(r.right) - origin.x, kIntMax + 1),
               std::min(i64(r.bottom) - origin.y, kIntMax + 1)};
}

std::uint32_t Combine(std::uint32_t pixel, std::uint32_t colour, PenMode mode) {
    if (mode == PenMode::Copy) return colour;
    return (pixel ^ (colour & 0x00FFFFFFu)) | 0xFF000000u;
}

// Calls visit(x, y) for the pixels i of the line (x0, y0)-(x1, y1) that lie
// on the major axis inside [lo, hi) of `area`; the end pixel is left out.
// Pixel i sits at major0 + i (in the line's direction) and at
// minor0 + round(i * dminor / dmajor), halves rounded away from the start.
// The rounding is computed once for the first visible pixel and then carried
// on incrementally, so the cost depends only on the visible length.
template <class Visit>
void WalkLine(i64 x0, i64 y0, i64 x1, i64 y1, const Box& area, Visit&& visit) {
    const i64 dx = x1 - x0, dy = y1 - y0;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const i64 n = xMajor ? std::abs(dx) : std::abs(dy);
    const i64 a = xMajor ? std::abs(dy) : std::abs(dx);
    if (n == 0) return;
    const i64 major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const i64 majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const i64 minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const i64 lo = xMajor ? area.left : area.top, hi = xMajor ? area.right : area.bottom;

    i64 first = majorStep > 0 ? lo - major0 : major0 - hi + 1;
    i64 last = majorStep > 0 ? hi - major0 : major0 - lo + 1;  // exclusive
    first = std::max<i64>(first, 0);
    last = std::min(last, n);
    if (first >= last) return;

    // minor offset q = floor((2*i*a + n) / (2*n)); r is the remainder.
    const i128 num = i128(2) * first * a + n;
    i64 q = i64(num / (2 * n)), r = i64(num % (2 * n));
    for (i64 i = first; i < last; ++i) {
        const i64 major = major0 + majorStep * i, minor = minor0 + minorStep * q;
        if (xMajor) {
            visit(major, minor);
        } else {
            visit(minor, major);
        }
        r += 2 * a;
        if (r >= 2 * n) {
            r -= 2 * n;
            ++q;
        }
    }
}

u64 IntegerSqrt(u64 v) {
    u64 s = u64(std::sqrt(static_cast<long double>(v)));
    while (u128(s) * s > v) --s;
    while (u128(s + 1) * (s + 1) <= v) ++s;
    return s;
}

// Pixels first..last of one row; empty when first > last.
struct Span {
    i64 first = 0, last = -1;
    Span Intersect(const Span& o) const {
        return Span{std::max(first, o.first), std::min(last, o.last)};
    }
};

// The pixels of one row that belong to an ellipse, in doubled coordinates
// relative to its centre: pixel px has the centre offset u = 2*px + 1 - sumX,
// the row has v, and the pixel belongs to the ellipse of doubled axes w, h
// when u^2 h^2 + v^2 w^2 <= w^2 h^2. Exact integer arithmetic, so the shape is
// symmetric and identical wherever it is drawn.
Span EllipseSpan(i64 sumX, i64 w, i64 h, i64 v) {
    if (w <= 0 || h <= 0 || std::abs(v) > h) return Span{};
    const u128 h2 = u128(h) * u128(h);
    const u128 rest = h2 - u128(std::abs(v)) * u128(std::abs(v));
    const i64 reach = i64(IntegerSqrt(u64(u128(w) * u128(w) * rest / h2)));  // max |u|
    // u must have the parity of sumX + 1.
    const i64 uMin = ((-reach - sumX - 1) & 1) == 0 ? -reach : -reach + 1;
    const i64 uMax = ((reach - sumX - 1) & 1) == 0 ? reach : reach - 1;
    if (uMin > uMax) return Span{};
    return Span{(uMin + sumX - 1) / 2, (uMax + sumX - 1) / 2};
}

}  // namespace

Rect Rect::Intersect(const Rect& o) const {
    const Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                 std::min(bottom, o.bottom)};
    return r.Empty() ? Rect{} : r;
}

Rect Rect::Union(const Rect& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return Rect{std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                std::max(bottom, o.bottom)};
}

Bitmap::Bitmap(int width, int height, Rgb fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * height_, fill.Pixel()) {}

void FillRect(Bitmap& bitmap, const Rect& r, Rgb color) {
    const Rect c = r.Intersect(bitmap.Bounds());
    if (c.Empty()) return;
    const std::uint32_t pixel = color.Pixel();
    for (int y = c.top; y < c.bottom; ++y) {
        std::uint32_t* row = bitmap.Data() + std::size_t(y) * bitmap.Width();
        std::fill(row + c.left, row + c.right, pixel);
    }
}

Canvas::Canvas(Bitmap& target)
    : target_(&target),
      origin_{0, 0},
      clip_{int(kIntMin), int(kIntMin), int(kIntMax), int(kIntMax)} {}

Canvas::Canvas(Bitmap& target, Point origin, Rect clip)
    : target_(&target), origin_(origin), clip_(clip) {}

void Canvas::Plot(int x, int y, std::uint32_t pixel) {
    const i64 bx = i64(x) + origin_.x, by = i64(y) + origin_.y;
    if (bx < clip_.left || bx >= clip_.right || by < clip_.top || by >= clip_.bottom) return;
    if (bx < 0 || bx >= target_->Width() || by < 0 || by >= target_->Height()) return;
    std::uint32_t& p = target_->Data()[std::size_t(by) * target_->Width() + std::size_t(bx)];
    p = Combine(p, pixel, penMode);
}

void Canvas::Notify(const Rect& localBox) {
    if (localBox.Empty() || !changed) return;
    changed(Rect{localBox.left + origin_.x, localBox.top + origin_.y, localBox.right + origin_.x,
                 localBox.bottom + origin_.y});
}

void Canvas::LineTo(int x, int y) {
    const Point from = penPos_;
    penPos_ = {x, y};
    const Box clip = LocalClip(*target_, origin_, clip_);
    if (clip.Empty()) return;
    const std::uint32_t colour = penColor.Pixel();
    Extent touched;
    if (penWidth <= 1) {
        WalkLine(from.x, from.y, x, y, clip, [&](i64 px, i64 py) {
            if (py < clip.top || py >= clip.bottom) return;
            Plot(int(px), int(py), colour);
            touched.Add(Box{px, py, px + 1, py + 1});
        });
        Notify(touched.ToRect());
        return;
    }
    // A wide pen stamps a square around every pixel of the line; the union
    // of the squares is collected in a mask first so each pixel changes once.
    const i64 lo = penWidth / 2, hi = penWidth - lo;  // square: p - lo .. p + hi - 1
    const Box reach{clip.left - hi, clip.top - hi, clip.right + lo, clip.bottom + lo};
    auto square = [&](i64 px, i64 py) {
        return Box{std::max(px - lo, clip.left), std::max(py - lo, clip.top),
                   std::min(px + hi, clip.right), std::min(py + hi, clip.bottom)};
    };
    WalkLine(from.x, from.y, x, y, reach, [&](i64 px, i64 py) {
        const Box s = square(px, py);
        if (!s.Empty()) touched.Add(s);
    });
    const Rect box = touched.ToRect();
    if (box.Empty()) return;
    std::vector<bool> mask(std::size_t(box.Width()) * box.Height());
    WalkLine(from.x, from.y, x, y, reach, [&](i64 px, i64 py) {
        const Box s = square(px, py);
        for (i64 yy = s.top; yy < s.bottom; ++yy)
            for (i64 xx = s.left; xx < s.right; ++xx)
                mask[std::size_t(yy - box.top) * box.Width() + std::size_t(xx - box.left)] = true;
    });
    for (int yy = box.top; yy < box.bottom; ++yy)
        for (int xx = box.left; xx < box.right; ++xx)
            if (mask[std::size_t(yy - box.top) * box.Width() + std::size_t(xx - box.left)])
                Plot(xx, yy, colour);
    Notify(box);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const Box clip = LocalClip(*target_, origin_, clip_);
    const i64 w = i64(x2) - x1, h = i64(y2) - y1;  // doubled semi-axes
    const i64 pen = std::max(penWidth, 1);
    const i64 sumX = i64(x1) + x2, sumY = i64(y1) + y2;
    const std::uint32_t outline = penColor.Pixel(), brush = brushColor.Pixel();
    Extent touched;
    for (i64 py = std::max<i64>(y1, clip.top); py < std::min<i64>(y2, clip.bottom); ++py) {
        const i64 v = 2 * py + 1 - sumY;
        const Span outer = EllipseSpan(sumX, w, h, v);
        // The brush fills the inner ellipse, but only pixels whose four
        // neighbours all belong to the ellipse: where the inner and the outer
        // edge come closer than a pixel, the outline still stays closed.
        const Span fill = EllipseSpan(sumX, w - 2 * pen, h - 2 * pen, v)
                              .Intersect(Span{outer.first + 1, outer.last - 1})
                              .Intersect(EllipseSpan(sumX, w, h, v - 2))
                              .Intersect(EllipseSpan(sumX, w, h, v + 2));
        const i64 from = std::max(outer.first, clip.left);
        const i64 to = std::min(outer.last, clip.right - 1);
        for (i64 px = from; px <= to; ++px) {
            const bool inside = px >= fill.first && px <= fill.last;
            Plot(int(px), int(py), inside ? brush : outline);
        }
        if (from <= to) touched.Add(Box{from, py, to + 1, py + 1});
    }
    Notify(touched.ToRect());
}

void Canvas::SetPixel(int x, int y, Rgb c) {
    const PenMode mode = penMode;
    penMode = PenMode::Copy;
    Plot(x, y, c.Pixel());
    penMode = mode;
    const Box clip = LocalClip(*target_, origin_, clip_);
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)
        Notify(Rect{x, y, x + 1, y + 1});
}

Rgb Canvas::GetPixel(int x, int y) const {
    const Box clip = LocalClip(*target_, origin_, clip_);
    if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom) return Rgb{};
    return target_->At(x + origin_.x, y + origin_.y);
}

void Canvas::CopyRect(const Rect& dest, const Bitmap& source, const Rect& src) {
    const Box clip = LocalClip(*target_, origin_, clip_);
    const i64 width = std::min(i64(dest.right) - dest.left, i64(src.right) - src.left);
    const i64 height = std::min(i64(dest.bottom) - dest.top, i64(src.bottom) - src.top);
    // Offsets (0..width, 0..height) visible both in the source and at the destination.
    const i64 ox0 = std::max({i64(0), -i64(src.left), clip.left - dest.left});
    const i64 oy0 = std::max({i64(0), -i64(src.top), clip.top - dest.top});
    const i64 ox1 = std::min({width, source.Width() - i64(src.left), clip.right - dest.left});
    const i64 oy1 = std::min({height, source.Height() - i64(src.top), clip.bottom - dest.top});
    if (ox0 >= ox1 || oy0 >= oy1) return;
    // Copying a bitmap onto itself reads from a snapshot of the source rows.
    const Bitmap snapshot = &source == target_ ? source : Bitmap{};
    const Bitmap& from = &source == target_ ? snapshot : source;
    for (i64 oy = oy0; oy < oy1; ++oy) {
        const std::uint32_t* in =
            from.Data() + std::size_t(src.top + oy) * from.Width() + std::size_t(src.left + ox0);
        std::uint32_t* out = target_->Data() +
                             std::size_t(dest.top + oy + origin_.y) * target_->Width() +
                             std::size_t(dest.left + ox0 + origin_.x);
        std::copy(in, in + (ox1 - ox0), out);
    }
    Notify(
        Rect{int(dest.left + ox0), int(dest.top + oy0), int(dest.left + ox1), int(dest.top + oy1)});
}

void Canvas::Draw(int x, int y, const Bitmap& picture) {
    // The destination box may reach beyond the int range; CopyRect sizes by
    // the smaller of the two boxes, so cut it there rather than overflow.
    const int right = int(std::min(i64(x) + picture.Width(), kIntMax));
    const int bottom = int(std::min(i64(y) + picture.Height(), kIntMax));
    CopyRect(Rect{x, y, right, bottom}, picture, picture.Bounds());
}

int SaturatePixel(long double v) {
    if (std::isnan(v)) return std::numeric_limits<int>::min();
    // Rounds in the current mode, to nearest with halves to even.
    const long double r = std::rint(v);
    if (r >= static_cast<long double>(kIntMax)) return std::numeric_limits<int>::max();
    if (r <= static_cast<long double>(kIntMin)) return std::numeric_limits<int>::min();
    return int(r);
}

}  // namespace plat
