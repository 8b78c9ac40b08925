/*
 * Prints the ledgers of the accounts in a chosen group one after another. The validators turn the
 * typed group and account into ids kept as tags on the boxes, and RunReport works from those tags.
 * For each account it builds a run in the work table, then sends it to the preview, the printer or
 * a file before the next is built. The current account, the run id and the line count of the last
 * build are shared between these steps, so sending must follow its own build. Choosing text or
 * window mode changes the unit of the margin boxes from lines to inches.
 */
#include "accounts/ledgers/rptLedgMulti.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <cmath>

#include "accounts/ledgers/multi_ledger_print.h"
#include "core/balance_engine.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_print.h"
#include "platform/vb_format.h"

namespace accounts::ledgers {

namespace db = platform::db;
using platform::Named;

namespace {

const QString kInfoTitle = QStringLiteral("Information Message");
// A window print's margins beyond this many inches leave no page.
constexpr double kMaxWindowMargins = 2.5;
constexpr double kDefaultWindowMargin = 0.25;

// An empty box counts as 0; any other text must be a number.
bool IsNumberOrEmpty(const QString& text, double* value = nullptr) {
    bool ok = true;
    const double number = text.trimmed().isEmpty() ? 0 : text.trimmed().toDouble(&ok);
    if (value) *value = number;
    return ok;
}

}  // namespace

QString TextModeHelp() {
    return QStringLiteral("This printing mode is suitable dot matrix printer. ") +
           QStringLiteral("You can use either 8.5 X 12 Inch paper or A4 paper.");
}

QString WindowModeHelp() {
    return QStringLiteral(
               "This printing mode is suitable for lasor printer or, inkjet printer etc. ") +
           QStringLiteral(
               "The printer name and paper size is taken from your default printer "
               "and default page size. ") +
           QStringLiteral(
               "To change it, goto control panel and change default printer and "
               "paper size.");
}

rptLedgMulti::rptLedgMulti(QWidget* parent)
    : ReportScreenFrame(QStringLiteral("rptLedgMulti"), QStringLiteral("Multiple ledger printing"),
                        core::kActLedgTable, parent) {
    platform::SetTwipsGeometry(this, 3000, 1000, 6240, 6555);
    // Both build steps must come before connectChoices, which uses the widgets they create, and
    // the choices further down are set only once the signals are connected.
    buildFields();
    buildPrintFields();
    connectChoices();
    const core::WorkingContext& c = core::ctx();
    DTPToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, DTPToDt->date()));
    optPrinter->setChecked(true);
    optA4->setChecked(true);
    cmbAct->setEnabled(false);
    lblAct->setEnabled(false);
    // Called directly because toggled fires only on a change; if text mode was already checked,
    // the labels and margin boxes would otherwise stay unset.
    textModeChosen();
}

void rptLedgMulti::buildFields() {
    auto* group = new QHBoxLayout;
    txtActCode = Named(new QLineEdit(this), "txtActCode");
    cmbActName = Named(new QComboBox(this), "cmbActName");
    cmbActName->setEditable(true);
    cmbActName->setInsertPolicy(QComboBox::NoInsert);
    // Each item carries its group's id as data, by which txtActCode_Validate finds the entry
    // again.
    for (const AccountEntry& entry : AccountGroups()) cmbActName->addItem(entry.name, entry.actId);
    // A combo box selects its first item when it is filled, so this keeps a group from appearing
    // chosen before the user picks one.
    cmbActName->setCurrentIndex(-1);
    group->addWidget(new QLabel(QStringLiteral("Account"), this));
    group->addWidget(txtActCode);
    group->addWidget(cmbActName, 1);
    fieldsLayout()->addLayout(group);
}

void rptLedgMulti::buildPrintFields() {
    auto* mode = static_cast<QBoxLayout*>(frPrMode->layout());
    lblAct = Named(new QLabel(QStringLiteral("Account "), frPrMode), "lblAct");
    cmbAct = Named(new QComboBox(frPrMode), "cmbAct");
    cmbAct->setEditable(true);
    cmbAct->setInsertPolicy(QComboBox::NoInsert);
    // The index is looked up again for each insert, since the first one moves lblPgNo along. With
    // lblPgNo at 2, the label goes to 2 and the box to 3, so both stand in this order before it.
    mode->insertWidget(mode->indexOf(lblPgNo), lblAct);
    mode->insertWidget(mode->indexOf(lblPgNo), cmbAct, 1);

    Frame2 = Named(new QGroupBox(QStringLiteral("Paper Size"), frPrMode), "Frame2");
    auto* paper = new QHBoxLayout(Frame2);
    optA4 = Named(new QRadioButton(QStringLiteral("A4 Page"), Frame2), "optA4");
    opt12 = Named(new QRadioButton(QStringLiteral("8.5 X 12 Inch"), Frame2), "opt12");
    labPrnName = Named(new QLabel(QStringLiteral("-"), Frame2), "labPrnName");
    labPage = Named(new QLabel(QStringLiteral("-"), Frame2), "labPage");
    for (QWidget* item : std::initializer_list<QWidget*>{optA4, opt12, labPrnName, labPage})
        paper->addWidget(item);

    Frame3 = Named(new QGroupBox(QStringLiteral("Page Margin"), frPrMode), "Frame3");
    auto* margins = new QHBoxLayout(Frame3);
    labTop = Named(new QLabel(Frame3), "labTop");
    txtTop = Named(new QLineEdit(Frame3), "txtTop");
    labBotm = Named(new QLabel(Frame3), "labBotm");
    txtBottom = Named(new QLineEdit(Frame3), "txtBottom");
    for (QWidget* item : std::initializer_list<QWidget*>{labTop, txtTop, labBotm, txtBottom})
        margins->addWidget(item);
    mode->addWidget(Frame2);
    mode->addWidget(Frame3);

    lblHlp = Named(new QLabel(this), "lblHlp");
    lblHlp->setWordWrap(true);
    fieldsLayout()->addWidget(lblHlp);
}

void rptLedgMulti::connectChoices() {
    // The signal comes for the button switched off as well as for the one switched on; the test
    // lets only the new choice act.
    connect(optTextMode, &QRadioButton::toggled, this, [this](bool on) {
        if (on) textModeChosen();
    });
    connect(optWinMode, &QRadioButton::toggled, this, [this](bool on) {
        if (on) windowModeChosen();
    });
    for (QRadioButton* option : {optScreen, optPrinter, optFile})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) showHelp();
        });
    connect(chSelPg, &QCheckBox::toggled, this, [this](bool on) {
        lblAct->setEnabled(on);
        cmbAct->setEnabled(on);
    });
    platform::DropDownOnFocus(cmbActName);
    platform::DropDownOnFocus(cmbAct);
    for (QWidget* box :
         std::initializer_list<QWidget*>{txtActCode, cmbActName, cmbAct, txtTop, txtBottom}) {
        // The combo boxes are editable, so their inner line edits are watched too; eventFilter
        // compares against the one of cmbActName.
        box->installEventFilter(this);
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }
}

void rptLedgMulti::showHelp() {
    // The help concerns paper and printer, so it is empty for every other target. Both the mode
    // and the target handlers call this, which keeps the text in step with either choice.
    if (!optPrinter->isChecked())
        lblHlp->clear();
    else
        lblHlp->setText(optWinMode->isChecked() ? WindowModeHelp() : TextModeHelp());
}

void rptLedgMulti::textModeChosen() {
    for (QLabel* label : {labPage, labPrnName}) {
        label->setText(QStringLiteral("-"));
        label->hide();
    }
    labTop->setText(QStringLiteral("Top Lines"));
    labBotm->setText(QStringLiteral("Bottom Lines"));
    // Emptied because the unit changes: a figure left over from window mode is in inches and would
    // be read as lines.
    txtTop->clear();
    txtBottom->clear();
    optA4->show();
    opt12->show();
    lblPgNo->setEnabled(true);
    txtPgNo->setEnabled(chSelPg->isChecked());
    showHelp();
}

// The page size and device come from the printer the window print uses.
void rptLedgMulti::windowModeChosen() {
    labTop->setText(QStringLiteral("Top Inch"));
    labBotm->setText(QStringLiteral("Bottom Inch"));
    // Overwrites whatever line counts were typed, so the boxes hold inches as soon as the labels
    // say so.
    txtTop->setText(QString::number(kDefaultWindowMargin));
    txtBottom->setText(QString::number(kDefaultWindowMargin));
    // This printer is only asked for its size and name; no print is begun. The size is in twips,
    // so a width of 12240 is 8.5 inches.
    const platform::WindowPrinter printer;
    const double width = printer.printableWidth() / platform::kTwipsPerInch;
    const double height = printer.printableHeight() / platform::kTwipsPerInch;
    labPage->setText(QStringLiteral("Page Size - ") +
                     QString::number(std::round(core::FmtAmt(width, 0).toDouble())) +
                     QStringLiteral(" X ") + core::FmtAmt(height, 0) + QStringLiteral(" Inch"));
    labPrnName->setText(QStringLiteral("Printer - ") + printer.deviceName());
    labPage->show();
    labPrnName->show();
    optA4->hide();
    opt12->hide();
    // The window print has no start page: sendAccount reads the page number only for the text
    // print. chSelPg itself keeps its use, as it also governs the account to start from.
    lblPgNo->setEnabled(false);
    txtPgNo->setEnabled(false);
    showHelp();
}

// The apostrophe is not typed into the group boxes.
bool rptLedgMulti::eventFilter(QObject* watched, QEvent* event) {
    // Returning true below swallows the key before the box sees it. Everything else passes through
    // the leave checks and on to the base class.
    const bool groupBox =
        watched == txtActCode || watched == cmbActName || watched == cmbActName->lineEdit();
    if (groupBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    ValidateOnLeave(watched, event,
                    {{txtActCode, [this] { return txtActCode_Validate(); }},
                     {cmbActName, [this] { return cmbActName_Validate(); }},
                     {cmbAct, [this] { return cmbAct_Validate(); }},
                     {txtTop, [this] { return txtTop_Validate(); }},
                     {txtBottom, [this] { return txtBottom_Validate(); }}});
    return ReportScreenFrame::eventFilter(watched, event);
}

void rptLedgMulti::chooseGroup(qint32 grpId) {
    // The tag, not the visible text, is what accountsToPrint reads, and an empty tag means that no
    // group is chosen. Both group boxes get the same one, so it does not matter which of them the
    // user filled in.
    const QString tag = grpId > 0 ? QString::number(grpId) : QString();
    platform::SetTag(txtActCode, tag);
    platform::SetTag(cmbActName, tag);
    // The account list belongs to the group, so the old entries and the account tag go before the
    // new ones come in. This happens on each call, even for the group already chosen.
    cmbAct->clear();
    platform::SetTag(cmbAct, QString());
    if (grpId <= 0) return;
    for (const AccountEntry& account : AccountsOfGroup(grpId))
        cmbAct->addItem(account.name, account.actId);
    // Undoes the selection that filling the list makes, so no start account is set until the user
    // names one.
    cmbAct->setCurrentIndex(-1);
}

bool rptLedgMulti::txtActCode_Validate() {
    // An empty code passes without touching the chosen group; emptying cmbActName is what clears
    // it.
    if (txtActCode->text().isEmpty()) return true;
    const qint32 grpId = FindGroupByCode(txtActCode->text());
    if (grpId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Group Account with this code!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        txtActCode->selectAll();
        return false;
    }
    chooseGroup(grpId);
    // Keeps the combo box from sending signals while its entry is set from the code.
    const QSignalBlocker quiet(cmbActName);
    cmbActName->setCurrentIndex(cmbActName->findData(grpId));
    // A group that is not in the list gives index -1; its name is then shown as typed text.
    if (cmbActName->currentIndex() < 0) cmbActName->setEditText(GroupName(grpId));
    return true;
}

bool rptLedgMulti::cmbActName_Validate() {
    if (cmbActName->currentText().isEmpty()) {
        txtActCode->clear();
        chooseGroup(0);
        return true;
    }
    const qint32 grpId = FindGroupByName(cmbActName->currentText());
    if (grpId <= 0) {
        platform::MsgBox(QStringLiteral("There is no Group Account with this name!"),
                         platform::vbExclamation, QStringLiteral("Validation message"));
        return false;
    }
    chooseGroup(grpId);
    // The counterpart of txtActCode_Validate: whichever box is filled in, the other is brought to
    // the same group.
    txtActCode->setText(GroupCode(grpId));
    return true;
}

// Any account of the company passes, also one of another group.
bool rptLedgMulti::cmbAct_Validate() {
    if (cmbAct->currentText().isEmpty()) {
        platform::SetTag(cmbAct, QString());
        return true;
    }
    // The name is looked up among all accounts of the current id, not in the list of cmbAct, so
    // the tag can hold an account that the list does not contain.
    const qint32 actId = FindAccountByName(core::ctx().intNewId, cmbAct->currentText());
    if (actId <= 0) {
        platform::MsgBox(QStringLiteral("Account does Not Exist"), platform::vbInformation,
                         kInfoTitle);
        return false;
    }
    platform::SetTag(cmbAct, QString::number(actId));
    return true;
}

bool rptLedgMulti::txtTop_Validate() {
    if (IsNumberOrEmpty(txtTop->text())) return true;
    platform::MsgBox(QStringLiteral("Please Enter Proper Value"), platform::vbInformation,
                     kInfoTitle);
    return false;
}

bool rptLedgMulti::txtBottom_Validate() {
    double top = 0, bottom = 0;
    if (!IsNumberOrEmpty(txtBottom->text(), &bottom)) {
        platform::MsgBox(QStringLiteral("Please Enter Proper Value"), platform::vbInformation,
                         kInfoTitle);
        return false;
    }
    // The limit applies to the sum and only in window mode: 1.25 and 1.25 make 2.5 and pass, 1.5
    // and 1.25 make 2.75 and are refused. If the top box holds no number the sum is not tested,
    // and txtTop_Validate reports that box.
    if (optWinMode->isChecked() && IsNumberOrEmpty(txtTop->text(), &top) &&
        top + bottom > kMaxWindowMargins) {
        platform::MsgBox(QStringLiteral("Please Enter Proper Margin Values. Values Entered are "
                                        "beyond Page Size."),
                         platform::vbInformation, kInfoTitle);
        return false;
    }
    return true;
}

PageLayout rptLedgMulti::pageLayout() const {
    // Used twice for each text print, once by BuildRun to count the pages and once when they are
    // written. Both must see the same values, because the numbers on the rows and the filling of
    // the last page rest on them.
    PageLayout layout;
    layout.pageLength = opt12->isChecked() ? kTwelveInchPageLines : kA4PageLines;
    IsNumberOrEmpty(txtTop->text(), &layout.topMargin);
    IsNumberOrEmpty(txtBottom->text(), &layout.bottomMargin);
    return layout;
}

LedgerHeading rptLedgMulti::heading() const {
    return {account_.name, DTPFrDt->date(), DTPToDt->date()};
}

QList<AccountEntry> rptLedgMulti::accountsToPrint() const {
    QList<AccountEntry> accounts = AccountsOfGroup(platform::Tag(txtActCode).toInt());
    // The start account counts only while chSelPg is ticked; otherwise the whole group is printed.
    if (!chSelPg->isChecked() || cmbAct->currentText().isEmpty()) return accounts;
    // Drops the accounts before the start account: 11, 12, 15 with 12 chosen leaves 12 and 15. An
    // account that is not in the group empties the list, and nothing is printed.
    const qint32 first = platform::Tag(cmbAct).toInt();
    while (!accounts.isEmpty() && accounts.first().actId != first) accounts.removeFirst();
    return accounts;
}

// Each account is built and sent before the next; "&File" gathers every
// account's pages in its one file.
void rptLedgMulti::RunReport() {
    const core::WorkingContext& c = core::ctx();
    for (const AccountEntry& account : accountsToPrint()) {
        // An account without entries is passed over before any run is built for it.
        if (!core::ActHasEntry(account.actId, c.intNewId, c.intOldId, 0, 0,
                               QLatin1String(db::cnYear)))
            continue;
        // Set before the build, since BuildRun, the heading and the template formulas all take the
        // account from here.
        account_ = account;
        // A failed build has shown its message and the next account still gets its turn, whereas a
        // false from sendAccount ends the whole report.
        if (!BuildRun()) continue;
        if (!sendAccount()) break;
    }
    // Closed only here, after the last account, so that "&File" can keep adding to one file.
    file_.close();
}

bool rptLedgMulti::BuildRun() {
    const core::WorkingContext& c = core::ctx();
    LedgerRequest request;
    request.actId = account_.actId;
    request.fromDate = DTPFrDt->date();
    request.toDate = DTPToDt->date();
    request.newId = c.intNewId;
    request.oldId = c.intOldId;
    // The request holds only a pointer to this counter, which therefore has to live until the
    // build returns.
    LedgerPageCounter pages(pageLayout());
    request.pages = &pages;
    db::Result result;
    const qint32 runId = builder_.build(request, lngActLedgId(), progressBar(), &result);
    // 0 marks a failed build; the run id and the line count then stay as they were.
    if (runId == 0) {
        core::ShowInfoError(QStringLiteral("(Processing ledger) "), result.error());
        return false;
    }
    // Must come before the account is sent, because the text and window prints read their rows by
    // run id.
    setRunId(runId);
    // The lines counted when the build ended, from which the last page's filling is worked out.
    endLines_ = pages.lines();
    return true;
}

bool rptLedgMulti::sendAccount() {
    if (optScreen->isChecked() || optPreview->isChecked()) {
        ShowPreview();
    } else if (optPrinter->isChecked()) {
        if (optWinMode->isChecked()) {
            printWindow();
        } else {
            int fromPage = 1;
            // Applies to each account in turn: a start page of 3 leaves out pages 1 and 2 of every
            // account, and one with only two pages writes nothing. A page number that is refused
            // stops the report.
            if (chSelPg->isChecked() && !core::TakeStartPage(txtPgNo->text(), &fromPage)) {
                txtPgNo->setFocus();
                return false;
            }
            printText(TextFilePath(), fromPage);
        }
    } else if (optFile->isChecked()) {
        return writeToFile();
    }
    return true;
}

void rptLedgMulti::printText(const QString& path, int fromPage) {
    platform::TextPrintFile file;
    // A failure here ends only this account's print; sendAccount still returns true and the next
    // one is tried.
    if (!file.open(path)) {
        platform::MsgBox(file.error(), platform::vbExclamation,
                         QStringLiteral("Informative message"));
        return;
    }
    WriteMultiLedgerText(file, {heading(), pageLayout(), endLines_},
                         ReadLedgerRun(QLatin1String(db::cnWork), lngActLedgId()), fromPage);
    // Closed before it is handed over, so that the printer gets the complete text.
    file.close();
    HandTextToPrinter(path);
}

// The file is made at the first account and takes every account's pages.
bool rptLedgMulti::writeToFile() {
    if (txtFileName->text().isEmpty()) {
        platform::MsgBox(QStringLiteral("Please enter correct file name."), platform::vbInformation,
                         QStringLiteral("Validation message"));
        txtFileName->setFocus();
        return false;
    }
    // Only the name part of the entry is used: "reports/led.txt" becomes "led.txt" in the program
    // folder. For later accounts the file is already open, so the open call is skipped and their
    // pages follow on.
    if (!file_.isOpen() && !file_.open(QDir(platform::files::programFolder())
                                           .filePath(QFileInfo(txtFileName->text()).fileName()))) {
        platform::MsgBox(file_.error(), platform::vbExclamation,
                         QStringLiteral("Informative message"));
        return false;
    }
    WriteMultiLedgerText(file_, {heading(), pageLayout(), endLines_},
                         ReadLedgerRun(QLatin1String(db::cnWork), lngActLedgId()), 1);
    return true;
}

void rptLedgMulti::printWindow() {
    platform::WindowPrinter printer;
    if (!printer.begin()) {
        platform::MsgBox(QStringLiteral("Please check that printer is connected and working "
                                        "properly."),
                         platform::vbInformation, QStringLiteral("Information message"));
        return;
    }
    const QVector<LedgerRow> rows = ReadLedgerRun(QLatin1String(db::cnWork), lngActLedgId());
    // An empty box here means 0.25 inch, not the 0 that IsNumberOrEmpty would write, so it is
    // called only for boxes with text.
    double top = kDefaultWindowMargin, bottom = kDefaultWindowMargin;
    if (!txtTop->text().trimmed().isEmpty()) IsNumberOrEmpty(txtTop->text(), &top);
    if (!txtBottom->text().trimmed().isEmpty()) IsNumberOrEmpty(txtBottom->text(), &bottom);
    // The drawing wants twips, so 0.25 inch becomes 360. The closing balance is the one left in
    // the builder by this account's build.
    DrawMultiLedgerWindow(
        printer,
        {heading(), top * platform::kTwipsPerInch, bottom * platform::kTwipsPerInch,
         HighestPage(rows), builder_.closingBalance},
        rows);
    printer.endDoc();
}

// One template for both: "&Screen" titles each window with the account,
// "&Print Preview" heads it with the group.
void rptLedgMulti::AdjustTemplateRun(platform::reports::ReportRun& run) const {
    const core::WorkingContext& c = core::ctx();
    const QString format = QStringLiteral("dd-MMM-yyyy");
    // Ends with the apostrophe that closes the text opened in the last formula below, so nothing
    // may be added after it there.
    const QString period = QStringLiteral(" from ") + DTPFrDt->date().toString(format) +
                           QStringLiteral(" to ") + DTPToDt->date().toString(format) +
                           QLatin1Char('\'');
    const bool screen = optScreen->isChecked();
    run.templatePath = platform::files::inProgramFolder(TemplateName());
    // Assigned rather than appended, so any formulas the run held before are replaced.
    run.formulas = {QStringLiteral("CompAdd1= '") + c.strCompAdd1 +
                        (screen ? QStringLiteral(", ") : QStringLiteral("' '")) + c.strCompAdd2 +
                        QLatin1Char('\''),
                    QStringLiteral("CompCity= '") + c.strCompCity + QLatin1Char('\''),
                    QStringLiteral("CompName= '") + c.strCompName + QStringLiteral(", ") +
                        c.strCompZip + QLatin1Char('\''),
                    (screen ? QStringLiteral("RptTitle = 'Ledger of ") + account_.name
                            : QStringLiteral("RptHdng = 'Ledger of ") + cmbActName->currentText()) +
                        period};
}

}  // namespace accounts::ledgers
