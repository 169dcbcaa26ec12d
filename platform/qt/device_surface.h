#pragma once
// On a screen with a device pixel ratio above 1, a container's surface is
// shown through a copy at the screen's resolution. What is drawn on the
// surface appears there enlarged pixel by pixel, so the pixel rules of the
// drawing stay in logical pixels; text and pictures with a sharp version are
// drawn into the copy again at full resolution, over their enlarged pixels.
// At ratio 1 there is no copy and the surface is shown as it is.
// Not part of the programs' interface.
#include <QImage>
#include <functional>
#include <vector>

#include "platform/raster.h"

class QPainter;

namespace plat::detail {

class DeviceSurface {
  public:
    DeviceSurface(const Bitmap& surface, double ratio);
    ~DeviceSurface();
    DeviceSurface(const DeviceSurface&) = delete;
    DeviceSurface& operator=(const DeviceSurface&) = delete;

    // The copy through which `surface` is shown, or null.
    static DeviceSurface* Of(const Bitmap& surface);

    double Ratio() const { return ratio_; }
    // The copy, with the ratio as its device pixel ratio.
    const QImage& Image();
    // Enlarges the pixels of `r` that changed since the copy last took them.
    void Update(const Rect& r);
    // Forgets what the copy shows in `r`; the next update takes all of it.
    void Forget(const Rect& r);
    // Lets `paint` draw over `r` at device resolution, in surface
    // coordinates and clipped to `r`; afterwards the copy counts as showing
    // the surface there. (Whatever was drawn on the surface in `r` since the
    // last update is not enlarged: `paint` draws it sharp.)
    void PaintOver(const Rect& r, const std::function<void(QPainter&)>& paint);

  private:
    void Fit();  // follows the surface's size
    Rect Clipped(const Rect& r) const;

    const Bitmap& surface_;
    double ratio_;
    Bitmap taken_;              // the surface's pixels as the copy shows them; 0 = unknown
    QImage image_;              // device pixels
    std::vector<int> columns_;  // device column of each surface column, and the width
    std::vector<int> rows_;     // device row of each surface row, and the height
};

// Draws something that has a sharp form: `onSurface` draws it on the surface
// (all a ratio of 1 shows); where the surface is shown through a copy,
// `sharp` then draws it over `r` in the copy.
void DrawSharp(Bitmap& surface, const Rect& r, const std::function<void()>& onSurface,
               const std::function<void(QPainter&)>& sharp);

}  // namespace plat::detail
