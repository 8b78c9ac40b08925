/*
 * Shows a stock ledger run as a list with styled headers and totals, and supplies the column set
 * that the product profit list also builds on. PopStkLdgList reads the rows of the run,
 * StkLdgLines arranges them into lines of a known kind, and StylesOf maps the kind to fonts and
 * colours. The window itself does no summing.
 */
#include "reports/stock/ui/LVWStkLdg.h"

#include <QLabel>

#include "reports/stock/ui/list_colours.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

namespace {

// Headers and totals of one level share a colour: blue for the product, magenta for the sub group,
// black for the main group. The total lines style the particulars and the two quantities, leaving
// rates and balance plain. Blank and Row lines get no style.
std::vector<platform::ui::CellStyle> StylesOf(LedgerLineKind kind) {
    const std::vector<int> totals{LdgParticulars, LdgRecQty, LdgIsuQty};
    switch (kind) {
        case LedgerLineKind::MainHeader:
            return {{{LdgParticulars}, true, kListBlack}};
        case LedgerLineKind::SubHeader:
            return {{{LdgDate, LdgParticulars}, true, kListMagenta}};
        case LedgerLineKind::ProductHeader:
            return {{{LdgParticulars}, false, kListBlue}};
        case LedgerLineKind::ProductTotal:
            return {{totals, false, kListBlue}};
        case LedgerLineKind::SubTotal:
            return {{totals, true, kListMagenta}};
        case LedgerLineKind::MainTotal:
            return {{totals, true, kListBlack}};
        case LedgerLineKind::Blank:
        case LedgerLineKind::Row:
            return {};
    }
    return {};
}

}  // namespace

// The order must match the Ldg indices used by the styles. LVWPrdPrft inserts its profit column
// into this list at a fixed place, so a column added or moved here shifts that window too. The
// three ids at the end have width 0: they stay in the row but are not seen.
std::vector<platform::ui::ListColumn> LedgerListColumns() {
    return {{QStringLiteral("Date"), 1100},
            {QStringLiteral("Doc No"), 1200},
            {QStringLiteral("Type"), 750},
            {QStringLiteral("Particulars"), 3000},
            {QStringLiteral("Rec Qty"), 1000, true},
            {QStringLiteral("Rec Rate"), 1000, true},
            {QStringLiteral("Isu Qty"), 1000, true},
            {QStringLiteral("Isu Rate"), 1000, true},
            {QStringLiteral("Bal Qty"), 1000, true},
            {QStringLiteral("TrnId"), 0},
            {QStringLiteral("DocId"), 0},
            {QStringLiteral("MdlId"), 0}};
}

LVWStkLdg::LVWStkLdg(QWidget* parent)
    : ReportListWindow(QStringLiteral("LVWStkLdg"), QStringLiteral("Ledger"), 11880, 7200, parent) {
    SetColumns(LedgerListColumns());
}

void LVWStkLdg::PopStkLdgList(const StkLdgSource& source) {
    lblHdng->setText(StkLdgHeading(source));
    // Emptying the list first means that a failed read, which returns below, leaves no rows of
    // another run.
    ClearRows();
    std::vector<StkLdgRow> rows;
    if (platform::db::Result read = ReadStkLdgRun(source.runId, &rows); !read) {
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
        return;
    }
    for (const LedgerLine& line : StkLdgLines(rows)) AppendRow(line.cells, StylesOf(line.kind));
}

}  // namespace reports::stock
