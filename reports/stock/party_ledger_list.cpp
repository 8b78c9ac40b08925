/*
 * Turns ledger rows into the lines of a list, each a set of text cells. PartyLdgLines walks the
 * rows once, writing a header where the product differs from the row before and a total where it
 * differs from the row after. The rows of a product must therefore stand together, as
 * ComputePartyLdg delivers them.
 */
#include "reports/stock/party_ledger_list.h"

#include "core/formatting.h"
#include "reports/stock/list_cells.h"

namespace reports::stock {

namespace {

PartyLedgerLine Line(PartyLineKind kind, const QString& first = kBlankCell) {
    PartyLedgerLine line{kind, QStringList()};
    // Every cell has to exist before it is set by index, here and in the functions that build on
    // this line.
    for (int c = 0; c < PlgColumnCount; ++c) line.cells << kBlankCell;
    line.cells[PlgProduct] = first;
    return line;
}

PartyLedgerLine TotalLine(PartyLineKind kind, const QString& caption, double rct, double isu) {
    PartyLedgerLine line = Line(kind, caption);
    line.cells[PlgRecdQty] = core::FmtAmt(rct);
    line.cells[PlgIsudQty] = core::FmtAmt(isu);
    return line;
}

// The opening row holds 0 as its receipt, so its opening quantity stands in: an opening of 10 and
// a receipt of 5 total 15. A Null receipt counts as 0.
double ReceiptFigure(const StkLdgRow& r) {
    const bool opening = r.docType.trimmed().toUpper() == QLatin1String("OPST");
    return opening ? r.opQty : r.rctQty.toDouble();
}

PartyLedgerLine RowLine(const StkLdgRow& r) {
    PartyLedgerLine line = Line(PartyLineKind::Row);
    line.cells[PlgDate] = r.docDate.toString(QStringLiteral("dd-MMM-yyyy"));
    line.cells[PlgDocNo] = r.docNo;
    line.cells[PlgType] = r.docType;
    line.cells[PlgRecdQty] = PositiveAmount(ReceiptFigure(r));
    line.cells[PlgIsudQty] = PositiveAmount(r.isuQty.toDouble());
    // Null means the kind moves no stock and shows as a blank; a balance of 0 or below is still
    // shown as a figure.
    line.cells[PlgBalQty] = r.clStk.isNull() ? kBlankCell : core::FmtAmt(r.clStk.toDouble());
    line.cells[PlgTrnId] = QString::number(r.trnId);
    line.cells[PlgDocId] = QString::number(r.docId);
    line.cells[PlgMdlId] = QStringLiteral("0");
    return line;
}

}  // namespace

QString PartyLdgHeading(const PartyLdgSource& source) {
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral(" Partywise Stock Ledger  From : %1 To : %2  ")
        .arg(source.startDate.toString(format), source.endDate.toString(format));
}

std::vector<PartyLedgerLine> PartyLdgLines(const std::vector<StkLdgRow>& rows) {
    std::vector<PartyLedgerLine> lines;
    double productRct = 0, productIsu = 0, grandRct = 0, grandIsu = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StkLdgRow& r = rows[i];
        if (i == 0 || rows[i - 1].prdId != r.prdId) {
            if (i > 0) lines.push_back(Line(PartyLineKind::Blank));
            PartyLedgerLine header =
                Line(PartyLineKind::ProductHeader, kBlankCell + r.prdName.trimmed());
            // The header has no receipt of its own, so that column carries the unit.
            header.cells[PlgRecdQty] = r.unit.trimmed();
            lines.push_back(std::move(header));
        }
        lines.push_back(RowLine(r));
        const double rct = ReceiptFigure(r), isu = r.isuQty.toDouble();
        productRct += rct;
        productIsu += isu;
        grandRct += rct;
        grandIsu += isu;
        if (i + 1 == rows.size() || rows[i + 1].prdId != r.prdId) {
            lines.push_back(TotalLine(PartyLineKind::ProductTotal, QStringLiteral("Product Total"),
                                      productRct, productIsu));
            // Only the product sums start again; the grand sums run on.
            productRct = productIsu = 0;
        }
    }
    // Outside the loop, so a ledger without rows still gets its grand total, of zeros.
    lines.push_back(
        TotalLine(PartyLineKind::GrandTotal, QStringLiteral("Grand Total"), grandRct, grandIsu));
    return lines;
}

}  // namespace reports::stock
