#pragma once
// The controls the document screens make by the dozen, each named as it is
// created: a text box, a date picker showing dd/MM/yyyy with its calendar,
// a command button with its caption, and the two buttons that step through
// a series of saved documents.

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace platform {

QLineEdit* NamedBox(const char* name);
QDateEdit* NamedPicker(const char* name);
QPushButton* NamedButton(const char* name, const char* caption);

// "cmdUp" and "cmdDown", captioned with arrows drawn as text: the symbol font
// whose letters "p" and "q" showed arrows is not there to draw them.
QPushButton* SeriesUpButton();
QPushButton* SeriesDownButton();

}  // namespace platform
