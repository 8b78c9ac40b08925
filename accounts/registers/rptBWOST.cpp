#include "accounts/registers/rptBWOST.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "accounts/ledgers/account_lookup.h"
#include "accounts/registers/bill_wise_report.h"
#include "accounts/registers/bill_wise_rows.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"

namespace accounts::registers {

namespace {

template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

QRadioButton* Option(const char* name, const QString& caption, QWidget* parent) {
    return Named(new QRadioButton(caption, parent), name);
}

}  // namespace

rptBWOST::rptBWOST(QWidget* parent)
    : ReportDialogFrame(QStringLiteral("rptBWOST"), QStringLiteral("Bill Wise Adjustment Report"),
                        {"DTPFrDt", "DTPToDt", "CmdClose", true}, parent) {
    setGeometry(platform::TwipsToPixels(2500), platform::TwipsToPixels(1000),
                platform::TwipsToPixels(6435), platform::TwipsToPixels(6000));
    DTPToDt = toPicker;
    UseOneDate(QStringLiteral("As on Date"));
    KeepRunsIn(kTmpBWTable);
    BuildControls();
    SetUpDates(QStringLiteral("rptBWOST"));
    FillNames();
    txtFileName->setEnabled(false);
    frPrMode->setEnabled(false);
    txtPgNo->setEnabled(false);

    platform::DropDownOnFocus(cmbActName);
    for (QWidget* box : {static_cast<QWidget*>(txtActCode), static_cast<QWidget*>(cmbActName)})
        box->installEventFilter(this);
    if (cmbActName->lineEdit()) cmbActName->lineEdit()->installEventFilter(this);
    platform::ValidateOnLeave(txtActCode, [this] { return txtActCode_Validate(); });
    platform::ValidateOnLeave(cmbActName, [this] { return cmbActName_Validate(); });
    for (QRadioButton* destination : {optScreen, optPrinter, optFile})
        connect(destination, &QRadioButton::toggled, this, [this] { DestinationChanged(); });
    connect(chSelPg, &QCheckBox::toggled, txtPgNo, &QWidget::setEnabled);
    connect(cmdOk, &QPushButton::clicked, this, &rptBWOST::cmdOk_Click);
}

void rptBWOST::BuildControls() {
    txtActCode = Named(new QLineEdit(this), "txtActCode");
    cmbActName = Named(new QComboBox(this), "cmbActName");
    cmbActName->setEditable(true);
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    auto* account = new QHBoxLayout;
    account->addWidget(new QLabel(QStringLiteral("Account"), this));
    account->addWidget(txtActCode);
    account->addWidget(cmbActName, 1);
    body()->addLayout(account);

    frmRpt = Named(new QGroupBox(QStringLiteral("Report options"), this), "frmRpt");
    optPend = Option("optPend", QStringLiteral("P&ending bills."), frmRpt);
    optAdj = Option("optAdj", QStringLiteral("&Adjusted bills"), frmRpt);
    optPendLet = Option("optPendLet", QStringLiteral("P&ending bills with letter"), frmRpt);
    optPend->setChecked(true);
    auto* kinds = new QVBoxLayout(frmRpt);
    for (QRadioButton* o : {optPend, optAdj, optPendLet}) kinds->addWidget(o);
    auto* bills = new QGroupBox(QStringLiteral("Bills options"), this);
    optAll = Option("optAll", QStringLiteral("Show all documents"), bills);
    optPur = Option("optPur", QStringLiteral("Purchase bills only"), bills);
    optSal = Option("optSal", QStringLiteral("Sales bills only"), bills);
    optAll->setChecked(true);
    auto* billsLayout = new QVBoxLayout(bills);
    for (QRadioButton* o : {optAll, optPur, optSal}) billsLayout->addWidget(o);
    auto* options = new QHBoxLayout;
    options->addWidget(frmRpt);
    options->addWidget(bills);
    body()->addLayout(options);

    chkInt = Named(new QCheckBox(QStringLiteral("Calculate interest by rate"), this), "chkInt");
    txtIntRate = Named(new QLineEdit(this), "txtIntRate");
    auto* interest = new QHBoxLayout;
    interest->addWidget(chkInt);
    interest->addWidget(txtIntRate);
    body()->addLayout(interest);

    frPrMode = Named(new QGroupBox(QStringLiteral("Print Mode"), this), "frPrMode");
    optTextMode = Option("optTextMode", QStringLiteral("Text Mode"), frPrMode);
    optWinMode = Option("optWinMode", QStringLiteral("Window Mode"), frPrMode);
    optWinMode->setChecked(true);
    chSelPg = Named(new QCheckBox(QStringLiteral("Selected Pages"), frPrMode), "chSelPg");
    txtPgNo = Named(new QLineEdit(frPrMode), "txtPgNo");
    auto* modes = new QHBoxLayout(frPrMode);
    modes->addWidget(optTextMode);
    modes->addWidget(optWinMode);
    modes->addWidget(chSelPg);
    modes->addWidget(new QLabel(QStringLiteral("From Page No. "), frPrMode));
    modes->addWidget(txtPgNo);
    body()->addWidget(frPrMode);
    pg = Named(new QProgressBar(this), "pg");
    body()->addWidget(pg);
}

void rptBWOST::FillNames() {
    const QSignalBlocker quiet(cmbActName);
    for (const ledgers::AccountEntry& a : ledgers::AccountsByName(core::ctx().intNewId))
        cmbActName->addItem(a.name, a.actId);
    cmbActName->setCurrentIndex(-1);
}

// The apostrophe is not typed into the code and name boxes.
bool rptBWOST::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    return ReportDialogFrame::eventFilter(watched, event);
}

void rptBWOST::ChooseAccount(qint32 actId) {
    platform::SetTag(txtActCode, actId > 0 ? QString::number(actId) : QString());
    platform::SetTag(cmbActName,
                     actId > 0 ? QString::number(ledgers::AccountGroup(actId)) : QString());
}

bool rptBWOST::txtActCode_Validate() {
    if (txtActCode->text().isEmpty()) return true;
    const qint32 actId = ledgers::FindAccountByCode(core::ctx().intNewId, txtActCode->text());
    if (actId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account with this code!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        txtActCode->selectAll();
        return false;
    }
    ChooseAccount(actId);
    const QSignalBlocker quiet(cmbActName);
    cmbActName->setCurrentIndex(cmbActName->findData(actId));
    if (cmbActName->currentIndex() < 0) cmbActName->setEditText(ledgers::AccountName(actId));
    return true;
}

bool rptBWOST::cmbActName_Validate() {
    if (cmbActName->currentText().isEmpty()) {
        txtActCode->clear();
        ChooseAccount(0);
        return true;
    }
    const qint32 actId =
        ledgers::FindAccountByName(core::ctx().intNewId, cmbActName->currentText());
    if (actId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account with this name!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        return false;
    }
    ChooseAccount(actId);
    txtActCode->setText(ledgers::AccountCode(actId));
    return true;
}

void rptBWOST::DestinationChanged() {
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked());
}

void rptBWOST::cmdOk_Click() {
    if (!CheckIntRate(chkInt->isChecked(), txtIntRate->text())) return;
    const core::WorkingContext& c = core::ctx();
    DTPToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPToDt->date()));

    BillWiseRequest request;
    request.actId = platform::Tag(txtActCode).toInt();
    request.asOn = DTPToDt->date();
    request.kinds = optPur->isChecked()   ? BillKinds::Purchase
                    : optSal->isChecked() ? BillKinds::Sales
                                          : BillKinds::All;
    request.withInterest = chkInt->isChecked();
    request.rate = RateOf(txtIntRate->text());
    request.newId = c.intNewId;
    request.oldId = c.intOldId;
    request.locId = c.intLocId;
    request.today = core::Today();
    const BillWiseKind kind = optAdj->isChecked()       ? BillWiseKind::Adjusted
                              : optPendLet->isChecked() ? BillWiseKind::PendingLetter
                                                        : BillWiseKind::Pending;

    QVector<BillWiseRow> rows;
    platform::db::Result result;
    pg->setValue(0);
    if (kind == BillWiseKind::Adjusted)
        BuildAdjustedRows(request, &rows, &result);
    else
        BuildPendingRows(request, &rows, &result);
    if (result)
        WriteRun(
            [&](qint32 runId) {
                return WriteBillWiseRows(QString::fromLatin1(platform::db::cnWork), runId, rows);
            },
            &result);
    pg->setValue(pg->maximum());
    if (!result) {
        platform::MsgBox(
            QString::number(result.error().number) + QLatin1Char(' ') + result.error().description,
            platform::vbExclamation, QStringLiteral("Informative message"));
        return;
    }
    const auto destination = Destination();
    if (!destination) return;
    platform::reports::ReportRun run =
        BillWiseRun(BillWiseTemplate(kind), runId(),
                    BillWiseFormulas(kind, cmbActName->currentText(), request.asOn,
                                     txtIntRate->text(), request.actId));
    run.destination = *destination;
    run.printFileName = txtFileName->text();
    run.windowTitle = windowTitle();
    RunReport(run, QString(), QStringLiteral("Informative message"));
}

}  // namespace accounts::registers
