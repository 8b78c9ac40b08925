/*
 * Fills one line of a retail bill, either from a product id or from a typed retail code. Both ways
 * gather the product's facts first and then go through fillLine, which writes the cells, the MRP
 * and a new entry line where needed. The screen's profile decides where a code is looked up, which
 * rate applies and whether stock is shown. A refused code shows its box and returns before a cell
 * is changed.
 */
#include "sales/variants/retail/retail_lines.h"

#include <QVariantList>
#include <optional>

#include "core/formatting.h"
#include "core/stock_engine.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "sales/product_fill.h"
#include "sales/retail_codes.h"
#include "sales/trade/trade_lines.h"
#include "sales/trade/trade_store.h"
#include "sales/variants/retail/retail_store.h"

namespace sales::retail {

namespace db = platform::db;
using namespace sales::trade;
using platform::MsgBox;

namespace {

const QString kValidation = QStringLiteral("Validation Message");

// The product's name and first unit; found false when the masters lack it.
struct ProductTexts {
    bool found = false;
    QString name;
    qint32 unitId = 0;
    QString unitName;
};

// The left join keeps a product whose unit is missing from the unit master; it is then found with
// an empty unit name. A failed read leaves the row short and looks the same as a missing product.
ProductTexts productTexts(qint32 prdId) {
    QVariantList row;
    db::selectFirstRow(QLatin1String(db::cnMst),
                       QStringLiteral("Select PrdMst.PrdName, PrdMst.PrdUnit1Id, UnitMst.UnitSName "
                                      "from PrdMst left join UnitMst on UnitMst.UnitId = "
                                      "PrdMst.PrdUnit1Id where PrdMst.PrdId = ?"),
                       {prdId}, &row);
    ProductTexts texts;
    if (row.size() < 3) return texts;
    texts.found = true;
    texts.name = row[0].toString();
    texts.unitId = row[1].toInt();
    texts.unitName = row[2].toString();
    return texts;
}

// The column table decides this: only the counter bill has a stock column, so the other screens
// skip the stock queries.
bool hasStock(const RetailProfile& p) {
    return ColOf(p, fStock) >= 0;
}

double stockAt(qint32 prdId, const RetailLineContext& c) {
    return core::GetPrdStk(c.billDate, c.billDate, prdId, QLatin1String(db::cnYear),
                           QStringLiteral("Cl"), c.newId, c.oldId);
}

void writeMrp(TradeDocument& doc, int row, double mrp) {
    doc.setCell(row, fMrp, core::FmtAmt(mrp));
}

// The length a code style asks for; a wrong one is refused with its box.
bool lengthRefused(const QString& code, const QString& style) {
    // Style "1" wants 14 characters and style "4" wants 7; under other styles a code of any length
    // goes on to the lookup.
    const int wanted = style == QLatin1String("1") ? 14 : style == QLatin1String("4") ? 7 : 0;
    if (wanted == 0 || code.size() == wanted) return false;
    MsgBox(QStringLiteral("Enter %1 digit code.").arg(wanted), platform::vbInformation,
           kValidation);
    return true;
}

void noProductBox() {
    MsgBox(QStringLiteral("There is no product with this code!"), platform::vbInformation,
           QStringLiteral("Validation message"));
}

// What a code stands for: the product, the rate and the MRP of its line.
struct CodedProduct {
    qint32 prdId = 0;
    double rate = 0;
    double mrp = 0;
};

// On false the box has been shown and coded is left untouched. Under style "5" the sales return
// takes the product, sale rate and MRP from the retail code row; otherwise the code is searched
// among saved lines of the document types that suit the screen.
bool findCoded(const RetailProfile& p, const QString& code, const RetailLineContext& c,
               CodedProduct* coded) {
    if (p.codes == CodeSource::Sold && c.codeStyle == QLatin1String("5")) {
        const RetailCodeRow row = FindRtlCdRow(code, c.newId);
        if (!row.found || row.prdId <= 0) {
            noProductBox();
            return false;
        }
        *coded = {row.prdId, row.saleRate, row.mrp};
        return true;
    }
    // Types 135 and 141 are the retail sales. The bought list includes 142, the sales return, so
    // goods that came back can be sold again by their code.
    const QVariantList kinds =
        p.codes == CodeSource::Sold ? QVariantList{135, 141} : QVariantList{134, 142, 147};
    const RetailCodeLine line = FindRetailCode(code, kinds);
    if (line.spDetId <= 0) {
        MsgBox(QStringLiteral("There is no product with this code."), platform::vbInformation,
               kValidation);
        return false;
    }
    // With sale rate 90 and MRP 100 the counter bill charges 90 and the cash bill 100; with sale
    // rate 0 both charge 100.
    const double rate = p.codeRateFromSaleRate && line.saleRate > 0 ? line.saleRate : line.mrp;
    *coded = {line.prdId, rate, line.mrp};
    return true;
}

// The line from the facts, its MRP cell when it has an MRP, and the entry
// line after a filled last line.
void fillLine(TradeDocument& doc, int row, const ProductFacts& facts, std::optional<double> mrp) {
    // The fill comes first and the MRP after it. Without an MRP the cell is not written here.
    FillProduct(doc, row, facts, FillBy::Name, 0);
    if (mrp) writeMrp(doc, row, *mrp);
    doc.appendRowIfLastHasProduct();
}

}  // namespace

void FillRetailProduct(TradeDocument& doc, const RetailProfile& p, int row, qint32 prdId,
                       FillFrom from, const QString& typed, const RetailLineContext& c) {
    const bool search = from == FillFrom::Search;
    LineContext context;
    context.newId = c.newId;
    context.oldId = c.oldId;
    context.docDate = c.billDate;
    context.rateDate = c.billDate;
    context.partyId = c.partyAct;
    // A product taken from the search needs no stock read, because the stock cell is put back
    // below.
    context.withStock = hasStock(p) && !search;
    ProductFacts facts = ReadProductFacts(prdId, context);
    // The master's rate is replaced by the party's rate at c.rateDate, which on the return is the
    // date of the returned bill and not the date in the context above.
    if (p.rateFromParty) facts.rate = GetPartyRate(prdId, c.partyAct, c.rateDate, c.newId);
    if (!search) facts.name = typed;
    if (!search || p.kind == RetailKind::CreditInvoice) facts.code.clear();
    // The search leaves the stock and MRP cells as they were.
    const QString stock = doc.cell(row, fStock);
    std::optional<double> mrp;
    if (p.mrpFromRateMaster && !search) mrp = GetMRP(c.billDate, prdId, c.partyAct);
    fillLine(doc, row, facts, mrp);
    if (!search) return;
    doc.setCell(row, fStock, stock);
    // Only the text of the quantity changes; the fill has already worked out the amount for 1.00.
    doc.setCell(row, fQty, QStringLiteral("1"));
}

bool FillByRetailCode(TradeDocument& doc, const RetailProfile& p, int row, const QString& code,
                      const RetailLineContext& c) {
    // An empty code is a request to clear the line, so it counts as success and comes before the
    // length check, which would refuse it.
    if (code.isEmpty()) {
        ClearProduct(doc, row);
        return true;
    }
    if (lengthRefused(code, c.codeStyle)) return false;
    CodedProduct coded;
    if (!findCoded(p, code, c, &coded)) return false;
    const ProductTexts texts = productTexts(coded.prdId);
    // The return accepts a code whose product has left the masters: the line gets its id, code,
    // rate and MRP, with name and unit empty. The selling screens refuse it.
    if (!texts.found && p.codes == CodeSource::Bought) {
        noProductBox();
        return false;
    }
    ProductFacts facts;
    facts.prdId = coded.prdId;
    facts.code = code;
    facts.name = texts.name;
    facts.unitId = texts.unitId;
    facts.unitName = texts.unitName;
    facts.rate = coded.rate;
    // The counter bill under code style 2 shows the balance of the code's lot.
    if (hasStock(p) && c.codeStyle == QLatin1String("2"))
        facts.stock = LotStock(coded.prdId, code, c.billDate);
    else if (hasStock(p))
        facts.stock = stockAt(coded.prdId, c);
    fillLine(doc, row, facts, coded.mrp);
    return true;
}

}  // namespace sales::retail
