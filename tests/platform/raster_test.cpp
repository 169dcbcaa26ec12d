/*
 * Checks pixel by pixel what Canvas draws into small bitmaps: ellipses, lines, pictures and
 * rectangle copies, with clipping, a moved origin and extreme coordinates. Expected results are
 * written as rows of characters and compared through Art, drawn into a second bitmap, or compared
 * with a noise background on which stray writes show. A line runs from the position left by MoveTo
 * or the previous LineTo, so the order of these calls matters. XOR mode serves as a detector,
 * since a pixel touched twice returns to its old colour.
 */
#include "platform/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace plat {
namespace {

// The tests count on a new Bitmap being black: XOR on black gives the pen colour itself, so XOR
// and copied pictures can be compared directly.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kBlue{0, 0, 255};

Bitmap Noise(int w, int h) {
    Bitmap b(w, h);
    std::uint32_t s = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A linear congruential generator with a fixed seed: the same size gives the same
            // picture in each run. The lowest bits of such a generator repeat after a few steps,
            // so the shift drops eight of them.
            s = s * 1103515245u + 12345u;
            b.Set(x, y, Rgb::FromPixel(s >> 8));
        }
    return b;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!(a.At(x, y) == b.At(x, y))) return false;
    return true;
}

// Rows of the bitmap: '#' pen colour, 'o' brush colour, '.' black.
std::vector<std::string> Art(const Bitmap& b) {
    // Colours other than kRed and kBlue come out as '.' too, so a pixel XORed with both would look
    // untouched.
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        for (int x = 0; x < b.Width(); ++x)
            row += b.At(x, y) == kRed ? '#' : b.At(x, y) == kBlue ? 'o' : '.';
        rows.push_back(row);
    }
    return rows;
}

int CountSet(const Bitmap& b) {
    int n = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) n += !(b.At(x, y) == kBlack);
    return n;
}

// Corners in the order they are passed to Ellipse, possibly reversed, and the pen width.
struct Box {
    int x1, y1, x2, y2, pen;
};

TEST(RasterEllipse, XorDrawnTwiceRestoresTheBackground) {
    // Among these are a reversed box, one that sticks out of the bitmap, one of a single pixel,
    // and one whose pen is wider than the box.
    const Box boxes[] = {{4, 4, 12, 12, 1}, {2, 3, 11, 12, 2},  {6, 6, 11, 11, 2},
                         {20, 15, 3, 2, 1}, {-5, -4, 9, 30, 3}, {10, 1, 11, 2, 1},
                         {0, 0, 24, 18, 30}};
    for (const Box& e : boxes) {
        const Bitmap background = Noise(24, 18);
        Bitmap b = background;
        Canvas c(b);
        c.penMode = PenMode::Xor;
        c.penColor = {0x12, 0xF0, 0x0F};
        c.brushColor = {0xFF, 0x80, 0x01};
        c.penWidth = e.pen;
        c.Ellipse(e.x1, e.y1, e.x2, e.y2);
        // Without this check a canvas that draws nothing would pass.
        EXPECT_FALSE(SamePixels(b, background)) << e.x1 << "," << e.y1;
        c.Ellipse(e.x1, e.y1, e.x2, e.y2);
        EXPECT_TRUE(SamePixels(b, background)) << e.x1 << "," << e.y1;
    }
}

TEST(RasterEllipse, MarkerShapes) {
    struct Case {
        int size, pen;
        std::vector<std::string> art;
    };
    // The pen grows inwards from the box: size 9 with pen 2 leaves 9 - 2 * 2 = 5 brush pixels
    // across the middle, and size 5 leaves a single one.
    const Case cases[] = {
        {8,
         1,
         {"..####..", ".#oooo#.", "#oooooo#", "#oooooo#", "#oooooo#", "#oooooo#", ".#oooo#.",
          "..####.."}},
        {9,
         2,
         {"..#####..", ".#######.", "###ooo###", "##ooooo##", "##ooooo##", "##ooooo##", "###ooo###",
          ".#######.", "..#####.."}},
        {5, 2, {".###.", "#####", "##o##", "#####", ".###."}},
    };
    for (const Case& k : cases) {
        Bitmap b(k.size, k.size);
        Canvas c(b);
        c.penColor = kRed;
        c.brushColor = kBlue;
        c.penWidth = k.pen;
        c.Ellipse(0, 0, k.size, k.size);
        EXPECT_EQ(Art(b), k.art) << k.size << " pen " << k.pen;
    }
}

// Right and bottom edge of the box are excluded, the left and top edge are
// not; a reversed box is the same box, and `changed` reports what was drawn.
TEST(RasterEllipse, BoxExcludesRightAndBottomEdge) {
    for (const Box& e : {Box{3, 4, 11, 10, 1}, Box{11, 10, 3, 4, 1}, Box{3, 4, 12, 13, 2}}) {
        Bitmap b(16, 16);
        Canvas c(b);
        c.penColor = kRed;
        c.brushColor = kBlue;
        c.penWidth = e.pen;
        Rect told;
        c.changed = [&](const Rect& r) { told = r; };
        c.Ellipse(e.x1, e.y1, e.x2, e.y2);
        const Rect box{std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.x1, e.x2),
                       std::max(e.y1, e.y2)};
        // Starts inside out, so that the first coloured pixel sets all four sides. The + 1 makes
        // right and bottom exclusive like those of the box: columns 3 to 10 give 3 and 11.
        Rect drawn{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (!(b.At(x, y) == kBlack)) {
                    drawn = {std::min(drawn.left, x), std::min(drawn.top, y),
                             std::max(drawn.right, x + 1), std::max(drawn.bottom, y + 1)};
                }
        EXPECT_EQ(drawn, box);
        EXPECT_EQ(told, box);
    }
}

// The brush never touches a pixel outside the ellipse, even where a thin
// ellipse's inner edge comes within a pixel of the outer one; and the shape is
// symmetric in both axes.
TEST(RasterEllipse, OutlineIsClosedAndSymmetric) {
    for (int w = 1; w <= 22; ++w)
        for (int h = 1; h <= 22; ++h)
            for (int pen = 1; pen <= 3; ++pen) {
                // One pixel of margin on each side lets the neighbour checks below read x - 1 and
                // x + 1 without leaving the bitmap. The ellipse fills 1 to w, so column x mirrors
                // to w + 1 - x.
                Bitmap b(w + 2, h + 2);
                Canvas c(b);
                c.penColor = kRed;
                c.brushColor = kBlue;
                c.penWidth = pen;
                c.Ellipse(1, 1, w + 1, h + 1);
                for (int y = 1; y <= h; ++y)
                    for (int x = 1; x <= w; ++x) {
                        ASSERT_EQ(b.At(x, y), b.At(w + 1 - x, y)) << w << "x" << h << " " << pen;
                        ASSERT_EQ(b.At(x, y), b.At(x, h + 1 - y)) << w << "x" << h << " " << pen;
                        // A brush pixel beside a black one would mean a gap in the outline.
                        if (!(b.At(x, y) == kBlue)) continue;
                        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                            ASSERT_FALSE(b.At(x + dx, y + dy) == kBlack)
                                << w << "x" << h << " pen " << pen << " at " << x << "," << y;
                    }
            }
}

TEST(RasterLine, LeavesOutTheEndPixel) {
    struct Case {
        Point from, to;
        std::vector<Point> pixels;
    };
    // From (0, 0) to (4, 2) the exact y at x = 1 is 0.5 and becomes 1; on the way back it becomes
    // 0. The two directions therefore cover different pixels, and a line drawn back under XOR need
    // not erase the first.
    const Case cases[] = {
        {{0, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{2, 5}, {2, 2}, {{2, 5}, {2, 4}, {2, 3}}},
        {{1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},  // halves round away from the start
        {{4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}}},
        {{3, 3}, {3, 3}, {}},
    };
    for (const Case& k : cases) {
        Bitmap b(8, 8);
        Canvas c(b);
        c.penColor = kRed;
        c.MoveTo(k.from.x, k.from.y);
        c.LineTo(k.to.x, k.to.y);
        // The pen still moves to the end pixel it left undrawn, so a following LineTo begins by
        // drawing it.
        EXPECT_EQ(c.PenPos(), k.to);
        Bitmap expected(8, 8);
        for (Point p : k.pixels) expected.Set(p.x, p.y, kRed);
        EXPECT_EQ(Art(b), Art(expected))
            << k.from.x << "," << k.from.y << " to " << k.to.x << "," << k.to.y;
    }
}

// A closed polyline under XOR: a pixel drawn by two segments would vanish.
TEST(RasterLine, PolylineDrawsEveryPixelOnce) {
    Bitmap b(16, 12);
    Canvas c(b);
    c.penMode = PenMode::Xor;
    c.penColor = kRed;
    c.MoveTo(2, 2);
    for (Point p : {Point{12, 2}, Point{12, 9}, Point{2, 9}, Point{2, 2}}) c.LineTo(p.x, p.y);
    // A side counts its start but not its end: 12 - 2 = 10 across and 9 - 2 = 7 down. Together
    // that is the whole outline of an 11x8 rectangle, corners included.
    EXPECT_EQ(CountSet(b), 10 + 7 + 10 + 7);
    for (int x = 2; x <= 12; ++x) EXPECT_EQ(b.At(x, 2), kRed) << x;
    for (int y = 2; y <= 9; ++y) EXPECT_EQ(b.At(2, y), kRed) << y;
}

// A wide pen stamps overlapping squares; XOR must still touch each pixel once,
// so the XOR picture on black equals the copied one.
TEST(RasterLine, WidePenTouchesEachPixelOnce) {
    for (int pen : {2, 3, 4}) {
        // The copied picture cannot show repeated touches; in the XOR one a pixel hit an even
        // number of times stays black.
        Bitmap copied(24, 16), xored(24, 16);
        for (Bitmap* target : {&copied, &xored}) {
            Canvas c(*target);
            c.penColor = kRed;
            c.penWidth = pen;
            c.penMode = target == &xored ? PenMode::Xor : PenMode::Copy;
            c.MoveTo(2, 3);
            c.LineTo(20, 11);
        }
        // The line takes 18 steps in x, so a count above 18 * pen shows that the pen has its full
        // width.
        EXPECT_GT(CountSet(copied), 18 * pen);
        EXPECT_EQ(Art(xored), Art(copied)) << pen;
    }
}

TEST(RasterLine, FarAwayEndsDrawOnlyTheVisiblePart) {
    Bitmap b(20, 12);
    Canvas c(b);
    c.penColor = kRed;
    // The distance between these ends is 2^32 - 1, more than an int holds, and walking it pixel by
    // pixel would take billions of steps.
    c.MoveTo(INT_MIN, INT_MIN);
    c.LineTo(INT_MAX, INT_MAX);  // through (k, k)
    c.MoveTo(INT_MIN, 7);
    c.LineTo(INT_MAX, 7);  // the whole row 7
    c.MoveTo(INT_MAX, INT_MIN);
    c.LineTo(INT_MIN, INT_MAX);  // x + y = -1: never visible
    // The slope is a hair under 1: at x = 4 the exact y is just below 11 and rounds to 11, and the
    // next pixel would lie in row 12, below the bitmap.
    c.MoveTo(3, 10);
    c.LineTo(INT_MAX, INT_MAX);  // nearly diagonal: (3, 10), (4, 11), then out of sight
    Bitmap expected(20, 12);
    for (int k = 0; k < 12; ++k) expected.Set(k, k, kRed);
    for (int x = 0; x < 20; ++x) expected.Set(x, 7, kRed);
    expected.Set(3, 10, kRed);
    expected.Set(4, 11, kRed);
    EXPECT_EQ(Art(b), Art(expected));
}

// Boxes and pictures at saturated coordinates: no overflow, and only what
// lies in the bitmap is drawn.
TEST(RasterCanvas, FarAwayEllipsesAndPictures) {
    Bitmap b(20, 12);
    Canvas c(b);
    c.penColor = kRed;
    c.brushColor = kBlue;
    c.Ellipse(INT_MAX - 4, 0, INT_MAX, 4);
    c.Ellipse(INT_MIN, INT_MIN, INT_MIN + 3, INT_MIN + 3);
    // Adding the picture's size of 5 to INT_MAX would overflow an int.
    c.Draw(INT_MAX, INT_MIN, Bitmap(5, 5, kRed));
    c.Draw(INT_MIN, INT_MAX - 2, Bitmap(5, 5, kRed));
    EXPECT_EQ(CountSet(b), 0);
    // centred at (-0.5, -0.5) with semi-axes of 2^31: the bitmap lies deep inside
    c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(Art(b), Art(Bitmap(20, 12, kBlue)));
    // An extreme origin: a 4x4 disc whose pixel (1, 1) lands on bitmap (0, 0).
    Canvas moved(b, Point{INT_MAX, INT_MAX}, b.Bounds());
    // The bitmap is blue by now, so the inside needs another colour to show up.
    moved.brushColor = kBlack;
    moved.penColor = kRed;
    moved.Ellipse(INT_MIN, INT_MIN, INT_MIN + 4, INT_MIN + 4);
    // Local INT_MIN plus the origin INT_MAX is -1, so the disc covers -1 to 2 on both axes and its
    // first row and column are cut off. Its own rows are ".##.", "#oo#", "#oo#", ".##."; the
    // untouched corner at (2, 2) stays blue.
    const std::vector<std::string> corner = {"..#b", "..#b", "##bb", "bbbb"};  // '.' black
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const char want = corner[std::size_t(y)][std::size_t(x)];
            EXPECT_EQ(b.At(x, y), want == '#'   ? kRed
                                  : want == 'b' ? kBlue
                                                : kBlack)
                << x << "," << y;
        }
}

TEST(RasterClip, NothingChangesOutsideTheClip) {
    const Bitmap background = Noise(24, 20);
    Bitmap b = background;
    const Rect clip{5, 4, 15, 13};
    Canvas c(b, Point{0, 0}, clip);
    c.penColor = kRed;
    c.brushColor = kBlue;
    std::vector<Rect> told;
    c.changed = [&](const Rect& r) { told.push_back(r); };
    c.MoveTo(-10, -3);
    c.LineTo(30, 25);
    c.penWidth = 3;
    c.MoveTo(0, 12);
    c.LineTo(23, 0);
    c.Ellipse(0, 0, 20, 12);
    c.SetPixel(2, 2, kRed);
    // Covers columns 10 to 18 and rows 8 to 16, of which the clip leaves 5x5 pixels.
    c.Draw(10, 8, Noise(9, 9));
    int inside = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 24; ++x) {
            if (clip.Contains(x, y)) {
                inside += !(b.At(x, y) == background.At(x, y));
            } else {
                ASSERT_EQ(b.At(x, y), background.At(x, y)) << x << "," << y;
            }
        }
    // The clip holds 10 * 9 = 90 pixels; this makes sure that clipping did not swallow the drawing
    // itself.
    EXPECT_GT(inside, 50);
    ASSERT_EQ(told.size(), 4u);  // the pixel outside the clip is not reported
    // Equal to its own intersection with the clip means that the reported rectangle lies wholly
    // inside it.
    for (const Rect& r : told) EXPECT_EQ(r.Intersect(clip), r);
    EXPECT_EQ(c.GetPixel(2, 2), Rgb{});  // outside the clip reads as nothing
}

TEST(RasterCanvas, OriginMovesEveryPrimitive) {
    Bitmap b(30, 30), expected(30, 30);
    const Point origin{10, 20};
    // The origin is added to local coordinates: (1, 2) becomes (11, 22), and negative ones are
    // valid as long as the sum lies in the bitmap. The plain canvas gets the sums written out.
    Canvas c(b, origin, b.Bounds());
    Canvas plain(expected);
    for (Canvas* k : {&c, &plain}) {
        k->penColor = kRed;
        k->brushColor = kBlue;
    }
    c.SetPixel(1, 2, kRed);
    plain.SetPixel(11, 22, kRed);
    c.Ellipse(-6, -8, 0, -2);
    plain.Ellipse(4, 12, 10, 18);
    c.MoveTo(-10, -20);
    c.LineTo(5, -19);
    plain.MoveTo(0, 0);
    plain.LineTo(15, 1);
    Bitmap picture(3, 2, kBlue);
    c.Draw(-9, 5, picture);
    plain.Draw(1, 25, picture);
    EXPECT_EQ(Art(b), Art(expected));
    EXPECT_EQ(c.GetPixel(1, 2), kRed);
    EXPECT_EQ(c.GetPixel(-9, 5), kBlue);
    EXPECT_EQ(c.GetPixel(-11, 0), Rgb{});  // left of the bitmap
}

// Rectangle copies always copy, are clipped on both sides, and a copy within
// one bitmap reads the source as it was before.
TEST(RasterCanvas, CopyRectCopiesTheOverlap) {
    const Bitmap source = Noise(6, 5);
    Bitmap b(10, 8);
    Canvas c(b);
    c.penMode = PenMode::Xor;
    c.CopyRect(Rect{7, 6, 13, 11}, source, Rect{-1, 0, 5, 5});  // sticks out on all sides
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            // Source column -1 belongs to target column 7 and does not exist, so column 7 stays
            // black. Column 8 gets source column 0, and the bitmap ends after column 9 and row 7,
            // which leaves 2x2 pixels.
            const bool copied = x >= 8 && y >= 6;
            EXPECT_EQ(b.At(x, y), copied ? source.At(x - 8, y - 6) : kBlack) << x << "," << y;
        }
    Bitmap self = Noise(10, 8);
    const Bitmap before = self;
    Canvas s(self);
    // Moves the picture by one pixel right and down within itself. A plain copy from the top left
    // would read pixels it had just overwritten and smear (0, 0) along the diagonal.
    s.CopyRect(Rect{1, 1, 9, 8}, self, Rect{0, 0, 8, 7});
    for (int y = 1; y < 8; ++y)
        for (int x = 1; x < 9; ++x) EXPECT_EQ(self.At(x, y), before.At(x - 1, y - 1));
}

TEST(RasterCanvas, SaturatePixel) {
    const long double inf = std::numeric_limits<long double>::infinity();
    // Rounding comes before the limits and takes halves to the even neighbour: 2147483646.5 gives
    // 2147483646, while -2147483648.6 would round to one below INT_MIN and is held there. NaN has
    // no nearest pixel and is pinned to INT_MIN.
    const struct {
        long double v;
        int expected;
    } cases[] = {
        {1e30L, INT_MAX},
        {-1e30L, INT_MIN},
        {inf, INT_MAX},
        {-inf, INT_MIN},
        {std::nanl(""), INT_MIN},
        {2.5L, 2},
        {3.5L, 4},
        {-2.5L, -2},
        {-0.4L, 0},
        {2147483646.5L, 2147483646},
        {2147483647.4L, INT_MAX},
        {-2147483648.6L, INT_MIN},
    };
    for (const auto& k : cases) EXPECT_EQ(SaturatePixel(k.v), k.expected) << double(k.v);
}

}  // namespace
}  // namespace plat
