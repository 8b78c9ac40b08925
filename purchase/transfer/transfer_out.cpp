/*
 * Turns the purchase grid into the exchange document and hands it to the core exporter.
 * FillTransfer first resolves the party's account from its code, then has TransferOfPurDoc build
 * header and lines in memory, and ExportTfr takes them with the path. Each line carries its common
 * columns directly and the remaining purchase columns in a nested block filled by purchaseValues.
 */
#include "purchase/transfer/transfer_out.h"

#include "platform/vb_format.h"
#include "purchase/line_rules.h"

namespace purchase {

namespace db = platform::db;

namespace {

// A month cell as the file keeps it; empty when the cell names no month.
QString monthOfCell(const QString& cell) {
    const QDate month = MonthOfCell(cell);
    return month.isValid() ? MonthText(month) : QString();
}

// Amounts and rates are read as numbers, while the tax type and the two rate methods stay text as
// the cells hold them.
core::TransferPurchaseValues purchaseValues(const PurLine& line) {
    core::TransferPurchaseValues p;
    p.cashDRate = line.num(kCashRate);
    p.cashDVal = line.num(kCashVal);
    p.landRate = line.num(kLanding);
    p.margin = line.num(kMargin);
    p.label = line.num(kLabel);
    p.discRate = line.num(kDiscRate);
    p.discValue = line.num(kDiscVal);
    p.taxType = line.cell(kTaxType);
    p.taxRate = line.num(kTaxRate);
    p.taxValue = line.num(kTaxVal);
    p.rateMethod = line.cell(kSaleMethod);
    p.ratePercent = line.num(kSalePct);
    p.salesRate = line.num(kSaleRate);
    p.wsMethod = line.cell(kWsMethod);
    p.wsPercent = line.num(kWsPct);
    p.packDate = monthOfCell(line.cell(kPackDate));
    p.expDate = monthOfCell(line.cell(kExpDate));
    return p;
}

}  // namespace

core::TransferDocument TransferOfPurDoc(const PurDocument& doc, const TransferHeader& header) {
    core::TransferDocument out;
    // Val takes the leading number of the typed text, so 125/A goes out as 125.
    out.docNo = platform::vb::Val(header.docNo);
    out.partyCode = header.partyCode;
    out.partyName = header.partyName;
    out.remarks = header.remarks;
    // Grid rows count from 1, so the last filled row is included.
    for (int row = 1; row <= doc.FilledRows(); ++row) {
        const PurLine& line = doc.line(row);
        core::TransferLine l;
        l.prodNo = line.num(kPrdId);
        l.prodCode = line.cell(kCode);
        l.prodName = line.cell(kName);
        l.qty = line.num(kQty);
        l.unitNo = line.num(kUnitId);
        l.unitName = line.cell(kUnit);
        l.mrp = line.num(kMRP);
        l.rate = line.num(kRate);
        l.wsQty = line.num(kWsQty);
        l.wsRate = line.num(kWsRate);
        l.purchase = purchaseValues(line);
        out.lines.append(l);
    }
    return out;
}

db::Result FillTransfer(const QString& path, const PurDocument& doc, const TransferHeader& header) {
    db::Result read;
    // A failed lookup returns before ExportTfr is called, so the copy at the path stays as it was.
    const qint32 actId = core::TransferPartyAccount(header.partyCode, &read);
    if (!read) return read;
    return core::ExportTfr(path, TransferOfPurDoc(doc, header), actId);
}

}  // namespace purchase
