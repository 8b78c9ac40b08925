/*
 * Answers what the two point-of-sale windows ask about modes, grid columns, numbering and
 * printing, from constant tables and the working context. A grid column is mapped to a column of
 * the short grid and that one to a column of the bill line, with -1 for none at either step.
 * PosGridColumn searches through the same mapping, so a change in the table reaches both
 * directions. The remaining functions read the last bill and the contacts from the database.
 */
#include "sales/variants/pos_modes.h"

#include <QSqlQuery>
#include <QVariant>
#include <array>

#include "core/context.h"
#include "core/formatting.h"
#include "platform/jet_functions.h"
#include "sales/bill_store.h"
#include "sales/short_grid.h"

namespace sales::variants {

namespace db = platform::db;
using core::ctx;

namespace {

constexpr int kPosCols = 25;
// Also the length of kCwShortColumn: a column added here needs its entry there, because std::array
// fills a missing one with 0 and not with kNone.
constexpr int kCwCols = 19;
// The POS screen's last column: the line's salesman id.
constexpr int kPosSManIdCol = 24;
constexpr int kNone = -1;

// The common window's columns as columns of the short grid.
constexpr std::array<int, kCwCols> kCwShortColumn{
    rcSrNo,   rcRetlCode, rcPrdName, rcBalStk, rcQty,    rcUnit,  rcMRP,
    rcRate,   rcDiscRate, rcDiscVal, rcAmount, rcUnitId, rcPrdId, rcWSQty,
    rcWSRate, rcLandRate, rcSalRate, kNone,    kNone};
// Its default sale rate column takes no kind.
constexpr int kCwSalRateCol = 16;
constexpr int kCwHeadings = 13;

// Modes 1 and 6 make the same document kind and differ only in the forced "R" series.
constexpr PosMode kPosModes[] = {
    {1, 135, false, true, false},  {2, 142, false, true, false}, {3, 196, true, false, false},
    {4, 197, false, false, false}, {6, 135, false, true, true},  {8, 10, false, true, false},
    {9, 82, false, true, false},
};

int shortColumnOf(PosWindow window, int col) {
    // On the POS screen the first kRfsCols columns are the short grid's own, number for number.
    if (window == PosWindow::Pos) return col >= 0 && col < kRfsCols ? col : kNone;
    return col >= 0 && col < kCwCols ? kCwShortColumn[col] : kNone;
}

}  // namespace

PosMode PosModeOf(PosWindow window, int intDecide) {
    for (const PosMode& mode : kPosModes) {
        if (mode.intDecide != intDecide) continue;
        // Modes 6, 8 and 9 are in the table but belong to the POS screen; for the common window
        // they end up with docId 0 like an unknown value.
        if (window == PosWindow::CommonWindow && intDecide > 4) break;
        return mode;
    }
    return {intDecide, 0, false, false, false};
}

int PosColumns(PosWindow window) {
    return window == PosWindow::Pos ? kPosCols : kCwCols;
}

int PosLineColumn(PosWindow window, int col) {
    // Answered before the short grid is asked, so column 24 is the salesman whatever the short
    // grid says of it.
    if (window == PosWindow::Pos && col == kPosSManIdCol) return colSManId;
    const int shortCol = shortColumnOf(window, col);
    return shortCol == kNone ? kNone : LineColumnOf(shortCol);
}

int PosShortColumn(PosWindow window, int col) {
    return shortColumnOf(window, col);
}

int PosGridColumnOfShort(PosWindow window, int shortCol) {
    if (window == PosWindow::Pos) return shortCol >= 0 && shortCol < kRfsCols ? shortCol : kNone;
    for (int col = 0; col < kCwCols; ++col)
        if (kCwShortColumn[col] == shortCol) return col;
    return kNone;
}

int PosGridColumn(PosWindow window, int lineCol) {
    // The leftmost match wins. The caller must pass a real line column, since -1 would match a
    // column that shows none.
    for (int col = 0; col < PosColumns(window); ++col)
        if (PosLineColumn(window, col) == lineCol) return col;
    return kNone;
}

ColKind PosColumnKind(PosWindow window, int col) {
    // Tested before the mapping, which would give this column the kind of rcSalRate.
    if (window == PosWindow::CommonWindow && col == kCwSalRateCol) return ColKind::NotTyped;
    const int shortCol = shortColumnOf(window, col);
    return shortCol == kNone ? ColKind::NotTyped : RfsColumnKind(shortCol);
}

QString PosFormatString(PosWindow window) {
    if (window == PosWindow::Pos) return RfsFormatString();
    QStringList headings;
    for (int col = 0; col < kCwHeadings; ++col) headings << RfsHeading(kCwShortColumn[col]);
    return headings.join(QLatin1Char('|'));
}

QList<int> PosHiddenColumns(PosWindow window) {
    QList<int> hidden;
    // Column 11 is where kCwShortColumn holds rcUnitId, so both windows hide everything from the
    // unit id on; on the common window that is 11 to 18.
    const int firstIdCol = window == PosWindow::Pos ? rcUnitId : 11;
    for (int col = firstIdCol; col < PosColumns(window); ++col) hidden << col;
    hidden << PosGridColumn(window, colBalStk) << PosGridColumn(window, colUnit);
    return hidden;
}

BillLine PosLineOfRow(PosWindow window, const QStringList& cells) {
    BillLine line;
    // Cells past the last column are passed over, and a short row leaves the remaining fields as
    // BillLine starts them.
    for (int col = 0; col < cells.size() && col < PosColumns(window); ++col) {
        const int lineCol = PosLineColumn(window, col);
        if (lineCol != kNone) line.set(lineCol, cells[col]);
    }
    return line;
}

QString SeriesPrefix(PosWindow window, int intDecide, const QString& typed, NumberFor when) {
    // On the common window mode 6 is unknown to PosModeOf, so it does not force the series there.
    if (PosModeOf(window, intDecide).forcesR) return QStringLiteral("R");
    if (when == NumberFor::PrefixLeft) return typed.trimmed().toUpper();
    // The empty prefix is a text: a null one would match no stored prefix.
    return window == PosWindow::CommonWindow ? QStringLiteral("") : typed;
}

core::SeriesNumber NextPosNumber(qint16 docId, const QString& prefix) {
    return core::NextDocNo({ctx().intNewId, ctx().intOldId, docId, prefix});
}

LastBillCaptions ReadLastBillCaptions(const QDate& today, db::Result* result) {
    const LastBill last =
        ReadLastBill(ctx().intNewId, ctx().intOldId, kCashBillDocId, today, result);
    if (!last.found) return {};
    return {true, QStringLiteral("No. ") + QString::number(last.bill.docNo),
            QStringLiteral("Rs. ") + core::FmtAmt(last.amount, 2)};
}

qint32 FindContactByListName(const QString& text, qint16 newId, db::Result* result) {
    QSqlQuery q;
    // An empty middle name leaves two blanks between first and last name, which replace makes one;
    // the outer Trim removes those left by an empty first or last name. Of several equal names the
    // lowest id is taken.
    const db::Result run = db::select(
        db::cnCnt,
        QStringLiteral("Select CNTId from CNTMst where NewId = ? And Ucase(Trim(replace(Trim("
                       "coalesce(FName, '')) || ' ' || Trim(coalesce(MName, '')) || ' ' || "
                       "Trim(coalesce(LName, '')), '  ', ' '))) = ? order by CNTId limit 1"),
        {newId, db::FoldCase(text.trimmed())}, &q);
    db::passOn(result, run);
    return run && q.next() ? q.value(0).toInt() : 0;
}

PosPrintRules PosPrintRulesOf(PosWindow window) {
    // The values follow the field order of PosPrintRules; a field inserted among the flags would
    // shift them without a compile error.
    if (window == PosWindow::Pos) return {QLatin1Char('C'), true, true, true, true, false};
    return {QLatin1Char('D'), false, false, false, false, true};
}

QString PosPartyName(PosWindow window, const QString& partyText) {
    if (window == PosWindow::CommonWindow) return partyText;
    const QString trimmed = partyText.trimmed();
    // "Walk In(CUST)" has 13 characters, so 7 are kept: "WALK IN". Without qMax a shorter text
    // would give a negative count, for which left returns the whole text.
    return trimmed.left(qMax(0, trimmed.size() - 6)).trimmed().toUpper();
}

}  // namespace sales::variants
