/*
 * Turns what the user types or scans into lines of a PhysStkDocument. A name, code or bar code is
 * first resolved to a product id; then a line that already holds the product may gain quantity, or
 * else the given row or the entry row is filled. Edits of single cells go through CommitCell,
 * which keeps quantity, rate and amount in step and takes the edit back when a figure does not
 * fit. The helpers that change one line leave the totals to their callers, which run TotPhysStk
 * once the line is complete.
 */
#include "stock/adjustments/phys_stock_entry.h"
#include "core/clock.h"

#include <QVariant>

#include "core/context.h"
#include "core/formatting.h"
#include "core/month_cells.h"
#include "core/product_lookups.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "core/typed_numbers.h"
#include "platform/db.h"
#include "platform/jet_functions.h"
#include "platform/msgbox.h"

namespace stock::adjustments {

namespace db = platform::db;
using platform::MsgBox;

namespace {

const QString kPhysInformative = QStringLiteral("Informative message");
const QString kPhysValidation = QStringLiteral("Validation message");

// Whether every figure of the line is one a document may keep.
bool figuresFit(const PhysStkLine& line) {
    for (int col = 0; col < kPhysStkCols; ++col)
        if (IsPhysFigureColumn(col) && !core::ReadTypedNumber(line.cells[col]).taken())
            return false;
    return true;
}

// The first row of the prepared query; empty when none or failed.
QVariantList firstRow(QSqlQuery& query, const QVariantList& values) {
    QVariantList row;
    if (!db::exec(query, values) || !query.next()) return row;
    for (int i = 0; i < query.record().count(); ++i) row.append(query.value(i));
    // Ends the result set so that the same prepared query can be run again; the values have
    // already been copied into row.
    query.finish();
    return row;
}

// A missing row and a failed query both give 0, so the id lookups treat anything not above 0 as
// not found.
double firstNum(QSqlQuery& query, const QVariantList& values) {
    const QVariantList row = firstRow(query, values);
    return row.isEmpty() ? 0.0 : core::NumVal(row.at(0));
}

QSqlQuery prepared(const QString& cn, const char* sql) {
    return db::prepare(cn, QLatin1String(sql));
}

}  // namespace

// The document is held by pointer and must outlive this object. The queries are prepared once here
// and rerun with new values, which callers must pass in the order of the question marks: codeLine_
// takes newId, oldId, document type and code, while rtlCode_ takes the code before newId.
// scanLine_ sorts by date descending before its limit, so the latest document decides which
// product a bar code means. inGroup_ and inMainGroup_ return a row only when the product belongs
// to the group, which ChkSelGrp relies on.
PhysStkLines::PhysStkLines(PhysStkDocument* doc, qint16 newId, qint16 oldId,
                           const QString& codeStyle)
    : doc_(doc),
      newId_(newId),
      oldId_(oldId),
      codeStyle_(codeStyle),
      product_(prepared(db::cnMst,
                        "Select PrdName, PrdCode, PrdUnit1Id from PrdMst where "
                        "PrdId = ?")),
      unitName_(prepared(db::cnMst, "Select UnitSName from UnitMst where UnitId = ?")),
      unitByName_(prepared(db::cnMst,
                           "Select UnitId from UnitMst where "
                           "Ucase(trim(UnitSName)) = ?")),
      codeLine_(prepared(db::cnYear,
                         "Select SPDet.PrdId, SPDet.Rate, SPDet.MRPRate, SPDet.ExRate from SP, "
                         "SPDet where SP.SPId = SPDet.SPId and SP.NewId = ? and SP.OldId = ? "
                         "and SP.DocId = ? and SPDet.RetlCode = ? limit 1")),
      rtlCode_(prepared(db::cnMst,
                        "Select PrdId, PurRate, MRPRate, SalRate from RtlCd where "
                        "trim(RtlCode) = ? and NewId = ? limit 1")),
      scanLine_(prepared(db::cnYear,
                         "Select SPDet.PrdId from SP, SPDet where SP.SPId = SPDet.SPId and "
                         "SP.NewId = ? and SP.OldId = ? and SP.DocId in (147, 134) and "
                         "SPDet.RetlCode = ? order by SP.DocDate desc limit 1")),
      scanOpening_(prepared(db::cnYear,
                            "Select PrdId from OpStk where NewId = ? and OldId = ? "
                            "and trim(substr(PrdExt1, 1, 20)) = ? limit 1")),
      scanRegister_(prepared(db::cnCD,
                             "Select PrdId from CDMst where NewId = ? and RetlCode = "
                             "? limit 1")),
      inGroup_(prepared(db::cnMst, "Select PrdId from PrdMst where PrdGrpId = ? and PrdId = ?")),
      inMainGroup_(prepared(db::cnMst,
                            "Select PrdMst.PrdId from PrdMst, PrdGrpMst where "
                            "PrdMst.PrdGrpId = PrdGrpMst.PrdGrpId and PrdGrpMst.PrdGrpMnId = ? "
                            "and PrdMst.PrdId = ?")) {}

// Adds one to the first other row that holds the product and recalculates its amount: quantity 3
// at rate 12.5 becomes 4 and 50. The row being typed in is skipped, since it may already hold this
// product. Totals are left to the caller, and false means that nothing changed.
bool PhysStkLines::AddToPrdLine(int row, qint32 prdId) {
    for (int r = 1; r <= doc_->EntryRow(); ++r) {
        if (r == row || !doc_->line(r).hasProduct() || doc_->line(r).prdId() != prdId) continue;
        const double qty = doc_->num(r, psQty) + 1;
        doc_->setCell(r, psQty, PhysPlain(qty));
        doc_->setCell(r, psAmount, PhysPlain(qty * doc_->num(r, psRate)));
        return true;
    }
    return false;
}

// Writes the id even when the master has no such product; the name and unit are then empty and the
// unit id is 0. A filled id cell is what makes hasProduct true, so AddRowIfEntryFilled must run
// after this.
void PhysStkLines::fillNameAndUnit(int row, qint32 prdId) {
    const QVariantList p = firstRow(product_, {prdId});
    const qint64 unitId = p.isEmpty() ? 0 : static_cast<qint64>(core::NumVal(p.at(2)));
    doc_->setCell(row, psPrdId, QString::number(prdId));
    doc_->setCell(row, psName, p.isEmpty() ? QString() : core::TextVal(p.at(0)));
    doc_->setCell(row, psUnitId, QString::number(unitId));
    const QVariantList unit = firstRow(unitName_, {unitId});
    doc_->setCell(row, psUnit, unit.isEmpty() ? QString() : core::TextVal(unit.at(0)));
}

qint32 PhysStkLines::ProductOfName(const QString& name) {
    return core::FindProductByName(newId_, name);
}

// The stock is asked for at the document's date, so that date has to be set before lines are
// filled.
double PhysStkLines::stockAt(qint32 prdId) {
    return core::GetPrdStk(doc_->date, doc_->date, prdId, db::cnYear, QStringLiteral("CL"), newId_,
                           oldId_);
}

PhysEntry PhysStkLines::SetPrdByName(int row, const QString& name, bool byEnter) {
    if (name.trimmed().isEmpty()) {
        doc_->setCell(row, psPrdId, QString());
        doc_->setCell(row, psName, QString());
        if (byEnter) doc_->setCell(row, psCode, QString());
        // A line is removed only when the name was blanked without Enter; with Enter it stays,
        // emptied of id, name and code. The marker cell has not been touched, so ShiftPhysRows can
        // still record the stored row as removed.
        if (!byEnter && row != doc_->EntryRow()) doc_->ShiftPhysRows(row);
        return PhysEntry::Cleared;
    }
    const qint32 prdId = ProductOfName(name);
    if (prdId <= 0) {
        MsgBox(QStringLiteral("The following product not found in master.\r\n") + name,
               platform::vbInformation, kPhysInformative);
        return PhysEntry::Refused;
    }
    // When another row takes the quantity, the row typed in is left as it was, and AddedElsewhere
    // tells the caller so.
    if (AddToPrdLine(row, prdId)) {
        TotPhysStk(*doc_);
        return PhysEntry::AddedElsewhere;
    }
    const QString code = doc_->cell(row, psCode);
    fillNameAndUnit(row, prdId);
    doc_->setCell(row, psName, name);
    // Under the retail style the code already in the row is kept. Otherwise the master's code is
    // used; value(1) gives an empty variant instead of failing when the product row is missing.
    doc_->setCell(row, psCode,
                  retailStyle() ? code : core::TextVal(firstRow(product_, {prdId}).value(1)));
    // The way of entry decides the rate date: the start of the year after Enter, today otherwise.
    // The fourth argument of GetDefaultRate selects the figure, here 1 for rate, 3 for MRP and 2
    // for sale rate. The sale rate cell is filled only after Enter.
    const QDate rateDate = byEnter ? core::ctx().dtYrStart : core::Today();
    const double rate = core::GetDefaultRate(rateDate, prdId, 0, 1, 0, 0);
    doc_->setCell(row, psQty, QStringLiteral("1"));
    doc_->setCell(row, psRate, PhysPlain(rate));
    doc_->setCell(row, psAmount, PhysPlain(rate));
    doc_->setCell(row, psMRP, PhysPlain(core::GetDefaultRate(rateDate, prdId, 0, 3, 0, 0)));
    if (byEnter)
        doc_->setCell(row, psSaleRate,
                      PhysPlain(core::GetDefaultRate(rateDate, prdId, 0, 2, 0, 0)));
    TotPhysStk(*doc_);
    doc_->AddRowIfEntryFilled();
    return PhysEntry::Filled;
}

bool PhysStkLines::SetUnitByName(int row, const QString& name) {
    if (name.trimmed().isEmpty()) {
        doc_->setCell(row, psUnitId, QString());
        doc_->setCell(row, psUnit, QString());
        return true;
    }
    // The query compares against the trimmed, upper-cased short name, so the typed name is trimmed
    // and folded first. The cell keeps the name as typed.
    const QVariantList unit = firstRow(unitByName_, {db::FoldCase(name.trimmed())});
    if (unit.isEmpty()) {
        MsgBox(QStringLiteral("The following Unit not found in master.\r\n") + name,
               platform::vbInformation, kPhysInformative);
        return false;
    }
    doc_->setCell(row, psUnit, name);
    doc_->setCell(row, psUnitId, PhysPlain(core::NumVal(unit.at(0))));
    return true;
}

// Empty text clears the code and removes the line, except on the entry row, which must stay last.
// Other text goes to the lookup of the current code style, and the code cell is written only when
// this row was filled, so a refused code or one counted on another line leaves it alone.
PhysEntry PhysStkLines::CommitCode(int row, const QString& code) {
    // Cleared before each commit, so that it is true only when the latest code was found by
    // FindRtlCode.
    rtlFlag_ = false;
    if (code.isEmpty()) {
        doc_->setCell(row, psCode, QString());
        doc_->setCell(row, psName, QString());
        if (row != doc_->EntryRow()) doc_->ShiftPhysRows(row);
        return PhysEntry::Cleared;
    }
    const PhysEntry found = retailStyle() ? FindRtlCode(row, code) : FindPhysCode(row, code);
    if (found == PhysEntry::Filled) doc_->setCell(row, psCode, code);
    return found;
}

PhysEntry PhysStkLines::FindPhysCode(int row, const QString& typed) {
    const QString code = typed.trimmed();
    QVariantList line;
    // Document type 147 is tried before 134, so a match there wins. A match without a positive
    // product id is cleared, otherwise the one from the last pass would be taken as found after
    // the loop.
    for (int docId : {147, 134}) {
        line = firstRow(codeLine_, {newId_, oldId_, docId, code});
        if (!line.isEmpty() && core::NumVal(line.at(0)) > 0) break;
        line.clear();
    }
    if (line.isEmpty()) {
        MsgBox(QStringLiteral("There is no product with this code!"), platform::vbInformation,
               kPhysValidation);
        return PhysEntry::Refused;
    }
    const auto prdId = static_cast<qint32>(core::NumVal(line.at(0)));
    if (AddToPrdLine(row, prdId)) {
        TotPhysStk(*doc_);
        return PhysEntry::AddedElsewhere;
    }
    fillNameAndUnit(row, prdId);
    doc_->setCell(row, psQty, QStringLiteral("1"));
    doc_->setCell(row, psStock, PhysPlain(stockAt(prdId)));
    const double rate = core::NumVal(line.at(1));
    const double mrp = core::NumVal(line.at(2));
    const double saleRate = core::NumVal(line.at(3));
    doc_->setCell(row, psRate, PhysPlain(rate));
    doc_->setCell(row, psMRP, PhysPlain(mrp));
    // A line without a sale rate takes the MRP: sale rate 0 and MRP 120 give 120.
    doc_->setCell(row, psSaleRate, PhysPlain(saleRate > 0 ? saleRate : mrp));
    doc_->setCell(row, psAmount, PhysPlain(doc_->num(row, psQty) * rate));
    TotPhysStk(*doc_);
    doc_->AddRowIfEntryFilled();
    return PhysEntry::Filled;
}

// Fills the given row straight from the retail code table. It does not look for another line with
// the product, so the same product can stand on several lines, and it writes figures with two
// decimals where FindPhysCode uses the plain form.
PhysEntry PhysStkLines::FindRtlCode(int row, const QString& typed) {
    const QString code = typed.trimmed();
    const QVariantList found = firstRow(rtlCode_, {code, newId_});
    const auto prdId = found.isEmpty() ? 0 : static_cast<qint32>(core::NumVal(found.at(0)));
    if (prdId <= 0) {
        if (MsgBox(QStringLiteral("There is no product with this code.\r\rDo you want to add new "
                                  "product information?"),
                   platform::vbYesNo + platform::vbInformation, kPhysValidation) != platform::vbYes)
            return PhysEntry::Refused;
        // After Yes the row gets quantity 1 and zero figures but no product id, so no new entry
        // row is added, and rtlFlag_ stays false. Returning Filled lets CommitCode keep the typed
        // code.
        doc_->setCell(row, psQty, QStringLiteral("1"));
        for (int col : {psRate, psAmount, psMRP, psSaleRate}) doc_->setCell(row, col, PhysAmt(0));
        return PhysEntry::Filled;
    }
    fillNameAndUnit(row, prdId);
    const double rate = core::NumVal(found.at(1));
    doc_->setCell(row, psQty, PhysAmt(1));
    doc_->setCell(row, psRate, PhysAmt(rate));
    doc_->setCell(row, psMRP, PhysAmt(core::NumVal(found.at(2))));
    doc_->setCell(row, psSaleRate, PhysAmt(core::NumVal(found.at(3))));
    doc_->setCell(row, psAmount, PhysAmt(doc_->num(row, psQty) * rate));
    TotPhysStk(*doc_);
    doc_->AddRowIfEntryFilled();
    rtlFlag_ = true;
    return PhysEntry::Filled;
}

// Stores text columns as they are; a figure is checked, written, carried over to the related cell
// and then checked again together with the totals. False means that the document is as it was
// before the call.
bool PhysStkLines::CommitCell(int row, int col, const QString& text) {
    if (!IsPhysFigureColumn(col)) {
        doc_->setCell(row, col, text);
        return true;
    }
    double typed = 0;
    if (!core::TakeTypedFigure(text, core::FigureRule::NotNegative, &typed)) return false;
    // A full copy, because an edit can change a second cell as well, and both must go back if the
    // result is refused.
    const PhysStkLine before = doc_->line(row);
    // The line keeps the figure as its cell shows it, and works from that.
    const bool asAmount = col != psQty;
    // Except for quantities, figures are rounded to two decimals before they are used, so the
    // cells agree with each other. A rate of 12.346 becomes 12.35, and with quantity 2 the amount
    // is 24.70, not 24.69. An emptied quantity stays an empty cell and counts as 0.
    const QString shown = asAmount ? PhysAmt(typed) : text.isEmpty() ? QString() : PhysPlain(typed);
    const double value = PhysNum(shown);
    const double qty = doc_->num(row, psQty);
    const double rate = doc_->num(row, psRate);
    switch (col) {
        case psQty:
            doc_->setCell(row, psAmount, PhysAmt(value * rate));
            break;
        case psRate:
            doc_->setCell(row, psAmount, PhysAmt(value * qty));
            break;
        // The typed amount is kept and the rate gives way: 100 over quantity 3 gives rate 33.33,
        // and the amount stays 100.00 although 3 x 33.33 is 99.99.
        case psAmount:
            // An amount on a line without quantity gives no rate.
            doc_->setCell(row, psRate, PhysAmt(qty != 0 ? value / qty : 0.0));
            break;
        default:
            break;
    }
    doc_->setCell(row, col, shown);
    TotPhysStk(*doc_);
    // The typed figure may fit while the amount or rate worked out from it, or a total, does not,
    // so the check comes after everything has been written.
    if (figuresFit(doc_->line(row)) && core::ReadTypedNumber(doc_->totQty).taken() &&
        core::ReadTypedNumber(doc_->totAmt).taken())
        return true;
    doc_->line(row) = before;
    // The totals were already counted with the refused figure, so they are counted again from the
    // restored line.
    TotPhysStk(*doc_);
    core::TellFigureTooLarge();
    return false;
}

// Asks three places in turn and stops at the first positive id: lines of documents 147 and 134,
// the opening stock, then the register in cnCD. The result is 0 when none of them knows the code.
qint32 PhysStkLines::scanLookup(const QString& code) {
    if (const double p = firstNum(scanLine_, {newId_, oldId_, code}); p > 0)
        return static_cast<qint32>(p);
    // The opening stock keeps its code in the first 20 characters of PrdExt1.
    if (const double p = firstNum(scanOpening_, {newId_, oldId_, code.trimmed()}); p > 0)
        return static_cast<qint32>(p);
    return static_cast<qint32>(firstNum(scanRegister_, {newId_, code.trimmed()}));
}

PhysScan PhysStkLines::ScanBarCode(const QString& code, bool onlySelectedGroups, qint32 mnGrpId,
                                   qint32 grpId) {
    PhysScan scan;
    if (code.isEmpty()) return scan;
    scan.prdId = scanLookup(code);
    if (scan.prdId <= 0) {
        scan.prdId = 0;
        MsgBox(QStringLiteral("Product with this bar code not found."), platform::vbExclamation,
               kPhysInformative);
        scan.qtyText = QStringLiteral("0");
        return scan;
    }
    scan.qtyText = QStringLiteral("1");
    // ChkSelGrp answers true for a product outside the group. The scan then returns with the
    // product id and quantity text set, but no line is added or changed.
    if (onlySelectedGroups && ChkSelGrp(scan.prdId, mnGrpId, grpId)) {
        MsgBox(QStringLiteral("This product is not from the selected product group!"),
               platform::vbExclamation, QStringLiteral("Not from group"));
        return scan;
    }
    scan.row = AddScanPrd(scan.prdId, 1, &scan.addedToLine);
    TotPhysStk(*doc_);
    return scan;
}

// Returns the row that took the quantity, or 0 when no line holds the product. Adding 3 to
// quantity 4 at rate 2.5 gives 7 and 17.5. The entry row is not searched.
int PhysStkLines::addQtyToLineOf(qint32 prdId, double qty) {
    for (int r = 1; r <= doc_->LastLineRow(); ++r) {
        if (doc_->line(r).prdId() != prdId || !doc_->line(r).hasProduct()) continue;
        const double total = doc_->num(r, psQty) + qty;
        doc_->setCell(r, psQty, PhysPlain(total));
        // The amount follows the quantity.
        doc_->setCell(r, psAmount, PhysPlain(total * doc_->num(r, psRate)));
        return r;
    }
    return 0;
}

// Counts onto an existing line or turns the entry row into a new one, and returns the row used.
// The totals are not updated here; ScanBarCode does that afterwards.
int PhysStkLines::AddScanPrd(qint32 prdId, double qty, bool* toExisting) {
    const int existing = addQtyToLineOf(prdId, qty);
    if (toExisting) *toExisting = existing > 0;
    if (existing > 0) return existing;
    const int row = doc_->EntryRow();
    fillNameAndUnit(row, prdId);
    doc_->setCell(row, psSr, QString::number(row));
    doc_->setCell(row, psQty, PhysPlain(qty));
    doc_->setCell(row, psStock, PhysAmt(stockAt(prdId)));
    doc_->setCell(row, psRate, QStringLiteral("0"));
    doc_->setCell(row, psAmount, QStringLiteral("0"));
    // The entry row may hold leftovers of an unfinished entry, so these cells are emptied. An
    // empty marker also says that the line came from no stored row.
    for (int col : {psCode, psMarker, psMRP, psSaleRate}) doc_->setCell(row, col, QString());
    doc_->setCell(row, psExpDate, core::MonthText(core::Today()));
    // The former entry row is now a line, so a blank one must follow at once to keep the last row
    // free for entry.
    doc_->AddEntryRow();
    return row;
}

// Never creates a line: when the product is not listed it returns false and changes nothing.
bool PhysStkLines::AddScanQty(qint32 prdId, double qty) {
    if (addQtyToLineOf(prdId, qty) == 0) return false;
    TotPhysStk(*doc_);
    return true;
}

// Returns true when the product lies outside the selection. A group id takes precedence over a
// main group id, and with neither above 0 nothing is excluded. A failed query gives 0 and so
// counts as outside.
bool PhysStkLines::ChkSelGrp(qint32 prdId, qint32 mnGrpId, qint32 grpId) {
    if (grpId > 0) return firstNum(inGroup_, {grpId, prdId}) <= 0;
    if (mnGrpId > 0) return firstNum(inMainGroup_, {mnGrpId, prdId}) <= 0;
    return false;
}

}  // namespace stock::adjustments
