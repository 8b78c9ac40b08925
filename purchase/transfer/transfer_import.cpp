/*
 * Turns the rows of an exchange file into purchase lines and resolves the masters they name. One
 * TransferMasters object serves the whole import: party group and party first, then unit and
 * product for each row, then Finish. Amounts, tax and selling prices are worked out again from the
 * row's figures, not read from the file.
 */
#include "purchase/transfer/transfer_import.h"

#include <QDate>

#include "purchase/line_rules.h"
#include "purchase/transfer/master_rows.h"

namespace purchase {

namespace db = platform::db;

namespace {

// The tax type's code in the list of tax types; 0 for a text it lacks.
int taxIdOf(const QString& text) {
    // The text is trimmed and put in capitals before the comparison, so the list's own texts must
    // be in capitals to match.
    for (const ListEntry& type : TaxTypes())
        if (QLatin1String(type.text) == text.trimmed().toUpper()) return type.id;
    return 0;
}

// A month as the file gives it ("Feb-2011", or a stored date) as the cell
// shows it; empty when it names none.
QString monthCell(const QString& text) {
    // The month form is tried first. Otherwise the first ten characters are read as yyyy-MM-dd,
    // which drops a time that follows.
    QDate month = MonthOfCell(text);
    if (!month.isValid()) month = QDate::fromString(text.trimmed().left(10), Qt::ISODate);
    return MonthCellOfStored(month);
}

// A selling price off a percentage: a mark-up on the landing rate added to
// the purchase rate, or a discount off the MRP.
void setPrice(PurLine& l, const QString& method, int pctCol, int valCol, int rateCol,
              double landing) {
    const bool markUp = method.trimmed().toUpper() == kMarkUp;
    // With rate 100, landing rate 110 and 10 percent, a mark-up gives 11 and a price of 111.
    // Otherwise an MRP of 150 gives 15 off and a price of 135.
    l.setAmt(valCol, (markUp ? landing : l.num(kMRP)) * l.num(pctCol) / 100);
    l.setAmt(rateCol, markUp ? l.num(kRate) + l.num(valCol) : l.num(kMRP) - l.num(valCol));
}

// The contact of the party's account: its code, by the contact's full name.
QString contactCode(const QString& partyName, db::Result* result) {
    // Joining a first name alone leaves blanks at the end, which Trim removes. The coalesce calls
    // keep a null middle or last name from making the whole name null. Of several matches the
    // lowest CNTId wins.
    return FindText(QLatin1String(db::cnCnt),
                    QStringLiteral("Select CNTCode from CNTMst where ActId > 0 and "
                                   "Ucase(Trim(FName || ' ' || coalesce(MName, '') || ' ' || "
                                   "coalesce(LName, ''))) = ? order by CNTId"),
                    {NameKey(partyName).trimmed()}, result);
}

}  // namespace

PurLine LineOfTransferRow(const TransferRow& row, int serial, qint32 unitId, qint32 prdId) {
    PurLine l;
    l.set(kSr, QString::number(serial));
    l.set(kCode, row.prodCode);
    l.set(kName, row.prodName);
    l.set(kUnit, row.unitName);
    l.set(kUnitId, QString::number(unitId));
    l.setAmt(kQty, row.qty);
    l.setAmt(kRate, row.rate);
    l.setAmt(kAmount, row.qty * row.rate);
    l.setAmt(kMRP, row.mrp);
    l.setAmt(kLabel, row.label);
    l.setAmt(kDiscRate, row.discRate);
    l.setAmt(kDiscVal, row.discValue);
    l.setAmt(kCashRate, row.cashDRate);
    l.setAmt(kCashVal, row.cashDVal);
    l.set(kTaxType, row.taxType);
    l.set(kTaxId, QString::number(taxIdOf(row.taxType)));
    l.setAmt(kTaxRate, row.taxRate);
    // Quantity 10 at rate 50 is 500; less 20 discount and 30 cash discount leaves 450. Tax at 12
    // percent is 54, and the net is 504. The cells are read back, so they must be set before this
    // point.
    const double taxable = l.num(kAmount) - l.num(kDiscVal) - l.num(kCashVal);
    l.setAmt(kTaxVal, taxable * l.num(kTaxRate) / 100);
    l.setAmt(kNet, taxable + l.num(kTaxVal));
    l.set(kSaleMethod, row.rateMethod);
    l.setAmt(kSalePct, row.ratePercent);
    // Reads the rate, the MRP and the percentage from the line, so it comes after those cells are
    // set.
    setPrice(l, row.rateMethod, kSalePct, kSaleVal, kSaleRate, row.landRate);
    l.setAmt(kWsQty, row.wsQty);
    l.set(kWsMethod, row.wsMethod);
    l.setAmt(kWsPct, row.wsPercent);
    setPrice(l, row.wsMethod, kWsPct, kWsVal, kWsRate, row.landRate);
    l.set(kPackDate, monthCell(row.packDate));
    l.set(kExpDate, monthCell(row.expDate));
    l.setAmt(kLanding, row.landRate);
    l.setAmt(kMargin, row.margin);
    l.set(kPrdId, QString::number(prdId));
    return l;
}

TransferImport ImportTransferRows(const QList<TransferRow>& rows, qint16 newId, qint16 oldId) {
    TransferImport out;
    TransferMasters masters(newId, oldId);
    // Narration and party come from the first row only; those of later rows are not looked at.
    if (!rows.isEmpty()) {
        out.narration = rows.first().remarks;
        out.partyName = rows.first().partyName;
        const qint32 group = masters.PartyGroup(rows.first().partyGrp);
        out.partyActId = masters.Party(out.partyName, group);
    }
    int serial = 0;
    for (const TransferRow& row : rows) {
        if (!masters.ok()) break;
        const qint32 unitId = masters.Unit(row.unitName);
        const qint32 prdId = masters.Product(row, unitId);
        out.lines << LineOfTransferRow(row, ++serial, unitId, prdId);
    }
    // Needed after a failure too, since it rolls back what was begun.
    out.failure = masters.Finish();
    out.failedTag = masters.failedTag();
    // The lines and the party's id stay filled here while ok is false, so callers must test ok
    // before using them.
    if (!out.failure) return out;
    out.partiesAdded = masters.partiesAdded();
    out.productsAdded = masters.productsAdded();
    if (!out.partyName.isEmpty()) out.partyCode = contactCode(out.partyName, &out.failure);
    out.ok = out.failure.ok();
    return out;
}

}  // namespace purchase
