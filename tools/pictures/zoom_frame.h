#pragma once
// The frame picture of the planet zoom window: a coloured title bar with the
// planet's name, the two axes through the planet with tick marks every
// 28 pixels (1e5 km at the 1x scale), an arrowhead marking the direction of
// the planet's motion, and the planet as a small disc at the crossing.
#include <QImage>
#include <QRect>
#include <string_view>

namespace pictures {

struct ZoomFrameStyle {
    std::string_view name;  // title, drawn with the title letters
    QRgb titleBar;
    QRgb planet;
};

struct ZoomFrame {
    QImage picture;  // 280 x 280
    QRect titleInk;  // where the title's letters lie
};

ZoomFrame DrawZoomFrame(const ZoomFrameStyle& style);

}  // namespace pictures
