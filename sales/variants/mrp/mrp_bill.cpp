/*
 * Builds, prices and checks the lines of an MRP bill, and looks up the lots, units, customers,
 * settings and numbers around them. A line starts in one of the Fill functions and then changes
 * cell by cell through CommitValue, which recomputes what depends on the edited cell. Tax needs
 * the discount and points need the total, so where both are worked out ApplyTaxMode runs before
 * ApplyPoints. MrpRowTexts and MrpLineOfRow carry a line to the grid and back, so they and
 * kColumns must keep one column order.
 */
#include "sales/variants/mrp/mrp_bill.h"

#include <QSqlQuery>
#include <QVariant>
#include <QVariantList>
#include <cmath>

#include "core/company_options.h"
#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/formatting.h"
#include "core/product_lookups.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"
#include "platform/jet_functions.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "sales/line_amount.h"
#include "sales/party_lookup.h"
#include "sales/scan_lookup.h"
#include "sales/trade/trade_store.h"
#include "schemes/scheme_lookups.h"

namespace sales::mrp {

namespace db = platform::db;

namespace {

// One grid column: segment is the width its heading is padded to, right aligns it to the right,
// and kind decides how a cell may be edited. A null header ends the format string.
struct ColumnDef {
    const char* header;
    int segment;
    bool right;
    MrpKind kind;
};

// The index is the column number, so an entry can only be moved together with its mc constant and
// its place in MrpRowTexts.
constexpr ColumnDef kColumns[kMrpCols] = {
    {"Sr.", 3, false, MrpKind::None},
    {"Prod. Retail Code", 17, false, MrpKind::Text},
    {"Item Description", 82, false, MrpKind::List},
    {"Qty", 14, true, MrpKind::Text},
    {"Unit", 10, false, MrpKind::Fixed},
    {"Price", 20, true, MrpKind::Text},
    {"Amount", 20, true, MrpKind::Text},
    {"Disc. %", 8, true, MrpKind::Text},
    {"Disc. Val", 10, true, MrpKind::Text},
    {"Tax", 16, false, MrpKind::List},
    {"Tax %", 12, true, MrpKind::Text},
    {"Tax Value", 15, true, MrpKind::Text},
    {"Tot. Amount", 12, true, MrpKind::Fixed},
    {"", 3, false, MrpKind::Fixed},
    {"", 3, false, MrpKind::Fixed},
    {"MRP", 9, true, MrpKind::Fixed},
    {"", 2, false, MrpKind::Fixed},
    {nullptr, 0, false, MrpKind::Fixed},
    {nullptr, 0, false, MrpKind::None},
};

QString two(double value) {
    return core::FmtAmt(value);
}

QString taxRateCell(const MrpLine& l) {
    // The rate keeps its own text as long as that text still reads as the same number, so a rate
    // such as 12.375 survives the way to the grid and back. Once the two differ, the number wins.
    if (!l.taxRateText.isEmpty() && CellNumber(l.taxRateText) == l.taxRate) return l.taxRateText;
    return two(l.taxRate);
}

double num(const QVariant& v) {
    return core::NumVal(v);
}

// The line's scheme discount on its amount at the date.
schemes::DiscountPair schemeOf(const MrpLine& line, const QDate& date) {
    return schemes::GetSchemeDiscount(QLatin1String(db::cnMst), QLatin1String(db::cnSet), date,
                                      line.prdId, line.amount);
}

// The scheme is looked up on line.amount, so the caller must set the amount first.
void takeScheme(MrpLine& line, const QDate& date) {
    const schemes::DiscountPair scheme = schemeOf(line, date);
    line.discRate = Round2(scheme.rate);
    line.discVal = Round2(scheme.value);
}

// Only the product, name and quantity are set. Everything else on a reused line keeps its earlier
// value until the calling Fill function overwrites it.
void startProductLine(MrpLine& line, qint32 prdId, const QString& name) {
    line.prdId = prdId;
    line.name = name;
    line.qty = 1;
}

QString unitShortName(qint32 unitId) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnMst), "SELECT UnitsName FROM UnitMst WHERE UnitId = ?",
                       {unitId}, &row);
    return core::TextVal(row.value(0));
}

MrpLot lotOf(const CodeBatch& b) {
    return {b.cdId, b.prdId, b.unitId, b.taxId, b.prdName, b.unitName, b.mrpRate, b.taxRate};
}

QString addressOf(qint32 cntId) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnCnt),
                       "SELECT Add1, Add2, Add3, CityId FROM CNTAdd WHERE CNTId = ?", {cntId},
                       &row);
    // No address row gives an empty text; with a row there are always four lines, blank parts
    // included.
    if (row.isEmpty()) return {};
    QVariantList city;
    db::selectFirstRow(QLatin1String(db::cnMst), "SELECT CityName FROM CityMst WHERE CityId = ?",
                       {row.value(3)}, &city);
    return core::TextVal(row.value(0)) + "\n" + core::TextVal(row.value(1)) + "\n" +
           core::TextVal(row.value(2)) + "\n" + core::TextVal(city.value(0));
}

MrpCustomer customerOf(const CustomerRow& row) {
    MrpCustomer c;
    // An id of 0 stands for no customer and gives the empty MrpCustomer, which callers can tell by
    // its own cntId of 0.
    if (row.cntId == 0) return c;
    c.cntId = row.cntId;
    c.code = row.code;
    c.listName = row.fName + ' ' + row.mName + ' ' + row.lName;
    c.actId = row.actId;
    c.address = addressOf(row.cntId);
    return c;
}

}  // namespace

MrpKind MrpColKind(int col) {
    // A column outside the grid, such as -1, counts as None instead of reading past the table.
    return col >= 0 && col < kMrpCols ? kColumns[col].kind : MrpKind::None;
}

QString MrpFormatString() {
    QStringList segments;
    for (const ColumnDef& c : kColumns) {
        if (!c.header) break;
        // The alignment sign is part of the padded width: Qty becomes >Qty and is then filled with
        // blanks to 14 characters. Segments are joined with a bar.
        const QString text = (c.right ? QStringLiteral(">") : QString()) + c.header;
        segments << text.leftJustified(c.segment, ' ');
    }
    return segments.join('|');
}

QList<int> MrpHiddenColumns() {
    // Hidden, not dropped: MrpLineOfRow reads the ids and points of a line back from these cells.
    return {mcUnitId, mcPrdId, mcPoints, mcTaxTypeId, mcUnused};
}

MrpSettings MrpSettingsOf(const QString& newRes1) {
    MrpSettings s;
    s.taxPick = core::OptionNumberAt(newRes1, 25);
    s.carryMode = core::OptionNumberAt(newRes1, 14);
    s.codeStyle = core::OptionChar(newRes1, 6);
    return s;
}

MrpSettings ReadMrpSettings(qint16 newId) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnSys), "SELECT NewRes1 FROM NewMst WHERE NewId = ?",
                       {newId}, &row);
    return MrpSettingsOf(core::TextVal(row.value(0)));
}

QString MrpTaxTypeName(int taxTypeId) {
    // Tax type ids count from 1 and the list from 0. An id of 0 or one past the end gives an empty
    // name, which the Fill functions take as a sign to leave the line's tax name alone.
    return kMrpTaxTypes.value(taxTypeId - 1);
}

QList<MrpLine> ProductLines(const MrpBill& bill) {
    QList<MrpLine> lines;
    for (const MrpLine& line : bill.lines)
        if (line.hasProduct()) lines << line;
    return lines;
}

MrpLineSums SumLines(const QList<MrpLine>& lines) {
    MrpLineSums sums;
    for (const MrpLine& line : lines) {
        sums.qty += line.qty;
        // The gross adds line totals, that is, amounts after discount and tax.
        sums.gross += line.total;
        sums.points += line.points;
    }
    return sums;
}

QStringList MrpRowTexts(const MrpLine& l, int number) {
    // An untouched line shows its number only, not a row of zeros. A typed code or name without a
    // product is still shown in full.
    if (!l.hasProduct() && l.code.isEmpty() && l.name.isEmpty()) {
        QStringList empty(kMrpCols);
        empty[mcSr] = QString::number(number);
        return empty;
    }
    // The order is the column order. Ids and an MRP of 0 are written as empty cells, which
    // CellNumber reads back as 0, so the line comes back unchanged in them.
    return {QString::number(number),
            l.code,
            l.name,
            two(l.qty),
            l.unit,
            two(l.price),
            two(l.amount),
            two(l.discRate),
            two(l.discVal),
            l.taxName,
            taxRateCell(l),
            two(l.taxVal),
            two(l.total),
            l.unitId ? QString::number(l.unitId) : QString(),
            l.prdId ? QString::number(l.prdId) : QString(),
            l.mrp ? two(l.mrp) : QString(),
            two(l.points),
            l.taxTypeId ? QString::number(l.taxTypeId) : QString(),
            QString()};
}

MrpLine MrpLineOfRow(const QStringList& c) {
    // A row with too few cells is allowed: value gives an empty text for a missing one, and that
    // reads as 0.
    MrpLine l;
    l.code = c.value(mcCode);
    l.name = c.value(mcName);
    l.qty = CellNumber(c.value(mcQty));
    l.unit = c.value(mcUnit);
    l.price = CellNumber(c.value(mcPrice));
    l.amount = CellNumber(c.value(mcAmount));
    l.discRate = CellNumber(c.value(mcDiscRate));
    l.discVal = CellNumber(c.value(mcDiscVal));
    l.taxName = c.value(mcTax);
    l.taxRate = CellNumber(c.value(mcTaxRate));
    // Kept beside the number so that taxRateCell can show the rate again exactly as it stood.
    l.taxRateText = c.value(mcTaxRate);
    l.taxVal = CellNumber(c.value(mcTaxVal));
    l.total = CellNumber(c.value(mcTotal));
    l.unitId = static_cast<qint32>(CellNumber(c.value(mcUnitId)));
    l.prdId = static_cast<qint32>(CellNumber(c.value(mcPrdId)));
    l.mrp = CellNumber(c.value(mcMRP));
    l.points = CellNumber(c.value(mcPoints));
    l.taxTypeId = static_cast<int>(CellNumber(c.value(mcTaxTypeId)));
    return l;
}

double CellNumber(const QString& text) {
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == '+' || t[end] == '-')) ++end;
    bool dot = false;
    while (end < t.size() && (t[end].isDigit() || (t[end] == '.' && !dot))) {
        dot = dot || t[end] == '.';
        ++end;
    }
    return t.left(end).toDouble();
}

// Rewrites the tax value and the total only. The discount value must be settled before the call,
// since it is an input here.
void ApplyTaxMode(MrpLine& line, bool inclusive) {
    // The shared line rule on one unit of the line's amount: its discount
    // and tax rate as the line holds them.
    const LineAmounts a = LineAmount(line.amount, 1, line.discVal, line.taxRate, inclusive ? 3 : 1);
    line.taxVal = a.taxVal;
    line.total = a.amount;
}

// Points depend on the quantity and the total, so this belongs after the total is final.
void ApplyPoints(MrpLine& line, const QDate& date) {
    const float points = schemes::GetLinePoints(QLatin1String(db::cnMst), QLatin1String(db::cnSet),
                                                date, line.prdId, line.qty, line.total);
    line.points = Round2(points);
}

namespace {

// The line's discount value following its rate, then tax, total and points.
void followDiscount(MrpLine& line, const MrpPricing& p) {
    // An amount of 200 at a rate of 5 gives a discount of 10.
    line.discVal = Round2(line.amount * line.discRate / 100);
    ApplyTaxMode(line, p.inclusive);
    ApplyPoints(line, p.date);
}

}  // namespace

// Takes one edited cell into the line. False means the value was refused and the line is
// untouched, as each refusal comes before the first assignment. Columns without a case are
// accepted and change nothing.
bool CommitValue(MrpLine& line, int col, const QString& text, const MrpPricing& p) {
    const double v = CellNumber(text);
    switch (col) {
        case mcQty:
            if (v <= 0) return false;
            line.qty = v;
            line.amount = Round2(v * line.price);
            followDiscount(line, p);
            return true;
        case mcPrice:
            if (v <= 0) return false;
            line.price = Round2(v);
            // The amount uses the price as typed, not the rounded one: 33.333 times 3 gives
            // 100.00, while the stored price of 33.33 would give 99.99.
            line.amount = Round2(v * line.qty);
            followDiscount(line, p);
            return true;
        case mcAmount:
            if (v <= 0) return false;
            // The typed amount stands and the price follows it: 100 for a quantity of 3 gives a
            // price of 33.33. With a quantity of 0 the price is kept, which avoids a division by
            // zero.
            line.price = line.qty != 0 ? Round2(v / line.qty) : line.price;
            line.amount = Round2(v);
            followDiscount(line, p);
            return true;
        case mcDiscRate:
            line.discRate = Round2(v);
            followDiscount(line, p);
            return true;
        case mcDiscVal:
            line.discVal = Round2(v);
            // The typed value stands and the rate follows. followDiscount is not used, because it
            // would work the value out again from the rounded rate: 10 on 300 gives 3.33 percent,
            // and that would turn the 10 into 9.99.
            if (line.amount != 0) line.discRate = Round2(v * 100 / line.amount);
            ApplyTaxMode(line, p.inclusive);
            ApplyPoints(line, p.date);
            return true;
        case mcTaxRate:
            if (v < 0) return false;
            line.taxRate = Round2(v);
            // The old text belongs to the old rate; without it taxRateCell shows the new number.
            line.taxRateText.clear();
            ApplyTaxMode(line, p.inclusive);
            return true;
        case mcTaxVal: {
            if (v < 0) return false;
            line.taxVal = Round2(v);
            const double taxable = line.amount - line.discVal;
            // The rate follows the typed tax: 20 on a taxable 300 gives 6.67. ApplyTaxMode is left
            // out, as it would replace the typed tax with one worked out from that rounded rate.
            if (taxable != 0) line.taxRate = Round2(v * 100 / taxable);
            line.taxRateText.clear();
            // Adding the tax on top fits only prices without tax; MrpTypedOnCell refuses typing in
            // this column in inclusive mode.
            line.total = Round2(taxable + line.taxVal);
            return true;
        }
        default:
            return true;
    }
}

// Decides whether typing on a cell opens its editor. The tests compare column numbers, so each
// demand holds for its column and all to the right of it, and the first one that fails gives the
// message.
sales::CellVerdict MrpTypedOnCell(const MrpLine& line, int col, bool inclusive) {
    const auto refuse = [](const char* text, const char* title, int style) {
        return sales::CellVerdict{sales::CellAction::Refuse, QLatin1String(text),
                                  QLatin1String(title), style};
    };
    const MrpKind kind = MrpColKind(col);
    // Cells that are never typed in get the default verdict, without a message.
    if (kind == MrpKind::Fixed || col == mcSr) return {};
    if (col == mcTaxVal && inclusive)
        return refuse("You have selected Tax system in Inclusive mode.", "Informative message",
                      platform::vbInformation);
    // The code and name columns lie left of the quantity and stay open, as that is where a product
    // gets onto the line.
    if (col >= mcQty && !line.hasProduct())
        return refuse("Please select the product first.", "Validation message",
                      platform::vbInformation);
    if (col >= mcUnit && line.qty == 0)
        return refuse("Quantity can not be zero.", "Validation Message", platform::vbExclamation);
    if (col >= mcDiscRate && line.amount == 0)
        return refuse("Amount can not be zero.", "Validation Message", platform::vbExclamation);
    return {sales::CellAction::OpenEditor, {}, {}, 0};
}

MrpRowCheck CheckRowAmount(const MrpLine& line) {
    // A line without a product passes, so blank rows do not hold up the check.
    if (!line.hasProduct()) return {};
    if (line.total <= 0)
        return {false, "Total Amount should not be less than or zero.", "Validation message"};
    // A price equal to the floor passes. The messages spell out the 4, so a change of
    // kMrpPriceFloor needs new texts as well.
    if (line.price < kMrpPriceFloor)
        return {false, "The price of product could not be less than 4", "Price is less than 4"};
    return {};
}

void FillFromPopup(MrpLine& line, qint32 prdId, const QString& name, qint32 unitId,
                   qint32 partyActId, const MrpPricing& p) {
    startProductLine(line, prdId, name);
    line.code.clear();
    line.unitId = unitId;
    line.unit = unitShortName(unitId);
    line.price = Round2(core::GetDefaultRate(p.date, prdId, partyActId, 2, 0, 0));
    line.amount = Round2(line.price * line.qty);
    takeScheme(line, p.date);
    // Here the scheme's rate decides and its value is replaced by the amount times that rate;
    // FillFromLot keeps the value the scheme gave.
    line.discVal = Round2(line.amount * line.discRate / 100);
    // When no tax is found, the line keeps the tax type, rate and text it already had.
    if (const auto tax =
            FindLineTax(1, prdId, p.date, core::ctx().intNewId, core::ctx().intOldId)) {
        line.taxTypeId = tax->taxType;
        line.taxRate = tax->taxRate;
        line.taxRateText = PlainNumber(tax->taxRate);
    }
    if (!MrpTaxTypeName(line.taxTypeId).isEmpty()) line.taxName = MrpTaxTypeName(line.taxTypeId);
    ApplyTaxMode(line, p.inclusive);
    ApplyPoints(line, p.date);
}

void FillFromLot(MrpLine& line, const MrpLot& lot, const MrpPricing& p) {
    startProductLine(line, lot.prdId, lot.prdName);
    line.unitId = lot.unitId;
    line.unit = lot.unitName;
    // A lot is sold at its MRP, so the price and the MRP cell start equal; a later price edit
    // changes only the price. The tax also comes from the lot, without a lookup by date.
    line.price = Round2(lot.mrp);
    line.mrp = Round2(lot.mrp);
    line.taxTypeId = lot.taxId;
    if (!MrpTaxTypeName(lot.taxId).isEmpty()) line.taxName = MrpTaxTypeName(lot.taxId);
    line.taxRate = lot.taxRate;
    line.taxRateText = PlainNumber(lot.taxRate);
    line.amount = Round2(line.price * line.qty);
    takeScheme(line, p.date);
    ApplyTaxMode(line, p.inclusive);
    ApplyPoints(line, p.date);
}

void FillFromSearch(MrpLine& line, qint32 prdId, const MrpPricing& p) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnMst),
                       "SELECT PrdName, PrdCode, PrdUnit1Id FROM PrdMst WHERE PrdId = ?", {prdId},
                       &row);
    startProductLine(line, prdId, core::TextVal(row.value(0)).trimmed().toUpper());
    line.code = core::TextVal(row.value(1)).trimmed().toUpper();
    line.unitId = static_cast<qint32>(num(row.value(2)));
    line.unit = unitShortName(line.unitId);
    line.price = Round2(RateMasterSalRate(prdId, core::ctx().intNewId, p.date, false, 0));
    line.amount = Round2(line.price * line.qty);
    takeScheme(line, p.date);
    // No tax is worked out on this path: an amount of 200 with a discount of 10 gives a total of
    // 190, and the line's tax fields stay as they are.
    line.total = Round2(line.amount - line.discVal);
    ApplyPoints(line, p.date);
}

MrpListProduct FindListProduct(const QString& name, qint16 newId, db::Result* result) {
    MrpListProduct found;
    found.prdId = core::FindProductByName(newId, name, result);
    // An id of 0 means that no product was found; a caller that must tell this from a failed read
    // looks at result.
    if (found.prdId == 0) return found;
    QVariantList row;
    const db::Result r =
        db::selectFirstRow(QLatin1String(db::cnMst),
                           "SELECT PrdUnit1Id FROM PrdMst WHERE PrdId = ?", {found.prdId}, &row);
    db::passOn(result, r);
    found.unitId = static_cast<qint32>(num(row.value(0)));
    return found;
}

// The name is not written here, so the line keeps the one it holds. The tax is not looked up
// either: withTaxValue adds the tax value already on the line, so 200 less 10 with a tax of 19
// gives 209.
void FillFromList(MrpLine& line, const MrpListProduct& product, qint32 partyActId,
                  const MrpPricing& p, bool withTaxValue) {
    line.prdId = product.prdId;
    line.code.clear();
    line.unitId = product.unitId;
    line.unit = unitShortName(product.unitId);
    line.qty = 1;
    line.price = Round2(core::GetDefaultRate(p.date, product.prdId, partyActId, 2, 0, 0));
    line.amount = Round2(line.price * line.qty);
    takeScheme(line, p.date);
    line.total = Round2(line.amount - line.discVal + (withTaxValue ? line.taxVal : 0));
}

qint32 FindUnitByName(const QString& name, db::Result* result) {
    QVariantList row;
    const db::Result r = db::selectFirstRow(
        QLatin1String(db::cnMst), "SELECT UnitId FROM UnitMst WHERE Ucase(trim(UnitSName)) = ?",
        {db::FoldCase(name.trimmed())}, &row);
    db::passOn(result, r);
    return static_cast<qint32>(num(row.value(0)));
}

void TellStepFailure(const QString& step, const db::Result& result, const QString& title) {
    // Silent on success, so callers can pass each result through without testing it first.
    if (result) return;
    const db::DbError& e = result.error();
    platform::MsgBox(step + e.description + QLatin1Char(' ') + QString::number(e.number) +
                         QLatin1Char(' ') + e.source,
                     platform::vbInformation, title);
}

MrpCodeLots FindMrpLots(const QString& code, qint16 newId) {
    MrpCodeLots found;
    const CodeBatches batches =
        FindCodeBatches(code.trimmed().toUpper(), newId, &found.result, CodeKinds::MrpBill);
    if (!batches.latest) return found;
    // A count of 2 means several, not exactly two. The lot is the latest one in either case, and a
    // count of 0 comes with result to tell a failure from an unknown code.
    found.count = batches.several ? 2 : 1;
    found.lot = lotOf(*batches.latest);
    return found;
}

MrpLot ReadMrpLot(qint32 cdId) {
    const auto batch = ReadBatch(cdId);
    return batch ? lotOf(*batch) : MrpLot{};
}

// An empty answer accepts the code. Only styles 1 and 4 fix a length; under any other style each
// length passes.
QString CodeLengthRefusal(const QString& code, const QString& codeStyle) {
    if (codeStyle == "1" && code.size() != 14) return QStringLiteral("Enter 14 digit code.");
    if (codeStyle == "4" && code.size() != 7) return QStringLiteral("Enter 7 digit code.");
    return {};
}

// The one rate replaces the rate each product line had, and every line then gets its own value: 5
// percent on amounts of 200 and 80 gives 10 and 4.
void DistributeDiscount(QList<MrpLine>& lines, double rate, const MrpPricing& p) {
    for (MrpLine& line : lines) {
        if (!line.hasProduct()) continue;
        line.discRate = Round2(rate);
        followDiscount(line, p);
    }
}

QString LatestPrefix(qint16 newId, qint16 oldId, db::Result* result) {
    return trade::LatestPrefix(newId, oldId, kMrpDocId, result);
}

qint64 NextMrpNumber(const QString& prefix, qint16 newId, qint16 oldId) {
    return core::NextDocNo({newId, oldId, kMrpDocId, prefix}).next;
}

MrpCustomer CustomerByCode(const QString& code, qint16 newId) {
    MrpCustomer c = customerOf(FindContactByCode(code, newId));
    // The walk-in customer takes the cash account in place of the one on its own record;
    // CustomerById does the same.
    if (c.cntId == kWalkInCntId) c.actId = kCashActId;
    return c;
}

MrpCustomer CustomerById(qint32 cntId) {
    MrpCustomer c = customerOf(ReadCustomer(cntId));
    if (c.cntId == kWalkInCntId) c.actId = kCashActId;
    return c;
}

MrpCustomer CustomerByName(const QString& text, qint32 itemId, qint16 newId) {
    // An entry picked from the list wins, and the typed text is searched only without one. An id
    // of 0 from either way gives the empty customer.
    const qint32 id =
        itemId > 0 ? itemId
                   : FindCustomerByName(text, nullptr, CustomerNameForm::NamesAndCode, newId);
    return id > 0 ? customerOf(ReadCustomer(id)) : MrpCustomer{};
}

QString CustomerListText(const QString& fName, const QString& mName, const QString& lName,
                         const QString& code) {
    return fName + ' ' + mName + ' ' + lName + " (" + code + ')';
}

QList<MrpListCustomer> ListCustomers(qint16 newId) {
    QList<MrpListCustomer> list;
    QSqlQuery q;
    // A failed query returns the same empty list as a company without customers.
    if (!db::select(QLatin1String(db::cnCnt),
                    "SELECT CNTId, FName, MName, LName, CNTCode FROM CNTMst WHERE NewId = ? "
                    "ORDER BY FName",
                    {newId}, &q))
        return list;
    while (q.next())
        list.append({q.value(0).toInt(),
                     CustomerListText(core::TextVal(q.value(1)), core::TextVal(q.value(2)),
                                      core::TextVal(q.value(3)), core::TextVal(q.value(4)))});
    return list;
}

double EarlierPoints(qint32 cntId, qint16 newId, const QDate& date, qint32 spId) {
    // One query over the points rows of every year of the company.
    QVariantList row;
    // Points earned less points redeemed, so 120 and 50 leave 70; coalesce turns the null sum of
    // no rows into 0. Only the first ten characters of the bill date are compared, which drops any
    // time part, and bills of the day itself count. A spId other than 0 leaves that bill's own row
    // out, so a saved bill is not counted among its earlier points.
    db::selectFirstRow(QLatin1String(db::cnCnt),
                       "SELECT coalesce(sum(PntsEarned), 0) - coalesce(sum(PntsRedeem), 0) "
                       "FROM SchmPnt WHERE CNTId = ? AND NewId = ? AND substr(BillDate, 1, 10) "
                       "<= ? AND (? = 0 OR coalesce(SPId, 0) <> ?)",
                       {cntId, newId, platform::vb::StoredDate(date), spId, spId}, &row);
    return num(row.value(0));
}

}  // namespace sales::mrp
