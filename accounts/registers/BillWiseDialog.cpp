/*
 * Lets the user choose a party or group by code or name, then stores prepared bill rows as a run
 * and prints a template over it. Leaving either box looks its text up through virtual finders, and
 * a hit goes to Choose and fills the other box. RunRows takes the rows and the result of building
 * them, writes them under a new run id and hands that id to the report. The controls are made by
 * AddChooser and AddPrintModeAndProgress, which have to run before the look-ups and RunRows use
 * them. PartyBillWiseDialog supplies the finders for single accounts.
 */
#include "accounts/registers/BillWiseDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "accounts/ledgers/account_lookup.h"
#include "accounts/registers/bill_wise_report.h"
#include "core/context.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/leave_check.h"
#include "platform/ui/tags.h"

namespace accounts::registers {

namespace {

template <typename Control>
Control* Named(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

BillWiseDialog::BillWiseDialog(const QString& name, const QString& caption, QWidget* parent)
    : ReportDialogFrame(name, caption, {"DTPFrDt", "DTPToDt", "CmdClose", true}, parent) {
    // Names the work table to the frame, whose WriteRun and runId are used later in RunRows.
    KeepRunsIn(kTmpBWTable);
    txtFileName->setEnabled(false);
    // Toggled fires for the option switched off as well as for the one switched on. The handler
    // works from the current state, so running twice for one change does no harm.
    for (QRadioButton* destination : {optScreen, optPrinter, optFile})
        connect(destination, &QRadioButton::toggled, this, [this] { DestinationChanged(); });
}

QRadioButton* BillWiseDialog::Option(const char* name, const QString& caption, QWidget* parent) {
    return Named(new QRadioButton(caption, parent), name);
}

// Call this before FillNames, which needs the name box. NoInsert keeps text typed into the
// editable box from becoming a list entry, so the list holds just the names that were filled in.
void BillWiseDialog::AddChooser(const QString& label) {
    txtActCode = Named(new QLineEdit(this), "txtActCode");
    cmbActName = Named(new QComboBox(this), "cmbActName");
    cmbActName->setEditable(true);
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, this));
    row->addWidget(txtActCode);
    row->addWidget(cmbActName, 1);
    body()->addLayout(row);
    platform::DropDownOnFocus(cmbActName);
    txtActCode->installEventFilter(this);
    cmbActName->installEventFilter(this);
    // An editable combo box takes its typing in an inner line edit, so the filter has to sit there
    // too; on the combo box alone it would miss those key presses.
    if (cmbActName->lineEdit()) cmbActName->lineEdit()->installEventFilter(this);
    platform::ValidateOnLeave(txtActCode, [this] { return txtActCode_Validate(); });
    platform::ValidateOnLeave(cmbActName, [this] { return cmbActName_Validate(); });
}

void BillWiseDialog::FillNames(const QList<QPair<qint32, QString>>& entries) {
    // The id is stored as the item's data, which is how a code look-up finds its name again.
    // Adding the first item to an empty combo box makes it current, so the index is set back to -1
    // to start with no choice; the blocker keeps both changes silent.
    const QSignalBlocker quiet(cmbActName);
    for (const auto& [id, name] : entries) cmbActName->addItem(name, id);
    cmbActName->setCurrentIndex(-1);
}

// The two mode buttons have the frame as their parent, so they exclude each other without
// affecting option buttons under another parent. The bar made here is the one RunRows reports its
// progress to.
void BillWiseDialog::AddPrintModeAndProgress() {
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
    // The starting state is set by hand because the signals fire on a change only: the frame waits
    // for the printer option, the page box for the Selected Pages tick.
    frPrMode->setEnabled(false);
    txtPgNo->setEnabled(false);
    connect(chSelPg, &QCheckBox::toggled, txtPgNo, &QWidget::setEnabled);
}

bool BillWiseDialog::eventFilter(QObject* watched, QEvent* event) {
    // Returning true drops the key before the box sees it. The watched object is not tested, so
    // this holds for every object the dialog filters.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    return ReportDialogFrame::eventFilter(watched, event);
}

bool BillWiseDialog::txtActCode_Validate() {
    // An empty code passes and leaves the present choice as it is; emptying the name box is what
    // clears the choice.
    if (txtActCode->text().isEmpty()) return true;
    const qint32 id = FindByCode(txtActCode->text());
    if (id <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account with this code!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        txtActCode->selectAll();
        return false;
    }
    Choose(id);
    // With id 57, the box moves to the item whose data is 57. When the list has no such item,
    // findData gives -1 and the name is looked up and shown as plain text instead. Signals are
    // blocked so that listeners do not take this for a choice by the user.
    const QSignalBlocker quiet(cmbActName);
    cmbActName->setCurrentIndex(cmbActName->findData(id));
    if (cmbActName->currentIndex() < 0) cmbActName->setEditText(NameOf(id));
    return true;
}

bool BillWiseDialog::cmbActName_Validate() {
    // An empty name means no choice: the code is emptied as well and Choose(0) removes the tags.
    if (cmbActName->currentText().isEmpty()) {
        txtActCode->clear();
        Choose(0);
        return true;
    }
    const qint32 id = FindByName(cmbActName->currentText());
    if (id <= 0) {
        platform::MsgBox(QStringLiteral("There is no Account with this name!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        return false;
    }
    Choose(id);
    txtActCode->setText(CodeOf(id));
    return true;
}

void BillWiseDialog::DestinationChanged() {
    txtFileName->setEnabled(optFile->isChecked());
    // The frame is null until AddPrintModeAndProgress has run, and the constructor connects this
    // handler before that.
    if (frPrMode) frPrMode->setEnabled(optPrinter->isChecked());
}

// The result comes in by value and is used for both steps: a failed build skips the write, and a
// failed write puts its own error there, so one test below reports either.
void BillWiseDialog::RunRows(const QVector<BillWiseRow>& rows, platform::db::Result result,
                             const QString& templateName, const QStringList& formulas) {
    if (result)
        WriteRun(
            [&](qint32 runId) {
                return WriteBillWiseRows(QString::fromLatin1(platform::db::cnWork), runId, rows,
                                         core::ui::BarProgress(pg));
            },
            &result);
    if (!result) {
        platform::MsgBox(
            QString::number(result.error().number) + QLatin1Char(' ') + result.error().description,
            platform::vbExclamation, QStringLiteral("Informative message"));
        return;
    }
    // Asked for after the rows are written, so without a destination the run is in the table but
    // no report starts.
    const auto destination = Destination();
    if (!destination) return;
    // runId() is read only after WriteRun has succeeded, so the template selects the rows just
    // written.
    platform::reports::ReportRun run = BillWiseRun(templateName, runId(), formulas);
    run.destination = *destination;
    run.printFileName = txtFileName->text();
    run.windowTitle = windowTitle();
    RunReport(run, QString(), QStringLiteral("Informative message"));
}

// Makes the boxes first and then fills them; the account id given with each name is the id the
// look-ups return.
void PartyBillWiseDialog::AddAccountChooser() {
    AddChooser(QStringLiteral("Account"));
    QList<QPair<qint32, QString>> names;
    for (const ledgers::AccountEntry& a : ledgers::AccountsByName(core::ctx().intNewId))
        names.append({a.actId, a.name});
    FillNames(names);
}

qint32 PartyBillWiseDialog::FindByCode(const QString& code) const {
    return ledgers::FindAccountByCode(core::ctx().intNewId, code);
}

qint32 PartyBillWiseDialog::FindByName(const QString& name) const {
    return ledgers::FindAccountByName(core::ctx().intNewId, name);
}

QString PartyBillWiseDialog::CodeOf(qint32 id) const {
    return ledgers::AccountCode(id);
}

QString PartyBillWiseDialog::NameOf(qint32 id) const {
    return ledgers::AccountName(id);
}

// The code box carries the account id and the name box the id of the account's group. The group is
// looked up for a positive id only; otherwise both tags become empty.
void PartyBillWiseDialog::Choose(qint32 id) {
    platform::SetTag(txtActCode, id > 0 ? QString::number(id) : QString());
    platform::SetTag(cmbActName, id > 0 ? QString::number(ledgers::AccountGroup(id)) : QString());
}

}  // namespace accounts::registers
