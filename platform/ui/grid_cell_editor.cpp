#include "platform/ui/grid_cell_editor.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"

namespace platform {

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool isAmountCharacter(QChar c) {
    return c.unicode() >= 46 && c.unicode() <= 57;
}

// The grid's row of a row index of the table (row 0 is the heading when the
// grid has fixed rows).
int gridRowOf(const FlexGrid* grid, int tableRow) {
    return tableRow + (grid->FixedRows() > 0 ? 1 : 0);
}

}  // namespace

void MarkCurrentCell(FlexGrid* grid) {
    QObject::connect(grid, &QTableWidget::currentCellChanged, grid,
                     [grid](int row, int col, int previousRow, int previousCol) {
                         if (previousRow >= 0 && previousCol >= 0)
                             grid->setCellBackColor(gridRowOf(grid, previousRow), previousCol,
                                                    Qt::white);
                         if (row >= 0 && col >= 0)
                             grid->setCellBackColor(gridRowOf(grid, row), col, kCurrentCellColor);
                     });
}

GridCellEditor::GridCellEditor(FlexGrid* grid, QWidget* screen) : QLineEdit(screen), grid_(grid) {
    SetTag(this, QStringLiteral("NOENTER"));
    setFrame(false);
    hide();
}

bool GridCellEditor::OpenFor(const QKeyEvent* key) {
    const QString cell = grid_->Text();
    const bool backspace = key->key() == Qt::Key_Backspace;
    if (backspace && cell.isEmpty()) return false;
    QString text;
    if (key->key() == Qt::Key_Space)
        text = cell;
    else if (backspace)
        text = cell.left(cell.size() - 1);
    else if (key->text().size() == 1 && (!amountOnly_ || isAmountCharacter(key->text()[0])))
        text = key->text();
    placeOverCurrentCell();
    setText(text);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    if (key->key() == Qt::Key_Space)
        selectAll();  // the caret stays at the end of the selection
    else
        end(false);
    return true;
}

void GridCellEditor::Close() {
    const bool hadFocus = hasFocus();
    hide();
    if (hadFocus && grid_->isEnabled()) grid_->setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::placeOverCurrentCell() {
    const int tableRow = grid_->Row() - (grid_->FixedRows() > 0 ? 1 : 0);
    const QRect cell = grid_->visualRect(grid_->model()->index(tableRow, grid_->Col()));
    const QPoint topLeft = grid_->viewport()->mapTo(parentWidget(), cell.topLeft());
    setGeometry(QRect(topLeft, cell.size()));
}

bool GridCellEditor::takes(const QString& typed) const {
    if (typed.isEmpty()) return true;  // keys that move the caret
    if (typed == QLatin1String("'")) return false;
    if (!amountOnly_) return true;
    return typed.size() == 1 && (isAmountCharacter(typed[0]) || typed[0] == QChar(8));
}

void GridCellEditor::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Backspace || takes(event->text())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();  // dropped
}

// A box shown over the screen takes the window's focus, not the editor's:
// the editor stays open behind it.
void GridCellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    hide();
    if (grid_->isEnabled() && !grid_->hasFocus()) grid_->setFocus(Qt::OtherFocusReason);
}

}  // namespace platform
