#pragma once
// Checks that a screen shows itself whole in its child window: every visible
// control at least its minimum size, inside its parent and over no sibling;
// the child window inside the main window's work area; no box, tree or total
// whose text is cut. Each returns what it finds as "name: what", empty when
// the screen is whole.

#include <QString>
#include <QStringList>

class QMdiArea;
class QWidget;

namespace testing_support {

// The widest amount a figure label must show whole.
inline const QString kWidestFigure = QStringLiteral("99999999999.99");

// Controls crushed below their minimum, cut off by their parent or over a
// visible sibling.
QStringList BrokenControls(QWidget* screen);
// The screen's child window, when it stands outside the area's work area.
QStringList OutsideWorkArea(QWidget* screen, const QMdiArea* area);
// Line edits and combo boxes whose text is wider than the place they show it in.
QStringList CutBoxTexts(QWidget* screen);
// Tree items, shown or folded, whose text is wider than their column.
QStringList CutTreeTexts(QWidget* screen);
// Labels of amounts (tagged "VAL", drawn as sunken panels or marked as
// figures) too narrow for the widest amount.
QStringList NarrowFigureLabels(QWidget* screen);

// Every check above.
QStringList WhatDoesNotFit(QWidget* screen, const QMdiArea* area);

}  // namespace testing_support
