/*
 * Takes a purchase document from its header through its grid to its due date and gives back either
 * an ok result or a refusal with text, title and control. CheckPurDoc holds the order and hands
 * the grid to checkLines once it knows there is at least one line.
 */
#include "purchase/documents/pur_doc_checks.h"

namespace purchase::documents {

namespace {

const QString kCheckTitle = QStringLiteral("Validation message");

DocCheck refuse(const char* text, CheckField field, int line = 0,
                const QString& title = kCheckTitle) {
    return {false, QLatin1String(text), title, field, line};
}

// The line check of the kind: the note's quantities, the return's totals.
DocCheck checkLines(const PurDocument& doc) {
    const bool isReturn = doc.kind == PurDocKind::Return;
    for (int i = 0; i < doc.lines.size(); ++i) {
        const PurDocLine& line = doc.lines[i];
        // A return line of 2 at 50 with a discount of 100 comes to 0 and is refused under its row
        // number, counted from 1.
        const double figure = isReturn ? line.qty * line.rate - line.discVal : line.qty;
        if (figure > 0) continue;
        return refuse(isReturn ? "Total Amount can not be zero." : "Quantity can not be zero.",
                      CheckField::Grid, i + 1, QStringLiteral("Validation Message"));
    }
    if (!isReturn) return {};
    if (doc.figures.gross <= 0)
        return refuse("The gross value of voucher is zero.", CheckField::Grid);
    if (doc.figures.net <= 0) return refuse("The net value is zero.", CheckField::Grid);
    return {};
}

}  // namespace

DocCheck CheckPurDoc(const PurDocument& doc, qint64 docNoTyped) {
    const PurDocHeader& h = doc.header;
    if (h.partyId <= 0) return refuse("Please select the party.", CheckField::Party);
    if (docNoTyped <= 0) return refuse("Please enter the document number.", CheckField::Number);
    if (doc.lines.isEmpty()) return refuse("Please select at least one product.", CheckField::Grid);
    if (DocCheck lines = checkLines(doc); !lines.ok) return lines;
    // Equal dates pass, so a document due on its own date is accepted.
    if (h.dueDate < h.docDate)
        return refuse("The due date should be greather than or equal to document date",
                      CheckField::DueDate);
    return {};
}

}  // namespace purchase::documents
