/*
 * Takes a report from its fields to its destination. cmdOk_Click checks the dates and the screen's
 * own fields, RunReport lets the screen build its rows in the work table, and SendRun passes them
 * to the screen, the printer, a file or the preview. The run id ties these steps together: a
 * successful BuildRun must have set it, PageCount and ShowPreview select by it, and the destructor
 * deletes by it. UseAsOnDate, JoinPrintAndPreview and OneRunPerOpening set flags that the later
 * steps read, so they belong before the first press of "&Ok".
 */
#include "accounts/ledgers/ReportScreenFrame.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/query_helpers.h"
#include "core/typed_numbers.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/text_print.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_print.h"
#include "platform/vb_format.h"
#include "printing/print_lookups.h"

namespace accounts::ledgers {

namespace db = platform::db;
using platform::Named;

namespace {

// A relative name lands in the program folder; QDir leaves an absolute one as it is, which is why
// sendToFile strips the folders from a typed name first.
QString ProgramFile(const QString& name) {
    return QDir(platform::files::programFolder()).filePath(name);
}

}  // namespace

ReportScreenFrame::ReportScreenFrame(const QString& name, const QString& caption,
                                     const core::WorkTable& table, QWidget* parent)
    : QWidget(parent), table_(table) {
    setObjectName(name);
    // Closing has to destroy the screen and not merely hide it, since the destructor is what
    // removes the run.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls(caption);
    platform::InstallEnterAsTab(this);
}

// Closing the screen removes its last run; the runs of other screens stay.
ReportScreenFrame::~ReportScreenFrame() {
    core::DeleteRun(QLatin1String(db::cnWork), table_, runId_);
}

void ReportScreenFrame::buildControls(const QString& caption) {
    setWindowTitle(caption);
    platform::SetTwipsGeometry(this, 2500, 1000, 6015, 5460);
    auto* layout = new QVBoxLayout(this);
    // Left empty here; a screen adds its own fields to it later, and they still appear above the
    // dates.
    fields_ = new QVBoxLayout;
    layout->addLayout(fields_);

    auto* dates = new QGridLayout;
    DTPFrDt = Named(new QDateEdit(this), "DTPFrDt");
    DTPToDt = Named(new QDateEdit(this), "DTPToDt");
    for (QDateEdit* picker : {DTPFrDt, DTPToDt}) {
        picker->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
        picker->setCalendarPopup(true);
    }
    // The period starts as the working year up to today; UseAsOnDate and OneRunPerOpening change
    // the first date afterwards.
    DTPFrDt->setDate(core::ctx().dtYrStart);
    DTPToDt->setDate(core::Today());
    lblFrDt_ = new QLabel(QStringLiteral("From Date"), this);
    lblToDt_ = new QLabel(QStringLiteral("To Date"), this);
    dates->addWidget(lblFrDt_, 0, 0);
    dates->addWidget(DTPFrDt, 0, 1);
    dates->addWidget(lblToDt_, 0, 2);
    dates->addWidget(DTPToDt, 0, 3);
    layout->addLayout(dates);

    frDest = Named(new QGroupBox(QStringLiteral("Destination"), this), "frDest");
    auto* dest = new QHBoxLayout(frDest);
    optScreen = Named(new QRadioButton(QStringLiteral("&Screen"), frDest), "optScreen");
    optPrinter = Named(new QRadioButton(QStringLiteral("Printer"), frDest), "optPrinter");
    optPreview = Named(new QRadioButton(QStringLiteral("&Print Preview"), frDest), "optPreview");
    optFile = Named(new QRadioButton(QStringLiteral("&File"), frDest), "optFile");
    // Each set of options is a group of its own, so that options a window
    // adds inside these boxes (a paper size in the print mode's) keep their
    // own choice and their own stop of Tab.
    auto* destinations = new QButtonGroup(frDest);
    for (QRadioButton* option : {optScreen, optPrinter, optPreview, optFile}) {
        dest->addWidget(option);
        destinations->addButton(option);
    }
    optScreen->setChecked(true);
    layout->addWidget(frDest);

    frPrMode = Named(new QGroupBox(QStringLiteral("Print Mode"), this), "frPrMode");
    auto* mode = new QHBoxLayout(frPrMode);
    optTextMode = Named(new QRadioButton(QStringLiteral("&Text Mode"), frPrMode), "optTextMode");
    optWinMode = Named(new QRadioButton(QStringLiteral("&Window Mode"), frPrMode), "optWinMode");
    chSelPg = Named(new QCheckBox(QStringLiteral("Selected Pages"), frPrMode), "chSelPg");
    txtPgNo = Named(new QLineEdit(frPrMode), "txtPgNo");
    lblPgNo = Named(new QLabel(QStringLiteral("From Page No. "), frPrMode), "lblPgNo");
    auto* modes = new QButtonGroup(frPrMode);
    for (QRadioButton* option : {optTextMode, optWinMode}) {
        mode->addWidget(option);
        modes->addButton(option);
    }
    mode->addWidget(chSelPg);
    mode->addWidget(lblPgNo);
    mode->addWidget(txtPgNo);
    optTextMode->setChecked(true);
    // The signals are connected only at the end, so checking the defaults above has not called
    // destinationChosen. The disabled state that goes with "&Screen" is therefore set by hand,
    // here and for the file name.
    txtPgNo->setEnabled(false);
    frPrMode->setEnabled(false);
    layout->addWidget(frPrMode);

    auto* bottom = new QHBoxLayout;
    txtFileName = Named(new QLineEdit(this), "txtFileName");
    txtFileName->setEnabled(false);
    pg = Named(new QProgressBar(this), "pg");
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    bottom->addWidget(new QLabel(QStringLiteral("File Name"), this));
    bottom->addWidget(txtFileName);
    bottom->addWidget(pg);
    bottom->addWidget(cmdOk);
    bottom->addWidget(cmdClose);
    layout->addLayout(bottom);

    for (QRadioButton* option : {optScreen, optPrinter, optFile})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) destinationChosen();
        });
    // The page box follows its check box, but a disabled print mode box disables it all the same,
    // as Qt does with the children of a disabled widget.
    connect(chSelPg, &QCheckBox::toggled, txtPgNo, &QLineEdit::setEnabled);
    connect(cmdOk, &QPushButton::clicked, this, &ReportScreenFrame::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// "&Print Preview" leaves the file name and print mode as they were.
void ReportScreenFrame::destinationChosen() {
    txtFileName->setEnabled(optFile->isChecked());
    frPrMode->setEnabled(optPrinter->isChecked());
}

core::RowProgress ReportScreenFrame::progressBar() {
    return core::ui::BarProgress(pg);
}

// From here on DTPFrDt alone counts: fitDates returns before it looks at the hidden DTPToDt.
void ReportScreenFrame::UseAsOnDate() {
    asOnDate_ = true;
    lblFrDt_->setText(QStringLiteral("As On Date"));
    DTPFrDt->setDate(core::Today());
    lblToDt_->hide();
    DTPToDt->hide();
}

// With this flag the window mode of the printer option shows the preview, so a preview option of
// its own is not needed; the text mode prints as before.
void ReportScreenFrame::JoinPrintAndPreview() {
    windowModePreviews_ = true;
    optPrinter->setText(QStringLiteral("&Print / Preview"));
    optPreview->hide();
}

// The flag has two effects: fitDates leaves the dates as picked, and cmdOk_Click disables "&Ok"
// before the run. The period starts as today alone.
void ReportScreenFrame::OneRunPerOpening() {
    oneRun_ = true;
    DTPFrDt->setDate(core::Today());
    optPreview->hide();
}

// Formula("Title", "Stock") gives Title = 'Stock'; the value goes between the apostrophes
// unchanged.
QString ReportScreenFrame::Formula(const QString& name, const QString& value) {
    return name + QStringLiteral(" = '") + value + QLatin1Char('\'');
}

QStringList ReportScreenFrame::CompanyFormulas() {
    const core::WorkingContext& c = core::ctx();
    return {
        Formula(QStringLiteral("CompName"), c.strCompName),
        Formula(QStringLiteral("CompAdd1"), c.strCompAdd1),
        Formula(QStringLiteral("CompAdd2"), c.strCompAdd2),
        Formula(QStringLiteral("CompCity"), c.strCompCity),
        Formula(QStringLiteral("CompPin"), c.strCompZip),
        Formula(QStringLiteral("CompPhone"), c.strCompPhone + QLatin1Char(',') + c.strCompBlank2)};
}

// Writes each fitted date back into its picker, so that the user sees the date the report will
// use, and compares the two only after that. Equal dates pass: 5 April to 5 April is a period of
// one day, while 6 April to 5 April is refused with a message.
bool ReportScreenFrame::fitDates() {
    const QDate start = core::ctx().dtYrStart, end = core::ctx().dtYrEnd;
    if (!oneRun_) DTPFrDt->setDate(core::FitFinDate(start, end, DTPFrDt->date()));
    if (asOnDate_) return true;
    if (!oneRun_) DTPToDt->setDate(core::FitFinDate(start, end, DTPToDt->date()));
    if (DTPFrDt->date() <= DTPToDt->date()) return true;
    TellDatesOutOfOrder();
    return false;
}

void ReportScreenFrame::TellDatesOutOfOrder() {
    platform::MsgBox(QStringLiteral("ToDate Should be Greater than From Date"));
}

void ReportScreenFrame::cmdOk_Click() {
    if (!fitDates() || !CheckFields()) return;
    if (oneRun_) {
        // The destination is checked before the button goes, because nothing here enables it
        // again: a missing file name found only after the build would leave no second try. Without
        // one-run mode the check waits until sendToPrinter or sendToFile.
        if (!destinationReady()) return;
        cmdOk->setEnabled(false);
    }
    RunReport();
}

// No message is shown here when the build fails, so BuildRun has to tell the user itself.
void ReportScreenFrame::RunReport() {
    if (BuildRun()) SendRun();
}

void ReportScreenFrame::SendRun() {
    // Turns false only when destinationReady refuses the printer or the file; RunSent is then left
    // out.
    bool sent = true;
    if (optScreen->isChecked())
        ShowOnScreen();
    else if (optPrinter->isChecked())
        sent = sendToPrinter();
    else if (optFile->isChecked())
        sent = sendToFile();
    else if (optPreview->isChecked())
        ShowPreview();
    if (sent) RunSent();
}

void ReportScreenFrame::ValidateOnLeave(QObject* watched, QEvent* event,
                                        const QList<LeaveCheck>& checks) {
    if (event->type() != QEvent::FocusOut) return;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Opening a drop-down list or switching to another window also takes the focus, but the user
    // has not left the box. Without this test, a message box that activates its own window would
    // set off the check of the box that has just received the focus.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
    for (const LeaveCheck& check : checks) {
        // The focus may belong to the box itself or to a direct child, such as the line edit of an
        // editable combo box.
        if (watched != check.box && watched->parent() != check.box) continue;
        QWidget* box = check.box;
        // The focus is still on its way to the next widget during FocusOut, so setting it back
        // waits for the event loop. With the box as context, the call is dropped if the box is
        // deleted in the meantime.
        if (!check.validate()) QTimer::singleShot(0, box, [box] { box->setFocus(); });
        return;
    }
}

QString ReportScreenFrame::TextFilePath() const {
    return ProgramFile(TextFileName());
}

void ReportScreenFrame::HandTextToPrinter(const QString& path) {
    // A printer that cannot be reached leaves the file for a later copy.
    const QString printer = printing::GetPrinterName(core::ctx().intNewId);
    // A printer name that is empty or only blanks falls back to LPT1; any other is passed on
    // untrimmed.
    platform::HandToPrinter(path, printer.trimmed().isEmpty() ? QStringLiteral("LPT1") : printer);
}

// The highest PageNo of the run serves as the count, so the build has to number its pages from 1
// without gaps. Table and column names cannot be bound as parameters and are put into the text;
// the run id is bound.
int ReportScreenFrame::PageCount() {
    return static_cast<int>(core::NumVal(
        core::GetScalar(QLatin1String(db::cnWork),
                        QStringLiteral("Select max(PageNo) from %1 where %2 = ?")
                            .arg(QLatin1String(table_.table), QLatin1String(table_.runColumn)),
                        {runId_})));
}

// The start page of the printer and the name of the file destination.
bool ReportScreenFrame::destinationReady() {
    if (optPrinter->isChecked() && chSelPg->isChecked() && txtPgNo->text().isEmpty()) {
        platform::MsgBox(QStringLiteral("Enter Page No."), platform::vbInformation);
        txtPgNo->setFocus();
        return false;
    }
    // The page box is read only for a destination that starts from it.
    const bool pageRead = optPrinter->isChecked() || (optFile->isChecked() && FileReadsStartPage());
    int page = 1;
    // The number itself is not kept: this call only tests the text, and sendToPrinter reads it
    // again.
    if (pageRead && chSelPg->isChecked() && !core::TakeStartPage(txtPgNo->text(), &page)) {
        txtPgNo->setFocus();
        return false;
    }
    if (optFile->isChecked() && txtFileName->text().isEmpty()) {
        platform::MsgBox(QStringLiteral("Please enter correct file name."), platform::vbInformation,
                         QStringLiteral("Validation message"));
        txtFileName->setFocus();
        return false;
    }
    return true;
}

bool ReportScreenFrame::sendToPrinter() {
    if (!destinationReady()) return false;
    int startPage = 1;
    // destinationReady has already accepted the text, so the result is not tested again. Without
    // "Selected Pages" printing starts at page 1.
    if (chSelPg->isChecked()) core::TakeStartPage(txtPgNo->text(), &startPage);
    if (optTextMode->isChecked())
        printTextFile(TextFilePath(), startPage, true);
    else if (windowModePreviews_)
        ShowPreview();
    else
        printWindow(startPage);
    return true;
}

void ReportScreenFrame::printTextFile(const QString& path, int startPage, bool toPrinter) {
    platform::TextPrintFile file;
    if (!file.open(path)) {
        platform::MsgBox(file.error(), platform::vbExclamation,
                         QStringLiteral("Informative message"));
        return;
    }
    // Lets a screen reset what it carries from page to page, as BookScreen does with its totals,
    // so it has to come before the first page.
    StartPrinting();
    const int pageCount = PageCount();
    // Page numbers stay those of the whole run: from page 3 of 5 the pages 3, 4 and 5 are written.
    // A start page beyond the last writes none.
    for (int page = startPage; page <= pageCount; ++page) WriteTextPage(file, page, pageCount);
    file.close();
    // Handed over only after close, so that the printer gets the finished text.
    if (toPrinter) HandTextToPrinter(path);
}

void ReportScreenFrame::printWindow(int startPage) {
    platform::WindowPrinter printer;
    if (!printer.begin()) {
        platform::MsgBox(printer.error(), platform::vbExclamation,
                         QStringLiteral("Informative message"));
        return;
    }
    printer.setFontSize(10);
    StartPrinting();
    const int pageCount = PageCount();
    for (int page = startPage; page <= pageCount; ++page) {
        DrawWindowPage(printer, page, pageCount);
        // A new page is begun only between pages; one after the last would add an empty sheet.
        // Pages 2 to 4 need two.
        if (page < pageCount) printer.newPage();
    }
    printer.endDoc();
}

bool ReportScreenFrame::sendToFile() {
    if (!destinationReady()) return false;
    // Only the last part of the typed name counts: lists/cash.txt is written as cash.txt in the
    // program folder.
    printTextFile(ProgramFile(QFileInfo(txtFileName->text()).fileName()), FileStartPage(), false);
    return true;
}

// The engine gets the work database and this run only; no password, since
// the files carry none.
void ReportScreenFrame::ShowPreview() {
    platform::reports::ReportRun run;
    run.templatePath = ProgramFile(TemplateName());
    run.formulas = CompanyFormulas() + ReportFormulas();
    run.dataFiles.insert(0, core::ctx().strWorkDb);
    // Keeps the rows of other runs in the same table out of the preview. The two names are filled
    // in by one call and the id by the next; run 7 gives the column in braces followed by = 7.
    run.selectionFormula = QStringLiteral("{%1.%2} = %3")
                               .arg(QLatin1String(table_.table), QLatin1String(table_.runColumn))
                               .arg(runId_);
    run.destination = platform::reports::Destination::Window;
    run.windowTitle = windowTitle();
    // Comes after the other fields are filled, so that a screen can still change them before the
    // engine starts.
    AdjustTemplateRun(run);
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    if (!error.ok())
        platform::MsgBox(error.description + QLatin1Char(' ') + QString::number(error.number) +
                             QLatin1Char(' ') + error.source,
                         platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace accounts::ledgers
