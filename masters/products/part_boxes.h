#pragma once
// The product forms' part boxes (the five pieces a product's name is made
// of): what leaving one does, shared by the product entry form and the
// product master.

#include <QString>

class QComboBox;

namespace products {

// Checks part box n (1 to 5) as it is left: a typed part is found in its
// master (its stored spelling shown) or, when the user agrees, added to it;
// an empty first part is refused, with its box unless tellEmpty is false; a
// part holding a control character is refused with its box and nothing is
// added.
// *partId gets the part's id, 0 for none. False when the focus must stay in
// the box.
bool CheckPartBox(int n, QComboBox* box, const QString& caption, qint32* partId,
                  bool tellEmpty = true);

}  // namespace products
