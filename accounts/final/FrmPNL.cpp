/*
 * Lists a finished profit and loss run on screen, reading its rows by run id in the constructor;
 * the base window does the display and the drill-down.
 */
#include "accounts/final/FrmPNL.h"

#include <QLabel>

#include "accounts/final/text_pages.h"
#include "accounts/final/two_column_run.h"
#include "platform/db.h"

namespace accounts::final_accounts {

// Both sides are headed alike, and the true makes the base window put a blank entry before an item
// found only on the right.
FrmPNL::FrmPNL(const TwoColumnSource& source, QWidget* parent)
    : TwoColumnListWindow(QStringLiteral("FrmPNL"), QStringLiteral("Particulars"),
                          QStringLiteral("Particulars"), true, parent) {
    strPLBS = QStringLiteral("PNL");
    setWindowTitle(QStringLiteral("Profit & Loss Amount"));
    lblHdng->setText(QStringLiteral("  Profit & Loss Amount   From ") + PrintDate(source.fromDate) +
                     QStringLiteral("  To ") + PrintDate(source.toDate) + QStringLiteral("  "));
    fill(ProfitLossListLines(ReadTwoColumnRows(QLatin1String(platform::db::cnWork), source.runId)));
}

QWidget* FrmPNL::Create() {
    return SharedListWindow<FrmPNL>::create();
}

QWidget* FrmPNL::ShowFor(const TwoColumnSource& source) {
    return SharedListWindow<FrmPNL>::show(source, QStringLiteral("FrmPNL"));
}

}  // namespace accounts::final_accounts
