// Makes Radedi's Earth picture: a 360 x 360 globe seen from space, the disc
// filling the square, the corners black. A map of the Earth in equirectangular
// projection (NASA Visible Earth, from the Debian package xplanet-images) is
// projected orthographically onto a sphere and lit by a distant sun with a
// soft terminator, darkening towards the limb, a thin blue atmosphere, a sun
// glint on the oceans and a light veil of clouds.
//
//   make_earth_picture DIR     (reads the map EARTH_MAP, writes DIR/earth.png)
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

#include "tools/picture_tools/picture_files.h"

namespace {

constexpr int kSize = 360;
constexpr int kSuper = 4;  // sub-samples per pixel and axis
constexpr double kPi = std::numbers::pi;
constexpr double kViewLatitude = 18.0 * kPi / 180.0;  // Africa and Europe face the viewer
constexpr double kViewLongitude = 12.0 * kPi / 180.0;

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec operator*(double s, Vec a) {
    return {s * a.x, s * a.y, s * a.z};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Normalized(Vec a) {
    return (1.0 / std::sqrt(Dot(a, a))) * a;
}

double ToLinear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double ToSrgb(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}
double SmoothStep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The map in linear light, sampled bilinearly, wrapping in longitude.
class Map {
  public:
    explicit Map(const QImage& img) : img_(img.convertToFormat(QImage::Format_RGB32)) {}
    Vec Sample(double latitude, double longitude) const {
        const double u = (longitude + kPi) / (2 * kPi) * img_.width() - 0.5;
        const double v = (kPi / 2 - latitude) / kPi * img_.height() - 0.5;
        const int x0 = int(std::floor(u)), y0 = int(std::floor(v));
        const double fx = u - x0, fy = v - y0;
        Vec c;
        for (int dy = 0; dy <= 1; ++dy)
            for (int dx = 0; dx <= 1; ++dx) {
                const double w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
                c = c + w * Texel(x0 + dx, y0 + dy);
            }
        return c;
    }

  private:
    Vec Texel(int x, int y) const {
        x = ((x % img_.width()) + img_.width()) % img_.width();
        y = std::clamp(y, 0, img_.height() - 1);
        const QRgb p = img_.pixel(x, y);
        return {ToLinear(qRed(p) / 255.0), ToLinear(qGreen(p) / 255.0), ToLinear(qBlue(p) / 255.0)};
    }
    QImage img_;
};

// Smooth value noise on the sphere, summed over octaves: the cloud veil.
double Hash(int x, int y, int z) {
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u +
                      std::uint32_t(z) * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFFFF) / double(0xFFFFFF);
}
double ValueNoise(Vec p) {
    const int x0 = int(std::floor(p.x)), y0 = int(std::floor(p.y)), z0 = int(std::floor(p.z));
    const double fx = SmoothStep(0, 1, p.x - x0), fy = SmoothStep(0, 1, p.y - y0),
                 fz = SmoothStep(0, 1, p.z - z0);
    double sum = 0;
    for (int k = 0; k < 8; ++k) {
        const int dx = k & 1, dy = (k >> 1) & 1, dz = (k >> 2) & 1;
        sum += (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy) * (dz ? fz : 1 - fz) *
               Hash(x0 + dx, y0 + dy, z0 + dz);
    }
    return sum;
}
double Fbm(Vec p, int octaves) {
    double n = 0, amp = 0.5;
    for (int o = 0; o < octaves; ++o, amp *= 0.5) {
        n += amp * ValueNoise(p);
        p = 2.03 * p;
    }
    return n;
}
double Clouds(Vec p, double latitude) {
    // Stretched along the parallels and warped, so the clouds form streaks
    // and swirls rather than blobs.
    const Vec q{Fbm(4.0 * p, 3), Fbm(4.0 * p + Vec{5.2, 1.3, 2.8}, 3), 0};
    const Vec s{5.0 * p.x + 1.5 * q.x, 5.0 * p.y + 1.5 * q.y, 11.0 * p.z};
    const double n = Fbm(s, 7);
    // More cloud in the storm belts of the middle latitudes and at the
    // equator, less over the subtropical deserts.
    const double lat = std::fabs(latitude) * 180 / kPi;
    const double dry = SmoothStep(10, 20, lat) * (1 - SmoothStep(30, 42, lat));
    return 0.75 * SmoothStep(0.52, 0.80, n + 0.06 - 0.12 * dry);
}

Vec ShadeSphere(const Map& map, double X, double Y) {
    const double Z = std::sqrt(std::max(0.0, 1 - X * X - Y * Y));
    const Vec normal{X, Y, Z};  // view coordinates: x right, y up, z to the viewer

    // The point on the globe under this pixel.
    const double cl = std::cos(kViewLatitude), sl = std::sin(kViewLatitude);
    const double co = std::cos(kViewLongitude), so = std::sin(kViewLongitude);
    const Vec centre{cl * co, cl * so, sl}, east{-so, co, 0}, north{-sl * co, -sl * so, cl};
    const Vec w = X * east + Y * north + Z * centre;
    const double latitude = std::asin(std::clamp(w.z, -1.0, 1.0));
    const double longitude = std::atan2(w.y, w.x);
    Vec ground = map.Sample(latitude, longitude);

    const Vec sun = Normalized({-0.55, 0.40, 0.73});
    const double cosSun = Dot(normal, sun);
    const double day = SmoothStep(-0.10, 0.30, cosSun);  // soft terminator
    const double lambert = std::max(0.0, cosSun);
    double light = day * (0.30 + 0.70 * std::pow(lambert, 0.85)) + 0.015;
    light *= 0.72 + 0.28 * std::pow(Z, 0.6);  // limb darkening

    // Sun glint on open water (dark blue texels).
    const bool water = ground.z > ground.x * 1.6 && ground.z > ground.y * 1.2 && ground.z < 0.25;
    const Vec half = Normalized(sun + Vec{0, 0, 1});
    const double glint = water ? 0.22 * std::pow(std::max(0.0, Dot(normal, half)), 120) : 0.0;

    const double cloud = Clouds(w, latitude);
    Vec c = (1 - cloud) * ground + cloud * Vec{0.85, 0.87, 0.90};
    c = light * c + Vec{glint, glint, glint * 0.95};

    // The atmosphere: a blue haze thickening towards the limb on the day side.
    const double haze = std::pow(1 - Z, 3.0) * (0.25 + 0.75 * day);
    c = (1 - 0.7 * haze) * c + (0.7 * haze * (0.2 + 0.8 * day)) * Vec{0.25, 0.45, 1.0};
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    return pictures::RunGenerator(argc, argv, [](const QString& dir) {
        const QImage source(QStringLiteral(EARTH_MAP));
        if (source.isNull()) throw std::runtime_error("cannot read " EARTH_MAP);
        const Map map(source);
        QImage out(kSize, kSize, QImage::Format_RGB32);
        const double half = kSize / 2.0;
        for (int py = 0; py < kSize; ++py)
            for (int px = 0; px < kSize; ++px) {
                Vec sum;
                for (int sy = 0; sy < kSuper; ++sy)
                    for (int sx = 0; sx < kSuper; ++sx) {
                        const double X = (px + (sx + 0.5) / kSuper - half) / half;
                        const double Y = (half - (py + (sy + 0.5) / kSuper)) / half;
                        if (X * X + Y * Y <= 1.0) sum = sum + ShadeSphere(map, X, Y);
                    }
                const Vec c = (1.0 / (kSuper * kSuper)) * sum;  // outside the disc: black
                out.setPixel(
                    px, py,
                    qRgb(int(std::lround(ToSrgb(c.x) * 255)), int(std::lround(ToSrgb(c.y) * 255)),
                         int(std::lround(ToSrgb(c.z) * 255))));
            }
        if (!out.save(dir + "earth.png", "PNG"))
            throw std::runtime_error("cannot write " + (dir + "earth.png").toStdString());
    });
}
