/*
 * Fits ProductLedgerWindow to a report without a period: the constructor hides the controls it
 * does not need and adds a file name box, and the overrides check that name, write the rows and
 * hand them to the report. No run id passes between these steps, so the rows are cleared as a
 * whole when the window is destroyed.
 */
#include "reports/stock/ui/rptPrdPurRate.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "reports/stock/purchase_rates.h"
#include "reports/stock/ui/file_destination.h"

namespace reports::stock {

rptPrdPurRate::rptPrdPurRate(QWidget* parent)
    : ProductLedgerWindow({"rptPrdPurRate", QStringLiteral("Product Purchase Rate Report"),
                           QString(), QStringLiteral("Printer")},
                          parent) {
    platform::SetTwipsGeometry(this, 3500, 2000, 5685, 3000);
    // The report covers the year: no period and no search here.
    for (QWidget* unused : std::initializer_list<QWidget*>{dtpStartDate, dtpEndDate, cmdAdvSrchPrd})
        unused->setVisible(false);
    cmdCancel->setText(QStringLiteral("C&lose"));
    txtFileName = platform::Named(new QLineEdit(this), "txtFileName");
    // The connection below acts only when optFile changes, so the box starts disabled by hand.
    txtFileName->setEnabled(false);
    Frame2->layout()->addWidget(txtFileName);
    connect(optFile, &QRadioButton::toggled, txtFileName, &QWidget::setEnabled);
}

rptPrdPurRate::~rptPrdPurRate() {
    ClearPurRateRows();
}

bool rptPrdPurRate::IsValidInput() {
    return HasFileName({{Frame2, optScreen, optPrinter, optFile}, txtFileName});
}

// The full error goes back through result; the return value only says whether the run succeeded.
bool rptPrdPurRate::Build(const core::RowProgress& progress, platform::db::Result* result) {
    *result = RunPurchaseRates(ChosenProduct(), progress);
    return result->ok();
}

void rptPrdPurRate::Output() {
    ShowReport(PurchaseRatesReportRun(Destination(), txtFileName->text().trimmed()),
               QStringLiteral("Printing "));
}

}  // namespace reports::stock
