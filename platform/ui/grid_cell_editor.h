#pragma once
// The text box that an entry grid lays over its current cell while a value
// is typed, and the colour that marks the grid's current cell. A key typed
// on an editable cell opens the editor over that cell: Space brings the
// cell's text (all selected), Backspace the text less its last character,
// another key that character. Enter hands the text to the screen, which
// checks it and stores it or keeps the editor open; losing the focus hides
// the editor without storing. The editor is a child of the screen, tagged
// "NOENTER" so that Enter-as-Tab leaves it alone.

#include <QColor>
#include <QLineEdit>

class QKeyEvent;

namespace platform {

class FlexGrid;

// The current cell of an entry grid (light cyan); a cell left is white.
inline const QColor kCurrentCellColor{192, 255, 255};

// Paints the grid's current cell in kCurrentCellColor whenever a cell
// becomes current, and the cell left in white.
void MarkCurrentCell(FlexGrid* grid);

class GridCellEditor : public QLineEdit {
    Q_OBJECT
  public:
    // Hidden, over nothing yet, a child of the screen.
    GridCellEditor(FlexGrid* grid, QWidget* screen);

    // Amount cells take only the characters with codes 46 to 57 (point,
    // slash, digits) and Backspace; another key opens them empty.
    void setAmountOnly(bool amountOnly) { amountOnly_ = amountOnly; }

    // Opens the editor over the grid's current cell for the key typed on
    // the grid. False when nothing opens (Backspace on an empty cell).
    bool OpenFor(const QKeyEvent* key);

    // Stores nothing: hides the editor and gives the grid the focus when
    // the grid is enabled.
    void Close();

  signals:
    // Enter was pressed in the editor; the screen checks text() and calls
    // Close() when it stores it.
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    bool takes(const QString& typed) const;
    void placeOverCurrentCell();

    FlexGrid* grid_;
    bool amountOnly_ = false;
};

}  // namespace platform
