#pragma once
// Colours and heights that several parts of the window share.
#include "platform/raster.h"

namespace tramonta {

inline constexpr plat::Rgb WindowGrey{69, 69, 69};
inline constexpr plat::Rgb PanelGrey{112, 112, 112};

// Heights of the mission panel: folded to its title, open down to the list
// of choices, open down to the file buttons.
inline constexpr int FoldedHeight = 29;
inline constexpr int ListHeight = 536;
inline constexpr int FileHeight = 689;

}  // namespace tramonta
