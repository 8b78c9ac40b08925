#pragma once
// Labels that show amounts (totals, balances, stock figures): wide enough for
// the widest amount a document can reach, so that a large total is never cut
// on the left.

class QLabel;

namespace platform {

// Widens the label to show "99999999999.99" whole in its font and frame, and
// marks it as a figure.
void FitWidestFigure(QLabel* label);
// True for a label FitWidestFigure has fitted.
bool IsFigureLabel(const QLabel* label);

}  // namespace platform
