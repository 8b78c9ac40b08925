/*
 * Runs the balance sheet from the options on its screen. BuildRun turns the date, the detail tick
 * and the typed stock into a request, and on success keeps the run id and the net profit; the list
 * window and the template output then work from these. The template output needs a build before
 * it, because the profit it prints is read back from the hidden txtHidPNL.
 */
#include "accounts/final/RptBS.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QVariantList>

#include "accounts/final/FrmBS.h"
#include "accounts/final/balance_sheet_build.h"
#include "accounts/final/two_column_print.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace accounts::final_accounts {

namespace db = platform::db;

namespace {

constexpr qint32 kClosingStockAccount = 14;

// The opening stock is account 14's opening balance of the year.
double OpeningStockBalance() {
    const core::WorkingContext& c = core::ctx();
    return core::NumVal(core::GetScalar(
        QLatin1String(db::cnYear),
        QStringLiteral("Select Sum(OpAmt) from OpBal where ActId = ? and NewId = ? and OldId = ?"),
        {kClosingStockAccount, c.intNewId, c.intOldId}));
}

}  // namespace

RptBS::RptBS(QWidget* parent)
    : TwoColumnReportScreen(QStringLiteral("RptBS"), QStringLiteral("Balance Sheet"),
                            QStringLiteral("With detal"), parent) {
    // DTPFrDt holds the as-on date here; apart from the start of the year, it is the one date the
    // report reads.
    UseAsOnDate();
    platform::SetTwipsGeometry(this, 2500, 700, 6900, 5460);
    DTPFrDt->setDate(core::FinToDate(DTPFrDt->date()));
    txtHidPNL = platform::Named(new QLineEdit(this), "txtHidPNL");
    txtHidPNL->hide();
    const core::WorkingContext& c = core::ctx();
    // The two stock figures come from different places: the opening one from the year's opening
    // balances, the closing one from the stored stock values.
    ShowStock({OpeningStockBalance(), ReadStockValues(c.intNewId, c.intOldId).closing});
}

QDate RptBS::OpeningStockDate() const {
    return core::ctx().dtYrStart;
}

QDate RptBS::ClosingStockDate() const {
    return DTPFrDt->date();
}

bool RptBS::BuildRun() {
    const core::WorkingContext& c = core::ctx();
    const BalanceSheetRequest request{c.dtYrStart, DTPFrDt->date(),     c.intNewId,
                                      c.intOldId,  chkDet->isChecked(), TypedStock()};
    // The current run id goes in and the outcome's id replaces it below. A failed build returns
    // first, so the earlier id and profit stay as they were.
    const BalanceSheetOutcome outcome = CalcBS(request, runId(), {}, BuildProgress());
    if (BuildFailed(outcome, QStringLiteral("(Processing balance sheet) "))) return false;
    txtHidPNL->setText(outcome.hidPNL);
    setRunId(outcome.runId);
    return true;
}

void RptBS::ShowOnScreen() {
    // The source takes a from and a to date; a balance sheet has one date, so it fills both.
    FrmBS::ShowFor({lngPLStdId(), DTPFrDt->date(), DTPFrDt->date()});
}

QVector<QStringList> RptBS::TextPages(const QVector<TwoColumnRow>& rows, int pageLines) const {
    return BalanceSheetTextPages(rows, CompanyHeading(DTPFrDt->date()), pageLines);
}

QString RptBS::OnDate() const {
    return PrintDate(DTPFrDt->date());
}

// The profit goes as a bare number.
void RptBS::AdjustTemplateRun(platform::reports::ReportRun& run) const {
    // The base makes its own adjustments first, and the profit formula is added after them. A text
    // of "1234.50" becomes "CurDiff = 1234.5", with up to 15 significant digits.
    TwoColumnReportScreen::AdjustTemplateRun(run);
    run.formulas << QStringLiteral("CurDiff = ") +
                        QString::number(platform::vb::Val(txtHidPNL->text()), 'g', 15);
}

}  // namespace accounts::final_accounts
