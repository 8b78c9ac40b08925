/*
 * Creates the financial year next to the current one and, for a following year, can carry account
 * balances and product stock into it. The option buttons and the closing date keep period_ and its
 * label in step. cmdGenerate_Click settles the period, has it checked, generates the year and then
 * starts the carries; each step that fails shows its message and ends the run. The company and its
 * current year come from core::ctx().
 */
#include "login/frmGenYear.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/context.h"
#include "login/carry_boxes.h"
#include "login/year_carry.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

using core::ctx;
using platform::MsgBox;

namespace {

QString shownDate(const QDate& date) {
    return date.toString(QStringLiteral("dd-MMM-yyyy"));
}

// The leading blank sets the text off from the label's edge. A period reads, for instance, "
// 01-Apr-2024 To 31-Mar-2025".
QString shownPeriod(const QDate& from, const QDate& to) {
    return QLatin1Char(' ') + shownDate(from) + QStringLiteral(" To ") + shownDate(to);
}

template <typename Control>
Control* named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

}  // namespace

frmGenYear::frmGenYear(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmGenYear"));
    setWindowTitle(QStringLiteral("Generate Year"));
    buildControls();
    platform::InstallEnterAsTab(this);
    // clicked is sent for the user's own presses and not for setChecked, so Form_Load has to call
    // optYear0_Click itself.
    connect(optYear[0], &QRadioButton::clicked, this, [this] { optYear0_Click(); });
    connect(optYear[1], &QRadioButton::clicked, this, [this] { optYear1_Click(); });
    // toggled, unlike clicked, is also sent when code changes the box. When optYear1_Click unticks
    // it, closeDateChanged therefore runs and disables the date picker.
    connect(ChClD, &QCheckBox::toggled, this, [this] { closeDateChanged(); });
    connect(DTPClDate, &QDateEdit::dateChanged, this, [this] { closeDateChanged(); });
    // clicked is used so that the setChecked inside ChOvrWrt_Click does not bring up the question
    // a second time.
    connect(ChOvrWrt, &QCheckBox::clicked, this, [this](bool checked) { ChOvrWrt_Click(checked); });
    connect(cmdGenerate, &QPushButton::clicked, this, [this] { cmdGenerate_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Escape to the time when the focus is in this screen or one of its controls, so other
    // open windows are not affected.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, cmdClose, &QPushButton::click);
    platform::SetTwipsGeometry(this, 2000, 1000, 7395, 5745);
    // Runs last because it uses the controls and relies on the connections made above.
    Form_Load();
}

void frmGenYear::buildControls() {
    auto* heading = new QGridLayout;
    lblCompName = named(new QLabel(this), QStringLiteral("lblCompName"));
    lblCurDate = named(new QLabel(this), QStringLiteral("lblCurDate"));
    lblNextDate = named(new QLabel(this), QStringLiteral("lblNextDate"));
    heading->addWidget(new QLabel(QStringLiteral("Company Name :"), this), 0, 0);
    heading->addWidget(lblCompName, 0, 1);
    heading->addWidget(new QLabel(QStringLiteral("Current Period :"), this), 1, 0);
    heading->addWidget(lblCurDate, 1, 1);
    heading->addWidget(new QLabel(QStringLiteral("Next Period"), this), 2, 0);
    heading->addWidget(lblNextDate, 2, 1);
    PicPrg = named(new QPlainTextEdit(this), QStringLiteral("PicPrg"));
    PicPrg->setReadOnly(true);
    // The log stays hidden until a run starts; cmdGenerate_Click shows it.
    PicPrg->hide();
    PrgBar = named(new QProgressBar(this), QStringLiteral("PrgBar"));
    PrgBar->hide();
    cmdGenerate =
        named(new QPushButton(QStringLiteral("&Generate"), this), QStringLiteral("cmdGenerate"));
    CmdHelp = named(new QPushButton(QStringLiteral("&Help"), this), QStringLiteral("CmdHelp"));
    cmdClose = named(new QPushButton(QStringLiteral("C&lose"), this), QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {cmdGenerate, CmdHelp, cmdClose}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    layout->addWidget(buildOptions());
    layout->addWidget(buildCarry());
    layout->addWidget(PicPrg);
    layout->addWidget(PrgBar);
    layout->addLayout(buttons);
}

QWidget* frmGenYear::buildOptions() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    optYear[0] = named(new QRadioButton(QStringLiteral("Generate Next Financial Year"), box),
                       QStringLiteral("optYear(0)"));
    optYear[1] = named(new QRadioButton(QStringLiteral("Generate Previous Financial Year"), box),
                       QStringLiteral("optYear(1)"));
    ChOvrWrt = named(new QCheckBox(QStringLiteral("Overwrite Existing Data"), box),
                     QStringLiteral("ChOvrWrt"));
    ChClD = named(new QCheckBox(QStringLiteral("Close on Date"), box), QStringLiteral("ChClD"));
    DTPClDate = named(new QDateEdit(box), QStringLiteral("DTPClDate"));
    DTPClDate->setCalendarPopup(true);
    DTPClDate->setDisplayFormat(QStringLiteral("dd-MMM-yyyy"));
    // closeDateChanged enables the picker when "Close on Date" is ticked.
    DTPClDate->setEnabled(false);
    grid->addWidget(optYear[0], 0, 0);
    grid->addWidget(optYear[1], 1, 0);
    grid->addWidget(ChOvrWrt, 2, 0);
    grid->addWidget(ChClD, 0, 1);
    grid->addWidget(DTPClDate, 1, 1);
    return box;
}

QWidget* frmGenYear::buildCarry() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    auto* carry = new QGroupBox(QStringLiteral("Carry Balances / Stock"), box);
    auto* carryLayout = new QVBoxLayout(carry);
    chActBal = named(new QCheckBox(QStringLiteral("Carry Account Balances"), carry),
                     QStringLiteral("chActBal"));
    chPrdStk = named(new QCheckBox(QStringLiteral("Carry Product Stock"), carry),
                     QStringLiteral("chPrdStk"));
    carryLayout->addWidget(chActBal);
    carryLayout->addWidget(chPrdStk);
    // OptVal is handed over here to be filled with the rate buttons. carryIntoNextYear later
    // passes the same array to ChosenCarryRate to learn which rate the stock is carried at.
    QGroupBox* rates = BuildCarryRateOptions(box, OptVal);
    row->addWidget(carry);
    row->addWidget(rates);
    return box;
}

void frmGenYear::Form_Load() {
    lblCompName->setText(QLatin1Char(' ') + ctx().strCompName);
    lblCurDate->setText(shownPeriod(ctx().dtYrStart, ctx().dtYrEnd));
    // The new year may close from the day after the current year's end up to one year after that
    // end. For a year ending 31-Mar-2025 that is 01-Apr-2025 to 31-Mar-2026. If this moves the
    // picker's date, closeDateChanged runs but leaves the period alone, as no year option is
    // chosen yet.
    DTPClDate->setDateRange(ctx().dtYrEnd.addDays(1), ctx().dtYrEnd.addYears(1));
    // The next year is the option chosen as the screen opens.
    optYear[0]->setChecked(true);
    optYear[0]->setFocus();
    optYear0_Click();
}

void frmGenYear::optYear0_Click() {
    // Brings back the boxes that optYear1_Click disabled. They come back unticked, because that
    // method also cleared them.
    for (QCheckBox* box : {chActBal, chPrdStk, ChClD}) box->setEnabled(true);
    // A null date stands for no chosen closing date, so the picker's date counts only while its
    // box is ticked.
    period_ = NextYearPeriod(ctx().dtYrEnd, ChClD->isChecked() ? DTPClDate->date() : QDate());
    showPeriod();
}

// Carrying and a chosen closing date apply to a following year only, so their boxes are cleared as
// well as disabled; a tick left behind would otherwise still be set when the user returns to the
// first option.
void frmGenYear::optYear1_Click() {
    for (QCheckBox* box : {chActBal, chPrdStk, ChClD}) {
        box->setChecked(false);
        box->setEnabled(false);
    }
    period_ = PreviousYearShown(ctx().dtYrStart);
    showPeriod();
}

void frmGenYear::closeDateChanged() {
    DTPClDate->setEnabled(ChClD->isChecked());
    // With the previous year chosen the closing date plays no part, and going on would replace the
    // period shown for it.
    if (!optYear[0]->isChecked()) return;
    period_ = NextYearPeriod(ctx().dtYrEnd, ChClD->isChecked() ? DTPClDate->date() : QDate());
    showPeriod();
}

void frmGenYear::ChOvrWrt_Click(bool checked) {
    // Unticking the box needs no confirmation.
    if (!checked) return;
    const int answer =
        MsgBox(QStringLiteral("Enabling this option will overwrite existing data, \n"
                              "that means your data for Next/Previous year will lost.\n"
                              "Are you sure you want to overwrite?"),
               platform::vbYesNo + platform::vbExclamation);
    // The box is already ticked when the question appears, so any answer but Yes takes the tick
    // away again.
    ChOvrWrt->setChecked(answer == platform::vbYes);
}

void frmGenYear::showPeriod() {
    lblNextDate->setText(shownPeriod(period_.from, period_.to));
}

// Works in a fixed order: settle the period, check it, generate the year, then carry. Each step
// relies on the one before, and an early return means that the user has already been given the
// reason.
void frmGenYear::cmdGenerate_Click() {
    PicPrg->clear();
    PicPrg->show();
    YearPeriod period = period_;
    if (optYear[0]->isChecked()) {
        PicPrg->appendPlainText(QStringLiteral("Generating Next Financial year ..."));
    } else {
        PicPrg->appendPlainText(QStringLiteral("Generating Previous Financial year ..."));
        // The previous year's period is worked out anew from both ends of the current year. The
        // value in period_ came from PreviousYearShown, which gets only the start date and serves
        // the label.
        period = PreviousYearGenerated(ctx().dtYrStart, ctx().dtYrEnd);
    }
    if (!periodAccepted(period)) return;
    // The function passed along lets the user decide about a year database that already exists:
    // Yes keeps the file, any other answer has the template copied over it. It is separate from
    // the overwrite box, whose state goes in as its own argument.
    const YearGeneration made = GenerateYear(ctx().intNewId, period, ChOvrWrt->isChecked(), [] {
        const int answer =
            MsgBox(QStringLiteral("Database for this year exits, do you want to use existing data? "
                                  "If you say no, then existing data, will be erased."),
                   platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                   QStringLiteral("Confirmation question"));
        return answer == platform::vbYes ? ExistingFile::KeepIt : ExistingFile::CopyTemplateOver;
    });
    if (made.outcome != YearGeneration::Generated) {
        reportFailure(made.error);
        return;
    }
    // Only a following year receives closing figures. When a carry fails its message has been
    // shown, so "Completed Process." is skipped; the generated year is not taken back here.
    if (optYear[0]->isChecked() && !carryIntoNextYear()) return;
    MsgBox(QStringLiteral("Completed Process."), platform::vbInformation + platform::vbOKOnly);
    clearProgress();
}

// The closing figures go into the year just made, by the boxes checked. A
// carry that fails changes nothing of the next year and ends the process.
bool frmGenYear::carryIntoNextYear() {
    // The target is looked up by company and current year end, not taken from the result of
    // GenerateYear, so the year must already be registered at this point.
    const NextYear next = FindNextYear(ctx().intNewId, ctx().dtYrEnd);
    if (!NextYearFoundOrSaid(next)) return false;
    if (chActBal->isChecked()) {
        PicPrg->appendPlainText(QStringLiteral("Updating Account Balances ..."));
        const platform::db::Result carried =
            CarryAccountBalances(CarryForm::Generation, next, ShowCarryProgress(PrgBar));
        // Hidden before the result is tested, so that the bar goes away after a failure as well.
        PrgBar->hide();
        if (!carried) return carryFailed(QStringLiteral("account balances"), carried);
        PicPrg->appendPlainText(QStringLiteral("Account Balance Updated."));
    }
    // Reached only when the account balances were carried or not asked for; a failure there has
    // already left the method.
    if (chPrdStk->isChecked()) {
        PicPrg->appendPlainText(QStringLiteral("Updating Product Balances ..."));
        const platform::db::Result carried = CarryProductStock(
            CarryForm::Generation, ChosenCarryRate(OptVal), next, ShowCarryProgress(PrgBar));
        PrgBar->hide();
        if (!carried) return carryFailed(QStringLiteral("product stock"), carried);
        PicPrg->appendPlainText(QStringLiteral("Product Stock Updated."));
    }
    return true;
}

// Returns false in every case, so that the caller can report the failure and leave in one
// statement.
bool frmGenYear::carryFailed(const QString& what, const platform::db::Result& failure) {
    ShowCarryFailure(what, failure);
    clearProgress();
    return false;
}

bool frmGenYear::periodAccepted(const YearPeriod& period) {
    // The state of the overwrite box is part of the check, so the same period can get a different
    // answer with and without the tick.
    switch (CheckNewYear(ctx().intNewId, period, ChOvrWrt->isChecked())) {
        case PeriodRefusal::None:
            return true;
        case PeriodRefusal::EndsBeforeItBegins:
            MsgBox(QStringLiteral("Next year Period becomes less than zero."),
                   platform::vbInformation + platform::vbOKOnly,
                   QStringLiteral("Validation message"));
            return false;
        case PeriodRefusal::AlreadyGenerated:
            // Leaves the switch for the message below it, the only way to get there from the cases
            // listed.
            break;
    }
    MsgBox(QStringLiteral("Can't generate. Year already generated."),
           platform::vbCritical + platform::vbOKOnly, QStringLiteral("Validation Message"));
    clearProgress();
    return false;
}

// Expects a failed result, since it reads the error from it. The message gives the error's number,
// a blank and its description.
void frmGenYear::reportFailure(const platform::db::Result& failure) {
    const platform::db::DbError& error = failure.error();
    platform::ErrorBox(
        QStringLiteral("The year could not be generated; nothing was added.\r\n\r\n") +
            QString::number(error.number) + QLatin1Char(' ') + error.description,
        platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical error"));
    clearProgress();
}

// Empties and hides the log only; the progress bar is hidden by the carry steps themselves.
void frmGenYear::clearProgress() {
    PicPrg->clear();
    PicPrg->hide();
}

// The frame around the screen is closed when it sits in an MDI area, otherwise the screen itself.
void frmGenYear::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
