/*
 * Runs one chosen deletion behind a confirmation and logs it. The option buttons decide which
 * controls are visible; Yes first refuses while another program holds the folder, then runSelected
 * asks, deletes and reports. Its result steers the log: a text, even an empty one, is logged as
 * the action, and no value means no entry. wholePass carries the common sequence, while the two
 * date-range options read the pickers and ticks in passes of their own. Database errors go through
 * succeeded, which tells the user, so callers only have to stop.
 */
#include "utilities/ui/frmDelDat.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/context.h"
#include "core/fin_dates.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "login/activity_log.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "utilities/delete_data.h"
#include "utilities/step_failure.h"
#include "utilities/ui/folder_lock_refusal.h"

namespace utilities::ui {

namespace {

const QString kConfirmed = QStringLiteral("Confirmation message");
const QChar kCr(u'\r');

// For widgets built from a caption and a parent, such as radio buttons and check boxes; QDateEdit
// has no such constructor and is created by hand.
template <typename T>
T* control(QWidget* parent, const char* name, const QString& caption) {
    auto* c = new T(caption, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

bool asked(const QString& text, const QString& title = QStringLiteral("Question")) {
    // The second button, No, is the default, so a hasty Enter deletes nothing, and any answer
    // other than Yes counts as a refusal.
    return platform::MsgBox(text,
                            platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2,
                            title) == platform::vbYes;
}

QString sureToDelete(const QString& what) {
    // With " All transactions.?" the box reads "Are you sure you want to delete;", an empty line,
    // then that text. The caller brings its own closing punctuation.
    return QStringLiteral("Are you sure you want to delete;") + kCr + kCr + what;
}

bool succeeded(const platform::db::Result& r) {
    // The box promises that nothing of the pass was deleted, so this suits only passes that leave
    // the data as it was when they fail.
    if (r) return true;
    TellStepFailure(QStringLiteral("(Deleting data) "),
                    QStringLiteral("The data could not be deleted; nothing of this pass was "
                                   "deleted."),
                    r.error());
    return false;
}

QString dayText(const QDate& date) {
    // The C locale fixes the month names to English whatever the system language: 5 March 2024
    // gives 05-Mar-2024.
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

}  // namespace

frmDelDat::frmDelDat(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmDelDat"));
    setWindowTitle(QString());
    buildControls();
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 1000, 0, 8550, 5895);
    // clicked answers the user only; selecting an option by setChecked would leave the range
    // controls as they were. These six take no dates, the two below do.
    for (QRadioButton* option : {optActTrn, optPrdTrn, optTrn, optAllTrn, optBarCode, optCashTrn})
        connect(option, &QRadioButton::clicked, this, [this] { showRangeControls(false); });
    for (QRadioButton* option : {optDelRange, optDelSMANIncen})
        connect(option, &QRadioButton::clicked, this, [this] { showRangeControls(true); });
    connect(cmdYes, &QPushButton::clicked, this, [this] { cmdYes_Click(); });
    connect(cmdNo, &QPushButton::clicked, this, [this] { core::CloseScreen(this); });
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, cmdNo, &QPushButton::click);
    Label1->setText(
        QStringLiteral("This will delete complete data of the selected year.\r\n\r\n"
                       "Are you sure you want to delete complete data?"));
    // No option is selected at the start, so the range controls stay hidden until one that needs
    // them is clicked.
    for (QWidget* w :
         std::initializer_list<QWidget*>{DTPFrDt, DTPToDt, chkSaleRng, chkDCDel, chkPurDel})
        w->hide();
    pg->hide();
}

void frmDelDat::buildControls() {
    Frame1 = new QGroupBox(QStringLiteral("Deletion Options"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // An exclusive group lets at most one option be checked, so the order of the tests in
    // runSelected does not decide between options.
    auto* group = new QButtonGroup(this);
    optActTrn =
        control<QRadioButton>(Frame1, "optActTrn", QStringLiteral("Accounts && Transactions"));
    optPrdTrn =
        control<QRadioButton>(Frame1, "optPrdTrn", QStringLiteral("Products && Transactions"));
    optTrn = control<QRadioButton>(Frame1, "optTrn", QStringLiteral("Transactions"));
    optAllTrn = control<QRadioButton>(Frame1, "optAllTrn", QStringLiteral("Complete Data"));
    optBarCode =
        control<QRadioButton>(Frame1, "optBarCode", QStringLiteral("Delete Bar Code Information"));
    optCashTrn = control<QRadioButton>(Frame1, "optCashTrn",
                                       QStringLiteral("Delete only Cash Transactions"));
    optDelRange = control<QRadioButton>(Frame1, "optDelRange",
                                        QStringLiteral("Delete transactions of date range"));
    optDelSMANIncen = control<QRadioButton>(
        Frame1, "optDelSMANIncen", QStringLiteral("Delete salesman incentives of date range"));
    for (QRadioButton* option : {optActTrn, optPrdTrn, optTrn, optAllTrn, optBarCode, optCashTrn,
                                 optDelRange, optDelSMANIncen})
        group->addButton(option);
    optCashTrn->setEnabled(false);
    ChkSale = control<QCheckBox>(Frame1, "ChkSale", QStringLiteral("Sales"));
    ChkSalRet = control<QCheckBox>(Frame1, "ChkSalRet", QStringLiteral("Sales Return"));
    ChkPurchase = control<QCheckBox>(Frame1, "ChkPurchase", QStringLiteral("Purchase"));
    ChkPurRet = control<QCheckBox>(Frame1, "ChkPurRet", QStringLiteral("Purchase Return"));
    ChkRec = control<QCheckBox>(Frame1, "ChkRec", QStringLiteral("Receipt"));
    ChkPay = control<QCheckBox>(Frame1, "ChkPay", QStringLiteral("Payment"));
    ChkDC = control<QCheckBox>(Frame1, "ChkDC", QStringLiteral("DC"));
    ChkGRN = control<QCheckBox>(Frame1, "ChkGRN", QStringLiteral("GRN"));
    const QList<QCheckBox*> cashKinds{ChkSale, ChkSalRet, ChkPurchase, ChkPurRet,
                                      ChkRec,  ChkPay,    ChkDC,       ChkGRN};
    for (QCheckBox* box : cashKinds) box->setEnabled(false);
    chkSaleRng = control<QCheckBox>(Frame1, "chkSaleRng", QStringLiteral("Sales"));
    chkDCDel = control<QCheckBox>(Frame1, "chkDCDel", QStringLiteral("D.C."));
    chkPurDel = control<QCheckBox>(Frame1, "chkPurDel", QStringLiteral("Purchase"));
    DTPFrDt = new QDateEdit(Frame1);
    DTPFrDt->setObjectName(QStringLiteral("DTPFrDt"));
    DTPToDt = new QDateEdit(Frame1);
    DTPToDt->setObjectName(QStringLiteral("DTPToDt"));
    for (QDateEdit* picker : {DTPFrDt, DTPToDt}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    }
    auto* grid = new QGridLayout(Frame1);
    int row = 0;
    for (QRadioButton* option : {optActTrn, optPrdTrn, optTrn, optAllTrn, optBarCode, optCashTrn})
        grid->addWidget(option, row++, 0, 1, 4);
    // Four boxes to a row, starting at row 6 after the six options: i = 5 gives row 6 + 5 / 4 = 7
    // and column 5 % 4 = 1.
    for (int i = 0; i < cashKinds.size(); ++i) grid->addWidget(cashKinds[i], row + i / 4, i % 4);
    // Eight boxes fill two rows, so optDelRange lands on row 8; a ninth box would need a third row
    // skipped here.
    row += 2;
    grid->addWidget(optDelRange, row++, 0, 1, 4);
    grid->addWidget(optDelSMANIncen, row++, 0, 1, 4);
    grid->addWidget(chkSaleRng, row, 0);
    grid->addWidget(chkDCDel, row, 1);
    grid->addWidget(chkPurDel, row++, 2);
    grid->addWidget(DTPFrDt, row, 0, 1, 2);
    grid->addWidget(DTPToDt, row, 2, 1, 2);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    cmdYes = new QPushButton(QStringLiteral("&Yes"), this);
    cmdYes->setObjectName(QStringLiteral("cmdYes"));
    cmdNo = new QPushButton(QStringLiteral("&No"), this);
    cmdNo->setObjectName(QStringLiteral("cmdNo"));
    cmdNo->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdYes);
    buttons->addWidget(cmdNo);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Label1);
    layout->addWidget(pg);
    layout->addLayout(buttons);
}

void frmDelDat::showRangeControls(bool range) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{DTPFrDt, DTPToDt, chkSaleRng, chkDCDel, chkPurDel})
        w->setVisible(range);
    if (!range) {
        // Hidden ticks are cleared, so a return to a range option starts with no kind chosen.
        for (QCheckBox* box : {chkSaleRng, chkDCDel, chkPurDel}) box->setChecked(false);
        return;
    }
    const core::WorkingContext& c = core::ctx();
    // Each click on a range option sets both dates afresh, replacing dates the user had picked,
    // even when moving straight from one range option to the other; the ticks survive that move.
    DTPFrDt->setDate(c.dtYrStart);
    DTPToDt->setDate(core::FitFinDate(c.dtYrStart, c.dtYrEnd, core::Today()));
}

void frmDelDat::cmdYes_Click() {
    // Asked before the pass puts its question, so the user does not confirm a deletion that is
    // then refused.
    if (RefusedWhileOthersWork()) return;
    // Tests whether there is a value, not whether the text is empty: a run with no option selected
    // is still logged.
    if (const std::optional<QString> action = runSelected())
        login::SaveActivityLog(QString(), *action, QString(), 0, QString(), core::Today(), 0, 0);
}

std::optional<QString> frmDelDat::wholePass(const QString& question,
                                            const std::function<bool()>& pass, const QString& done,
                                            const QString& action) {
    // The fixed sequence is question, deletion, message, action text. The pass comes as a callable
    // because a ready result would mean the deletion had run before the question.
    if (!asked(sureToDelete(question))) return std::nullopt;
    // The lambdas wrap their result in succeeded, so a failure has been told by now and goes
    // unlogged.
    if (!pass()) return std::nullopt;
    // An empty text means no message; the bar code option relies on it.
    if (!done.isEmpty()) platform::MsgBox(done, platform::vbInformation, kConfirmed);
    return action;
}

std::optional<QString> frmDelDat::runSelected() {
    if (optActTrn->isChecked())
        return wholePass(
            QStringLiteral(" All accounts and all transactions.?"),
            [] { return succeeded(DelActTrn()); },
            QStringLiteral("Deleted sucessfully Accounts and transactions."),
            QStringLiteral("Accounts && Transactions"));
    if (optPrdTrn->isChecked())
        return wholePass(
            QStringLiteral(" All Products and all transactions.?"),
            [] { return succeeded(DelPrdTrn()); },
            QStringLiteral("Deleted sucessfully products and transactions."),
            QStringLiteral("Products && Transactions"));
    if (optTrn->isChecked())
        return wholePass(
            QStringLiteral(" All transactions.?"), [] { return succeeded(DelAllTrn()); },
            QStringLiteral("Deleted sucessfully transactions."), QStringLiteral("Transactions"));
    if (optBarCode->isChecked())
        return wholePass(
            QStringLiteral(" All Bar code information.?"), [] { return succeeded(DelBarCodes()); },
            QString(), QStringLiteral("Delete Bar Code Information"));
    if (optCashTrn->isChecked()) {
        const CashKinds kinds{ChkSale->isChecked(),     ChkSalRet->isChecked(),
                              ChkPurchase->isChecked(), ChkPurRet->isChecked(),
                              ChkRec->isChecked(),      ChkPay->isChecked(),
                              ChkDC->isChecked(),       ChkGRN->isChecked()};
        if (!asked(sureToDelete(QStringLiteral(" All Cash transactions.?")))) return std::nullopt;
        if (!succeeded(DelCashTrn(kinds))) return std::nullopt;
        platform::MsgBox(QStringLiteral("Deleted sucessfully."), platform::vbInformation,
                         QStringLiteral("Informative message"));
        return QStringLiteral("Delete only Cash Transactions");
    }
    if (optDelRange->isChecked()) return rangePass();
    if (optAllTrn->isChecked())
        return wholePass(
            QStringLiteral("Complete data.?"), [] { return succeeded(DelCompleteData()); },
            QStringLiteral("Deleted sucessfully complete data."), QStringLiteral("Complete Data"));
    if (optDelSMANIncen->isChecked()) return incentivePass();
    return QStringLiteral("");  // no option: the run is logged with an empty action
}

std::optional<QString> frmDelDat::rangePass() {
    // Read once, so the questions, the deletion and the log entry all speak of the same days.
    const QDate from = DTPFrDt->date(), to = DTPToDt->date();
    // For March 2024 the question ends in "Data of selected date range from 01-Mar-2024 to
    // 31-Mar-2024?".
    if (!asked(sureToDelete(QStringLiteral(" Data of selected date range from ") + dayText(from) +
                            QStringLiteral(" to ") + dayText(to) + QLatin1Char('?'))))
        return std::nullopt;
    // Once past its first question the pass is logged however it ends: at
    // the missing kind, at its own confirmation or after the deletion.
    const RangeKinds kinds{chkSaleRng->isChecked(), chkDCDel->isChecked(), chkPurDel->isChecked()};
    if (!kinds.any()) {
        platform::MsgBox(QStringLiteral("Please select any transaction option for to delete."),
                         platform::vbInformation, QStringLiteral("Information message"));
        return RangeLogText(kinds, from, to);
    }
    // A second question, worded from the chosen kinds; declining it still returns the log text,
    // unlike a No to the first.
    if (!asked(RangeConfirmationText(kinds, from, to), QStringLiteral("Confirmation Question")))
        return RangeLogText(kinds, from, to);
    // The bar keeps the value of an earlier run, so it is reset before it shows.
    pg->setValue(0);
    pg->show();
    RangeOutcome outcome;
    const bool done = succeeded(DelTrnRange(kinds, from, to, core::ui::BarProgress(pg), &outcome));
    // Hidden before the result is tested, so the bar goes away after a failure too.
    pg->hide();
    // succeeded has told the error; this is the one ending past the first question that leaves no
    // log entry.
    if (!done) return std::nullopt;
    platform::MsgBox(QStringLiteral("Data of selected date range has been deleted."),
                     platform::vbInformation, kConfirmed);
    return RangeLogText(kinds, from, to);
}

std::optional<QString> frmDelDat::incentivePass() {
    const QDate from = DTPFrDt->date(), to = DTPToDt->date();
    const RangeKinds kinds{chkSaleRng->isChecked(), chkDCDel->isChecked(), chkPurDel->isChecked()};
    // Unlike in rangePass, the kinds are tested before the question, and a missing kind or a No
    // leaves no log entry.
    if (!kinds.any()) {
        platform::MsgBox(QStringLiteral("Please select any transaction option for to delete."),
                         platform::vbInformation, QStringLiteral("Information message"));
        return std::nullopt;
    }
    if (!asked(QStringLiteral("Are you sure you want to delete salesman incentive data of date "
                              "range from ") +
               dayText(from) + QStringLiteral(" to ") + dayText(to) + QLatin1Char('?')))
        return std::nullopt;
    // No progress bar and no closing message here: success shows only in the log, whose text takes
    // the dates but not the kinds.
    if (!succeeded(DelIncentives(kinds, from, to))) return std::nullopt;
    return IncentiveLogText(from, to);
}

}  // namespace utilities::ui
