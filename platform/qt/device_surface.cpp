/*
 * Keeps an enlarged copy of a surface at the screen's resolution, in which chosen drawings can be
 * sharper than enlarged pixels. A record of the surface values last taken over lets Update rescale
 * only the pixels that changed. PaintOver draws straight into the copy and then records those
 * pixels as taken, so that later updates leave the sharp drawing alone until the surface changes
 * there or Forget clears the record. Copies are found by their surface's address.
 */
#include "platform/qt/device_surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace plat::detail {

namespace {

// Surface pixels are opaque (0xFF in the top byte), so 0 never equals one.
constexpr std::uint32_t kUnknown = 0;

std::unordered_map<const Bitmap*, DeviceSurface*>& Copies() {
    static std::unordered_map<const Bitmap*, DeviceSurface*> copies;
    return copies;
}

// Surface pixel i covers device pixels [edges[i], edges[i + 1]).
std::vector<int> Edges(int count, double ratio) {
    std::vector<int> edges(count + 1);
    // Neighbours share an edge, so rounding down leaves no gaps or overlaps: at ratio 1.5, three
    // pixels get the edges 0, 1, 3, 4 and are 1, 2 and 1 device pixels wide.
    for (int i = 0; i <= count; ++i) edges[i] = int(std::floor(i * ratio));
    return edges;
}

}  // namespace

DeviceSurface::DeviceSurface(const Bitmap& surface, double ratio)
    : surface_(surface), ratio_(ratio) {
    Copies()[&surface_] = this;
    Fit();
}

DeviceSurface::~DeviceSurface() {
    Copies().erase(&surface_);
}

DeviceSurface* DeviceSurface::Of(const Bitmap& surface) {
    const auto it = Copies().find(&surface);
    return it == Copies().end() ? nullptr : it->second;
}

void DeviceSurface::Fit() {
    // The surface can change size between calls. After a change nothing counts as taken, so the
    // next Update fills its part of the new image afresh.
    if (taken_.Width() == surface_.Width() && taken_.Height() == surface_.Height()) return;
    taken_ = Bitmap(surface_.Width(), surface_.Height());
    std::fill_n(taken_.Data(), std::size_t(taken_.Width()) * taken_.Height(), kUnknown);
    columns_ = Edges(surface_.Width(), ratio_);
    rows_ = Edges(surface_.Height(), ratio_);
    image_ = QImage(columns_.back(), rows_.back(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
}

const QImage& DeviceSurface::Image() {
    Fit();
    return image_;
}

Rect DeviceSurface::Clipped(const Rect& r) const {
    return r.Intersect(surface_.Bounds());
}

void DeviceSurface::Update(const Rect& r) {
    Fit();
    const Rect c = Clipped(r);
    for (int y = c.top; y < c.bottom; ++y) {
        const std::uint32_t* from = surface_.Data() + std::size_t(y) * surface_.Width();
        std::uint32_t* taken = taken_.Data() + std::size_t(y) * taken_.Width();
        for (int x = c.left; x < c.right; ++x) {
            if (taken[x] == from[x]) continue;
            taken[x] = from[x];
            for (int dy = rows_[y]; dy < rows_[y + 1]; ++dy) {
                auto* row = reinterpret_cast<std::uint32_t*>(image_.scanLine(dy));
                std::fill(row + columns_[x], row + columns_[x + 1], from[x]);
            }
        }
    }
}

// A pixel repainted in its former value would look unchanged to Update, and an old sharp drawing
// would stay in the copy; clearing the record forces it to be copied again.
void DeviceSurface::Forget(const Rect& r) {
    Fit();
    const Rect c = Clipped(r);
    for (int y = c.top; y < c.bottom; ++y) {
        std::uint32_t* taken = taken_.Data() + std::size_t(y) * taken_.Width();
        std::fill(taken + c.left, taken + c.right, kUnknown);
    }
}

void DeviceSurface::PaintOver(const Rect& r, const std::function<void(QPainter&)>& paint) {
    Fit();
    const Rect c = Clipped(r);
    if (c.Empty()) return;
    {
        // Painted through a view of the same pixels at ratio 1, so that the
        // clip lies exactly on the device pixels of `c`.
        QImage device(image_.bits(), image_.width(), image_.height(), image_.bytesPerLine(),
                      image_.format());
        QPainter painter(&device);
        painter.setClipRect(QRect(columns_[c.left], rows_[c.top],
                                  columns_[c.right] - columns_[c.left],
                                  rows_[c.bottom] - rows_[c.top]));
        painter.scale(ratio_, ratio_);
        paint(painter);
    }
    for (int y = c.top; y < c.bottom; ++y) {
        const std::uint32_t* from = surface_.Data() + std::size_t(y) * surface_.Width();
        std::copy(from + c.left, from + c.right,
                  taken_.Data() + std::size_t(y) * taken_.Width() + c.left);
    }
}

void DrawSharp(Bitmap& surface, const Rect& r, const std::function<void()>& onSurface,
               const std::function<void(QPainter&)>& sharp) {
    DeviceSurface* copy = DeviceSurface::Of(surface);
    // Brings in what lies beneath before the surface is drawn on. PaintOver records the whole
    // rectangle as taken, so a background change not copied by now would be missed; updating after
    // onSurface would leave enlarged pixels of the same drawing under the sharp one.
    if (copy) copy->Update(r);
    onSurface();
    if (copy) copy->PaintOver(r, sharp);
}

}  // namespace plat::detail
