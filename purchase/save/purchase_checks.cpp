/*
 * Decides whether a purchase-window document may be saved: its checks run one after another and
 * the first refusal is returned, while a PurRefusal without a message means the document passed.
 * The list-based ValidatePurDoc holds the order, and the overload with the MRP flag builds a list
 * and hands over to it. The party check has to come ahead of the comparison with the order's
 * party, which relies on a party being chosen. The one database access is the read of that order.
 */
#include "purchase/save/purchase_checks.h"

#include <QHash>
#include <QSqlQuery>

#include "platform/db.h"

namespace purchase {

namespace db = platform::db;

namespace {

constexpr qint16 kPurchase = 134;
constexpr qint16 kTransferOut = 196;

const QString kValidation = QStringLiteral("Validation message");

// row stays 0 for a refusal about the header or the totals; a refusal of a line passes its grid
// row, counted from 1.
PurRefusal refuse(const QString& message, const QString& title, const QString& focus, int row = 0) {
    return {message, title, focus, row};
}

// The party of the purchase order; -1 when it cannot be read.
qint32 orderParty(qint32 orderSpId, db::Result* result) {
    QSqlQuery q;
    *result = db::select(QLatin1String(db::cnYear),
                         QStringLiteral("Select Act1Id from SP where SPId = ?"), {orderSpId}, &q);
    if (!*result) return -1;
    // An order id without a row gives 0. checkParty has already turned away party 0, so such an
    // order ends in the mismatch refusal.
    return q.next() ? q.value(0).toInt() : 0;
}

PurRefusal checkParty(const PurSaveHeader& head) {
    if (head.partyId == 0)
        return refuse(QStringLiteral("Please select the party."), kValidation,
                      QStringLiteral("TxtParty"));
    return {};
}

PurRefusal checkMadeFrom(const PurSaveHeader& head, const PurCheckList& list) {
    if (head.orderSpId <= 0) return {};
    db::Result read;
    const qint32 party = orderParty(head.orderSpId, &read);
    if (!read) {
        const db::DbError& e = read.error();
        return refuse(QStringLiteral("(Validating) ") + e.description + ' ' +
                          QString::number(e.number) + ' ' + e.source,
                      QStringLiteral("Informative message"), QString());
    }
    if (party != head.partyId) return list.madeFromMismatch;
    return {};
}

// The first line to check (every line when each needs its MRP, else those
// with a quantity) without an amount, or without an MRP when one is needed.
PurRefusal checkLineValues(const PurDocument& doc, const PurCheckList& list) {
    const QString title = QStringLiteral("Validation Message");
    // Either flag asks for the MRP, but mrpOfLines also takes in lines without a quantity. A line
    // with quantity 0 and amount 0 is passed over by default and refused for its amount under
    // mrpOfLines.
    const bool mrpNeeded = list.mrpOfLines || list.mrpRequired;
    for (int row = 1; row <= doc.FilledRows(); ++row) {
        const PurLine& line = doc.line(row);
        // The line's total replaces the tests below, so the MRP flags have no effect together with
        // lineTotals.
        if (list.lineTotals) {
            if (line.num(kNet) <= 0)
                return refuse(QStringLiteral("Total Amount can not be zero."), title,
                              QStringLiteral("Fg"), row);
            continue;
        }
        if (!list.mrpOfLines && line.num(kQty) <= 0) continue;
        if (line.num(kAmount) <= 0)
            return refuse(QStringLiteral("Amount can not be zero."), title, QStringLiteral("Fg"),
                          row);
        if (mrpNeeded && line.num(kMRP) <= 0)
            return refuse(QStringLiteral("MRP can not be zero."), title, QStringLiteral("Fg"), row);
    }
    return {};
}

PurRefusal checkAmounts(const PurDocument& doc, const PurSaveHeader& head,
                        const PurCheckList& list) {
    if (PurRefusal r = checkLineValues(doc, list); r.refused()) return r;
    if (CellNum(doc.totals.gross) <= 0)
        return refuse(QStringLiteral("The gross value of voucher is zero."), kValidation,
                      QStringLiteral("Fg"));
    if (CellNum(doc.totals.net) <= 0)
        return refuse(QStringLiteral("The net value is zero."), kValidation, QStringLiteral("Fg"));
    // Year-month-day text sorts in date order, and the same day passes. An invalid due date gives
    // an empty text, which sorts before a valid document date and is refused.
    if (head.dueDate.toString(QStringLiteral("yyyyMMdd")) <
        doc.header.docDate.toString(QStringLiteral("yyyyMMdd")))
        return refuse(QStringLiteral("The due date should be greather than or equal to document "
                                     "date"),
                      kValidation, QStringLiteral("DTPDueDate"));
    return {};
}

// The first line whose code another line holds, told at that other line.
PurRefusal checkDuplicateCodes(const PurDocument& doc) {
    QHash<QString, int> firstRow;
    for (int row = 1; row <= doc.FilledRows(); ++row) {
        const QString code = doc.line(row).cell(kCode);
        if (code.isEmpty() || firstRow.contains(code)) continue;
        firstRow.insert(code, row);
        for (int other = row + 1; other <= doc.FilledRows(); ++other)
            if (doc.line(other).cell(kCode) == code)
                return refuse(QStringLiteral("The code ") + code +
                                  QStringLiteral(" is already existing for product ") +
                                  doc.line(other).cell(kName) +
                                  QStringLiteral(". Duplicate code is not allowed in one entry."),
                              QStringLiteral("Inforamtion Message"), QStringLiteral("Fg"), other);
    }
    return {};
}

}  // namespace

PurRefusal ValidatePurDoc(const PurDocument& doc, const PurSaveHeader& head, qint16 locId,
                          bool mrpRequired) {
    // duplicateCodes keeps its default of true, so this overload refuses repeated codes too.
    PurCheckList list;
    list.mrpRequired = mrpRequired;
    return ValidatePurDoc(doc, head, locId, list);
}

PurRefusal ValidatePurDoc(const PurDocument& doc, const PurSaveHeader& head, qint16 locId,
                          const PurCheckList& list) {
    // purchaseChecks brings the party, order and amount checks to other document types; the
    // transfer check at the end still goes by docId.
    const bool purchase = doc.header.docId == kPurchase || list.purchaseChecks;
    if (purchase)
        if (PurRefusal r = checkParty(head); r.refused()) return r;
    if (purchase && !list.madeFromAfterNumber)
        if (PurRefusal r = checkMadeFrom(head, list); r.refused()) return r;
    if (head.docNoText.trimmed().isEmpty())
        return refuse(QStringLiteral("Please enter the document number."), kValidation,
                      QStringLiteral("TxtDocNo"));
    // The flag lets one of the two calls run, so here a document failing both checks is told of
    // its number first.
    if (purchase && list.madeFromAfterNumber)
        if (PurRefusal r = checkMadeFrom(head, list); r.refused()) return r;
    if (doc.FilledRows() < 1)
        return refuse(QStringLiteral("Please select at least one product."), kValidation,
                      QStringLiteral("Fg"));
    if (purchase)
        if (PurRefusal r = checkAmounts(doc, head, list); r.refused()) return r;
    if (list.duplicateCodes)
        if (PurRefusal r = checkDuplicateCodes(doc); r.refused()) return r;
    // With locId 0 a transfer out passes without a destination.
    if (doc.header.docId == kTransferOut && locId >= 1 && head.toLocId <= 0)
        return refuse(QStringLiteral("Please select the destination location."),
                      QStringLiteral("Information message"), QStringLiteral("cmbToLoc"));
    return {};
}

}  // namespace purchase
