#include "accounts/ledgers/rptLedger.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <algorithm>

#include "accounts/ledgers/account_lookup.h"
#include "accounts/ledgers/frmLedger.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/vb_format.h"

namespace accounts::ledgers {

using platform::Named;

rptLedger::rptLedger(QWidget* parent)
    : ReportScreenFrame(QStringLiteral("rptLedger"), QStringLiteral("Ledger"), core::kActLedgTable,
                        parent) {
    buildFields();
    fillAccountLists();
}

void rptLedger::buildFields() {
    auto* account = new QHBoxLayout;
    txtActCode = Named(new QLineEdit(this), "txtActCode");
    cmbActName = Named(new QComboBox(this), "cmbActName");
    cmbActName->setEditable(true);
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    account->addWidget(new QLabel(QStringLiteral("Account"), this));
    account->addWidget(txtActCode);
    account->addWidget(cmbActName, 1);
    fieldsLayout()->addLayout(account);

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
    cmbActFilt->setEnabled(false);
    filter->addWidget(chkActFilt);
    filter->addWidget(cmbActFilt, 1);
    fieldsLayout()->addLayout(filter);

    connect(chkActFilt, &QCheckBox::toggled, this, [this](bool on) {
        if (!on) cmbActFilt->setCurrentIndex(-1);
        cmbActFilt->setEnabled(on);
    });
    platform::DropDownOnFocus(cmbActName);
    platform::DropDownOnFocus(cmbActFilt);
    for (QWidget* box : {static_cast<QWidget*>(txtActCode), static_cast<QWidget*>(cmbActName)})
        box->installEventFilter(this);
    if (cmbActName->lineEdit()) cmbActName->lineEdit()->installEventFilter(this);
}

void rptLedger::fillAccountLists() {
    for (const AccountEntry& account : AccountsByName(core::ctx().intNewId)) {
        cmbActName->addItem(account.name, account.actId);
        cmbActFilt->addItem(account.name, account.actId);
    }
    cmbActName->setCurrentIndex(-1);
    cmbActFilt->setCurrentIndex(-1);
}

qint32 rptLedger::ChosenActId() const {
    return platform::Tag(txtActCode).toInt();
}

// The apostrophe is not typed into the code and name boxes; leaving either
// looks the account up, and a failed look-up keeps the focus there.
bool rptLedger::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    ValidateOnLeave(watched, event,
                    {{txtActCode, [this] { return txtActCode_Validate(); }},
                     {cmbActName, [this] { return cmbActName_Validate(); }}});
    return ReportScreenFrame::eventFilter(watched, event);
}

void rptLedger::chooseAccount(qint32 actId) {
    platform::SetTag(txtActCode, actId > 0 ? QString::number(actId) : QString());
}

bool rptLedger::txtActCode_Validate() {
    if (txtActCode->text().isEmpty()) return true;
    const qint32 actId = FindAccountByCode(core::ctx().intNewId, txtActCode->text());
    if (actId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account with this code!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        txtActCode->selectAll();
        return false;
    }
    chooseAccount(actId);
    const QSignalBlocker quiet(cmbActName);
    cmbActName->setCurrentIndex(cmbActName->findData(actId));
    if (cmbActName->currentIndex() < 0) cmbActName->setEditText(AccountName(actId));
    return true;
}

bool rptLedger::cmbActName_Validate() {
    if (cmbActName->currentText().isEmpty()) {
        txtActCode->clear();
        chooseAccount(0);
        return true;
    }
    const qint32 actId = FindAccountByName(core::ctx().intNewId, cmbActName->currentText());
    if (actId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account with this name!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        return false;
    }
    chooseAccount(actId);
    txtActCode->setText(AccountCode(actId));
    return true;
}

bool rptLedger::CheckFields() {
    if (chkInt->isChecked() && platform::vb::Val(txtIntRate->text()) <= 0) {
        platform::MsgBox(QStringLiteral("Please enter rate of interest."), platform::vbInformation,
                         QStringLiteral("Help message"));
        txtIntRate->setFocus();
        return false;
    }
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
    LedgerRequest request;
    request.actId = ChosenActId();
    request.fromDate = DTPFrDt->date();
    request.toDate = DTPToDt->date();
    request.withInterest = chkInt->isChecked();
    request.interestRate = platform::vb::Val(txtIntRate->text());
    request.filterActId = chkActFilt->isChecked() ? cmbActFilt->currentData().toInt() : 0;
    request.newId = core::ctx().intNewId;
    request.oldId = core::ctx().intOldId;
    platform::db::Result result;
    const qint32 runId = builder_.build(
        request, lngActLedgId(),
        [this](int done, int total) {
            pg->setMaximum(qMax(total, 1));
            pg->setValue(done);
        },
        &result);
    if (runId == 0) {
        core::ShowInfoError(QStringLiteral("(Processing ledger) "), result.error());
        return false;
    }
    setRunId(runId);
    return true;
}

void rptLedger::ShowOnScreen() {
    core::ctx().intDocId = 1;
    frmLedger::ShowFor({lngActLedgId(), DTPFrDt->date(), DTPToDt->date(), ChosenActId()});
}

LedgerHeading rptLedger::heading() const {
    return {cmbActName->currentText(), DTPFrDt->date(), DTPToDt->date()};
}

QVector<LedgerRow> rptLedger::pageRows(int page) const {
    QVector<LedgerRow> rows = ReadLedgerRun(QLatin1String(platform::db::cnWork), lngActLedgId());
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [page](const LedgerRow& row) { return row.pageNo != page; }),
               rows.end());
    return rows;
}

void rptLedger::StartPrinting() {
    printTotals_ = {};
}

void rptLedger::WriteTextPage(platform::TextPrintFile& file, int page, int pageCount) {
    WriteLedgerTextPage(file, heading(), pageRows(page), page, pageCount, printTotals_);
}

void rptLedger::DrawWindowPage(platform::WindowPrinter& printer, int page, int pageCount) {
    DrawLedgerWindowPage(printer, heading(), pageRows(page), page, pageCount, printTotals_);
}

QStringList rptLedger::ReportFormulas() const {
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return {QStringLiteral("RptTitle = 'Ledger of ") + cmbActName->currentText() +
            QStringLiteral(" from ") + DTPFrDt->date().toString(format) + QStringLiteral(" to ") +
            DTPToDt->date().toString(format) + QLatin1Char('\'')};
}

}  // namespace accounts::ledgers
