/*
 * Lets the user choose dates, account, party, tax and output for a VAT register and runs the
 * report. The constructor builds and fills the controls, SalOrPur sets the sales or purchase side,
 * and Ok looks up the account, checks the dates, writes the reverse tax rows if asked for and then
 * runs the register. Choice gathers the controls and the fields set by those earlier steps, so
 * their order matters. The window owns one run of rows in the work table, known by lngTempId,
 * which a new calculation replaces and closing removes.
 */
#include "reports/vat/register/RptTaxRegNew.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <iterator>

#include "core/clock.h"
#include "core/company_options.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/query_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/print_dialog.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/vat/register/register_lists.h"
#include "reports/vat/register/register_run.h"
#include "reports/vat/register/reverse_tax.h"

namespace reports::vat::reg {

namespace db = platform::db;
using core::ctx;
using platform::Named;
using platform::reports::Destination;

namespace {

// The frame must already have a QVBoxLayout, as the cast is unchecked; BuildOptions gives each
// frame one before adding its first option.
QRadioButton* Option(QGroupBox* frame, const char* name, const char* caption) {
    auto* option = Named(new QRadioButton(QLatin1String(caption), frame), name);
    static_cast<QVBoxLayout*>(frame->layout())->addWidget(option);
    return option;
}

// The first entry, the "All" one, carries the id 0, so reading the chosen entry's data gives 0
// when no single account is picked. Clearing first lets a list be filled again without doubling
// its entries.
void FillList(QComboBox* list, const QString& first, const QList<AccountEntry>& accounts) {
    list->clear();
    list->addItem(first, 0);
    for (const AccountEntry& account : accounts) list->addItem(account.name, account.actId);
    list->setCurrentIndex(0);
}

// The library box of a failed read; the window goes on.
void ShowFailure(const db::Result& result) {
    if (!result) core::ShowLibError(QStringLiteral("RptTaxRegNew"), result.error());
}

void ShowReverseFailure(const db::Result& result) {
    if (result) return;
    const db::DbError& e = result.error();
    platform::ErrorBox(
        e.description + QLatin1Char(' ') + QString::number(e.number) + QLatin1Char(' ') + e.source,
        platform::vbExclamation, QStringLiteral("Informative message"));
}

bool AskReverse(int products) {
    const QString cr = QStringLiteral("\r");
    const QString text =
        QStringLiteral("You have asked to calculate in reverse fashion. ") + cr + cr +
        QStringLiteral(
            "This is used when you had not given tax type and tax rate in bills, and, "
            "you want software to calculate tax as per definition in product master.") +
        cr + QStringLiteral("Now it will start searching tax definition for ") +
        QString::number(products) +
        QStringLiteral(" products, and time taken will depend of the speed of computer.") + cr +
        QStringLiteral("Do you want to continue?");
    // The second button, No, is the default, so pressing Enter at once does not start the long
    // calculation.
    return platform::MsgBox(text,
                            platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                            QStringLiteral("It may take some time")) == platform::vbYes;
}

void ShowRunError(const platform::reports::ReportError& error, const QString& templatePath) {
    const QString crcr = QStringLiteral("\r\r");
    if (error.number == platform::reports::kErrTemplateMissing) {
        platform::ErrorBox(QStringLiteral("Following file not found. Please make it available.") +
                               crcr + templatePath,
                           platform::vbExclamation, QStringLiteral("File not found"));
        return;
    }
    platform::ErrorBox(
        QStringLiteral("Vornix library detected following error.") + crcr +
            QString::number(error.number) + QLatin1Char(' ') + error.description +
            QLatin1Char(' ') + error.source + crcr +
            QStringLiteral("Please write down the above error number and message, and contact "
                           "Vornix support department. It is recommended that you capture the "
                           "screen by 'Print Screen' key and save it."),
        platform::vbCritical, QStringLiteral("Vornix internal error(Printing)"));
}

}  // namespace

// The controls have to exist before Form_Load fills them. The side is not chosen here but by
// SalOrPur, which needs the built controls too. Closing deletes the window, so no pointer to it
// may be used after that.
RptTaxRegNew::RptTaxRegNew(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptTaxRegNew"));
    setWindowTitle(QStringLiteral("Report View Sale Detail"));
    setAttribute(Qt::WA_DeleteOnClose);
    BuildControls();
    platform::InstallEnterAsTab(this);
    Form_Load();
}

void RptTaxRegNew::BuildControls() {
    Frame1 = Named(new QGroupBox(this), "Frame1");
    DTPFrDt = Named(new QDateEdit(Frame1), "DTPFrDt");
    DTPToDt = Named(new QDateEdit(Frame1), "DTPToDt");
    for (QDateEdit* date : {DTPFrDt, DTPToDt}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    }
    BuildOptions();
    BuildLists();
    BuildOutput();
    pg = Named(new QProgressBar(Frame1), "pg");
    pic = Named(new QLabel(Frame1), "pic");
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), Frame1), "cmdOk");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), Frame1), "cmdClose");
    lblRpt = Named(new QLabel(this), "lblRpt");
    LayOut();
    connect(cmdOk, &QPushButton::clicked, this, &RptTaxRegNew::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // Escape goes through the Close button, so both ways of leaving end in closeEvent and its
    // clean-up.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdClose,
            &QPushButton::click);
}

// The options stand from the top "Sales", "Cash Memo", "Sales && Cash Memo",
// "Sales Return"; hiding the middle two moves the last up to the second place.
void RptTaxRegNew::BuildOptions() {
    Frame3 = Named(new QGroupBox(QStringLiteral("Report options"), Frame1), "Frame3");
    new QVBoxLayout(Frame3);
    optSal = Option(Frame3, "optSal", "Sales");
    optCashMem = Option(Frame3, "optCashMem", "Cash Memo");
    optSalNCM = Option(Frame3, "optSalNCM", "Sales && Cash Memo");
    optSalRet = Option(Frame3, "optSalRet", "Sales Return");
    Frame2 = Named(new QGroupBox(QStringLiteral("Report option"), Frame1), "Frame2");
    new QVBoxLayout(Frame2);
    optPrd = Option(Frame2, "optPrd", "&With Products");
    optNoPrd = Option(Frame2, "optNoPrd", "Without Products");
}

void RptTaxRegNew::BuildLists() {
    CmbActSal = Named(new QComboBox(Frame1), "CmbActSal");
    CmbActPur = Named(new QComboBox(Frame1), "CmbActPur");
    cmbParty = Named(new QComboBox(Frame1), "cmbParty");
    CboTax = Named(new QComboBox(Frame1), "CboTax");
    for (QComboBox* list : {CmbActSal, CmbActPur}) list->setEditable(true);
    // The party list is left out, so it neither drops open on Tab nor starts an account look-up.
    for (QComboBox* list : {CmbActSal, CmbActPur, CboTax}) list->installEventFilter(this);
    txtTax = Named(new QLineEdit(Frame1), "txtTax");
    chkRev = Named(new QCheckBox(QStringLiteral("Perform reverse calculation"), Frame1), "chkRev");
}

void RptTaxRegNew::BuildOutput() {
    frOPut = Named(new QGroupBox(QStringLiteral("OutPut"), Frame1), "frOPut");
    auto* row = new QHBoxLayout(frOPut);
    optScreen = Named(new QRadioButton(QStringLiteral("&Screen"), frOPut), "optScreen");
    optPrinter = Named(new QRadioButton(QStringLiteral("&Printer"), frOPut), "optPrinter");
    optFile = Named(new QRadioButton(QStringLiteral("&File"), frOPut), "optFile");
    for (QRadioButton* option : {optScreen, optPrinter, optFile}) row->addWidget(option);
    lblFilename = Named(new QLabel(QStringLiteral("File Name"), Frame1), "lblFilename");
    TxtFilename = Named(new QLineEdit(Frame1), "TxtFilename");
    // The signal comes only on a change, so Form_Load hides both controls itself for the start,
    // when optFile has never been checked.
    connect(optFile, &QRadioButton::toggled, this, [this](bool file) {
        lblFilename->setVisible(file);
        TxtFilename->setVisible(file);
    });
}

// Both account lists stand in one place; SalOrPur shows one of them. The
// document options stand beside the report option and the check box, the
// output beside the file name.
void RptTaxRegNew::LayOut() {
    auto* grid = new QGridLayout;
    const auto label = [this](const char* text) { return new QLabel(QLatin1String(text), Frame1); };
    grid->addWidget(label("Date From"), 0, 0);
    grid->addWidget(DTPFrDt, 0, 1);
    grid->addWidget(label("To Date"), 0, 2);
    grid->addWidget(DTPToDt, 0, 3);
    auto* accounts = new QHBoxLayout;
    accounts->addWidget(CmbActSal);
    accounts->addWidget(CmbActPur);
    grid->addWidget(label("Select Account"), 1, 0);
    grid->addLayout(accounts, 1, 1, 1, 3);
    grid->addWidget(label("Party name"), 2, 0);
    grid->addWidget(cmbParty, 2, 1, 1, 3);
    grid->addWidget(label("Tax type"), 3, 0);
    grid->addWidget(CboTax, 3, 1);
    grid->addWidget(label("Tax %age"), 3, 2);
    grid->addWidget(txtTax, 3, 3);
    auto* reportOption = new QVBoxLayout;
    reportOption->addWidget(Frame2);
    reportOption->addWidget(chkRev);
    reportOption->addStretch();
    auto* options = new QHBoxLayout;
    options->addWidget(Frame3);
    options->addLayout(reportOption);
    auto* file = new QVBoxLayout;
    file->addWidget(lblFilename);
    file->addWidget(TxtFilename);
    auto* output = new QHBoxLayout;
    output->addWidget(frOPut);
    output->addLayout(file);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pic);
    buttons->addWidget(pg, 1);
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* inner = new QVBoxLayout(Frame1);
    inner->addLayout(grid);
    inner->addLayout(options);
    inner->addLayout(output);
    inner->addLayout(buttons);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(Frame1);
    whole->addWidget(lblRpt);
}

void RptTaxRegNew::Form_Load() {
    platform::SetTwipsGeometry(this, 2500, 0, 5505, 7035);
    FillAccountLists();
    const core::WorkingContext& c = ctx();
    DTPFrDt->setDate(c.dtYrStart);
    DTPToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, core::Today()));
    lblFilename->hide();
    TxtFilename->hide();
    optScreen->setChecked(true);
    frOPut->setEnabled(true);
    optPrd->setChecked(true);
    optSal->setChecked(true);
    // Each entry carries its code as data, while Choice passes the entry's position; the list must
    // therefore keep the order of kTaxTypes, with nothing inserted before it.
    for (const TaxTypeEntry& type : kTaxTypes) CboTax->addItem(QLatin1String(type.text), type.code);
    CboTax->setCurrentIndex(0);
    // 0 means that this window has no rows in the work table yet.
    lngTempId = 0;
    intTaxPick = core::OptionNumberAt(
        core::GetScalar(QString::fromLatin1(db::cnSys),
                        QStringLiteral("SELECT NewRes1 FROM NewMst WHERE NewId = ?"), {c.intNewId})
            .toString(),
        core::opt::TaxPickup);
}

void RptTaxRegNew::FillAccountLists() {
    const qint16 newId = ctx().intNewId;
    const QString all = QStringLiteral("All Account");
    // One list serves the three reads in turn, so each result is copied into its combo box before
    // the next read. A failed read shows a box and the filling goes on, so each combo box has at
    // least its first entry.
    QList<AccountEntry> accounts;
    ShowFailure(AccountsOfType(QStringLiteral("PURC"), newId, &accounts));
    FillList(CmbActPur, all, accounts);
    ShowFailure(AccountsOfType(QStringLiteral("SALE"), newId, &accounts));
    FillList(CmbActSal, all, accounts);
    ShowFailure(PartyAccounts(newId, &accounts));
    FillList(cmbParty, QStringLiteral("All Parties"), accounts);
}

// An invalid indicator shows a message and changes nothing. The purchase side hides the two cash
// memo options, and a later call for sales does not bring them back. ShowOrHid other than 1 hides
// the product options, but their choice still counts: RunRegister reads optPrd, which Form_Load
// has checked, whether the frame is visible or not.
void RptTaxRegNew::SalOrPur(int Indicator, int ShowOrHid) {
    if (Indicator != kSalesSide && Indicator != kPurchaseSide) {
        platform::MsgBox(QStringLiteral("Invalid Indicator Passed"));
        return;
    }
    const bool purchase = Indicator == kPurchaseSide;
    CmbActPur->setVisible(purchase);
    CmbActSal->setVisible(!purchase);
    if (purchase) {
        optSalNCM->hide();
        optCashMem->hide();
    }
    Frame2->setVisible(ShowOrHid == 1);
    intSalPur = Indicator;
}

bool RptTaxRegNew::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QComboBox*>(watched);
    // Reaching a list by the keyboard drops it open, as F4 would.
    if (list && event->type() == QEvent::FocusIn && list->isVisible()) {
        // A mouse click has another reason and opens the list by itself, so only Tab and Shift+Tab
        // are acted on.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) list->showPopup();
    }
    // Leaving either account list refreshes strSelActName and lngSelActId from the visible one;
    // the tax list has no account to look up.
    if (list && event->type() == QEvent::FocusOut && list != CboTax) LookUpAccount();
    return QWidget::eventFilter(watched, event);
}

QComboBox* RptTaxRegNew::VisibleAccountList() const {
    return intSalPur == kPurchaseSide ? CmbActPur : CmbActSal;
}

// The account of the list: the chosen entry's own id; a typed text that no
// entry carries is looked up by name (0 when no account has it).
void RptTaxRegNew::LookUpAccount() {
    const QComboBox* list = VisibleAccountList();
    strSelActName = list->currentText();
    const int current = list->currentIndex();
    // In an editable list the text can change while the index stays on the old entry, so the index
    // counts only if its text still matches. Trying it first also matters for two accounts of one
    // name: findText would return the first of them, whichever was chosen.
    const int entry = current >= 0 && list->itemText(current) == strSelActName
                          ? current
                          : list->findText(strSelActName, Qt::MatchExactly);
    lngSelActId =
        entry >= 0 ? list->itemData(entry).toInt() : AccountIdByName(strSelActName, ctx().intNewId);
}

// Sal is the fall-through, so it also answers when no option is checked. On the purchase side,
// where the two middle options are hidden, the user's choice comes down to Sal or SalRet.
RegOption RptTaxRegNew::ChosenOption() const {
    if (optCashMem->isChecked()) return RegOption::CashMem;
    if (optSalNCM->isChecked()) return RegOption::SalNCM;
    if (optSalRet->isChecked()) return RegOption::SalRet;
    return RegOption::Sal;
}

// The account id, the account name and tempId come from fields, not controls, so LookUpAccount
// and, for a reverse run, CalcRevTax have to have run first; otherwise the choice carries the
// previous values.
RegisterChoice RptTaxRegNew::Choice() const {
    const core::WorkingContext& c = ctx();
    RegisterChoice choice;
    choice.kind = c.intTaxRegKind;
    choice.side = intSalPur;
    choice.option = ChosenOption();
    choice.from = DTPFrDt->date();
    choice.to = DTPToDt->date();
    choice.newId = c.intNewId;
    choice.oldId = c.intOldId;
    choice.accountId = lngSelActId;
    choice.accountName = strSelActName;
    choice.taxIndex = CboTax->currentIndex();
    choice.rateText = txtTax->text();
    // Index 0 is "All Parties" and -1 is no choice; both give 0.
    choice.partyId = cmbParty->currentIndex() > 0 ? cmbParty->currentData().toInt() : 0;
    choice.reverse = chkRev->isChecked();
    choice.tempId = lngTempId;
    return choice;
}

// Both dates are passed through FitFinDate and written back, so the user sees what will be used.
// Equal dates pass as a one-day period. If the first is after the second, say 10 May and 3 May,
// both are set to today and false stops the run, so Ok has to be pressed again.
bool RptTaxRegNew::CheckDates() {
    const core::WorkingContext& c = ctx();
    DTPFrDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPFrDt->date()));
    DTPToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPToDt->date()));
    if (DTPFrDt->date() <= DTPToDt->date()) return true;
    platform::MsgBox(QStringLiteral("Invalid Date Entered.\rPlease Enter New Date"),
                     platform::vbExclamation, QStringLiteral("Date Input Error"));
    DTPFrDt->setDate(core::Today());
    DTPToDt->setDate(core::Today());
    return false;
}

// The products of the period are counted and the user asked first; a run
// writes its rows in place of the window's previous run. A period without
// products removes the previous run and asks nothing.
bool RptTaxRegNew::CalcRevTax() {
    // False comes back only when the user says no. A failure is shown in a box and still returns
    // true, so the register runs after it.
    const core::WorkingContext& c = ctx();
    QList<qint32> products;
    if (const db::Result read = PeriodProducts(DTPFrDt->date(), DTPToDt->date(), c.intNewId,
                                               c.intOldId, &products, core::ui::BarProgress(pg));
        !read) {
        ShowReverseFailure(read);
        return true;
    }
    if (products.isEmpty()) {
        ShowReverseFailure(
            core::DeleteRun(QString::fromLatin1(db::cnWork), kTempTaxTable, lngTempId));
        return true;
    }
    // The count is set before the question is put, and the bar starts again at zero for the second
    // pass, the calculation over these products.
    pg->setRange(0, int(products.size()));
    pg->setValue(0);
    pic->setText(QString::number(products.size()));
    if (!AskReverse(int(products.size()))) return false;
    QList<ReverseTaxRow> rows;
    db::Result done =
        ReverseTaxRows(products, DTPToDt->date(), c.intNewId, &rows, core::ui::BarProgress(pg));
    // The old run's id goes in so that its rows are replaced. The new id is kept only if writing
    // worked; otherwise lngTempId still names the earlier run for closeEvent to remove.
    if (done) {
        const qint32 runId = WriteReverseTax(lngTempId, rows, &done);
        if (done) lngTempId = runId;
    }
    ShowReverseFailure(done);
    pg->setValue(pg->maximum());
    return true;
}

// The account is looked up again although leaving its list does so, because the button's shortcut
// can press it while focus is still in the list. The dates come before the reverse calculation,
// which reads them, and that comes before RunRegister, since Choice passes on the lngTempId it
// sets.
void RptTaxRegNew::cmdOk_Click() {
    LookUpAccount();
    if (!CheckDates()) return;
    strTaxCode = CboTax->currentData().toString().trimmed();
    if (chkRev->isChecked() && !CalcRevTax()) return;
    RunRegister();
}

// Returns true only when the report ran without error. A cancelled printer choice ends it without
// a message; with neither printer nor file checked, output keeps the destination it was created
// with.
bool RptTaxRegNew::RunRegister() {
    RegisterOutput output;
    if (optPrinter->isChecked()) {
        const std::optional<QString> printer = platform::ChoosePrinter();
        if (!printer) return false;
        output.destination = Destination::Printer;
        output.printerName = *printer;
    } else if (optFile->isChecked()) {
        if (TxtFilename->text().isEmpty()) {
            platform::MsgBox(QStringLiteral("Please enter correct file name."),
                             platform::vbInformation, QStringLiteral("Validation message"));
            TxtFilename->setFocus();
            return false;
        }
        output.destination = Destination::File;
        output.fileName = RegisterFilePath(TxtFilename->text());
    }
    const platform::reports::ReportRun run =
        RegisterRun(Choice(), optPrd->isChecked(), intTaxPick, output);
    strSelFormula = run.selectionFormula;
    lblRpt->setText(run.templatePath);
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    if (!error.ok()) {
        ShowRunError(error, run.templatePath);
        return false;
    }
    if (output.destination == Destination::File)
        platform::MsgBox(QStringLiteral("Report Transferd in ") + output.fileName +
                             QStringLiteral(" File Successfully."),
                         platform::vbInformation,
                         QStringLiteral("Stock Transfer Out Report ( To File )"));
    return true;
}

// Removes this window's rows from the work table before the window goes. A failed delete is shown
// but does not keep the window open; the id is cleared only once its rows are gone.
void RptTaxRegNew::closeEvent(QCloseEvent* event) {
    const db::Result removed =
        core::DeleteRun(QString::fromLatin1(db::cnWork), kTempTaxTable, lngTempId);
    ShowReverseFailure(removed);
    if (removed) lngTempId = 0;
    QWidget::closeEvent(event);
}

}  // namespace reports::vat::reg
