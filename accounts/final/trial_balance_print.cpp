#include "accounts/final/trial_balance_print.h"

#include <QSet>

#include "core/context.h"
#include "core/formatting.h"
#include "printing/text_layout.h"

namespace accounts::final_accounts {

namespace {

using printing::PadText;

const QChar kDoubleWidth(14);
const QChar kCondensed(15);
const QChar kCondensedOff(18);
constexpr int kWidth = 80;

QString Rule() {
    return core::RepStr(QStringLiteral("-"), kWidth);
}

// An amount of an account or group line: blank when it is 0.
QString AmountOrBlank(double amount) {
    return amount == 0 ? QString() : core::FmtAmt(amount, 2);
}

QString CompanyNameLine(const QString& name) {
    return core::SpcStr(40 - name.size()) + kDoubleWidth + name;
}

QString ColumnHeading() {
    return core::SpcStr(3) + PadText(45, QStringLiteral("Particulars"), printing::AlignLeft) +
           PadText(15, QStringLiteral("Debit Balance"), printing::AlignRight) +
           PadText(15, QStringLiteral("Credit Balance"), printing::AlignRight);
}

QString DateText(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QStringList FirstHeader(const TrialBalanceHeading& h) {
    const QString place = h.compCity + QStringLiteral("-") + h.compZip + QStringLiteral(", ") +
                          h.compState + QStringLiteral(", ") + h.compBlank1 +
                          QStringLiteral(". Phone: ") + h.compPhone + QStringLiteral(", ") +
                          h.compBlank2;
    return {QString(),
            CompanyNameLine(h.compName),
            PadText(kWidth, h.compAdd1 + QLatin1Char(' ') + h.compAdd2, printing::AlignCenter),
            PadText(kWidth, place, printing::AlignCenter),
            QString(),
            QString(kDoubleWidth) + kCondensed + QStringLiteral("  ") + h.title +
                QStringLiteral(" As on Date :") + DateText(h.asOn),
            kCondensedOff + Rule(),
            ColumnHeading(),
            Rule()};
}

QStringList ContinuationHeader(const TrialBalanceHeading& h) {
    return {QString(),
            CompanyNameLine(h.compName),
            QString(),
            QStringLiteral("  ") + h.title + QStringLiteral(" As On Date :") + DateText(h.asOn),
            kCondensedOff + Rule(),
            ColumnHeading(),
            Rule()};
}

// Pages of a fixed number of lines: a line that fills a page brings the
// footer and the next page's header.
class PagedText {
  public:
    PagedText(const TrialBalanceHeading& heading, int pageLines)
        : heading_(heading), pageLines_(pageLines) {
        current_ = FirstHeader(heading_);
    }

    void add(const QString& line, bool mayBreak = true) {
        current_.append(line);
        if (mayBreak && current_.size() >= pageLines_) {
            closePage();
            current_ = ContinuationHeader(heading_);
        }
    }
    // Fills the last page with empty lines and closes it.
    QVector<QStringList> finish() {
        while (current_.size() < pageLines_) current_.append(QString());
        closePage();
        return pages_;
    }

  private:
    void closePage() {
        current_.append(kCondensedOff + Rule());
        current_.append(core::SpcStr(60) +
                        PadText(18,
                                QStringLiteral("Page No : ") + QString::number(pages_.size() + 1),
                                printing::AlignRight));
        current_.append(QString());
        pages_.append(current_);
    }

    const TrialBalanceHeading& heading_;
    int pageLines_;
    QStringList current_;
    QVector<QStringList> pages_;
};

QString AmountsLine(const QString& lead, double debit, double credit) {
    return lead + PadText(15, AmountOrBlank(debit), printing::AlignRight) +
           PadText(15, AmountOrBlank(credit), printing::AlignRight);
}

void CloseGroup(PagedText& text, double net) {
    const QString rule = core::SpcStr(48) + core::RepStr(QStringLiteral("-"), 30);
    text.add(rule);
    text.add(PadText(63, net >= 0 ? AmountOrBlank(net) : QString(), printing::AlignRight) +
             PadText(15, net < 0 ? AmountOrBlank(-net) : QString(), printing::AlignRight));
    text.add(rule);
}

}  // namespace

TrialBalanceHeading CompanyHeading(const QDate& asOn) {
    const core::WorkingContext& c = core::ctx();
    TrialBalanceHeading h;
    h.compName = c.strCompName;
    h.compAdd1 = c.strCompAdd1;
    h.compAdd2 = c.strCompAdd2;
    h.compCity = c.strCompCity;
    h.compZip = c.strCompZip;
    h.compState = c.strCompState;
    h.compBlank1 = c.strCompBlank1;
    h.compPhone = c.strCompPhone;
    h.compBlank2 = c.strCompBlank2;
    h.asOn = asOn;
    return h;
}

QVector<QStringList> TrialBalanceTextPages(const QVector<TrialBalanceLine>& lines,
                                           const TrialBalanceHeading& heading, int pageLines) {
    if (lines.isEmpty()) return {};
    PagedText text(heading, pageLines);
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
