#pragma once
// The two forms of an icon: pixels at one size, and SVG text.
#include <QImage>
#include <QString>

#include "tools/icons/icon_shapes.h"

namespace icons {

// Paints the icon smoothed on a transparent square of `size` pixels. Lines
// are never thinner than one pixel, so the small sizes keep them.
QImage Render(const Icon& icon, int size);

// The icon as an SVG document on a 256 x 256 view box.
QString Svg(const Icon& icon);

}  // namespace icons
