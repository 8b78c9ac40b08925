/*
 * Turns a typed product name, code or unit into the cells of one line of the shared document.
 * PrdNameEntered and ValOpStkCell are the ways in for products: both find the product id in the
 * master, then fill the line from the master, from default rates or from an earlier coded line,
 * and add a new entry row once the old one holds a product. Masters are read through kMst and the
 * year's documents through kYear. After ValOpStkCell the caller has to ask Merged(), because a
 * merge may have taken the row away.
 */
#include "stock/opening/opening_entry.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/company_options.h"
#include "core/context.h"
#include "core/document_rates.h"
#include "core/month_cells.h"
#include "core/product_creation.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/db.h"
#include "platform/jet_functions.h"
#include "platform/msgbox.h"
#include "stock/opening/opening_rules.h"

namespace stock::opening {

namespace db = platform::db;
using platform::MsgBox;

namespace {

const QString kMst = QLatin1String(db::cnMst);
const QString kYear = QLatin1String(db::cnYear);
const QString kValidationLower = QStringLiteral("Validation message");

// The rate kinds of the rate lookup of a new line.
constexpr int kPurchaseRate = 1;
constexpr int kSaleRateKind = 2;
constexpr int kMrpKind = 3;

qint32 PrdIdWhere(const QString& column, qint16 newId, const QString& text) {
    const QString sql = QStringLiteral(
                            "Select PrdId from PrdMst where NewId = ? And "
                            "Trim(Ucase(%1)) = ?")
                            .arg(column);
    // The column name becomes part of the SQL, so callers pass a literal only; the typed text is
    // bound. It is trimmed and case-folded to meet the Trim(Ucase()) on the column side.
    return static_cast<qint32>(
        core::NumVal(core::GetScalar(kMst, sql, {newId, db::FoldCase(text.trimmed())})));
}

}  // namespace

qint32 PrdIdOfName(qint16 newId, const QString& name) {
    return PrdIdWhere(QStringLiteral("PrdName"), newId, name);
}

double GetGenMRP(const QDate& date, qint32 prdId, qint32 partyId) {
    const qint16 newId = core::ctx().intNewId;
    if (partyId > 0) {
        core::RateMasterFinder party(kMst, newId, true);
        // A party row that exists decides the answer even when its MRP is 0; the general rows are
        // asked only when the party has none.
        if (const auto row = party.find(prdId, partyId, date)) return row->mrp;
    }
    core::RateMasterFinder general(kMst, newId, false);
    const auto row = general.find(prdId, 0, date);
    return row ? row->mrp : 0.0;
}

qint32 LatestCodedLine(qint32 prdId, const OpStkSettings& s) {
    // Equal dates are settled by the higher SPId, and lines of one document by the higher SPDetId,
    // so the result is always a single definite line.
    return static_cast<qint32>(core::NumVal(core::GetScalar(
        kYear,
        QStringLiteral("Select SPDet.SPDetId from SPDet, SP where SP.SPId = SPDet.SPId "
                       "And SP.DocId IN (134, 142, 147, 200) And SP.NewId = ? And SP.OldId = ? "
                       "And Trim(Ucase(SPDet.RetlCode)) <> '' And SPDet.PrdId = ? "
                       "order by SP.DocDate desc, SP.SPId desc, SPDet.SPDetId desc LIMIT 1"),
        {s.newId, s.oldId, prdId})));
}

// On the entry row only the code and name are emptied and the row stays, since the document must
// keep its last row. Any other row is deleted and the rows below move up, so references to lines
// taken earlier must not be used afterwards.
void OpStkEntry::RemoveLine(int row) {
    OpStkLine& l = doc_.line(row);
    l.set(kCode, QString());
    l.set(kName, QString());
    if (!doc_.IsEntryRow(row)) DelOpStkRow(doc_, row);
}

OpStkEntry::NameResult OpStkEntry::PrdNameEntered(int row, const QString& typed) {
    if (!doc_.IsRow(row)) return NameResult::Refused;
    QString text = typed;
    // Apostrophes are dropped first, so the text looked up, shown in the question, added to the
    // master and written to the cell is the same one.
    text.remove(QLatin1Char('\''));
    if (text.trimmed().isEmpty()) {
        // RemoveLine leaves the product id alone, so it is emptied here; otherwise the entry row
        // would still count as holding a product.
        doc_.line(row).set(kPrdId, QString());
        RemoveLine(row);
        return NameResult::Removed;
    }
    const qint32 prdId = PrdIdOfName(s_.newId, text);
    if (prdId == 0) {
        const int answer = MsgBox(QStringLiteral("The following product not found in master.\n") +
                                      text + QStringLiteral("\n\nDo you want to add in master?"),
                                  platform::vbQuestion + platform::vbYesNo,
                                  QStringLiteral("Confirmation question"));
        if (answer != platform::vbYes) return NameResult::Declined;
        const qint32 added = core::AddNewPrd(text, s_.newId, s_.oldId, kMst);
        if (added <= 0) return NameResult::Declined;
        core::AddPrdToCbo(added, text);
        FillPrdLine(added, row);
        doc_.AddRowIfEntryFilled();
        return NameResult::Added;
    }
    // Checked before any cell is written, so a refusal leaves the line exactly as it was.
    if (ChkDupPrd(prdId, row)) return NameResult::Refused;
    const qint32 batch = LatestCodedLine(prdId, s_);
    OpStkLine& l = doc_.line(row);
    // Name and id are written here because FillDefaults writes neither and FillBatchLine writes
    // only the id. The name cell takes the typed text, not the master's spelling.
    l.set(kName, text);
    l.set(kPrdId, QString::number(prdId));
    // A product without an earlier coded line gets the defaults even under style 6. FillBatchLine
    // adds the new entry row itself, so only the other branch does it here.
    if (s_.codeStyle == 6 && batch > 0) {
        FillBatchLine(prdId, batch, row);
    } else {
        FillDefaults(prdId, row);
        doc_.AddRowIfEntryFilled();
    }
    // Runs after the fill, because both fills change the quantity and the amount. The reference l
    // is no longer used by then: appending a row may have moved the lines in memory.
    CalcOpStkTot(doc_);
    return NameResult::Filled;
}

// Code, unit, quantity 1 and the rate master's rates at the year's start,
// as plain numbers, and no tax.
void OpStkEntry::FillDefaults(qint32 prdId, int row) {
    OpStkLine& l = doc_.line(row);
    QSqlQuery q;
    const db::Result read = db::select(
        kMst,
        QStringLiteral("Select PrdMst.PrdCode, PrdMst.PrdUnit1Id, UnitMst.UnitSName from PrdMst "
                       "left join UnitMst on UnitMst.UnitId = PrdMst.PrdUnit1Id "
                       "where PrdMst.PrdId = ?"),
        {prdId}, &q);
    // A failed read or a missing product does not stop the fill: unit and code become empty, the
    // unit id 0, and the rates are still looked up.
    const bool found = read && q.next();
    if (!s_.TypesOwnCodes()) l.set(kCode, found ? core::TextVal(q.value(0)) : QString());
    l.set(kUnitId, PlainNum(found ? core::NumVal(q.value(1)) : 0));
    l.set(kUnit, found ? core::TextVal(q.value(2)) : QString());
    const auto rate = [&](int kind) {
        return core::GetDefaultRate(s_.yrStart, prdId, 0, kind, 0, 1);
    };
    l.set(kQty, QStringLiteral("1"));
    l.set(kRate, PlainNum(rate(kPurchaseRate)));
    // The rate is read back from its cell, so the amount agrees with the text shown rather than
    // with digits the text dropped.
    l.set(kAmount, PlainNum(1 * l.num(kRate)));
    l.set(kMRP, PlainNum(rate(kMrpKind)));
    l.set(kSaleRate, PlainNum(rate(kSaleRateKind)));
    l.set(kTaxRate, QStringLiteral("0"));
    l.set(kTaxAmt, QStringLiteral("0"));
    l.set(kTaxId, QStringLiteral("0"));
    l.set(kTaxType, QString());
}

// Writes no rate, amount or tax cell; callers that need them set them afterwards. When the product
// cannot be read the line stays untouched.
void OpStkEntry::FillPrdLine(qint32 prdId, int row) {
    if (!doc_.IsRow(row)) return;
    QSqlQuery q;
    const db::Result read = db::select(
        kMst,
        QStringLiteral("Select PrdMst.PrdCode, PrdMst.PrdName, PrdMst.PrdUnit1Id, "
                       "PrdMst.PrdMinLevel, PrdMst.PrdReOrd, UnitMst.UnitSName from PrdMst "
                       "left join UnitMst on UnitMst.UnitId = PrdMst.PrdUnit1Id "
                       "where PrdMst.PrdId = ?"),
        {prdId}, &q);
    if (!read) {
        core::ShowInfoError(QStringLiteral("Disp PrdInfo "), read.error());
        return;
    }
    if (!q.next()) return;
    const double stock = core::GetPrdStk(s_.yrStart, s_.yrStart, prdId, kYear, QStringLiteral("Cl"),
                                         s_.newId, s_.oldId);
    OpStkLine& l = doc_.line(row);
    if (s_.codeStyle != 5 && s_.codeStyle != 6) l.set(kCode, core::TextVal(q.value(0)));
    l.set(kPrdId, QString::number(prdId));
    l.set(kName, core::TextVal(q.value(1)));
    l.set(kUnitId, PlainNum(core::NumVal(q.value(2))));
    l.set(kUnit, core::TextVal(q.value(5)));
    // Minimum level less stock plus reorder quantity. With 10, 4 and 5 the line proposes 11.00;
    // with a stock of 20 the result is -5 and the line gets 1.00, the least it proposes.
    const double proposed = core::NumVal(q.value(3)) - stock + core::NumVal(q.value(4));
    l.set(kQty, proposed > 1 ? Amt(proposed) : QStringLiteral("1.00"));
}

// Under code style 6 a product with a coded purchase line takes that
// line's figures: its rate, MRP, wholesale quantity and rate, sale rate,
// months and remark.
void OpStkEntry::FillBatchLine(qint32 prdId, qint32 spDetId, int row) {
    if (!doc_.IsRow(row)) return;
    QSqlQuery q;
    const db::Result read = db::select(
        kYear,
        QStringLiteral("Select Rate, MRPRate, Qty4, WSRate, SalesRate, PackDate, ExpDate, DRemark "
                       "from SPDet where SPDetId = ?"),
        {spDetId}, &q);
    if (!read) {
        core::ShowInfoError(QStringLiteral("Display All PrdInfo "), read.error());
        return;
    }
    if (!q.next()) return;
    OpStkLine& l = doc_.line(row);
    const double rate = core::NumVal(q.value(0));
    const double wsRate = core::NumVal(q.value(3));
    l.set(kQty, QStringLiteral("1.00"));
    l.setAmt(kRate, rate);
    // Worked out from the two cells as written, so a rate rounded to two decimals and its amount
    // fit together.
    l.setAmt(kAmount, l.num(kRate) * l.num(kQty));
    l.setAmt(kMRP, core::NumVal(q.value(1)));
    l.setAmt(kWSQty, core::NumVal(q.value(2)));
    // The wholesale rate is capped at the line's rate: 120 against a rate of 100 is written as
    // 100.00.
    l.setAmt(kWSRate, wsRate > rate ? rate : wsRate);
    l.setAmt(kSaleRate, core::NumVal(q.value(4)));
    l.set(kPackDate, core::MonthOfStored(q.value(5).toString()));
    l.set(kExpDate, core::MonthOfStored(q.value(6).toString()));
    l.set(kRemark, core::TextVal(q.value(7)));
    l.set(kPrdId, QString::number(prdId));
    doc_.AddRowIfEntryFilled();
}

bool OpStkEntry::ChkDupPrd(qint32 prdId, int row) {
    if (core::OptionNumber(core::DuplicateOpeningStockOption()) == 0) return false;
    // The entry row is searched too, as it can already hold a product before a new row follows it.
    for (int n = 1; n <= doc_.EntryRow(); ++n) {
        const OpStkLine& l = doc_.line(n);
        if (n == row || !l.hasProduct() || l.num(kPrdId) != prdId) continue;
        MsgBox(QStringLiteral("This product is already selected!"), platform::vbInformation,
               kValidationLower);
        return true;
    }
    return false;
}

bool OpStkEntry::ValOpStkCell(int row, int col, const QString& text) {
    if (!doc_.IsRow(row)) return false;
    if (col == kCode) return CodeRule(row, text);
    return ValOpStkFigure(doc_, row, col, text);
}

// Typing the code of another line of the same product, MRP and sale rate
// adds one to that line and takes the current line away.
bool OpStkEntry::MergeCode(int row, const QString& code) {
    // Ids and rates are compared as numbers, so 5 and 5.00 are equal and an empty cell counts as
    // 0. An entry row still without a product has id 0 and therefore merges with no line that has
    // one.
    const OpStkLine& cur = doc_.line(row);
    for (int n = 1; n <= doc_.LastLineRow(); ++n) {
        if (n == row) continue;
        OpStkLine& other = doc_.line(n);
        if (other.cell(kCode) != code || other.num(kPrdId) != cur.num(kPrdId) ||
            other.num(kMRP) != cur.num(kMRP) || other.num(kSaleRate) != cur.num(kSaleRate))
            continue;
        other.setAmt(kQty, other.num(kQty) + 1);
        // When the row is deleted, cur and other may refer to shifted lines, so the quantity is
        // raised before and neither is read after.
        RemoveLine(row);
        // Needed for the entry row, where RemoveLine deletes nothing and so does not refresh the
        // totals.
        CalcOpStkTot(doc_);
        stayInCell_ = true;
        return true;
    }
    return false;
}

bool OpStkEntry::CodeRule(int row, const QString& text) {
    if (text.isEmpty()) {
        RemoveLine(row);
        return true;
    }
    // Cleared for this code, so that an earlier merge does not make Merged() answer true for it.
    stayInCell_ = false;
    const QString code = text.trimmed().toUpper();
    // Tried before the product lookup, so that repeating a code already in the list counts up that
    // line instead of filling a second one.
    if (MergeCode(row, code)) return true;
    if (s_.TypesOwnCodes()) {
        doc_.line(row).set(kCode, text);
        return true;
    }
    const qint32 prdId = PrdIdWhere(QStringLiteral("PrdCode"), s_.newId, text);
    if (prdId < 1) {
        MsgBox(QStringLiteral("There is no product with this code!"), platform::vbInformation,
               kValidationLower);
        return false;
    }
    OpStkLine& l = doc_.line(row);
    l.set(kPrdId, QString::number(prdId));
    FillPrdLine(prdId, row);
    // Has to follow FillPrdLine: the amount below needs the proposed quantity which that call
    // writes.
    l.setAmt(kRate, core::GetLastDocRate(kYear, s_.newId, s_.oldId, QStringLiteral("134"), prdId,
                                         s_.yrStart));
    l.setAmt(kAmount, l.num(kRate) * l.num(kQty));
    // Party 0 skips the party rows, so only the general rate rows count.
    l.setAmt(kMRP, GetGenMRP(s_.yrStart, prdId, 0));
    doc_.AddRowIfEntryFilled();
    return true;
}

bool OpStkEntry::UnitEntered(int row, const QString& typed, bool takeText) {
    if (!doc_.IsRow(row)) return false;
    QString text = typed;
    text.remove(QLatin1Char('\''));
    OpStkLine& l = doc_.line(row);
    if (text.isEmpty()) {
        l.set(kUnitId, QString());
        l.set(kUnit, QString());
        return true;
    }
    const QVariant unitId = core::GetScalar(
        kMst, QStringLiteral("Select UnitId from UnitMst where Trim(Ucase(UnitSName)) = ?"),
        {db::FoldCase(text.trimmed())});
    if (core::TextVal(unitId).isEmpty()) {
        MsgBox(QStringLiteral("The following Unit not found in master.\n") + text,
               platform::vbInformation, QStringLiteral("Informative message"));
        return false;
    }
    // Without takeText only the id is written, and the name cell keeps its present text.
    if (takeText) l.set(kUnit, text);
    l.set(kUnitId, core::TextVal(unitId));
    return true;
}

}  // namespace stock::opening
