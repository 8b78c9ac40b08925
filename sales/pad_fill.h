#pragma once
// Filling a text on the left to a width, as the packed texts of a bill and the
// displays need it.

#include <QString>

namespace sales {

// The fill text put (width - length of text) times in front of the text; a
// text as long as the width or longer comes back whole, never cut.
QString PadFill(int width, const QString& text, const QString& fill);

}  // namespace sales
