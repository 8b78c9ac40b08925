/*
 * Turns the choices on the screen into a LedgerRequest, has the builder make a run from it and
 * keeps the run's id for the list window. CheckFields has to pass before BuildRun, which reads the
 * rate and the filter without testing them again. StartPrinting comes before the first page,
 * because text and window pages alike are handed the same printTotals_. The heading and the title
 * formula are read from the fields at the moment they are needed, not from the run.
 */
#include "accounts/ledgers/rptLedger.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "accounts/ledgers/account_lookup.h"
#include "accounts/ledgers/frmLedger.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"

namespace accounts::ledgers {

using platform::Named;

rptLedger::rptLedger(QWidget* parent)
    : rptLedger(QStringLiteral("rptLedger"), QStringLiteral("Ledger"), core::kActLedgTable,
                LedgerKind::Account, parent) {}

// Screens derived from this one come in here with their own table and kind; kind_ then goes into
// every request, so the kind and the work table must belong together.
rptLedger::rptLedger(const QString& name, const QString& caption, const core::WorkTable& table,
                     LedgerKind kind, QWidget* parent)
    : AccountReportScreen(name, caption, table, {}, parent), kind_(kind) {
    buildFields();
}

void rptLedger::buildFields() {
    auto* interest = new QHBoxLayout;
    chkInt = Named(new QCheckBox(QStringLiteral("Calculate interest by rate"), this), "chkInt");
    txtIntRate = Named(new QLineEdit(this), "txtIntRate");
    interest->addWidget(chkInt);
    interest->addWidget(txtIntRate);
    interest->addWidget(new QLabel(QStringLiteral("% per year"), this));
    fieldsLayout()->addLayout(interest);

    auto* filter = new QHBoxLayout;
    chkActFilt = Named(new QCheckBox(QStringLiteral("Filter on account"), this), "chkActFilt");
    cmbActFilt = Named(new QComboBox(this), "cmbActFilt");
    for (const AccountEntry& account : offeredAccounts())
        cmbActFilt->addItem(account.name, account.actId);
    // The first item added to an empty combo box becomes current by itself, so the choice is taken
    // back here; otherwise an account nobody picked would pass CheckFields.
    cmbActFilt->setCurrentIndex(-1);
    cmbActFilt->setEnabled(false);
    filter->addWidget(chkActFilt);
    filter->addWidget(cmbActFilt, 1);
    fieldsLayout()->addLayout(filter);

    // Unticking drops the account as well, so ticking the box again starts with none chosen.
    connect(chkActFilt, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) cmbActFilt->setCurrentIndex(-1);
        cmbActFilt->setEnabled(on);
    });
    platform::DropDownOnFocus(cmbActFilt);
}

// The rate of interest, when asked for: a text with no rate above 0 in
// front (empty, "abc", "0", "-5") asks for one; a text with one is read
// whole ("12abc" is no 12, "1,5" no 1, a figure past the largest none) or
// refused with the reader's box.
bool rptLedger::interestRateTaken() {
    // With interest not asked for the text is not looked at, and a leftover "abc" does not hold up
    // the report.
    if (!chkInt->isChecked()) return true;
    const QString text = txtIntRate->text();
    // Only the number in front counts at this step: "12abc" gives 12 and passes on to
    // TakeTypedNumber, which refuses it, while "abc" gives 0 and gets the box below. Both refusals
    // end at the rate box with false.
    if (platform::vb::Val(text) <= 0) {
        platform::MsgBox(QStringLiteral("Please enter rate of interest."), platform::vbInformation,
                         QStringLiteral("Help message"));
    } else if (core::TakeTypedNumber(text)) {
        return true;
    }
    txtIntRate->setFocus();
    return false;
}

bool rptLedger::CheckFields() {
    if (!interestRateTaken()) return false;
    // An index of -1 must stop here: its empty data would turn into 0 in BuildRun, the same value
    // that stands for no filter, and the whole ledger would be built without a word.
    if (chkActFilt->isChecked() && cmbActFilt->currentIndex() < 0) {
        platform::MsgBox(
            QStringLiteral("You had selected account filter. Please select account to filter."),
            platform::vbExclamation, QStringLiteral("Validation message"));
        cmbActFilt->setFocus();
        return false;
    }
    return true;
}

bool rptLedger::BuildRun() {
    LedgerRequest request = ChosenRequest();
    request.kind = kind_;
    request.withInterest = chkInt->isChecked();
    // Taken whole by CheckFields when interest is asked for.
    request.interestRate = core::ReadTypedNumber(txtIntRate->text()).value;
    request.filterActId = chkActFilt->isChecked() ? cmbActFilt->currentData().toInt() : 0;
    platform::db::Result result;
    const qint32 runId = builder_.build(request, lngActLedgId(), progressBar(), &result);
    // A run id of 0 means the build failed, with the reason in result. The id kept so far is
    // replaced only after a success.
    if (runId == 0) {
        core::ShowInfoError(QStringLiteral("(Processing ledger) "), result.error());
        return false;
    }
    setRunId(runId);
    return true;
}

void rptLedger::ShowOnScreen() {
    // Set before the window is asked for; rptLedgerBank sets 2 for the same window. The work
    // table's name goes along too, since derived screens build into tables of their own.
    core::ctx().intDocId = 1;
    frmLedger::ShowFor({lngActLedgId(), DTPFrDt->date(), DTPToDt->date(), ChosenActId(),
                        QLatin1String(workTable().table)});
}

LedgerHeading rptLedger::heading() const {
    return {cmbActName->currentText(), DTPFrDt->date(), DTPToDt->date()};
}

// Starts each print from empty totals; without this a second print would go on with those of the
// first.
void rptLedger::StartPrinting() {
    printTotals_ = {};
}

void rptLedger::WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) {
    WriteLedgerTextPage(file, heading(), RunPageRows(page), page, pageCount, printTotals_);
}

void rptLedger::DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) {
    DrawLedgerWindowPage(printer, heading(), RunPageRows(page), page, pageCount, printTotals_);
}

// With the title "Ledger of ", an account named Rent and the year from April 2023, the text reads
// "Ledger of Rent from 01-Apr-2023 to 31-Mar-2024".
QString rptLedger::TitleFormula(const QString& title) const {
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return Formula(QStringLiteral("RptTitle"),
                   title + cmbActName->currentText() + QStringLiteral(" from ") +
                       DTPFrDt->date().toString(format) + QStringLiteral(" to ") +
                       DTPToDt->date().toString(format));
}

QStringList rptLedger::ReportFormulas() const {
    return {TitleFormula(QStringLiteral("Ledger of "))};
}

}  // namespace accounts::ledgers
