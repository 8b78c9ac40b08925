/*
 * Turns the rows of a two-column run into fixed-width printer text, with the width codes held in
 * the lines themselves. Both page functions build their headings first, hand them to a PagedText,
 * then add one line per row while a RunningTotals sums the total lines, so the closing lines must
 * come after the last row. The profit and loss account also closes and reopens its totals wherever
 * the section number changes, which makes the order of the rows matter. The balance sheet sums
 * straight through.
 */
#include "accounts/final/two_column_print.h"

#include <cmath>

#include "core/balance_engine.h"
#include "core/formatting.h"
#include "printing/text_layout.h"

namespace accounts::final_accounts {

using printing::PadText;

namespace {

constexpr int kTextWidth = 50;
constexpr int kAmountWidth = 15;
const QString kTwoBlanks = QStringLiteral("  ");

// The company name in double width, roughly centred over 80 columns.
QString CondensedNameLine(const QString& name) {
    // A letter of the name is reckoned as 6/5 of a normal column: 20 letters take 24 columns,
    // which leaves (78 - 24) / 2 = 27 blanks in front. From 67 letters on the lead would be
    // negative and is taken as 0.
    const int width = static_cast<int>(std::lround(name.size() * 6.0 / 5.0));
    const int lead = (78 - width) / 2;
    return kCondensedOff + core::SpcStr(lead > 0 ? lead : 0) + kDoubleWidth + kCondensed + name +
           kCondensedOff;
}

// Each half is 2 + 27 + 10 = 39 columns wide, 78 for the line, because the heading prints with
// condensed off while the rows under it print condensed.
QString TwoColumnHeading(const QString& left, const QString& right) {
    return kTwoBlanks + PadText(27, left, printing::AlignLeft) +
           PadText(10, QStringLiteral("Amount"), printing::AlignRight) + kTwoBlanks +
           PadText(27, right, printing::AlignLeft) +
           PadText(10, QStringLiteral("Amount"), printing::AlignRight);
}

struct TwoColumnHeaders {
    QStringList first;
    QStringList continuation;
};

TwoColumnHeaders Headers(const PrintHeading& h, const QString& title, const QString& left,
                         const QString& right) {
    const QString titleLine = QString(kDoubleWidth) + kCondensed + title;
    const QString heading = TwoColumnHeading(left, right);
    // Continuation pages drop the address and place lines. They begin by switching condensed print
    // off, because the rows switch it on and leave it on.
    return {{QString(), CondensedNameLine(h.compName), AddressLine(h), PlaceLine(h), QString(),
             titleLine, kCondensedOff + Rule(), heading, Rule()},
            {QString(kCondensedOff), CondensedNameLine(h.compName), QString(), titleLine,
             kCondensedOff + Rule(), heading, Rule()}};
}

QString Half(const QString& text, const QString& amount) {
    return kTwoBlanks + PadText(kTextWidth, text, printing::AlignLeft) +
           PadText(kAmountWidth, amount, printing::AlignRight);
}

QString BlankHalf() {
    return Half(QString(), QString());
}

// A row's text: an account line is indented under its group.
QString RowText(const TwoColumnHalf& half) {
    return half.actId > 0 ? core::SpcStr(3) + half.part : half.part;
}

using PrintedAmount = QString (*)(double);

// The formatter is passed per side because the two reports are mirrored: the profit and loss
// account counts debits as positive on the left, the balance sheet credits.
QString PrintedRow(const TwoColumnRow& row, PrintedAmount left, PrintedAmount right) {
    const auto amount = [](const TwoColumnHalf& half, PrintedAmount text) {
        // A free half holds a blank text and the value 0; without this test it would print an
        // amount such as "0.00 Dr" beside nothing.
        return half.part.trimmed().isEmpty() ? QString() : text(half.val);
    };
    return kCondensed + Half(RowText(row.left), amount(row.left, left)) +
           Half(RowText(row.right), amount(row.right, right));
}

// The amounts of the profit, loss and total lines, three blanks after them.
QString ResultAmount(double value) {
    // The blanks are as wide as the " Dr" or " Cr" of the rows, so the figures stay in line within
    // the right-aligned amount column.
    return core::FmtAmt(value) + QStringLiteral("   ");
}

QString ResultRule() {
    const QString part = core::SpcStr(2 + kTextWidth) + core::RepStr(QStringLiteral("-"), 15);
    return kCondensed + part + part;
}

QString TotalsLine(double left, double right) {
    return kCondensed + Half(QString(), ResultAmount(left)) + Half(QString(), ResultAmount(right));
}

QString LeftResult(const QString& text, double value) {
    return kCondensed + Half(text, ResultAmount(value));
}

QString RightResult(const QString& text, double value) {
    return kCondensed + BlankHalf() + Half(text, ResultAmount(value));
}

// A result on its side (a profit on the left, a loss on the right), a rule
// and the larger side's total in both halves.
void ResultAndTotals(PagedText& text, const RunningTotals& totals, const QString& profit,
                     const QString& loss) {
    // With 700 on the left and 1000 on the right the result is 300: it prints as a profit on the
    // left, and 1000 stands under both halves. With the sides swapped, 300 prints as a loss on the
    // right, again over 1000. A result of 0 counts as a profit.
    const double d = totals.result();
    text.add(d >= 0 ? LeftResult(profit, d) : RightResult(loss, -d));
    text.add(ResultRule());
    const double total = d >= 0 ? totals.right : totals.left;
    text.add(TotalsLine(total, total));
}

// The gross result closes the trading part and opens the next part on the
// other side.
void GrossBlock(PagedText& text, RunningTotals& totals) {
    const QString profit = QStringLiteral("Gross Profit"), loss = QStringLiteral("Gross Loss");
    const double d = totals.result();
    ResultAndTotals(text, totals, profit, loss);
    text.add(ResultRule());
    text.add(kTwoBlanks);
    text.add(d >= 0 ? RightResult(profit, d) : LeftResult(loss, -d));
    // The next part starts from the result just carried over: after a gross profit of 300 the
    // totals are 0 and 300, so expenses of 120 on the left leave a net profit of 180. A loss is
    // carried as a positive amount on the left.
    totals = d >= 0 ? RunningTotals{0, d} : RunningTotals{-d, 0};
}

void NetBlock(PagedText& text, const RunningTotals& totals) {
    ResultAndTotals(text, totals, QStringLiteral("Net Profit"), QStringLiteral("Net Loss"));
    text.add(ResultRule(), false);
}

}  // namespace

QVector<QStringList> ProfitLossTextPages(const QVector<TwoColumnRow>& rows,
                                         const PrintHeading& heading, int pageLines) {
    if (rows.isEmpty()) return {};
    const QString title = QStringLiteral("  Profit & Loss Amount   From ") +
                          PrintDate(heading.fromDate) + QStringLiteral("  To ") +
                          PrintDate(heading.asOn);
    const TwoColumnHeaders headers =
        Headers(heading, title, QStringLiteral("Particulars"), QStringLiteral("Particulars"));
    PagedText text(headers.first, headers.continuation, pageLines);
    RunningTotals totals;
    for (int i = 0; i < rows.size(); ++i) {
        // The block must be added before this row is summed, or the first amount of the new
        // section would count in the old one. Rows of one section must stand together, since each
        // change of number closes a part.
        if (i > 0 && rows[i].sec != rows[i - 1].sec) GrossBlock(text, totals);
        totals.add(rows[i]);
        text.add(PrintedRow(rows[i], DebitSideAmount, CreditSideAmount));
    }
    NetBlock(text, totals);
    return text.finish();
}

QVector<QStringList> BalanceSheetTextPages(const QVector<TwoColumnRow>& rows,
                                           const PrintHeading& heading, int pageLines) {
    if (rows.isEmpty()) return {};
    const QString title = QStringLiteral("  Balance Sheet As on Date :") + PrintDate(heading.asOn);
    const TwoColumnHeaders headers =
        Headers(heading, title, QStringLiteral("Liabilities"), QStringLiteral("Assets     "));
    PagedText text(headers.first, headers.continuation, pageLines);
    RunningTotals totals;
    for (const TwoColumnRow& row : rows) {
        totals.add(row);
        text.add(PrintedRow(row, CreditSideAmount, DebitSideAmount));
    }
    text.add(ResultRule());
    // Each column shows its own sum and no balancing figure is added, so a sheet whose sides
    // differ shows two different totals.
    text.add(TotalsLine(totals.left, totals.right));
    text.add(ResultRule(), false);
    return text.finish();
}

}  // namespace accounts::final_accounts
