/*
 * Turns the code typed for one purchase line into a change of the document: the line cleared, one
 * more counted on an earlier line, a product placed, or a new retail line. FindByCode chooses
 * among these, and the helpers before it work on the PurDocument passed in. Under style 5 the
 * lines above are searched before the stored codes; under other styles the code leads straight to
 * a product id. The result tells the cell editor whether to close and whether the cursor goes
 * down.
 */
#include "purchase/variants/code_entry.h"

#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "purchase/line_lookup.h"
#include "purchase/purchase_columns.h"

namespace purchase::variants {

namespace db = platform::db;

namespace {

const QString kCodeTitle = QStringLiteral("Validation message");

bool retailCodes(const LineSettings& s) {
    return s.codeStyle == QLatin1Char('5');
}

QString comparable(const QString& code) {
    return code.trimmed().toUpper();
}

// The line's amount from its quantity and rate, and its tax part.
void refigure(PurDocument& doc, const LineSettings& s, int row) {
    PurLine& l = doc.line(row);
    l.setAmt(kAmount, l.num(kQty) * l.num(kRate));
    LinePart(doc, row, s);
}

// A line row (never the entry row) taken off; its saved id is kept.
void removeIfLine(PurDocument& doc, int row) {
    // LineCount takes in the entry row as the last one: with 4 rows, rows 1 to 3 can go and row 4
    // stays.
    if (row < doc.LineCount()) DelGridRow(doc, row);
}

// The first line above `row` holding the code; 0 when none.
int earlierLineOf(const PurDocument& doc, int row, const QString& code) {
    for (int r = 1; r < row; ++r)
        if (comparable(doc.line(r).cell(kCode)) == comparable(code)) return r;
    return 0;
}

CodeResult countEarlier(PurDocument& doc, const LineSettings& s, int row, int earlier) {
    // The counted line lies above row, so taking row off afterwards does not shift it. Quantity 2
    // at rate 10 becomes 3 with amount 30.
    PurLine& l = doc.line(earlier);
    l.set(kQty, PlainNum(l.num(kQty) + 1));
    refigure(doc, s, earlier);
    removeIfLine(doc, row);
    return {true, true};
}

// A new retail code taken with Yes: the line above copied at quantity 1.00,
// or on the first row an empty line at that quantity.
CodeResult newRetailCode(PurDocument& doc, const LineSettings& s, int row, const QString& typed) {
    PurLine& l = doc.line(row);
    if (row == 1) {
        for (int col : {kRate, kAmount, kTaxRate, kMRP, kSaleRate}) l.setAmt(col, 0);
    } else {
        // Code, quantity and amount are not copied: the first two are set below and refigure works
        // out the third, so a rate of 40 above gives an amount of 40 here.
        const PurLine& above = doc.line(row - 1);
        for (int col :
             {kName, kPrdId, kTaxType, kTaxId, kUnit, kUnitId, kRate, kTaxRate, kMRP, kSaleRate})
            l.set(col, above.cell(col));
    }
    l.set(kCode, typed);
    l.setAmt(kQty, 1);
    refigure(doc, s, row);
    AddRowAfterProduct(doc);
    return {true, true};
}

CodeResult notFound(PurDocument& doc, const LineSettings& s, int row, const QString& typed) {
    if (!retailCodes(s)) {
        platform::MsgBox(QStringLiteral("There is no product with this code!"),
                         platform::vbInformation, kCodeTitle);
        return {false, false};
    }
    const int answer = platform::MsgBox(QStringLiteral("There is no product with this code.\r\r") +
                                            QStringLiteral("Do you want to add new information?"),
                                        platform::vbYesNo + platform::vbQuestion, kCodeTitle);
    if (answer != platform::vbYes) return {false, false};
    return newRetailCode(doc, s, row, typed);
}

CodeResult clearCode(PurDocument& doc, int row) {
    doc.line(row).set(kCode, QString());
    doc.line(row).set(kName, QString());
    removeIfLine(doc, row);
    return {true, false};
}

}  // namespace

RetailCodeRates RatesOfRetailCode(qint16 newId, const QString& code) {
    QVariantList row;
    // Of several rows of one code the latest tells its rates.
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnMst),
        QStringLiteral("Select PrdId, PurRate, MRPRate, SalRate from RtlCd where NewId = ? and "
                       "upper(trim(RtlCode)) in (upper(?), ?) order by RtlCdId desc limit 1"),
        {newId, code.trimmed(), comparable(code)}, &row);
    // A failed read and a code without a row both give product id 0, which FindByCode treats as
    // not found.
    if (!read || row.isEmpty()) return {};
    return {row[0].toInt(), row[1].toDouble(), row[2].toDouble(), row[3].toDouble()};
}

CodeResult FindByCode(PurDocument& doc, const LineSettings& s, int row, const QString& typed,
                      qint32 partyId) {
    if (row < 1 || row > doc.LineCount()) return {};
    if (typed.isEmpty()) return clearCode(doc, row);
    PlacedRates rates;
    qint32 prdId = 0;
    if (retailCodes(s)) {
        if (const int earlier = earlierLineOf(doc, row, typed); earlier > 0)
            return countEarlier(doc, s, row, earlier);
        const RetailCodeRates found = RatesOfRetailCode(s.options.newId, typed);
        prdId = found.prdId;
        rates = {found.purRate, found.mrpRate, found.salRate};
    } else {
        prdId = PrdIdByCode(s.options.newId, typed);
        if (prdId > 0) rates = RatesOfRoute(PlaceRoute::NameEnter, s.docDate, prdId, partyId);
    }
    // Id 0 and an id for which ReadProduct returns nothing end alike, in notFound.
    const std::optional<ProductRow> product = prdId > 0 ? ReadProduct(prdId) : std::nullopt;
    if (!product) return notFound(doc, s, row, typed);
    if (s.mrpLines && IsPrdOnOtherLine(doc, s, row, prdId)) return {false, false};
    PlaceProduct(doc, s, row, PlaceRoute::NameEnter, *product, product->name, rates);
    PurLine& l = doc.line(row);
    l.set(kCode, typed);
    // Tested before voucherLines, so settings with both flags stop here: no quantity is set and
    // the cursor is not sent down.
    if (s.mrpLines) return {true, false};
    if (s.voucherLines) {
        l.set(kRate, PlainNum(rates.rate));
        return {true, false};
    }
    l.set(kQty, PlainNum(1));
    return {true, true};
}

}  // namespace purchase::variants
