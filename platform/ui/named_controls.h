#pragma once
// The controls the document screens make by the dozen, each named as it is
// created: a text box, a date picker showing dd/MM/yyyy with its calendar,
// and a command button with its caption.

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace platform {

QLineEdit* NamedBox(const char* name);
QDateEdit* NamedPicker(const char* name);
QPushButton* NamedButton(const char* name, const char* caption);

}  // namespace platform
