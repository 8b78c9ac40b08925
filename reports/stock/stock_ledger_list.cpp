/*
 * Reads a stored ledger run back and lays it out as the lines of a list. ReadStkLdgRun fetches the
 * rows sorted by group and product, and StkLdgLines walks them once, comparing each row with the
 * next to decide where headers, totals and blank lines go. It finds groups only between
 * neighbouring rows, so it depends on that sort order. The small builders at the top give every
 * line the same number of cells.
 */
#include "reports/stock/stock_ledger_list.h"

#include <QSqlQuery>

#include "core/formatting.h"
#include "platform/vb_format.h"
#include "reports/stock/list_cells.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

QString Amount(double value) {
    return core::FmtAmt(value);
}

// Fills all LdgColumnCount cells first, so that callers can set a cell by its column index and
// leave the rest blank.
LedgerLine Line(LedgerLineKind kind, const QString& particulars = kBlankCell) {
    LedgerLine line{kind, QStringList()};
    for (int c = 0; c < LdgColumnCount; ++c) line.cells << kBlankCell;
    line.cells[LdgParticulars] = particulars;
    return line;
}

LedgerLine TotalLine(LedgerLineKind kind, const QString& caption, double rct, double isu) {
    LedgerLine line = Line(kind, caption);
    line.cells[LdgRecQty] = Amount(rct);
    line.cells[LdgIsuQty] = Amount(isu);
    return line;
}

// An opening row (type OPST) shows opQty in the receipt column, whereas the totals in StkLdgLines
// add up rctQty. A Null quantity converts to 0 here.
LedgerLine RowLine(const StkLdgRow& r) {
    LedgerLine line = Line(LedgerLineKind::Row, r.partyName.trimmed());
    const bool opening = r.docType.trimmed().toUpper() == QLatin1String("OPST");
    const double isu = r.isuQty.toDouble();
    line.cells[LdgDate] = r.docDate.toString(QStringLiteral("dd/MM/yyyy"));
    line.cells[LdgDocNo] = r.docNo;
    line.cells[LdgType] = r.docType;
    line.cells[LdgRecQty] = PositiveAmount(opening ? r.opQty : r.rctQty.toDouble());
    // The single rate of a row goes to one side, chosen by the issue quantity: with 5 issued at
    // rate 12, the 12 stands under issues; with nothing issued it stands under receipts.
    line.cells[LdgRecRate] = isu == 0 ? PositiveAmount(r.rate) : kBlankCell;
    line.cells[LdgIsuQty] = PositiveAmount(isu);
    line.cells[LdgIsuRate] = isu != 0 ? PositiveAmount(r.rate) : kBlankCell;
    // Null and 0 differ here: Null leaves the cell blank, while a balance of 0 is written as an
    // amount.
    line.cells[LdgBalQty] = r.clStk.isNull() ? kBlankCell : Amount(r.clStk.toDouble());
    line.cells[LdgTrnId] = QString::number(r.trnId);
    line.cells[LdgDocId] = QString::number(r.docId);
    line.cells[LdgMdlId] = QStringLiteral("0");
    return line;
}

struct Totals {
    double rct = 0, isu = 0;
};

}  // namespace

QString StkLdgHeading(const StkLdgSource& source) {
    const QString format = QStringLiteral("dd/MM/yyyy");
    return QStringLiteral(" Stock Ledger  From : %1 To : %2  ")
        .arg(source.startDate.toString(format), source.endDate.toString(format));
}

// ReadLedgerRow takes these by position, so a column added, removed or moved here needs the same
// change there. A query may select more columns after them.
const QString kLedgerColumns = QStringLiteral(
    "PrdId, PrdName, PrdSubGrp, PrdMnGrp, DocDate, DocNo, DocType, PartyName, OpQty, RctQty, "
    "IsuQty, ClStk, Rate, TrnId, DocId, DocUnitId, Unit");

// The receipt, issue and closing quantities stay QVariants so that a Null survives the reading;
// the opening quantity and the rate turn a Null into 0.
void ReadLedgerRow(const QSqlQuery& query, StkLdgRow* r) {
    r->prdId = query.value(0).toInt();
    r->prdName = query.value(1).toString();
    r->prdSubGrp = query.value(2).toString();
    r->prdMnGrp = query.value(3).toString();
    r->docDate = platform::vb::ParseStoredDate(query.value(4).toString()).date();
    r->docNo = query.value(5).toString();
    r->docType = query.value(6).toString();
    r->partyName = query.value(7).toString();
    r->opQty = query.value(8).toDouble();
    r->rctQty = query.value(9);
    r->isuQty = query.value(10);
    r->clStk = query.value(11);
    r->rate = query.value(12).toDouble();
    r->trnId = query.value(13).toInt();
    r->docId = query.value(14).toInt();
    r->docUnitId = query.value(15).toInt();
    r->unit = query.value(16).toString();
}

db::Result ReadStkLdgRun(qint32 runId, std::vector<StkLdgRow>* rows) {
    rows->clear();
    QSqlQuery query;
    // TempId comes last so that the rows of a product keep the order in which they were numbered,
    // on which their running balances rest.
    if (db::Result read = db::select(db::cnWork,
                                     QStringLiteral("Select %1 from StkLdgr where SLId = ? order "
                                                    "by PrdMnGrp, PrdSubGrp, PrdName, TempId")
                                         .arg(kLedgerColumns),
                                     {runId}, &query);
        !read)
        return read;
    while (query.next()) {
        StkLdgRow r;
        ReadLedgerRow(query, &r);
        rows->push_back(std::move(r));
    }
    return {};
}

std::vector<LedgerLine> StkLdgLines(const std::vector<StkLdgRow>& rows) {
    std::vector<LedgerLine> lines;
    // All true so that the first row opens its main group, sub group and product.
    bool newMain = true, newSub = true, newProduct = true;
    Totals product, sub, main;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StkLdgRow& r = rows[i];
        if ((newMain || newSub || newProduct) && i > 0)
            lines.push_back(Line(LedgerLineKind::Blank));
        if (newMain) lines.push_back(Line(LedgerLineKind::MainHeader, r.prdMnGrp.trimmed()));
        if (newSub) lines.push_back(Line(LedgerLineKind::SubHeader, r.prdSubGrp.trimmed()));
        if (newProduct) lines.push_back(Line(LedgerLineKind::ProductHeader, r.prdName.trimmed()));
        lines.push_back(RowLine(r));
        const double rct = r.rctQty.toDouble(), isu = r.isuQty.toDouble();
        // Each row is added at all three levels at once, and each level is cleared only after its
        // own total line, so no total is built from another.
        for (Totals* t : {&product, &sub, &main}) {
            t->rct += rct;
            t->isu += isu;
        }
        const StkLdgRow* next = i + 1 < rows.size() ? &rows[i + 1] : nullptr;
        // A break at one level forces a break at the levels below it, and the last row breaks them
        // all. The short-circuit also guards next, which is null only when newMain is true. The
        // flags close groups below and, in the next turn of the loop, open the new ones.
        newMain = !next || !SameGroupName(next->prdMnGrp, r.prdMnGrp);
        newSub = newMain || !SameGroupName(next->prdSubGrp, r.prdSubGrp);
        newProduct = newSub || next->prdId != r.prdId;
        if (newProduct) {
            lines.push_back(TotalLine(LedgerLineKind::ProductTotal, QStringLiteral("Product Total"),
                                      product.rct, product.isu));
            product = {};
        }
        if (newSub) {
            lines.push_back(TotalLine(LedgerLineKind::SubTotal, QStringLiteral("Sub Group Total"),
                                      sub.rct, sub.isu));
            sub = {};
        }
        if (newMain) {
            lines.push_back(TotalLine(LedgerLineKind::MainTotal, QStringLiteral("Main Group Total"),
                                      main.rct, main.isu));
            main = {};
        }
    }
    return lines;
}

}  // namespace reports::stock
