#pragma once
// What the text boxes of the product masters' dialogs do besides Enter as Tab: the boxes
// whose text is looked up in the masters refuse the apostrophe key, and a
// box selects its whole text when it is entered.

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace products {

void RefuseApostrophe(QWidget* box);
void SelectAllOnEntry(QPlainTextEdit* box);
void SelectAllOnEntry(QLineEdit* box);

}  // namespace products
