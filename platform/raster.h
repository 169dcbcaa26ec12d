#pragma once
// Raster canvas on 32-bit pixel buffers with the drawing rules both programs
// rely on. No toolkit involved: the toolkit only shows the buffers.
#include <cstdint>
#include <functional>
#include <vector>

namespace plat {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr std::uint32_t Pixel() const {
        return 0xFF000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | b;
    }
    static constexpr Rgb FromPixel(std::uint32_t p) {
        return Rgb{std::uint8_t(p >> 16), std::uint8_t(p >> 8), std::uint8_t(p)};
    }
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The pure colours both programs use.
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb Yellow{255, 255, 0};

struct Point {
    int x = 0, y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// Half-open rectangle: left <= x < right, top <= y < bottom.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect Intersect(const Rect& o) const;
    Rect Union(const Rect& o) const;  // the smallest rectangle holding both
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A picture: width x height pixels 0xFFRRGGBB, row by row (the layout of
// QImage::Format_RGB32).
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, Rgb fill = Rgb{});
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t* Data() { return pixels_.data(); }
    const std::uint32_t* Data() const { return pixels_.data(); }
    Rgb At(int x, int y) const { return Rgb::FromPixel(pixels_[std::size_t(y) * width_ + x]); }
    void Set(int x, int y, Rgb c) { pixels_[std::size_t(y) * width_ + x] = c.Pixel(); }
    Rect Bounds() const { return Rect{0, 0, width_, height_}; }

  private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Fills the part of `r` that lies on the bitmap.
void FillRect(Bitmap& bitmap, const Rect& r, Rgb color);

enum class PenMode { Copy, Xor };

// Draws on a bitmap, in local coordinates whose origin lies at `origin` of the
// bitmap, clipped to `clip` (bitmap coordinates). Every primitive touches each
// of its pixels exactly once, so an exclusive-or drawing done twice restores
// the picture. Coordinates far outside the bitmap are handled without
// overflow and without cost proportional to their size.
class Canvas {
  public:
    explicit Canvas(Bitmap& target);
    Canvas(Bitmap& target, Point origin, Rect clip);

    Rgb penColor{0, 0, 0};
    int penWidth = 1;
    PenMode penMode = PenMode::Copy;
    Rgb brushColor{255, 255, 255};

    Point PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    // Line from the pen position to (x, y) with the pen, leaving out the end
    // pixel; the pen position becomes (x, y).
    void LineTo(int x, int y);
    // Ellipse inscribed in the box (x1, y1)-(x2, y2), right and bottom edge
    // excluded: outlined with the pen (its width inwards) and filled with the
    // brush inside the outline, both in the pen mode.
    void Ellipse(int x1, int y1, int x2, int y2);
    void SetPixel(int x, int y, Rgb c);  // always a plain copy of the colour
    Rgb GetPixel(int x, int y) const;
    // Copies `src` rectangle of `source` to `dest` (same size) in local coordinates.
    void CopyRect(const Rect& dest, const Bitmap& source, const Rect& src);
    // Draws a whole picture with its top-left corner at (x, y).
    void Draw(int x, int y, const Bitmap& picture);

    // Told the bitmap rectangle that changed after each primitive (so a
    // screen surface can schedule its update); may be empty.
    std::function<void(const Rect&)> changed;

  private:
    void Plot(int x, int y, std::uint32_t pixel);  // local coordinates, clipped
    void Notify(const Rect& localBox);

    Bitmap* target_;
    Point origin_;
    Rect clip_;
    Point penPos_{0, 0};
};

// Converts a pixel coordinate computed in extended precision to a signed
// 32-bit value, rounded to nearest (halves to even); values beyond the range
// saturate at its ends, NaN gives the lowest value.
int SaturatePixel(long double v);

}  // namespace plat
