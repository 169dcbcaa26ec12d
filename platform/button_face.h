#pragma once
// The face of a push button: the classic light face, or a dark one where the
// caption's colour would not read on the light one.
#include "platform/contrast.h"
#include "platform/raster.h"

namespace plat {

// The classic desktop button face, also the window colour of dialogs.
inline constexpr Rgb kButtonFace{212, 208, 200};
inline constexpr Rgb kDarkButtonFace{44, 44, 44};

inline bool NeedsDarkFace(Rgb caption) {
    return ContrastRatio(caption, kButtonFace) < kReadableContrast;
}

// A disabled caption on the dark face lies nearer to that face.
inline Rgb DisabledOnDarkFace(Rgb caption) {
    return Mix(caption, kDarkButtonFace, 0.6);
}

}  // namespace plat
