#pragma once
// The lines a source document (an order, a goods received note) brings into
// a purchase replace the document's lines: the saved lines they replace are
// given up at the next save, with those removed before, so that a copy made
// again never leaves a second set of lines under one posting.

#include <QList>

#include "purchase/purchase_document.h"

namespace purchase {

// The document's lines become `lines`; its header and footer stay.
void ReplaceLines(PurDocument& doc, const QList<PurLine>& lines);

}  // namespace purchase
