#pragma once
// JPEG decoding from memory with libjpeg.
#include <cstddef>
#include <cstdint>

#include "platform/raster.h"

namespace plat {

// Decodes a baseline or progressive JPEG (greyscale or colour) into a bitmap.
// Corrupt or truncated data throws Error with a German message; never aborts.
Bitmap DecodeJpeg(const std::uint8_t* data, std::size_t size);

}  // namespace plat
