/*
 * Runs the trial balance build for the chosen date and sends the resulting run to the list window,
 * the text pages or the report template. BuildRun must succeed first, as it stores the run id that
 * the later steps read through lngTBWrkId. StartPrinting then cuts the text into pages_, from
 * which PageCount and WriteTextPage work. A derived screen changes the request and the heading
 * through the two virtual methods and shares the rest.
 */
#include "accounts/final/rptTotBal.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <cmath>

#include "accounts/final/frmTotBal.h"
#include "accounts/final/paper_settings.h"
#include "accounts/final/trial_balance_build.h"
#include "accounts/final/trial_balance_print.h"
#include "accounts/final/trial_balance_rows.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "platform/text_print.h"
#include "platform/ui/named.h"
#include "platform/vb_format.h"

namespace accounts::final_accounts {

using platform::Named;

// Passes its own name and caption to the protected constructor, which derived screens call with
// theirs.
rptTotBal::rptTotBal(QWidget* parent)
    : rptTotBal(QStringLiteral("rptTotBal"), QStringLiteral("Trial Balance"), parent) {}

rptTotBal::rptTotBal(const QString& name, const QString& caption, QWidget* parent)
    : ReportScreenFrame(name, caption, core::kTBStdTable, parent) {
    UseAsOnDate();
    JoinPrintAndPreview();
    buildSettings();
    // The bar shows only while a build runs.
    pg->hide();
}

// The paper size of the text mode; the window mode has none.
void rptTotBal::buildSettings() {
    // The struct is only a carrier of pointers; the members kept here are put together into a
    // PaperSettings again when the page length is needed.
    const PaperSettings paper = AddPaperSettings(this);
    Frame2 = paper.Frame2;
    OptA4 = paper.OptA4;
    Opt12 = paper.Opt12;
    // Unticking the box empties the page number, so an old number does not come back when the box
    // is ticked again.
    connect(chSelPg, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) txtPgNo->clear();
    });
}

// A build that fails leaves the previous run as it was and nothing goes to
// the destination: no half-written trial balance is ever shown or printed.
TrialBalanceRequest rptTotBal::BuildRequest() const {
    TrialBalanceRequest request;
    // The company and year ids are taken from the context at the moment of the build, not when the
    // screen was opened.
    request.asOn = DTPFrDt->date();
    request.newId = core::ctx().intNewId;
    request.oldId = core::ctx().intOldId;
    return request;
}

TrialBalanceHeading rptTotBal::TextHeading() const {
    return CompanyHeading(DTPFrDt->date());
}

bool rptTotBal::BuildRun() {
    pg->show();
    // The current run id goes in as the run to replace.
    const TrialBalanceOutcome outcome =
        BuildTrialBalance(BuildRequest(), lngTBWrkId(), {}, progressBar());
    // Hidden before the result is looked at, so the bar also disappears after a failure.
    pg->hide();
    if (!outcome.result) {
        core::ShowInfoError(QStringLiteral("(Processing trial balance) "), outcome.result.error());
        return false;
    }
    // Reached only after a successful build; until then the screen keeps pointing at the previous
    // run.
    setRunId(outcome.runId);
    return true;
}

void rptTotBal::ShowOnScreen() {
    frmTotBal::ShowFor(lngTBWrkId());
}

void rptTotBal::StartPrinting() {
    const QVector<TrialBalanceLine> lines = ReadTrialBalanceLines(
        QLatin1String(platform::db::cnWork), QLatin1String(platform::db::cnMst), lngTBWrkId());
    // Cuts all pages at once, so the page count is known before the first page is written. The
    // paper size is read here, and a later change of it has no effect on these pages.
    pages_ = TrialBalanceTextPages(lines, TextHeading(),
                                   PaperSettings{Frame2, OptA4, Opt12}.pageLines());
}

void rptTotBal::WriteTextPage(platform::TextPrintFile& file, int page, int /*pageCount*/) {
    // Pages count from 1 and the vector from 0: with three pages, page 3 is pages_[2], while 0 and
    // 4 write nothing.
    if (page < 1 || page > pages_.size()) return;
    for (const QString& line : pages_[page - 1]) file.writeLine(line);
}

// The window mode previews the report template instead of drawing pages.
void rptTotBal::DrawWindowPage(platform::WindowPrinter& /*printer*/, int /*page*/,
                               int /*pageCount*/) {}

void rptTotBal::AdjustTemplateRun(platform::reports::ReportRun& run) const {
    const core::WorkingContext& c = core::ctx();
    // Replaces whatever formulas the run held. The template gets the date as text, so 5 March 2024
    // arrives as 05/03/2024.
    run.formulas = AddressFormulas(DTPFrDt->date().toString(QStringLiteral("dd/MM/yyyy")));
    run.dataFiles.insert(1, c.strMstDb);
    run.dataFiles.insert(2, c.strMstDb);
}

QStringList rptTotBal::AddressFormulas(const QString& onDate) {
    const core::WorkingContext& c = core::ctx();
    return {Formula(QStringLiteral("CompName"), c.strCompName),
            Formula(QStringLiteral("Address"), c.strCompAdd1 + QLatin1Char(' ') + c.strCompAdd2),
            Formula(QStringLiteral("City"), c.strCompCity + QStringLiteral(" - ") + c.strCompZip),
            Formula(QStringLiteral("OnDate"), onDate)};
}

int rptTotBal::FileStartPage() const {
    // A number left in the field counts only while the box is ticked; otherwise the file starts at
    // page 1.
    if (!chSelPg->isChecked()) return 1;
    int page = 1;
    core::TakeStartPage(txtPgNo->text(), &page);  // read whole before, by the frame
    return page;
}

}  // namespace accounts::final_accounts
