/*
 * Shows the stock ledger of one party, with the party's name in a label of its own above the list.
 * PopPartyLedger reads the run with ReadStkLdgRun, the reader LVWStkLdg uses too, and
 * PartyLdgLines then arranges the rows by product. Each line is appended with the style of its
 * kind.
 */
#include "reports/stock/ui/LVWStkLdgPrty.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/named.h"
#include "reports/stock/stock_ledger_list.h"
#include "reports/stock/ui/list_colours.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

namespace {

// Product headers and totals are blue, and the grand total is black to stand apart from them.
// Totals style the product name and the received and issued quantities, not the balance.
std::vector<platform::ui::CellStyle> StylesOf(PartyLineKind kind) {
    const std::vector<int> totals{PlgProduct, PlgRecdQty, PlgIsudQty};
    switch (kind) {
        case PartyLineKind::ProductHeader:
            return {{{PlgProduct}, false, kListBlue}};
        case PartyLineKind::ProductTotal:
            return {{totals, false, kListBlue}};
        case PartyLineKind::GrandTotal:
            return {{totals, true, kListBlack}};
        case PartyLineKind::Blank:
        case PartyLineKind::Row:
            return {};
    }
    return {};
}

}  // namespace

LVWStkLdgPrty::LVWStkLdgPrty(QWidget* parent)
    : ReportListWindow(QStringLiteral("LVWStkLdgPrty"), QStringLiteral("Party wise stock ledger"),
                       11880, 7200, parent) {
    LblParty = platform::Named(new QLabel(this), "LblParty");
    // Index 1 puts the label right after the first item of the base window's layout. The cast is
    // not checked at run time, so the base must keep a QVBoxLayout as its layout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, LblParty);
    // The order must match the Plg indices used in StylesOf; the last three columns have width 0,
    // which hides the ids.
    SetColumns({{QStringLiteral("Product Name"), 4500},
                {QStringLiteral("Date"), 1500},
                {QStringLiteral("Doc No"), 1200},
                {QStringLiteral("Type"), 750},
                {QStringLiteral("Recd Qty"), 1000, true},
                {QStringLiteral("Isud Qty"), 1000, true},
                {QStringLiteral("Bal Qty"), 1000, true},
                {QStringLiteral("TrnId"), 0},
                {QStringLiteral("DocId"), 0},
                {QStringLiteral("MdlId"), 0}});
}

void LVWStkLdgPrty::PopPartyLedger(const PartyLdgSource& source) {
    lblHdng->setText(PartyLdgHeading(source));
    // Heading and party name are set before the read, so they show even when it fails and the list
    // stays empty.
    LblParty->setText(source.partyName.trimmed());
    ClearRows();
    std::vector<StkLdgRow> rows;
    if (platform::db::Result read = ReadStkLdgRun(source.runId, &rows); !read) {
        ShowStepError(QStringLiteral("Populating "), read.error().number, read.error().description);
        return;
    }
    for (const PartyLedgerLine& line : PartyLdgLines(rows))
        AppendRow(line.cells, StylesOf(line.kind));
}

}  // namespace reports::stock
