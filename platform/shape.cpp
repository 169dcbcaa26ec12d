// The shape: a rectangle or a circle with a one-pixel outline and a solid or
// clear brush, drawn with the raster canvas.
#include <algorithm>

#include "platform/controls.h"

namespace plat {

Shape::Shape(std::string name, Container* parent, Rect bounds)
    : GraphicControl(std::move(name), parent, bounds) {
    Refresh();
}

void Shape::SetKind(ShapeKind kind) {
    kind_ = kind;
    Refresh();
}

void Shape::SetPen(Rgb color) {
    pen_ = color;
    Refresh();
}

void Shape::SetBrush(Rgb color) {
    brush_ = color;
    brushClear_ = false;
    Refresh();
}

void Shape::SetBrushClear() {
    brushClear_ = true;
    Refresh();
}

void Shape::Paint(Bitmap& surface, const Rect& clip) {
    const int w = Width(), h = Height();
    if (w <= 0 || h <= 0) return;
    Canvas canvas(surface, Point{Left(), Top()}, bounds_.Intersect(clip));
    canvas.penColor = pen_;
    canvas.brushColor = brush_;
    if (kind_ == ShapeKind::Rectangle) {
        const Rect inside{Left() + 1, Top() + 1, Left() + w - 1, Top() + h - 1};
        if (!brushClear_) FillRect(surface, inside.Intersect(clip), brush_);
        canvas.MoveTo(0, 0);
        canvas.LineTo(w - 1, 0);
        canvas.LineTo(w - 1, h - 1);
        canvas.LineTo(0, h - 1);
        canvas.LineTo(0, 0);
        return;
    }
    // A circle in the largest square centred in the box.
    const int s = std::min(w, h), x = (w - s) / 2, y = (h - s) / 2;
    if (!brushClear_) {
        canvas.Ellipse(x, y, x + s, y + s);
        return;
    }
    // Without a brush only the outline: drawn white on black aside, then
    // its pixels are set in the pen colour.
    Bitmap mask(s, s, Rgb{0, 0, 0});
    Canvas outline(mask);
    outline.penColor = Rgb{255, 255, 255};
    outline.brushColor = Rgb{0, 0, 0};
    outline.Ellipse(0, 0, s, s);
    for (int my = 0; my < s; ++my) {
        for (int mx = 0; mx < s; ++mx) {
            if (mask.At(mx, my) == Rgb{255, 255, 255}) canvas.SetPixel(x + mx, y + my, pen_);
        }
    }
}

}  // namespace plat
