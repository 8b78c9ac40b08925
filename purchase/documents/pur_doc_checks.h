#pragma once
// The checks before a purchase document is saved, in their order; the
// first failure is the one told, with the control it points at. Plain
// values: the screen shows the box and moves the focus.

#include <QDate>
#include <QString>

#include "purchase/documents/pur_document.h"

namespace purchase::documents {

enum class CheckField { None, Party, Number, Grid, DueDate };

struct DocCheck {
    bool ok = true;
    QString text;
    QString title;
    CheckField field = CheckField::None;
    int line = 0;  // the line at fault (1 the first), for the grid
};

// The note's lines must have a quantity, the return's a total (amount less
// discount) and the return a gross and a net above 0. docNoTyped is the
// number box's value, 0 when it is empty.
DocCheck CheckPurDoc(const PurDocument& doc, qint64 docNoTyped);

}  // namespace purchase::documents
