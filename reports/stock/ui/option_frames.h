#pragma once
// The option frames of the stock report windows: a titled frame whose
// options stand one under another, the options named as the screens name
// them ("OptDest(0)" ...), the quantity filter's comparison list and
// quantity box, and the row of buttons.

#include <QString>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QWidget;

namespace reports::stock {

QGroupBox* OptionFrame(QWidget* parent, const QString& caption, const char* name);

// Adds an option to the frame.
QRadioButton* AddOption(QGroupBox* frame, const QString& caption, const QString& name);

// Adds "CboComp" ("Equal To", "Less Than", "Greater Than" with their codes 0
// to 2, the first chosen) and "TxtQty" (digits only) under the frame's
// options; the owner watches the box.
void AddQuantityFilter(QGroupBox* frame, QWidget* owner, QComboBox** comparison,
                       QLineEdit** quantity);

// The "Destination" frame of the ledger windows: "Screen" (optScreen), the
// printer's caption (optPrinter) and "File" (optFile).
struct DestinationFrame {
    QGroupBox* frame = nullptr;
    QRadioButton* screen = nullptr;
    QRadioButton* printer = nullptr;
    QRadioButton* file = nullptr;
};
DestinationFrame AddDestinationFrame(QWidget* owner, const char* name,
                                     const QString& printerCaption);

// The bottom row of a report window: the progress bar (named barName), "&Ok"
// (cmdOk) and the closing button: "&Cancel" (cmdCancel), which Esc presses,
// or "C&lose" (cmdClose).
struct ButtonRow {
    QHBoxLayout* layout = nullptr;
    QProgressBar* bar = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* close = nullptr;
};
ButtonRow AddButtonRow(QWidget* owner, const char* barName, bool cancel);

}  // namespace reports::stock
