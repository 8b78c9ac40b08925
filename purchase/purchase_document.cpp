#include "purchase/purchase_document.h"

#include "core/formatting.h"
#include "platform/vb_format.h"

namespace purchase {

double CellNum(const QString& text) {
    return platform::vb::Val(text);
}

QString Amt(double value) {
    return core::FmtAmt(value, 2);
}

PurDocument::PurDocument() {
    Reset();
}

void PurDocument::AddEntryLine() {
    PurLine entry;
    entry.set(kSr, QString::number(lines_.size() + 1));
    lines_.append(entry);
}

void PurDocument::Reset() {
    const qint16 docId = header.docId;
    header = PurHeader();
    header.docId = docId;
    lines_.clear();
    AddEntryLine();
    footer = PurFooter();
    totals = PurTotals();
}

}  // namespace purchase
