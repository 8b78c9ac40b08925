#include "platform/ui/grid_cell_editor.h"
#include "platform/clock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QTimer>
#include <functional>
#include <utility>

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
bool focusStaysNear(const QWidget* editor, const QFocusEvent* event) {
    // A screen's own check of the text left refused it and took the
    // keyboard back into the editor.
    if (editor->hasFocus()) return true;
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

namespace {

// Set while the open editors hand their texts over: a box one shows, or a
// button its screen presses, is no command of its own.
bool takingOpenTexts = false;

// A button that acts on the work shown: not a check box or option, which
// only set a choice, nor Cancel or Close, which leave the work (and a text
// typed into its cell with it, as Escape does).
bool isCommandButton(const QAbstractButton* button) {
    if (!button || button->isCheckable()) return false;
    const QString name = button->objectName();
    return name.compare(QLatin1String("CmdCancel"), Qt::CaseInsensitive) != 0 &&
           name.compare(QLatin1String("CmdClose"), Qt::CaseInsensitive) != 0;
}

// The focus went, by a mouse press or an access key, to a command button of
// the editor's own window: the button is about to act.
QAbstractButton* commandTakingFocus(QWidget* editor, const QFocusEvent* event) {
    if (event->reason() != Qt::MouseFocusReason && event->reason() != Qt::ShortcutFocusReason)
        return nullptr;
    auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    if (!isCommandButton(button) || WorkWindowOf(button) != WorkWindowOf(editor)) return nullptr;
    return button;
}

// The button whose own access key (Qt's mnemonic, in a window outside the
// main window's key handling) is being delivered: it clicks a moment after
// its press, when its animation ends.
QPointer<QAbstractButton> animatingButton;

// Lets the button's signals go once the click its refused press would send
// has passed: when the events of the press are done, the next key or mouse
// press comes or a cell's text is mended (a click() after that is a new
// click), or, for a mnemonic, after its animation.
class HeldClick : public QObject {
  public:
    HeldClick(QAbstractButton* button, bool animated)
        : QObject(button), button_(button), animated_(animated) {
        button->blockSignals(true);
        if (animated) {
            button->installEventFilter(this);
            return;
        }
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { letGo(); });
        // The refused text mended is the start of another try.
        QWidget* window = WorkWindowOf(button);
        for (GridCellEditor* editor : window->findChildren<GridCellEditor*>())
            connect(editor, &QLineEdit::textChanged, this, [this] { letGo(); });
        for (GridComboEditor* list : window->findChildren<GridComboEditor*>())
            connect(list, &QComboBox::editTextChanged, this, [this] { letGo(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (animated_ && watched == button_ && event->type() == QEvent::Timer)
            QTimer::singleShot(0, this, [this] { letGo(); });
        if (!animated_ &&
            (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride ||
             event->type() == QEvent::MouseButtonPress))
            letGo();
        return false;
    }

  private:
    void letGo() {
        if (done_) return;
        done_ = true;
        button_->blockSignals(false);
        deleteLater();
    }

    QAbstractButton* button_;
    bool animated_;
    bool done_ = false;
};

// A press refused: the button comes up, and what it would still send for
// this press (click() sends released and clicked right after pressed; a
// mnemonic clicks when its animation ends) is held back. The mouse and Space
// find it no longer down and click nothing.
void holdBack(QAbstractButton* button) {
    const bool animated = animatingButton == button;
    button->setDown(false);
    if (!button->signalsBlocked()) new HeldClick(button, animated);
}

// The button whose press is taking the open cells' texts.
QPointer<QAbstractButton> pressingButton;

// Watches a command button: its mnemonic, which presses it by an animation,
// and the focus it loses while its press takes the open texts (a screen's
// Enter may move the focus, a box take it), which would let the press go
// unclicked.
class ButtonWatch : public QObject {
  public:
    explicit ButtonWatch(QAbstractButton* button) : QObject(button) {
        button->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) return watched == pressingButton;
        if (event->type() == QEvent::Shortcut) {
            animatingButton = static_cast<QAbstractButton*>(watched);
            QTimer::singleShot(0, this, [] { animatingButton = nullptr; });
        }
        return false;
    }
};

// Before the button acts: the open texts taken, the button keeping the
// focus it was pressed with; or, on a refusal, the press held back.
void takeBeforeActing(QAbstractButton* button) {
    const bool hadFocus = button->hasFocus();
    pressingButton = button;
    const bool taken = TakeOpenCellTexts(WorkWindowOf(button));
    pressingButton = nullptr;
    if (!taken)
        holdBack(button);
    else if (hadFocus && !button->hasFocus())
        button->setFocus(Qt::OtherFocusReason);
}

constexpr char kTakesOpenCells[] = "takesOpenCells";

// Every command button of the window takes the open cells' texts when
// pressed, before anything it is wired to acts; a refusal stops it.
void guardCommandButtons(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!isCommandButton(button) || button->property(kTakesOpenCells).toBool() ||
            WorkWindowOf(button) != window)
            continue;
        button->setProperty(kTakesOpenCells, true);
        new ButtonWatch(button);
        QObject::connect(button, &QAbstractButton::pressed, button,
                         [button] { takeBeforeActing(button); });
    }
}

}  // namespace

namespace {

// A text over the cell other than the cell's own: typed, or the cell's
// text emptied. An editor opened and left as the cell is holds nothing.
bool holdsOtherText(const QWidget* editor, const FlexGrid* grid, const QString& text) {
    return editor->isVisible() && text != grid->Text();
}

// Hands the editor's text left open to its screen as Enter hands it; false
// when the screen refused it (the editor stays open with it), and then the
// editor has the keyboard again.
bool takeLeftOpen(QWidget* editor, const FlexGrid* grid, const std::function<QString()>& text,
                  const std::function<void()>& pressEnter) {
    const QPointer<QWidget> alive(editor);
    const auto open = [&] { return alive && holdsOtherText(editor, grid, text()); };
    if (!open()) return true;
    const bool wasTaking = std::exchange(takingOpenTexts, true);
    pressEnter();
    takingOpenTexts = wasTaking;
    if (!open()) return true;
    if (!editor->hasFocus()) editor->setFocus(Qt::OtherFocusReason);
    return false;
}

// The focus left an open editor for a command button of its window (by the
// mouse or an access key), which is about to act: the editor stays open
// with its text until the button takes it. If the focus goes on from the
// button without the button acting (the mouse let go beside it, a shared
// access letter), the editor closes as it would have when the focus first
// left it.
bool holdForCommand(QWidget* editor, const QFocusEvent* event, QPointer<QAbstractButton>* held) {
    QAbstractButton* button = commandTakingFocus(editor, event);
    if (editor->isVisible()) *held = button;  // a screen may have closed it as it left
    return button;
}

void closeWhenHeldButtonLeft(QWidget* editor, QPointer<QAbstractButton>* held) {
    QObject::connect(qApp, &QApplication::focusChanged, editor,
                     [editor, held](QWidget* from, QWidget* to) {
                         if (!*held || from != *held || to == editor || takingOpenTexts) return;
                         if (!to || WorkWindowOf(to) != WorkWindowOf(editor))
                             return;  // a window in front
                         *held = nullptr;
                         editor->hide();
                     });
}

}  // namespace

namespace {

// The take of each open editor of one kind in the work window, in order.
template <typename Editor>
void addTakes(QWidget* window, const QWidget* work, QList<std::function<bool()>>* takes) {
    for (Editor* editor : window->findChildren<Editor*>())
        if (WorkWindowOf(editor) == work)
            takes->append([editor = QPointer<Editor>(editor)] {
                return !editor || editor->TakeTextLeftOpen();
            });
}

}  // namespace

bool TakeOpenCellTexts(QWidget* window) {
    if (takingOpenTexts || !window) return true;
    QWidget* const work = WorkWindowOf(window);
    QList<std::function<bool()>> takes;
    addTakes<GridCellEditor>(window, work, &takes);
    addTakes<GridComboEditor>(window, work, &takes);
    for (const std::function<bool()>& take : takes)
        if (!take()) return false;
    return true;
}

GridCellEditor::GridCellEditor(FlexGrid* grid, QWidget* screen) : QLineEdit(screen), grid_(grid) {
    SetTag(this, QStringLiteral("NOENTER"));
    setFrame(false);
    hide();
    closeWhenHeldButtonLeft(this, &heldFor_);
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
    heldFor_ = nullptr;
    if (!takeLeftOpen(
            this, grid_, [this] { return text(); }, [this] { emit enterPressed(); }))
        return false;
    // Its text is the cell's now: the editor closes, whatever the command
    // goes on to do (a refusal moving the keyboard to another box would
    // leave it shown over the line).
    if (isVisible()) Close();
    return true;
}

void GridCellEditor::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    // Escape drops the typed text: the cell keeps what it held.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Close();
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
    if (focusStaysNear(this, event) || holdForCommand(this, event, &heldFor_)) return;
    hide();
    giveGridFocus(grid_);
}

void GridCellEditor::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    guardCommandButtons(WorkWindowOf(this));
}

void GridCellEditor::hideEvent(QHideEvent* event) {
    heldFor_ = nullptr;
    QLineEdit::hideEvent(event);
}

GridComboEditor::GridComboEditor(FlexGrid* grid, QWidget* screen) : QComboBox(screen), grid_(grid) {
    SetTag(this, QStringLiteral("NOENTER"));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);  // the typed text stays as typed
    hide();
    closeWhenHeldButtonLeft(this, &heldFor_);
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

bool GridComboEditor::TakeTextLeftOpen() {
    heldFor_ = nullptr;
    takeHighlighted();
    if (!takeLeftOpen(
            this, grid_, [this] { return currentText(); }, [this] { emit enterPressed(); }))
        return false;
    if (isVisible()) Close();  // as the text box's
    return true;
}

// Enter in the dropped list takes its lit entry before the box hands its
// text over: a command taking the open text takes that entry too, not the
// typed text.
void GridComboEditor::takeHighlighted() {
    if (view()->isVisible()) CloseListAsEntered(this);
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
    if (focusStaysNear(this, event) || holdForCommand(this, event, &heldFor_)) return;
    hide();
    giveGridFocus(grid_);
}

void GridComboEditor::showEvent(QShowEvent* event) {
    QComboBox::showEvent(event);
    guardCommandButtons(WorkWindowOf(this));
}

void GridComboEditor::hideEvent(QHideEvent* event) {
    heldFor_ = nullptr;
    QComboBox::hideEvent(event);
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
    if (focusStaysNear(this, event) || isHidden()) return;
    emit left();
}

}  // namespace platform
