/*
 * Runs the profit and loss account for the period between the two date boxes. BuildRun stores the
 * typed stock values, builds the run and keeps its id, which the list window then uses to read the
 * result. The opening stock belongs to the first date of the period and the closing stock to the
 * last.
 */
#include "accounts/final/RptPNL.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "accounts/final/FrmPNL.h"
#include "accounts/final/two_column_print.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/ui/twips.h"

namespace accounts::final_accounts {

RptPNL::RptPNL(QWidget* parent)
    : TwoColumnReportScreen(QStringLiteral("RptPNL"), QStringLiteral("Profit & Loss Report"),
                            QStringLiteral("With detail"), parent) {
    optPrinter->setText(QStringLiteral("&Printer"));
    platform::SetTwipsGeometry(this, 2500, 700, 6900, 5460);
    DTPToDt->setDate(core::FinToDate(DTPToDt->date()));
    const core::WorkingContext& c = core::ctx();
    ShowStock(ReadStockValues(c.intNewId, c.intOldId));
}

QDate RptPNL::OpeningStockDate() const {
    return DTPFrDt->date();
}

QDate RptPNL::ClosingStockDate() const {
    return DTPToDt->date();
}

// The typed stock values are stored first: the build reads them back.
bool RptPNL::BuildRun() {
    const core::WorkingContext& c = core::ctx();
    FinalAccountsOutcome outcome;
    outcome.result = StoreStockValues(c.intNewId, c.intOldId, TypedStock());
    // The build is skipped when storing fails. The outcome already carries that failure, so the
    // one BuildFailed check below reports either step.
    if (outcome.result) {
        const ProfitLossRequest request{DTPFrDt->date(), DTPToDt->date(), c.intNewId, c.intOldId,
                                        chkDet->isChecked()};
        outcome = BuildPLStd(request, runId(), {}, BuildProgress());
    }
    if (BuildFailed(outcome, QStringLiteral("(Processing profit and loss) "))) return false;
    // Reached only after success, so a failed build leaves the previous run id in place.
    setRunId(outcome.runId);
    return true;
}

void RptPNL::ShowOnScreen() {
    FrmPNL::ShowFor({lngPLStdId(), DTPFrDt->date(), DTPToDt->date()});
}

QVector<QStringList> RptPNL::TextPages(const QVector<TwoColumnRow>& rows, int pageLines) const {
    // CompanyHeading takes a single date, the end of the period; the start has to be added before
    // the pages are laid out.
    PrintHeading heading = CompanyHeading(DTPToDt->date());
    heading.fromDate = DTPFrDt->date();
    return ProfitLossTextPages(rows, heading, pageLines);
}

QString RptPNL::OnDate() const {
    return QStringLiteral("From ") + PrintDate(DTPFrDt->date()) + QStringLiteral("  To ") +
           PrintDate(DTPToDt->date());
}

}  // namespace accounts::final_accounts
