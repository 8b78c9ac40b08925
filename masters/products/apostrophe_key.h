#pragma once
// Text boxes whose text is looked up in the masters refuse the apostrophe
// key, as the users of the program know them to.

class QWidget;

namespace products {

void RefuseApostrophe(QWidget* box);

}  // namespace products
