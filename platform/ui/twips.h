#pragma once
// Sizes and positions of the screens are given in twips; the screen counts 15
// twips to a pixel.

#include <QRect>
#include <QWidget>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// Rounded to the nearest pixel (halves away from zero).
inline constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

inline constexpr int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Places a widget (a control in its parent, or a window on the screen) at a
// position and size given in twips.
inline void SetTwipsGeometry(QWidget* widget, int left, int top, int width, int height) {
    if (!widget) return;
    widget->setGeometry(QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                              TwipsToPixels(height)));
}

}  // namespace platform
