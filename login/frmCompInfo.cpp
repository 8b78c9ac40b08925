/*
 * Collects a new company's texts and accounting period and has CreateCompany make the company. The
 * constructor builds the boxes and proposes the current financial year; the period is checked when
 * the To date loses the focus and again on saving. Saving then follows the outcome: success clears
 * the working company, missing templates end the program, and another failure is shown with its
 * database error.
 */
#include "login/frmCompInfo.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "login/company_creation.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
namespace files = platform::files;
using core::ctx;
using platform::ErrorBox;
using platform::MsgBox;

namespace {

// What ends the program; replaced by tests.
std::function<void()>& endProgramHook() {
    // One hook serves all instances of the screen; as a local static it is made on first use and
    // does not depend on the order in which globals are set up.
    static std::function<void()> hook;
    return hook;
}

// A hook that is set replaces both steps below. Without one, exit() only tells the event loop to
// return with code 1, so the code after this call still runs.
void endProgram() {
    if (endProgramHook()) {
        endProgramHook()();
        return;
    }
    core::CloseAll();
    QCoreApplication::exit(1);
}

QDateEdit* makeDatePicker(const QString& name, QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return picker;
}

}  // namespace

frmCompInfo::frmCompInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCompInfo"));
    setWindowTitle(QStringLiteral("Company Information"));
    buildControls();
    platform::InstallEnterAsTab(this);
    DTPToDt->installEventFilter(this);
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    // This must follow buildControls, since it sets dates on the pickers made there.
    Form_Load();
}

frmCompInfo::~frmCompInfo() = default;

void frmCompInfo::buildControls() {
    auto* grid = new QGridLayout;
    buildCompanyBoxes(this, grid);
    dtpFinDate = makeDatePicker(QStringLiteral("dtpFinDate"), this);
    DTPToDt = makeDatePicker(QStringLiteral("DTPToDt"), this);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Period From"), this));
    period->addWidget(dtpFinDate);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(DTPToDt);
    period->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(period);
    // A company without a name cannot be saved, from the moment the screen opens.
    layout->addLayout(buildSaveAndClose(this));
}

void frmCompInfo::Form_Load() {
    const QString listPath = ctx().strFilesDb.isEmpty()
                                 ? files::inProgramFolder(QStringLiteral("Settings.mdb"))
                                 : ctx().strFilesDb;
    // The path is fixed when the screen opens, and saving uses this copy even if strFilesDb
    // changes in between.
    listPath_ = listPath;
    platform::SetTwipsGeometry(this, 1000, 0, 9375, 6870);
    // The financial year of today: from 1 April (of last calendar year before
    // April) to 31 March of the next year.
    const QDate today = core::Today();
    // On 10 February 2024 the start year is 2023, giving 1 April 2023 to 31 March 2024; on 1 April
    // 2024 it is 2024, giving a period up to 31 March 2025.
    const int startYear = today.month() >= 4 ? today.year() : today.year() - 1;
    dtpFinDate->setDate(QDate(startYear, 4, 1));
    DTPToDt->setDate(QDate(startYear + 1, 3, 31));
}

bool frmCompInfo::ValidateToDate() {
    const PeriodCheck period = CheckPeriod(dtpFinDate->date(), DTPToDt->date());
    if (period == PeriodCheck::Valid) return true;
    // Any result other than Valid and LongerThanAYear gets the second text, so a new PeriodCheck
    // value would need its own message here.
    MsgBox(period == PeriodCheck::LongerThanAYear
               ? QStringLiteral("The accounting period is more than one year.\r\nPeriod can be "
                                "up to maximum of one year.")
               : QStringLiteral("The accounting period ends before it begins.\r\nPeriod must end "
                                "on or after its first date."),
           platform::vbInformation + platform::vbOKOnly, QStringLiteral("Validation message"));
    return false;
}

bool frmCompInfo::eventFilter(QObject* watched, QEvent* event) {
    // The message box takes the focus itself, which can bring another FocusOut while the first is
    // being handled; validating_ keeps that from opening a second box.
    if (watched == DTPToDt && event->type() == QEvent::FocusOut && !validating_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Opening the calendar or switching to another window also takes the focus away, but the
        // user has not finished with the date then.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            validating_ = true;
            const bool valid = ValidateToDate();
            validating_ = false;
            // The focus returns only after the current focus change is over; set at once, it could
            // be undone by the change still under way.
            if (!valid) QTimer::singleShot(0, DTPToDt, [this] { DTPToDt->setFocus(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

// An empty function brings back the normal ending, since endProgram tests the hook before calling
// it.
void frmCompInfo::setEndProgram(std::function<void()> endProgram) {
    endProgramHook() = std::move(endProgram);
}

void frmCompInfo::CmdSave_Click() {
    // A period longer than a year is refused here too, however the dates
    // were reached.
    if (TxtName->text().isEmpty()) {
        MsgBox(QStringLiteral("Please enter the name of the company."),
               platform::vbInformation + platform::vbOKOnly, QStringLiteral("Validation message"));
        TxtName->setFocus();
        return;
    }
    // Only the To box is watched for losing the focus, so a From date changed last is first
    // checked here.
    if (!ValidateToDate()) {
        DTPToDt->setFocus();
        return;
    }
    const CompanyCreation made = CreateCompany(typedCompany(), listPath_);
    if (made.outcome == CompanyCreation::Refused) return;  // checked above, with its message
    if (made.outcome == CompanyCreation::Created) {
        closeScreen();
        // With intNewId at 0 no company counts as selected; frmCompEditRtl, for one, then asks for
        // a selection instead of loading.
        ctx().intNewId = 0;
        ctx().intOldId = 0;
        return;
    }
    if (made.outcome == CompanyCreation::NoTemplates) {
        ReportSettingsError();
        closeScreen();
        endProgram();
        return;
    }
    // Whatever outcome is left is taken to carry a database error, read here without a test, so a
    // new outcome needs its own branch above.
    const db::DbError& error = made.error.error();
    ErrorBox(QStringLiteral("Following error occured while creating new company, Try again or else "
                            "install once more.\r\n\r\n") +
                 QString::number(error.number) + QLatin1Char(' ') + error.description,
             platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical error"));
    closeScreen();
}

// Gathers the entries as they stand and checks nothing; CmdSave_Click tests the name and the
// period before it calls this.
NewCompany frmCompInfo::typedCompany() const {
    NewCompany company;
    company.columns = companyTexts();
    company.from = dtpFinDate->date();
    company.to = DTPToDt->date();
    return company;
}

// Only shows the box; closing the screen and ending the program are left to the caller.
void frmCompInfo::ReportSettingsError() {
    MsgBox(QStringLiteral("Software has encountered a sever error of settings!\r\nEither you "
                          "install the software once more or contact the vendor of software."),
           platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical message"));
}

void frmCompInfo::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
