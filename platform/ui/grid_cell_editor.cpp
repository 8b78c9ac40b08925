#include "platform/ui/grid_cell_editor.h"
#include "platform/clock.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

#include "platform/ui/flexgrid.h"
#include "platform/ui/tags.h"

namespace platform {

namespace {

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

bool isKeyCharacter(QChar c, CellKeys keys) {
    switch (keys) {
        case CellKeys::Any:
            return true;
        case CellKeys::Amount:
            return c.unicode() >= 46 && c.unicode() <= 57;
        case CellKeys::Signed:
            return c.unicode() >= 43 && c.unicode() <= 57;
    }
    return false;
}

// A key that brings a character to type: not one held with Ctrl, Alt or
// Meta, nor one whose text is a control character (Escape, Tab, Ctrl+A ...).
bool bringsCharacter(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return key->text().size() == 1 && key->text()[0].isPrint();
}

// A box shown over the screen or a list dropped from the editor takes the
// window's focus, not the editor's: the editor stays open behind it.
// Opening a list moves the focus into its drop-down, which is not leaving.
bool focusStaysNear(const QFocusEvent* event) {
    return event->reason() == Qt::ActiveWindowFocusReason ||
           event->reason() == Qt::PopupFocusReason || QApplication::activePopupWidget();
}

void giveGridFocus(FlexGrid* grid) {
    if (grid->isEnabled() && !grid->hasFocus()) grid->setFocus(Qt::OtherFocusReason);
}

void showFocused(QWidget* editor) {
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

// The grid's row of a row index of the table (row 0 is the heading when the
// grid has fixed rows).
int gridRowOf(const FlexGrid* grid, int tableRow) {
    return tableRow + (grid->FixedRows() > 0 ? 1 : 0);
}

}  // namespace

void MarkCurrentCell(FlexGrid* grid) {
    QObject::connect(grid, &platform::FlexGrid::currentCellChanged, grid,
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

bool OpeningText(const QString& cell, const QKeyEvent* key, CellKeys keys, QString* text) {
    const bool backspace = key->key() == Qt::Key_Backspace;
    if (backspace && cell.isEmpty()) return false;
    text->clear();
    if (key->key() == Qt::Key_Space)
        *text = cell;
    else if (backspace)
        *text = cell.left(cell.size() - 1);
    else if (bringsCharacter(key) && isKeyCharacter(key->text()[0], keys))
        *text = key->text();
    return true;
}

bool TakesTyped(const QString& typed, CellKeys keys) {
    if (typed.isEmpty()) return true;
    if (typed == QLatin1String("'")) return false;
    if (keys == CellKeys::Any) return true;
    return typed.size() == 1 && (isKeyCharacter(typed[0], keys) || typed[0] == QChar(8));
}

namespace {

// A typed character that the keys do not take. Enter, Backspace and the
// other keys without a printable character, and shortcuts (Ctrl+V, Ctrl+C
// ...), are no typed characters.
bool dropsTypedKey(const QKeyEvent* key, CellKeys keys) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    return !text.isEmpty() && text[0].isPrint() && !TakesTyped(text, keys);
}

class TypedKeysFilter : public QObject {
  public:
    TypedKeysFilter(QLineEdit* box, CellKeys keys) : QObject(box), keys_(keys) {
        box->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::KeyPress &&
               dropsTypedKey(static_cast<QKeyEvent*>(event), keys_);
    }

  private:
    CellKeys keys_;
};

}  // namespace

void FilterTypedKeys(QLineEdit* box, CellKeys keys) {
    new TypedKeysFilter(box, keys);
}

void PlaceOverCurrentCell(QWidget* editor, const FlexGrid* grid, bool withHeight) {
    const int tableRow = grid->Row() - (grid->FixedRows() > 0 ? 1 : 0);
    const QRect cell = grid->visualRect(grid->model()->index(tableRow, grid->Col()));
    const QPoint topLeft = grid->viewport()->mapTo(editor->parentWidget(), cell.topLeft());
    const int height = withHeight ? cell.height() : editor->sizeHint().height();
    editor->setGeometry(QRect(topLeft, QSize(cell.width(), height)));
}

bool GridCellEditor::OpenFor(const QKeyEvent* key) {
    QString text;
    if (!OpeningText(grid_->Text(), key, keys_, &text)) return false;
    PlaceOverCurrentCell(this, grid_);
    setText(text);
    showFocused(this);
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

bool GridCellEditor::TakeTextLeftOpen() {
    const auto open = [this] { return isVisible() && !text().isEmpty(); };
    if (!open()) return true;
    emit enterPressed();
    return !open();
}

void GridCellEditor::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Backspace || TakesTyped(event->text(), keys_)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();  // dropped
}

void GridCellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (focusStaysNear(event)) return;
    hide();
    giveGridFocus(grid_);
}

GridComboEditor::GridComboEditor(FlexGrid* grid, QWidget* screen) : QComboBox(screen), grid_(grid) {
    SetTag(this, QStringLiteral("NOENTER"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the typed text stays as typed
    hide();
}

bool GridComboEditor::OpenFor(const QKeyEvent* key, CellKeys opening) {
    QString text;
    if (!OpeningText(grid_->Text(), key, opening, &text)) return false;
    PlaceOverCurrentCell(this, grid_, false);
    showFocused(this);
    setEditText(text);
    lineEdit()->end(false);
    return true;
}

void GridComboEditor::Close() {
    const bool hadFocus = hasFocus();
    hidePopup();
    hide();
    if (hadFocus && grid_->isEnabled()) grid_->setFocus(Qt::OtherFocusReason);
}

void GridComboEditor::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Backspace || TakesTyped(event->text(), keys_)) {
        QComboBox::keyPressEvent(event);
        return;
    }
    event->accept();
}

void GridComboEditor::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (focusStaysNear(event)) return;
    hide();
    giveGridFocus(grid_);
}

GridDateEditor::GridDateEditor(FlexGrid* grid, QWidget* screen) : QDateEdit(screen), grid_(grid) {
    SetTag(this, QStringLiteral("NOENTER"));
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MMM/yyyy"));
    // The least date stands for no date and shows blank.
    setMinimumDate(QDate(1900, 1, 1));
    setSpecialValueText(QStringLiteral(" "));
    setDate(Today());
    hide();
}

bool GridDateEditor::OpenFor(const QKeyEvent* key, const QString& format) {
    const QString cell = grid_->Text();
    if (key->key() == Qt::Key_Backspace && cell.isEmpty()) return false;
    if (key->key() == Qt::Key_Space) {
        const QDate held = QLocale::c().toDate(cell, format);
        if (held.isValid()) setDate(held);
    }
    PlaceOverCurrentCell(this, grid_, false);
    showFocused(this);
    return true;
}

void GridDateEditor::Close() {
    const bool hadFocus = hasFocus();
    hide();
    if (hadFocus && grid_->isEnabled()) grid_->setFocus(Qt::OtherFocusReason);
}

void GridDateEditor::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        event->accept();
        ClearDate();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void GridDateEditor::focusOutEvent(QFocusEvent* event) {
    QDateEdit::focusOutEvent(event);
    if (focusStaysNear(event) || isHidden()) return;
    emit left();
}

}  // namespace platform
