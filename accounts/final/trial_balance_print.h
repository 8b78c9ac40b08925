#pragma once
// The trial balance as fixed-width text for a dot-matrix printer: a company
// heading on the first page and a short one on the others, one heading line
// per group, its accounts and its total, the grand totals, and a footer with
// the page number under every page. Every page, the last included, has the
// page length's lines and the three lines of the footer.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

#include "accounts/final/trial_balance_rows.h"

namespace accounts::final_accounts {

// The company lines of the first page and the title.
struct TrialBalanceHeading {
    QString compName, compAdd1, compAdd2, compCity, compZip, compState, compBlank1, compPhone,
        compBlank2;
    QDate asOn;
    QString title = QStringLiteral("Trial Balance");  // the schedules give their own
};

// The heading of the working company.
TrialBalanceHeading CompanyHeading(const QDate& asOn);

// Lines of a page before its footer: 65 for A4 paper, 69 for 12-inch paper.
inline constexpr int kA4PageLines = 65;
inline constexpr int kTwelveInchPageLines = 69;

// The pages of the print, each a list of lines (footer included); none for a
// run without lines.
QVector<QStringList> TrialBalanceTextPages(const QVector<TrialBalanceLine>& lines,
                                           const TrialBalanceHeading& heading, int pageLines);

}  // namespace accounts::final_accounts
