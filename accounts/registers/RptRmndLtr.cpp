/*
 * Lists debtors for a date, lets the user tick some and produces their letters as one report run.
 * CmdShow_Click fills the tree, whose rows are the only store of the debtors between listing and
 * printing. PrintLetters reads the ticked rows back, has them written to the work table and runs
 * the report over the id it receives. That id is kept in runId_, so the next build can be given
 * the old run and the last one can be deleted when the window goes.
 */
#include "accounts/registers/RptRmndLtr.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/common/report_dialog_rules.h"

namespace accounts::registers {

namespace {

// The order has to match the header labels and the texts given to each new row, since the values
// serve as column indexes.
enum Column { kName, kDrBal, kActId };

// Hands the control back, so that it can be created, named and stored in one expression.
template <typename Control>
Control* WithName(Control* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

// BuildControls has to come first, as the connections need the controls it makes. It also sets the
// date before dateChanged is connected, which does no harm because Show starts enabled.
RptRmndLtr::RptRmndLtr(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RptRmndLtr"));
    setWindowTitle(QStringLiteral("Reminder Letters for Payment"));
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(platform::TwipsToPixels(1500), platform::TwipsToPixels(500),
                platform::TwipsToPixels(8985), platform::TwipsToPixels(6300));
    BuildControls();
    platform::InstallEnterAsTab(this);
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Escape to the time when the focus is in this window or one of its children, so other
    // windows keep their own Escape.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, CmdClose, &QPushButton::click);
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdShow, &QPushButton::clicked, this, &RptRmndLtr::CmdShow_Click);
    connect(CmdPreVw, &QPushButton::clicked, this, &RptRmndLtr::CmdPreVw_Click);
    connect(CmdPrint, &QPushButton::clicked, this, &RptRmndLtr::CmdPrint_Click);
    // A new date makes the list out of date, so Show, which disables itself after each listing,
    // becomes available again.
    connect(DTPDate, &QDateEdit::dateChanged, CmdShow, [this] { CmdShow->setEnabled(true); });
}

// Covers a window destroyed without being closed, for example along with its parent. After a
// normal close runId_ is already 0 and nothing more is deleted.
RptRmndLtr::~RptRmndLtr() {
    DeleteLastRun();
}

void RptRmndLtr::BuildControls() {
    LblDate = WithName(new QLabel(QStringLiteral("Sundry Debitors As On Date"), this), "LblDate");
    DTPDate = WithName(new QDateEdit(this), "DTPDate");
    DTPDate->setCalendarPopup(true);
    DTPDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // Today, or the nearer end of the year when today lies outside it.
    const core::WorkingContext& c = core::ctx();
    DTPDate->setDate(qBound(c.dtYrStart, core::Today(), c.dtYrEnd));
    CmdShow = WithName(new QPushButton(QStringLiteral("&Show"), this), "CmdShow");
    LVWAct = WithName(new QTreeWidget(this), "LVWAct");
    LVWAct->setRootIsDecorated(false);
    // Selecting rows only highlights them; the check box in the name column decides who gets a
    // letter.
    LVWAct->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVWAct->setSelectionBehavior(QAbstractItemView::SelectRows);
    LVWAct->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVWAct->setHeaderLabels(
        {QStringLiteral("Account Name"), QStringLiteral("Dr Bal"), QStringLiteral("ActId")});
    LVWAct->setColumnWidth(kName, platform::TwipsToPixels(4500));
    LVWAct->setColumnWidth(kDrBal, platform::TwipsToPixels(1500));
    // The hidden column carries the account id with its row, so TickedDebtors can read it back
    // without a separate list.
    LVWAct->setColumnHidden(kActId, true);
    PrgBar = WithName(new QProgressBar(this), "PrgBar");
    PrgBar->hide();
    FrPpr = WithName(new QGroupBox(QStringLiteral("Paper"), this), "FrPpr");
    OptLtrHead = WithName(new QRadioButton(QStringLiteral("On Letter &Head"), FrPpr), "OptLtrHead");
    OptPlain = WithName(new QRadioButton(QStringLiteral("On Plai&n Paper"), FrPpr), "OptPlain");
    OptLtrHead->setChecked(true);
    CmdPreVw = WithName(new QPushButton(QStringLiteral("Print Pre&view"), this), "CmdPreVw");
    CmdPrint = WithName(new QPushButton(QStringLiteral("&Print"), this), "CmdPrint");
    CmdClose = WithName(new QPushButton(QStringLiteral("C&lose"), this), "CmdClose");
    // There is nothing to print until a listing has found debtors; CmdShow_Click enables both
    // buttons then.
    CmdPreVw->setEnabled(false);
    CmdPrint->setEnabled(false);
    for (QPushButton* b : {CmdShow, CmdPreVw, CmdPrint, CmdClose}) b->setAutoDefault(false);

    auto* date = new QHBoxLayout;
    date->addWidget(LblDate);
    date->addWidget(DTPDate);
    date->addWidget(CmdShow);
    auto* paper = new QHBoxLayout(FrPpr);
    paper->addWidget(OptLtrHead);
    paper->addWidget(OptPlain);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FrPpr);
    buttons->addStretch();
    buttons->addWidget(CmdPreVw);
    buttons->addWidget(CmdPrint);
    buttons->addWidget(CmdClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(date);
    all->addWidget(LVWAct, 1);
    all->addWidget(PrgBar);
    all->addLayout(buttons);
}

void RptRmndLtr::CmdShow_Click() {
    LVWAct->clear();
    PrgBar->setValue(0);
    PrgBar->show();
    const core::WorkingContext& c = core::ctx();
    QList<Debtor> debtors;
    const platform::db::Result read = FillDebtorList(DTPDate->date(), c.intNewId, c.intOldId,
                                                     &debtors, core::ui::BarProgress(PrgBar));
    // The debtors received are listed before the result is tested, so an error message appears
    // over whatever was read.
    for (const Debtor& d : debtors) {
        auto* item = new QTreeWidgetItem(LVWAct, {d.name, d.drBal, QString::number(d.actId)});
        item->setTextAlignment(kDrBal, Qt::AlignRight | Qt::AlignVCenter);
        // Setting a state is what makes the check box appear at all. Rows start unticked, so a
        // letter goes only to a debtor the user picks.
        item->setCheckState(kName, Qt::Unchecked);
    }
    PrgBar->hide();
    if (!read)
        platform::MsgBox(
            QString::number(read.error().number) + QLatin1Char(' ') + read.error().description,
            platform::vbExclamation, QStringLiteral("Informative message"));
    if (!debtors.isEmpty()) {
        CmdPreVw->setEnabled(true);
        CmdPrint->setEnabled(true);
    }
    // The list now belongs to this date, and Show stays disabled until the date is changed.
    CmdShow->setEnabled(false);
}

// Rebuilds each debtor from the texts of its row, in list order, so the letters get the name and
// balance as displayed. The id was written as decimal text and is turned back with toInt.
QList<Debtor> RptRmndLtr::TickedDebtors() const {
    QList<Debtor> ticked;
    for (int i = 0; i < LVWAct->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = LVWAct->topLevelItem(i);
        if (item->checkState(kName) == Qt::Checked)
            ticked.append({item->text(kActId).toInt(), item->text(kName), item->text(kDrBal)});
    }
    return ticked;
}

void RptRmndLtr::CmdPreVw_Click() {
    PrintLetters(false);
}

void RptRmndLtr::CmdPrint_Click() {
    PrintLetters(true);
}

// Preview and print share this path and differ only in the flag. Each call builds the rows anew
// from the present ticks, even right after a preview.
void RptRmndLtr::PrintLetters(bool toPrinter) {
    PrgBar->setValue(0);
    PrgBar->show();
    platform::db::Result result;
    // The previous run's id goes in and the new one comes out; on the first call it is 0. An id of
    // 0 or less means failure, with the reason in result.
    const qint32 id =
        BuildReminderRows(runId_, TickedDebtors(), &result, core::ui::BarProgress(PrgBar));
    PrgBar->hide();
    if (id <= 0) {
        platform::MsgBox(
            QString::number(result.error().number) + QLatin1Char(' ') + result.error().description,
            platform::vbExclamation, QStringLiteral("Informative message"));
        return;
    }
    // Stored only after success, so a failed build leaves the former id in place for the clean-up
    // on closing.
    runId_ = id;
    platform::reports::ReportRun run =
        ReminderRun(runId_, OptPlain->isChecked(), toPrinter, DTPDate->date());
    run.windowTitle = windowTitle();
    reports::common::ShowReportError(platform::ui::RunReport(run), QStringLiteral("Reporting"),
                                     run.templatePath, QStringLiteral("Informative message"));
}

void RptRmndLtr::closeEvent(QCloseEvent* event) {
    DeleteLastRun();
    QWidget::closeEvent(event);
}

// Called from both closeEvent and the destructor. Setting the id to 0 makes the second call return
// at once.
void RptRmndLtr::DeleteLastRun() {
    if (runId_ <= 0) return;
    core::DeleteRun(QString::fromLatin1(platform::db::cnWork), kRemLetTable, runId_);
    runId_ = 0;
}

}  // namespace accounts::registers
