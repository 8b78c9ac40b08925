/*
 * Lays out a run as printed pages of text. The headers are built first and handed to PagedText,
 * which breaks the pages while one loop adds group headings, account lines and group totals; the
 * grand totals follow, and finish gives back the pages. The lines must come sorted by group,
 * because a heading is printed when a group id is first met and the total when the next new id
 * appears.
 */
#include "accounts/final/trial_balance_print.h"

#include <QSet>

#include "core/formatting.h"
#include "printing/text_layout.h"

namespace accounts::final_accounts {

namespace {

using printing::PadText;

// An amount of an account or group line: blank when it is 0.
QString AmountOrBlank(double amount) {
    return amount == 0 ? QString() : core::FmtAmt(amount, 2);
}

QString CompanyNameLine(const QString& name) {
    // A double-width character takes two columns, so a name of n characters needs 2n, and 40 - n
    // blanks centre it in 80: 12 characters get 28 blanks and fill 24 columns.
    return core::SpcStr(40 - name.size()) + kDoubleWidth + name;
}

QString ColumnHeading() {
    // The widths 3, 45, 15 and 15 make 78 columns. The account lines and the totals repeat them,
    // so a change here has to be made there too.
    return core::SpcStr(3) + PadText(45, QStringLiteral("Particulars"), printing::AlignLeft) +
           PadText(15, QStringLiteral("Debit Balance"), printing::AlignRight) +
           PadText(15, QStringLiteral("Credit Balance"), printing::AlignRight);
}

// These nine lines count towards the page length: of 65 lines, 56 are left for the body.
QStringList FirstHeader(const TrialBalanceHeading& h) {
    return {QString(),
            CompanyNameLine(h.compName),
            AddressLine(h),
            PlaceLine(h),
            QString(),
            QString(kDoubleWidth) + kCondensed + QStringLiteral("  ") + h.title +
                QStringLiteral(" As on Date :") + PrintDate(h.asOn),
            kCondensedOff + Rule(),
            ColumnHeading(),
            Rule()};
}

// Seven lines, so a later page of 65 has room for 58 lines of the body.
QStringList ContinuationHeader(const TrialBalanceHeading& h) {
    return {QString(),
            CompanyNameLine(h.compName),
            QString(),
            QStringLiteral("  ") + h.title + QStringLiteral(" As On Date :") + PrintDate(h.asOn),
            kCondensedOff + Rule(),
            ColumnHeading(),
            Rule()};
}

QString AmountsLine(const QString& lead, double debit, double credit) {
    return lead + PadText(15, AmountOrBlank(debit), printing::AlignRight) +
           PadText(15, AmountOrBlank(credit), printing::AlignRight);
}

void CloseGroup(PagedText& text, double net) {
    // The 48 blanks pass over the margin and the name column, which puts the hyphens under the two
    // amount columns. The 63 below is the same 48 plus the debit column's 15.
    const QString rule = core::SpcStr(48) + core::RepStr(QStringLiteral("-"), 30);
    text.add(rule);
    text.add(PadText(63, net >= 0 ? AmountOrBlank(net) : QString(), printing::AlignRight) +
             PadText(15, net < 0 ? AmountOrBlank(-net) : QString(), printing::AlignRight));
    text.add(rule);
}

}  // namespace

QVector<QStringList> TrialBalanceTextPages(const QVector<TrialBalanceLine>& lines,
                                           const TrialBalanceHeading& heading, int pageLines) {
    // Without this return, the CloseGroup after the loop would print a total for a group that
    // never began.
    if (lines.isEmpty()) return {};
    PagedText text(FirstHeader(heading), ContinuationHeader(heading), pageLines);
    double totalDebit = 0, totalCredit = 0, groupNet = 0;
    QSet<qint32> groupsMet;
    for (int i = 0; i < lines.size(); ++i) {
        const TrialBalanceLine& line = lines[i];
        totalDebit += line.debit();
        totalCredit += line.credit();
        if (!groupsMet.contains(line.actGrpId)) {
            if (i > 0) CloseGroup(text, groupNet);
            groupsMet.insert(line.actGrpId);
            groupNet = 0;
            text.add(QLatin1Char(' ') + PadText(77, line.grpName, printing::AlignLeft));
        }
        groupNet += line.amt;
        text.add(AmountsLine(core::SpcStr(3) + PadText(45, line.actName, printing::AlignLeft),
                             line.debit(), line.credit()));
    }
    // The loop closes a group when the next one begins, so the last one is closed here.
    CloseGroup(text, groupNet);
    text.add(kCondensedOff + Rule());
    text.add(core::SpcStr(3) + PadText(45, QStringLiteral("Total : "), printing::AlignRight) +
             PadText(15, core::FmtAmt(totalDebit, 2), printing::AlignRight) +
             PadText(15, core::FmtAmt(totalCredit, 2), printing::AlignRight));
    // The last line of the totals ends the print: the page is filled and
    // closed here even when that line fills it.
    text.add(kCondensedOff + Rule(), false);
    return text.finish();
}

}  // namespace accounts::final_accounts
