#pragma once
// The text box that an entry grid lays over its current cell while a value
// is typed, and the colour that marks the grid's current cell. A key typed
// on an editable cell opens the editor over that cell: Space brings the
// cell's text (all selected), Backspace the text less its last character,
// another key that character. Enter hands the text to the screen, which
// checks it and stores it or keeps the editor open; losing the focus hides
// the editor without storing, but for a command button of its window, which
// takes the text as Enter takes it before it acts (only Escape drops a
// typed text). The editor is a child of the screen, tagged "NOENTER" so that
// Enter-as-Tab leaves it alone.

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include <QPointer>
#include "platform/ui/focus_frame.h"

class QAbstractButton;
class QKeyEvent;

namespace platform {

class FlexGrid;

// The current cell of an entry grid (light cyan); a cell left is white.
inline const QColor kCurrentCellColor{192, 255, 255};

// Paints the grid's current cell in kCurrentCellColor whenever a cell
// becomes current, and the cell left in white.
void MarkCurrentCell(FlexGrid* grid);

// The characters a cell editor takes: any; the amount characters (codes 46
// to 57: point, slash, digits); or those and the sign characters (codes 43
// to 57: "+" "," "-" "." "/" and the digits). The apostrophe never.
enum class CellKeys { Any, Amount, Signed };

// The text an editor opens with for the key typed on a cell: Space the
// cell's text, Backspace the text less its last character, a key among
// `keys` that character, another key the empty text (a control key such as
// Escape or Ctrl+A never becomes part of a value). False when nothing opens
// (Backspace on an empty cell).
bool OpeningText(const QString& cell, const QKeyEvent* key, CellKeys keys, QString* text);

// Whether an editor taking `keys` lets the typed text through (keys that
// move the caret have no text and always pass).
bool TakesTyped(const QString& typed, CellKeys keys);

// Makes a plain text box drop the typed characters that `keys` do not take.
// Its shortcuts (Ctrl+V, Ctrl+C ...) still work: what is pasted lands as it
// is, for the screen to read whole when it takes the box's value.
void FilterTypedKeys(QLineEdit* box, CellKeys keys);

// Lays the editor over the grid's current cell: its left, top and width,
// and its height too when withHeight.
void PlaceOverCurrentCell(QWidget* editor, const FlexGrid* grid, bool withHeight = true);

// Before a command of the window acts: every cell editor of the window, text
// box or list, that still holds a text other than its cell's (typed, or
// emptied) hands it to its screen as Enter does. False when one refused it:
// that editor stays open with its text and has the keyboard again (its box
// said why). An editor whose text was taken is closed: the command may go
// on to refuse for another reason and move the keyboard elsewhere, and
// nothing is left shown over the line. Every command button of a window whose editor
// has shown calls it when pressed (by the mouse, Space, Enter, its access
// key or click()) and does not act on a refusal; a save asked by a function
// key that calls its handler, not its button, calls it first.
bool TakeOpenCellTexts(QWidget* window);

class GridCellEditor : public QLineEdit {
    Q_OBJECT
  public:
    // Hidden, over nothing yet, a child of the screen.
    GridCellEditor(FlexGrid* grid, QWidget* screen);

    // Amount cells take only the characters with codes 46 to 57 (point,
    // slash, digits) and Backspace; another key opens them empty.
    void setAmountOnly(bool amountOnly) { keys_ = amountOnly ? CellKeys::Amount : CellKeys::Any; }
    void setKeys(CellKeys keys) { keys_ = keys; }
    FlexGrid* Grid() const { return grid_; }

    // Opens the editor over the grid's current cell for the key typed on
    // the grid. False when nothing opens (Backspace on an empty cell).
    bool OpenFor(const QKeyEvent* key);

    // Stores nothing: hides the editor and gives the grid the focus when
    // the grid is enabled.
    void Close();

    // Before a save by a key or an access key, which leave the editor open:
    // a text other than the cell's (typed, or the cell's emptied) not yet
    // taken by Enter is handed to the screen as Enter hands it. False when
    // the screen refused it and the editor stays open with it and the
    // keyboard (its box said why); true when nothing is left open: an
    // editor still shown then holds the cell's text and is closed. An editor
    // opened and left as the cell is has nothing to hand.
    bool TakeTextLeftOpen();

  signals:
    // Enter was pressed in the editor; the screen checks text() and calls
    // Close() when it stores it.
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    FlexGrid* grid_;
    CellKeys keys_ = CellKeys::Any;
    QPointer<QAbstractButton> heldFor_;
};

// The list a grid lays over its current cell where a value is picked from a
// list or typed: an editable combo box, hidden until a key opens it, a child
// of the screen tagged "NOENTER". The screen fills the list before opening
// it; Enter hands the text to the screen as in GridCellEditor, and a text
// left open in it is an open cell as there: a command button of its window
// takes it before acting.
class GridComboEditor : public QComboBox {
    Q_OBJECT
  public:
    GridComboEditor(FlexGrid* grid, QWidget* screen);

    // The characters typed into the open list.
    void setKeys(CellKeys keys) { keys_ = keys; }
    FlexGrid* Grid() const { return grid_; }

    // Opens the list over the current cell with the text the key gives
    // (`opening`: the characters a key may bring), caret at the end. False
    // when nothing opens.
    bool OpenFor(const QKeyEvent* key, CellKeys opening = CellKeys::Any);
    void Close();

    // As GridCellEditor::TakeTextLeftOpen, for the list's text; with the
    // list dropped down, its highlighted entry, as Enter takes it.
    bool TakeTextLeftOpen();

  signals:
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void takeHighlighted();

    FlexGrid* grid_;
    CellKeys keys_ = CellKeys::Any;
    QPointer<QAbstractButton> heldFor_;
};

// The date picker a grid lays over its current date cell, shown as
// "dd/MMM/yyyy" with a calendar. It may hold no date: Delete or Backspace
// empties it, and it then shows blank. Enter and leaving it are both handed
// to the screen, which stores or clears the cell.
class GridDateEditor : public QDateEdit {
    Q_OBJECT
  public:
    GridDateEditor(FlexGrid* grid, QWidget* screen);

    bool HoldsDate() const { return date() != minimumDate(); }
    void ClearDate() { setDate(minimumDate()); }

    // Opens the picker over the current cell. Backspace on an empty cell
    // opens nothing (false); Space on a cell holding a date loads that date
    // (read with `format`); any other key keeps the date the picker holds.
    bool OpenFor(const QKeyEvent* key, const QString& format);
    void Close();

  signals:
    void enterPressed();
    // The picker lost the focus to another control of the screen.
    void left();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    FlexGrid* grid_;
};

}  // namespace platform
