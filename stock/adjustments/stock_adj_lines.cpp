/*
 * Applies the rules of line entry to a StkAdjDocument, cell by cell, and tells the user why an
 * entry is refused. A key is first tested by KeyRefusal; a finished entry then goes to CommitCell,
 * which works out figures itself and passes codes on to SetPrdByCode, while names and units have
 * their own setters. Choosing a product by code or name ends in fillProduct and then
 * AddEntryRowWhenFilled, in that order, because the second looks at the product id the first has
 * written. The methods share the document and the prepared master queries.
 */
#include "stock/adjustments/stock_adj_lines.h"

#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/product_creation.h"
#include "core/product_lookups.h"
#include "core/rate_lookups.h"
#include "core/typed_numbers.h"
#include "platform/db.h"
#include "platform/jet_functions.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace stock::adjustments {

namespace db = platform::db;
using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation message");

// The first column of the prepared query's first row; invalid when none.
QVariant firstOf(QSqlQuery& query, const QVariantList& values) {
    // A failed query and an empty result look the same to the caller: SetUnitByName then refuses
    // the name, and fillProduct leaves the unit text empty.
    if (!db::exec(query, values) || !query.next()) return {};
    return query.value(0);
}

}  // namespace

// Neither the kind nor the document is owned, so both must outlive this object. The master
// statements are prepared here, so cnMst has to be usable before the object is built.
StkAdjLines::StkAdjLines(const StkAdjKind& kind, StkAdjDocument* doc)
    : kind_(kind),
      doc_(doc),
      product_(db::prepare(
          db::cnMst,
          QStringLiteral("select PrdCode, PrdName, PrdUnit1Id from PrdMst where PrdId = ?"))),
      unitName_(
          db::prepare(db::cnMst, QStringLiteral("select UnitSName from UnitMst where UnitId = ?"))),
      unitByName_(db::prepare(db::cnMst, QStringLiteral("select UnitId from UnitMst where "
                                                        "Ucase(trim(UnitSName)) = ?"))) {}

bool StkAdjLines::ChkRowQty(int row) const {
    if (!doc_->hasProduct(row) || doc_->number(row, cQty) > 0) return true;
    MsgBox(QStringLiteral("Quantity can not be zero."), platform::vbInformation, kValidation);
    return false;
}

// The tests run from left to right along the row: everything from the quantity on needs a product,
// and everything from the unit on needs a quantity too. Code and name are open on a blank row.
QString StkAdjLines::KeyRefusal(int row, int col) const {
    if (col >= cQty && !doc_->hasProduct(row))
        return QStringLiteral("Please select the product first.");
    if (col >= cUnit && doc_->number(row, cQty) <= 0)
        return QStringLiteral("Please enter Quantity.");
    return {};
}

bool StkAdjLines::CommitCell(int row, int col, const QString& value, const QDate& date) {
    // This is the one text column settled here; name and unit pass through the next test with true
    // and nothing written.
    if (col == cCode) return SetPrdByCode(row, value, date);
    if (col != cQty && col != cRate && col != cAmount) return true;
    // A figure is read whole, none below zero, and the line works from each
    // figure as its cell shows it (the quantity as read, rate and amount to
    // the paisa), so that the amount shown is the one the saved line gives.
    double typed = 0;
    if (!core::TakeTypedFigure(value, core::FigureRule::NotNegative, &typed)) return false;
    if (col == cQty && typed <= 0) return false;
    const QString shown = col == cQty ? QString::number(typed, 'g', 15) : core::FmtAmt(typed, 0);
    // The shown text is read back so that no hidden decimals enter the amount: a rate typed as
    // 10.004 shows 10.00, and with quantity 1000 the amount is 10000, not 10004.
    const double figure = core::ReadTypedNumber(shown).value;
    const double qty = col == cQty ? figure : doc_->number(row, cQty);
    QString rate = col == cRate ? shown : doc_->cell(row, cRate);
    // A typed amount gives the rate, and the amount becomes what that rate
    // gives; on a line without quantity the amount stays as typed.
    if (col == cAmount) rate = core::FmtAmt(qty > 0 ? figure / qty : 0, 0);
    // Quantity 3 with a typed amount of 100 gives rate 33.33 and so amount 99.99. Without a
    // quantity the rate becomes 0 and the typed 100 stays.
    const double amount =
        col == cAmount && qty <= 0 ? figure : qty * core::ReadTypedNumber(rate).value;
    // Tested before the first setCell, so a refused figure leaves the row as it was.
    if (!core::FigureFits(amount)) {
        core::TellFigureTooLarge();
        return false;
    }
    // For a typed amount this first writes the text as entered; the last write below replaces it
    // with the recalculated one, so the order matters.
    doc_->setCell(row, col, shown);
    doc_->setCell(row, cRate, rate);
    doc_->setCell(row, cAmount, core::FmtAmt(amount, 0));
    return true;
}

void StkAdjLines::WriteCommitted(int row, int col, const QString& value) {
    if (col == cQty || col == cRate || col == cAmount) return;  // CommitCell shows the figure
    doc_->setCell(row, col, value);
}

bool StkAdjLines::SetPrdByCode(int row, const QString& code, const QDate& date) {
    if (code.trimmed().isEmpty()) {
        doc_->setCell(row, cCode, {});
        doc_->setCell(row, cName, {});
        // The entry row is only blanked, since the document must keep a blank last row. After a
        // removal, the same row number holds what was the next line.
        if (row != doc_->LastRow()) ShiftGridRows(row);
        return true;
    }
    const qint32 prdId = core::FindProductByCode(core::ctx().intNewId, code);
    if (prdId <= 0) {
        MsgBox(QStringLiteral("There is no product with this code!"), platform::vbInformation,
               kValidation);
        return false;
    }
    // The name comes from the master, but the code cell is not written here; its typed text goes
    // in through WriteCommitted.
    fillProduct(row, prdId, false, true, date);
    AddEntryRowWhenFilled();
    return true;
}

qint32 StkAdjLines::productByName(const QString& name) {
    const core::WorkingContext& c = core::ctx();
    if (!kind_.offersNewProduct) {
        const qint32 prdId = core::FindProductByName(c.intNewId, name);
        if (prdId <= 0)
            MsgBox(QStringLiteral("The following product not found in master.\r\n") + name,
                   platform::vbInformation, QStringLiteral("Informative message"));
        return prdId;
    }
    // AskAddPrd is tried first and the question appears only when it gives no id. Answering
    // anything but Yes returns 0, which SetPrdByName takes as not settled.
    qint32 prdId = core::AskAddPrd(QLatin1String(db::cnMst), c.intNewId, QString(), name);
    if (prdId > 0) return prdId;
    if (MsgBox(QStringLiteral("The following product not found in master.\r\n") + name +
                   QStringLiteral("\r\n\r\nDo you want to add in master?"),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return 0;
    return core::AddNewPrd(name, c.intNewId, c.intOldId, QLatin1String(db::cnMst));
}

bool StkAdjLines::SetPrdByName(int row, const QString& name, const QDate& date) {
    if (name.trimmed().isEmpty()) {
        doc_->setCell(row, cPrdId, {});
        doc_->setCell(row, cName, {});
        doc_->setCell(row, cCode, {});
        return true;
    }
    const qint32 prdId = productByName(name);
    if (prdId <= 0) return false;
    // The name stays as the user typed it, so fillProduct is asked for the code but not the name.
    doc_->setCell(row, cName, name);
    fillProduct(row, prdId, true, false, date);
    AddEntryRowWhenFilled();
    return true;
}

bool StkAdjLines::SetUnitByName(int row, const QString& name) {
    if (name.trimmed().isEmpty()) {
        doc_->setCell(row, cUnitId, {});
        doc_->setCell(row, cUnit, {});
        return true;
    }
    // The query trims and upper-cases the stored name, so the typed one is trimmed and folded
    // before it is bound.
    const QVariant unitId = firstOf(unitByName_, {db::FoldCase(name.trimmed())});
    if (!unitId.isValid()) {
        MsgBox(QStringLiteral("The following Unit not found in master.\r\n") + name,
               platform::vbInformation, QStringLiteral("Informative message"));
        return false;
    }
    doc_->setCell(row, cUnit, name);
    doc_->setCell(row, cUnitId, QString::number(unitId.toLongLong()));
    return true;
}

// The product's id and, by the kind, its code or name, unit, quantity 1,
// default purchase rate and amount.
void StkAdjLines::fillProduct(int row, qint32 prdId, bool withCode, bool withName,
                              const QDate& date) {
    // The id is written before the master is read, so the row counts as having a product even if
    // that read finds nothing and leaves code, name and unit empty.
    doc_->setCell(row, cPrdId, QString::number(prdId));
    QString code, name;
    qint32 unitId = 0;
    if (db::exec(product_, {prdId}) && product_.next()) {
        code = product_.value(0).toString();
        name = product_.value(1).toString();
        unitId = static_cast<qint32>(platform::vb::Val(product_.value(2).toString()));
    }
    if (withCode) doc_->setCell(row, cCode, code);
    if (withName) doc_->setCell(row, cName, name);
    // Kinds without defaults stop here and keep the row's quantity, unit and rate; the others
    // overwrite them, even when a product is chosen again on a filled row.
    if (!kind_.fillsLineDefaults) return;
    const double rate = core::GetDefaultRate(date, prdId, 0, 1, 0, 0);
    doc_->setCell(row, cUnitId, QString::number(unitId));
    doc_->setCell(row, cUnit, firstOf(unitName_, {unitId}).toString());
    doc_->setCell(row, cQty, QStringLiteral("1"));
    doc_->setCell(row, cRate, QString::number(rate, 'g', 15));
    doc_->setCell(row, cAmount, LineAmount(1, rate));
}

void StkAdjLines::ShiftGridRows(int row) {
    for (int r = row; r <= doc_->Rows() - 2; ++r)
        for (int col = cCode; col < kStkAdjCols; ++col)
            doc_->setCell(r, col, doc_->cell(r + 1, col));
    doc_->dropLastRow();
}

void StkAdjLines::AddEntryRowWhenFilled() {
    // Adds nothing while the last row is still without a product, so repeated calls do not pile up
    // blank rows.
    if (doc_->hasProduct(doc_->LastRow())) doc_->appendEntryRow();
}

}  // namespace stock::adjustments
