#pragma once
// The option frames of the stock report windows: a titled frame whose
// options stand one under another, the options named as the screens name
// them ("OptDest(0)" ...), and the quantity filter's comparison list and
// quantity box.

#include <QString>

class QComboBox;
class QGroupBox;
class QLineEdit;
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

}  // namespace reports::stock
