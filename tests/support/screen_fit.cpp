/*
 * Measures a shown screen's widgets against the room they have and describes each misfit in a
 * string. The checks gather their widgets through visibleControls, except OutsideWorkArea, which
 * looks at the window around the screen. Text checks compare the text's width in its own font with
 * the room that textRoom or the column leaves. The screen must already be shown and laid out: a
 * widget that is not visible is skipped, so an unshown screen would yield no finding from those
 * checks.
 */
#include "support/screen_fit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTreeWidget>

#include "platform/ui/figure_label.h"
#include "platform/ui/tags.h"

namespace testing_support {
namespace {

// Qt names its internal helper widgets with a "qt_" prefix, such as the viewport of a scroll area.
// Those and unnamed widgets are left out, as a finding needs a name to report.
bool isControl(const QWidget* w) {
    return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"));
}

// The search goes through all levels below the screen, so controls inside frames and tabs are
// found too; the screen itself is not among them.
template <class Control>
QList<Control*> visibleControls(QWidget* screen) {
    QList<Control*> shown;
    for (Control* control : screen->findChildren<Control*>())
        if (isControl(control) && control->isVisible()) shown << control;
    return shown;
}

// The room a line edit leaves for its text: its width less what its
// minimum size adds to the widest character, less its side margins.
int textRoom(const QLineEdit* box) {
    // Two pixels on the left and two on the right.
    constexpr int kSideMargins = 2 * 2;
    const QFontMetrics metrics = box->fontMetrics();
    // With a width of 100, a minimum width of 30 and a widest character of 20, the surroundings
    // take 10 and the margins 4, which leaves 86.
    return box->width() - (box->minimumSizeHint().width() - metrics.maxWidth()) - kSideMargins;
}

// The style is asked for the edit field, which leaves out the frame and the arrow. An editable
// list shows its text in a line edit, whose side margins take another 4 pixels.
int textRoom(QComboBox* box) {
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    return field.width() - (box->isEditable() ? 2 * 2 : 0);
}

// Every item under parent, at its depth below the top level.
void collectItems(QTreeWidgetItem* parent, int depth,
                  QList<std::pair<QTreeWidgetItem*, int>>* items) {
    for (int i = 0; i < parent->childCount(); ++i) {
        items->append({parent->child(i), depth});
        // Children are visited whether or not the parent is expanded, so a text hidden in a folded
        // branch is measured as well.
        collectItems(parent->child(i), depth + 1, items);
    }
}

QStringList cutItems(QTreeWidget* tree) {
    QStringList cut;
    QList<std::pair<QTreeWidgetItem*, int>> items;
    collectItems(tree->invisibleRootItem(), 0, &items);
    const int focusMargin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree);
    for (auto [item, depth] : items) {
        for (int column = 0; column < tree->columnCount(); ++column) {
            if (tree->isColumnHidden(column) || item->text(column).isEmpty()) continue;
            // Only the first column is indented. With an indentation of 20 and a decorated root,
            // an item at depth 1 starts at 40; without the decoration it starts at 20.
            const int indent =
                column == 0 ? tree->indentation() * (depth + (tree->rootIsDecorated() ? 1 : 0)) : 0;
            // The text has the focus margin plus one pixel on both sides: a margin of 2 adds 6 to
            // the indent and the text's width.
            const int need = indent + 2 * (focusMargin + 1) +
                             QFontMetrics(item->font(column)).horizontalAdvance(item->text(column));
            if (need > tree->columnWidth(column))
                cut << tree->objectName() + ": \"" + item->text(column) + "\" cut";
        }
    }
    return cut;
}

// Any one of the three signs is enough, but the last needs both the panel shape and the sunken
// shadow. A tag such as " val " counts, as spaces and case are ignored.
bool looksLikeFigure(const QLabel* label) {
    return platform::IsFigureLabel(label) ||
           platform::Tag(label).trimmed().compare(QLatin1String("VAL"), Qt::CaseInsensitive) == 0 ||
           (label->frameShape() == QFrame::Panel && label->frameShadow() == QFrame::Sunken);
}

// The room a label leaves for its text: inside its frame and margins, less
// the indent its frame brings on the side the text is aligned to.
int textRoom(const QLabel* label) {
    int indent = label->indent();
    // A negative indent is Qt's default and means automatic: half the width of an 'x' for a framed
    // label, nothing for one without a frame.
    if (indent < 0)
        indent = label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance('x') / 2 : 0;
    return label->contentsRect().width() - 2 * label->margin() - indent;
}

}  // namespace

QStringList BrokenControls(QWidget* screen) {
    QStringList broken;
    for (QWidget* control : visibleControls<QWidget>(screen)) {
        // The geometry is in the parent's coordinates, so it can be compared directly with the
        // parent's rect and with the siblings' geometry.
        const QRect place = control->geometry();
        // A plain widget without a layout gives an invalid size of -1 by -1 here, so it is never
        // reported as crushed.
        const QSize need = control->minimumSizeHint();
        if (place.height() < need.height() || place.width() < need.width())
            broken << control->objectName() + ": crushed";
        if (!control->parentWidget()->rect().contains(place))
            broken << control->objectName() + ": cut off by its parent";
        for (QObject* other : control->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(other);
            // A sibling that is a window of its own has its place in screen coordinates, which
            // cannot be compared with this one.
            if (!sibling || sibling == control || !isControl(sibling) || !sibling->isVisible() ||
                sibling->isWindow())
                continue;
            // Both controls of an overlapping pair meet here, once from each side; comparing the
            // pointers reports the pair once. Neighbours that merely touch, one ending where the
            // next begins, do not intersect.
            if (place.intersects(sibling->geometry()) && control < sibling)
                broken << control->objectName() + ": over " + sibling->objectName();
        }
    }
    return broken;
}

QStringList OutsideWorkArea(QWidget* screen, const QMdiArea* area) {
    // The screen must be the direct child of its subwindow; a frame between them gives the "not in
    // a child window" finding.
    auto* window = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    if (!window) return {screen->objectName() + ": not in a child window"};
    // Subwindows are placed in the viewport's coordinates, and the viewport leaves out the area's
    // scroll bars.
    const QRect workArea = area->viewport()->rect();
    if (workArea.contains(window->geometry())) return {};
    const QRect place = window->geometry();
    return {screen->objectName() + QStringLiteral(": window at %1,%2 %3x%4 outside %5x%6")
                                       .arg(place.x())
                                       .arg(place.y())
                                       .arg(place.width())
                                       .arg(place.height())
                                       .arg(workArea.width())
                                       .arg(workArea.height())};
}

QStringList CutBoxTexts(QWidget* screen) {
    QStringList cut;
    for (QLineEdit* box : visibleControls<QLineEdit>(screen)) {
        // In other echo modes the box does not show text() as it is, so its width would say
        // nothing about the display.
        if (box->text().isEmpty() || box->echoMode() != QLineEdit::Normal) continue;
        if (box->fontMetrics().horizontalAdvance(box->text()) > textRoom(box))
            cut << box->objectName() + ": \"" + box->text() + "\" cut";
    }
    for (QComboBox* box : visibleControls<QComboBox>(screen)) {
        if (box->currentText().isEmpty()) continue;
        if (box->fontMetrics().horizontalAdvance(box->currentText()) > textRoom(box))
            cut << box->objectName() + ": \"" + box->currentText() + "\" cut";
    }
    return cut;
}

QStringList CutTreeTexts(QWidget* screen) {
    QStringList cut;
    for (QTreeWidget* tree : visibleControls<QTreeWidget>(screen)) cut << cutItems(tree);
    return cut;
}

QStringList NarrowFigureLabels(QWidget* screen) {
    QStringList narrow;
    for (QLabel* label : visibleControls<QLabel>(screen)) {
        if (!looksLikeFigure(label)) continue;
        // The label's present text does not matter: a label showing "0.00" is still measured for
        // the widest figure, in its own font.
        if (label->fontMetrics().horizontalAdvance(kWidestFigure) > textRoom(label))
            narrow << label->objectName() + ": too narrow for " + kWidestFigure;
    }
    return narrow;
}

QStringList WhatDoesNotFit(QWidget* screen, const QMdiArea* area) {
    return BrokenControls(screen) + OutsideWorkArea(screen, area) + CutBoxTexts(screen) +
           CutTreeTexts(screen) + NarrowFigureLabels(screen);
}

}  // namespace testing_support
