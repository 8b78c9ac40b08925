/*
 * Translates a conversion document into the purchase window's document and save header and hands
 * both to purchase::SaveConvDoc. One column table serves both directions: to purchase lines for a
 * save, and back to conversion lines when an order is copied in. SaveConv and SaveConvPur share
 * that path and differ in the document id and the rule set they pass. The purchase checks only
 * read the document, so a caller runs them before SaveConvPur. Ids of stored lines that were
 * dropped travel in lngDelSPDetIds until the save takes them as its delete list.
 */
#include "stock/conversion/conv_save.h"
#include "core/clock.h"

#include "core/context.h"
#include "core/query_helpers.h"
#include "purchase/purchase_columns.h"
#include "purchase/purchase_document.h"
#include "purchase/purchase_modes.h"
#include "purchase/save/rate_source.h"

namespace stock::conversion {

namespace {

using purchase::PurCol;

// The window's columns as the purchase document keeps them.
constexpr std::pair<int, int> kColumns[] = {
    {ccSr, purchase::kSr},
    {ccCode, purchase::kCode},
    {ccName, purchase::kName},
    {ccPacks, purchase::kQty},
    {ccFree, purchase::kFreeQty},
    {ccPackUnit, purchase::kUnit},
    {ccRate, purchase::kRate},
    {ccAmount, purchase::kAmount},
    {ccDiscRate, purchase::kDiscRate},
    {ccDiscVal, purchase::kDiscVal},
    {ccCashRate, purchase::kCashRate},
    {ccCashVal, purchase::kCashVal},
    {ccTaxType, purchase::kTaxType},
    {ccTaxRate, purchase::kTaxRate},
    {ccTaxVal, purchase::kTaxVal},
    {ccNet, purchase::kNet},
    {ccMRP, purchase::kMRP},
    {ccLanding, purchase::kLanding},
    {ccMethod, purchase::kSaleMethod},
    {ccPct, purchase::kSalePct},
    {ccValue, purchase::kSaleVal},
    {ccSaleRate, purchase::kSaleRate},
    {ccWsQty, purchase::kWsQty},
    {ccWsRate, purchase::kWsRate},
    {ccRemark, purchase::kRemark},
    {ccUnitId, purchase::kUnitId},
    {ccPrdId, purchase::kPrdId},
    {ccDetId, purchase::kDetId},
    {ccTaxId, purchase::kTaxId},
};

// The conversion as the purchase window's document: every line labelled
// with its packs and free quantity, so that the label window lists it.
purchase::PurDocument AsPurDocument(const ConvDocument& doc, qint16 docId) {
    purchase::PurDocument pur;
    pur.header.docId = docId;
    pur.totals.net = doc.totals.net;
    pur.header.docPref = doc.header.docPref;
    pur.header.docNo = static_cast<qint32>(doc.header.docNo);
    pur.header.docDate = doc.header.docDate;
    for (int box = 0; box < core::kFooterBoxes; ++box) pur.footer.text[box] = doc.boxes.text[box];
    for (int row = 1; row <= doc.FilledRows(); ++row) {
        const ConvLine& line = doc.line(row);
        // The last line of the purchase document is its empty entry line: it is filled here and
        // AddEntryLine then opens the next one, so the result ends with an unfilled line after the
        // copied rows.
        purchase::PurLine& out = pur.line(pur.LineCount());
        for (const auto& [from, to] : kColumns) out.set(to, line.cell(from));
        // 10 packs and 2 free give a label count of 12.
        out.set(purchase::kLabel, ConvPlain(line.num(ccPacks) + line.num(ccFree)));
        pur.AddEntryLine();
    }
    // A 0 in the list has no stored row behind it; zeros are taken out so that the delete list
    // names saved rows only.
    pur.arrDelDetIds = doc.lngDelSPDetIds;
    pur.arrDelDetIds.removeAll(0);
    return pur;
}

purchase::PurSaveHeader AsSaveHeader(const ConvDocument& doc, const ConvSaveInput& input) {
    purchase::PurSaveHeader head;
    head.docNoText = QString::number(doc.header.docNo);
    head.partyId = input.partyId;
    head.narration = doc.header.remark;
    head.noStock = input.noStock;
    // Read once, so that the delivery date and each date that falls back to today agree even if
    // the save runs over midnight.
    const QDate today = core::Today();
    head.deliveryDate = today;
    head.dueDays = input.dueDays;
    head.grnNo = input.grnNo;
    head.orderNo = input.orderNo;
    head.billNo = input.billNo;
    head.grnDate = input.grnDate.isValid() ? input.grnDate : today;
    head.orderDate = input.orderDate.isValid() ? input.orderDate : today;
    head.billDate = input.billDate.isValid() ? input.billDate : today;
    head.orderSpId = input.orderSpId;
    head.inPrdId = doc.input.prdId;
    head.inQty = ConvNum(doc.input.qtyIn);
    // The unit ids are narrowed to 16 bits here and for the wastage, so they have to stay at or
    // below 32767.
    head.inUnitId = static_cast<qint16>(doc.input.packUnitId);
    head.inWasteQty = ConvNum(doc.input.wasteQty);
    head.inWasteUnitId = static_cast<qint16>(doc.input.wasteUnitId);
    head.inWasteValue = ConvNum(doc.input.wasteValue);
    return head;
}

purchase::PurSaveResult SaveUnder(const ConvDocument& doc, const ConvSaveInput& input, qint16 docId,
                                  const purchase::PurSaveRules& rules) {
    // The document id comes from the calling function's constant, not from input.docId, so the id
    // and the rule set cannot get out of step.
    const purchase::PurDocument pur = AsPurDocument(doc, docId);
    purchase::PurSaveState state;
    state.newDoc = input.newDoc;
    state.trnId = input.links.trnId;
    state.links = input.links;
    state.delDetIds = pur.arrDelDetIds;
    return purchase::SaveConvDoc(pur, AsSaveHeader(doc, input), state, rules);
}

// Reads kColumns backwards: the first number of each pair is the conversion's column and the
// second the purchase's, so a pair added to the table takes effect in both directions.
ConvLine AsConvLine(const purchase::PurLine& line) {
    ConvLine out;
    for (const auto& [to, from] : kColumns) out.set(to, line.cell(from));
    // Whatever detail id the line carried belongs to the document it was read from. With 0 it
    // counts as a new line, and a later FillConvFromOrd does not list it as a stored line to
    // remove.
    out.set(ccDetId, QStringLiteral("0"));
    return out;
}

}  // namespace

QString GenConvCode(const purchase::CodeStyle& style, const purchase::CodeSource& source,
                    Result* result) {
    // Works on a copy because the plain serial form is forced for conversions only; the caller's
    // style keeps its own setting.
    purchase::CodeStyle own = style;
    own.plainSerialCode = true;
    return purchase::GetRetailCode(own, source, result);
}

bool UpPrtyRateSrc(const ConvDocument& doc, qint32 partyId, qint32 prdId, double rate, double mrp,
                   Result* result) {
    // The rate is filed under the conversion's id (200) and the document's own date, for the
    // company currently open.
    const purchase::RateDoc rateDoc{core::ctx().intNewId, kConvDocId, partyId, doc.header.docDate};
    return purchase::UpPurRateSource(rateDoc, prdId, rate, mrp, result);
}

purchase::PurSaveResult SaveConv(const ConvDocument& doc, const ConvSaveInput& input) {
    return SaveUnder(doc, input, kConvDocId, purchase::ConvWindowSaveRules());
}

purchase::PurSaveResult SaveConvPur(const ConvDocument& doc, const ConvSaveInput& input) {
    return SaveUnder(doc, input, kPurchaseDocId, purchase::ConvWindowPurchaseRules());
}

// Stops at the first failed check, so the order here decides which notice the user sees. The row
// is filled in only for the notices about a single line; the others leave it 0.
ConvPurCheck ValidConvPur(const ConvDocument& doc, const ConvSaveInput& input, const QDate& dueDate,
                          Result* result) {
    const QString validation = QStringLiteral("Validation message");
    using F = ConvPurCheck::Field;
    if (input.partyId <= 0)
        return {QStringLiteral("Please select the party."), validation, F::PartyCode};
    // The order is looked up only when one was chosen. partyId is above 0 by now, so an order
    // whose party reads as 0 is reported as a mismatch too.
    if (input.orderSpId > 0) {
        const qint32 orderParty = static_cast<qint32>(core::NumVal(core::GetScalar(
            QLatin1String(platform::db::cnYear),
            QStringLiteral("Select Act1Id from SP where SPId = ?"), {input.orderSpId}, result)));
        if (orderParty != input.partyId)
            return {QStringLiteral("Selected party not matches with Party of the Purchase Order."),
                    QStringLiteral("Message"), F::PartyName};
    }
    if (doc.header.docNo <= 0)
        return {QStringLiteral("Please enter the document number."), validation, F::DocNo};
    if (doc.FilledRows() < 1)
        return {QStringLiteral("Please select at least one product."), validation, F::Grid};
    for (int row = 1; row <= doc.FilledRows(); ++row) {
        const ConvLine& line = doc.line(row);
        // A line without packs is skipped, so one with 0 packs and 5 free passes without amount or
        // MRP, while one with 10 packs and amount 0 stops the check.
        if (line.num(ccPacks) <= 0) continue;
        if (line.num(ccAmount) <= 0)
            return {QStringLiteral("Amount can not be zero."), QStringLiteral("Validation Message"),
                    F::Grid, row};
        if (line.num(ccMRP) <= 0)
            return {QStringLiteral("MRP can not be zero."), QStringLiteral("Validation Message"),
                    F::Grid, row};
    }
    // The totals are kept as text and are turned into numbers for the comparison.
    if (ConvNum(doc.totals.gross) <= 0)
        return {QStringLiteral("The gross value of voucher is zero."), validation, F::Grid};
    if (ConvNum(doc.totals.net) <= 0)
        return {QStringLiteral("The net value is zero."), validation, F::Grid};
    // A due date equal to the document date passes.
    if (dueDate < doc.header.docDate)
        return {QStringLiteral("The due date should be greather than or equal to document date"),
                validation, F::DueDate};
    return {};
}

QString ConvSaveStepName(purchase::PurSaveStage stage) {
    using S = purchase::PurSaveStage;
    switch (stage) {
        case S::Header:
            return QStringLiteral("Saving the conversion");
        case S::StockHeader:
            return QStringLiteral("Saving the stock of the conversion");
        case S::Line:
            return QStringLiteral("Saving the lines");
        case S::CodeRegister:
            return QStringLiteral("Saving the entry register");
        case S::StockLine:
            return QStringLiteral("Saving the stock of the lines");
        case S::StockLink:
            return QStringLiteral("Saving the stock link");
        case S::ConsumedInput:
            return QStringLiteral("Saving the consumed input");
        case S::Commit:
            return QStringLiteral("Committing the conversion");
        // A stage without a text of its own still gives a usable one, so a failure notice is not
        // left blank.
        default:
            return QStringLiteral("Saving");
    }
}

purchase::OrderCopy FillConvFromOrd(ConvDocument& doc, qint32 orderSpId, qint32 partyId,
                                    Result* result) {
    const purchase::OrderCopy order = purchase::ReadOrderHeader(orderSpId, result);
    // Returned before anything is written, which keeps the document as it was when the order is
    // missing.
    if (!order.found) return order;
    // Without a chosen party the order's own party is used, and the lines are read for a purchase
    // (134) on the document's date.
    const QList<purchase::PurLine> lines =
        purchase::ReadOrderLines(orderSpId, kPurchaseDocId, doc.header.docDate,
                                 partyId > 0 ? partyId : order.act1Id, result);
    // Has to run before SetLines replaces the rows, or the ids of the stored lines would be lost
    // and the save could not remove them. Lines with id 0 were not saved and are passed over.
    for (int row = 1; row <= doc.FilledRows(); ++row)
        if (const qint32 saved = static_cast<qint32>(doc.line(row).num(ccDetId)); saved > 0)
            doc.lngDelSPDetIds << saved;
    QList<ConvLine> converted;
    for (const purchase::PurLine& line : lines) converted << AsConvLine(line);
    doc.SetLines(converted);
    doc.boxes.text[core::fbAORate] = order.aoRate;
    doc.boxes.text[core::fbAOVal] = order.aoVal;
    doc.boxes.text[core::fbLORate] = order.loRate;
    doc.boxes.text[core::fbLOVal] = order.loVal;
    // The marker is changed just for this one calculation, then set to kLineChanged so that later
    // recalculations start from the lines again. The order's rates and values must be in the boxes
    // before CalcConvTotals runs.
    doc.boxes.editBox = core::kDocumentShown;  // the order's boxes as they are
    CalcConvTotals(doc);
    doc.boxes.editBox = core::kLineChanged;
    return order;
}

}  // namespace stock::conversion
