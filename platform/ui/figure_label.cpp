#include "platform/ui/figure_label.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

namespace platform {
namespace {

constexpr const char* kFigureProperty = "figure";

}  // namespace

void FitWidestFigure(QLabel* label) {
    if (!label) return;
    const QFontMetrics metrics = label->fontMetrics();
    // A framed label indents its text on the side it aligns to; its size hint
    // counts a whole "x" for that.
    const int indent = label->indent() >= 0      ? label->indent()
                       : label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x'))
                                                 : 0;
    const QMargins margins = label->contentsMargins();
    const int width = metrics.horizontalAdvance(QStringLiteral("99999999999.99")) + indent +
                      2 * label->margin() + 2 * label->frameWidth() + margins.left() +
                      margins.right();
    label->setMinimumWidth(qMax(label->minimumWidth(), width));
    label->setProperty(kFigureProperty, true);
}

bool IsFigureLabel(const QLabel* label) {
    return label && label->property(kFigureProperty).toBool();
}

}  // namespace platform
