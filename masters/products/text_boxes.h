#pragma once
// What the text boxes of the group dialogs do besides Enter as Tab: the boxes
// whose text is looked up in the masters refuse the apostrophe key, and a
// box of several lines selects its whole text when it is entered, as the
// one-line boxes do.

class QPlainTextEdit;
class QWidget;

namespace products {

void RefuseApostrophe(QWidget* box);
void SelectAllOnEntry(QPlainTextEdit* box);

}  // namespace products
