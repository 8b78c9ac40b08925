/*
 * Reads what the voucher screen shows or copies. LoadVoucherDoc adds stock figures to the shared
 * load; FindGrn turns a typed note number into an id and tells whether the note is used;
 * ReadGrnCopy turns a note into voucher lines through grnLine. ReadGrnCopy does not look at use
 * itself, so the outcome of FindGrn has to be judged before it is called.
 */
#include "purchase/variants/voucher_docs.h"

#include <QSqlRecord>

#include "core/context.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/vb_format.h"
#include "purchase/line_lookup.h"
#include "purchase/order_copy.h"
#include "purchase/party_lookup.h"
#include "purchase/variants/basic_lines.h"

namespace purchase::variants {

namespace db = platform::db;

namespace {

constexpr qint16 kVoucherDocId = 8;

QDate storedDate(const QSqlRecord& sp, const char* column) {
    return platform::vb::ParseStoredDate(sp.value(QLatin1String(column)).toString()).date();
}

// A note's line as the voucher takes it.
PurLine grnLine(const PurLine& stored, const QDate& date, qint32 partyId) {
    // The line starts empty and takes chosen cells, so whatever else the note's line holds, such
    // as a discount, is left behind.
    const qint32 prdId = static_cast<qint32>(stored.num(kPrdId));
    PurLine line;
    line.set(kSr, stored.cell(kSr));
    line.set(kCode, stored.cell(kCode));
    line.set(kName, stored.cell(kName));
    line.setAmt(kBalStk, BalanceStock(date, prdId));
    line.set(kUnitId, stored.cell(kUnitId));
    line.set(kUnit, stored.cell(kUnit));
    // The product is read just for a line without a unit id; if it is not found, the cells copied
    // above stand.
    if (stored.num(kUnitId) == 0)
        if (const std::optional<ProductRow> product = ReadProduct(prdId)) {
            line.set(kUnitId, QString::number(product->unitId));
            line.set(kUnit, product->unitName);
        }
    line.set(kQty, stored.cell(kQty));
    line.set(kRate, stored.cell(kRate));
    // A zero rate gives way to the default rate, or to 1 when that is zero too: a quantity of 5
    // then amounts to 5.
    if (stored.num(kRate) == 0) {
        const double rate = core::GetDefaultRate(date, prdId, partyId, 1, 0, 0);
        line.set(kRate, PlainNum(rate != 0 ? rate : 1));
    }
    // Must follow the rate step, as it multiplies the voucher line's rate and not the note's. The
    // total copies the finished amount cell, so the two cells agree.
    line.setAmt(kAmount, line.num(kRate) * line.num(kQty));
    line.set(kNet, line.cell(kAmount));
    line.set(kPrdId, QString::number(prdId));
    return line;
}

}  // namespace

double BalanceStock(const QDate& date, qint32 prdId) {
    const core::WorkingContext& c = core::ctx();
    return core::GetPrdStk(date, date, prdId, QLatin1String(db::cnYear), QStringLiteral("CL"),
                           c.intNewId, c.intOldId);
}

SavedDoc LoadVoucherDoc(qint32 spId, int codeStyle, db::Result* result) {
    SavedDoc saved = LoadSavedDoc(spId, codeStyle, result);
    // The stock is taken at the voucher's own date, not today's.
    const QDate date = storedDate(saved.sp, "DocDate");
    for (PurLine& line : saved.lines)
        line.setAmt(kBalStk, BalanceStock(date, static_cast<qint32>(line.num(kPrdId))));
    return saved;
}

GrnFound FindGrn(qint16 newId, qint16 oldId, const QString& text, qint32 voucherId,
                 db::Result* result) {
    GrnFound found;
    found.spId = FindDocByText(newId, oldId, kGrnDocId, text, result);
    // Without a note the question of use is not asked, and the outcome keeps its default, None.
    if (found.spId <= 0) return found;
    const bool used = OrderAlreadyUsed(newId, oldId, kVoucherDocId, found.spId, voucherId, result);
    found.outcome = used ? GrnOutcome::Used : GrnOutcome::Found;
    return found;
}

GrnCopy ReadGrnCopy(qint32 grnId, const QDate& date, db::Result* result) {
    GrnCopy copy;
    const SavedDoc note = LoadSavedDoc(grnId, 0, result);
    if (!note.found) return copy;
    copy.found = true;
    copy.partyId = note.sp.value(QStringLiteral("Act1Id")).toInt();
    copy.partyCode = AccountCode(copy.partyId);
    copy.partyName = AccountName(copy.partyId);
    copy.docDate = storedDate(note.sp, "DocDate");
    copy.poNo = note.sp.value(QStringLiteral("PONo")).toString();
    copy.poDate = storedDate(note.sp, "PODate");
    // The party id must be set by now, since grnLine looks up default rates with it. The date
    // passed is the voucher's, not the note's, so stock and rates are those of the voucher's day.
    for (const PurLine& stored : note.lines) copy.lines << grnLine(stored, date, copy.partyId);
    return copy;
}

}  // namespace purchase::variants
