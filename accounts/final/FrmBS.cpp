/*
 * Lists a finished balance sheet run on screen: the constructor reads the run's rows from the work
 * database and hands their lines to the base window, while opening goes through the shared-window
 * helper.
 */
#include "accounts/final/FrmBS.h"

#include <QLabel>

#include "accounts/final/text_pages.h"
#include "accounts/final/two_column_run.h"
#include "platform/db.h"

namespace accounts::final_accounts {

// The false leaves out the blank entry the base window can put before an item found only on the
// right.
FrmBS::FrmBS(const TwoColumnSource& source, QWidget* parent)
    : TwoColumnListWindow(QStringLiteral("FrmBS"), QStringLiteral("Liabilities"),
                          QStringLiteral("Assets"), false, parent) {
    strPLBS = QStringLiteral("BS");
    setWindowTitle(QStringLiteral("Balance Sheet"));
    lblHdng->setText(QStringLiteral("  Balance Sheet As On ") + PrintDate(source.toDate) +
                     QStringLiteral("  "));
    fill(BalanceSheetListLines(
        ReadTwoColumnRows(QLatin1String(platform::db::cnWork), source.runId)));
}

QWidget* FrmBS::Create() {
    return SharedListWindow<FrmBS>::create();
}

QWidget* FrmBS::ShowFor(const TwoColumnSource& source) {
    return SharedListWindow<FrmBS>::show(source, QStringLiteral("FrmBS"));
}

}  // namespace accounts::final_accounts
