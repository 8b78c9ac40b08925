/*
 * Pads a text on the left by repeating a fill text.
 */
#include "sales/pad_fill.h"

namespace sales {

QString PadFill(int width, const QString& text, const QString& fill) {
    const qsizetype missing = width - text.size();
    return missing > 0 ? fill.repeated(missing) + text : text;
}

}  // namespace sales
