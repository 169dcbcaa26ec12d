#pragma once
// A hand-made bold pixel alphabet for the title bars of the zoom frames:
// strokes 2 pixels wide, capitals 11 pixels high, x-height 8, ascenders one
// pixel above the capitals, round lowercase letters one pixel below the
// baseline. It holds the letters of "Erde" and "Mars".
#include <QImage>
#include <QRect>
#include <string_view>

namespace pictures {

// Draws the word with the top-left corner of its ink at (left, top), letters
// 2 pixels apart, without smoothing, and returns the rectangle its ink
// covers. Throws for a letter the alphabet does not hold.
QRect DrawTitleWord(QImage& picture, std::string_view word, int left, int top, QRgb colour);

}  // namespace pictures
