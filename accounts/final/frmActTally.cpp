/*
 * Shows the accounts drill-down as five lists, of which one is visible at a time: groups,
 * accounts, months, days and posting lines. Drilling takes the keys from the hidden columns of the
 * chosen row, puts them in hidden boxes and calls the Disp method of the next level, which reads
 * the boxes and fills its list; Escape goes back the same way. The boxes are thus the window's
 * state, and a caller can set them and call DecideDisp to start at a lower level. The Disp methods
 * return their result, and the method that called for the level reports a failure.
 */
#include "accounts/final/frmActTally.h"

#include <QChartView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "accounts/final/drill_down_levels.h"
#include "accounts/ledgers/account_lookup.h"
#include "core/balance_engine.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/ui/drill_down.h"
#include "core/ui/drill_down_lists.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "printing/ui/list_view_print.h"

namespace accounts::final_accounts {

namespace db = platform::db;
using core::ctx;
using core::DrillColumn;

namespace {

const QString kInformative = QStringLiteral("Informative message");

// A level's name column, the three figure columns, then its hidden keys.
QList<DrillColumn> FigureColumns(const char* caption, int nameTwips, int amountTwips,
                                 int balanceTwips, std::initializer_list<const char*> keys) {
    // Four visible columns come first, so the first hidden key is text(4) of a row and the second
    // text(5). The drill code reads the keys by these numbers.
    QList<DrillColumn> columns{{caption, nameTwips, false},
                               {"Dr Amt.", amountTwips, true},
                               {"Cr Amt.", amountTwips, true},
                               {"Balance", balanceTwips, true}};
    for (const char* key : keys) columns.append({key, 0, false});
    return columns;
}

LevelRequest YearRequest() {
    // Filled by position, so the values must keep the field order of LevelRequest.
    return {ctx().intNewId, ctx().intOldId, ctx().dtYrStart, ctx().dtYrEnd};
}

qint32 IdOf(const QLineEdit* box) {
    // An empty box or one without a number gives 0.
    return box->text().trimmed().toInt();
}

// A heading line of the printed list.
QString Heading(const QString& text) {
    return text + QLatin1Char('~');
}

}  // namespace

frmActTally::frmActTally(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmActTally"));
    setWindowTitle(QStringLiteral("Drill Down"));
    // Must come before connectLists, which works on the lists made here.
    buildControls();
    connectLists();
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 0, 0, 11930, 7290);
}

frmActTally::~frmActTally() = default;

QList<QTreeWidget*> frmActTally::lists() const {
    return {lwActGrp, lwAct, lwYear, lwMonth, lwDay};
}

void frmActTally::buildControls() {
    // OpenActTally finds txtAct(0), txtAct(1) and txtActGrp by these names. The first holds the
    // level code, the second the account id, the third the group id.
    txtAct[0] = core::HiddenBox(this, QStringLiteral("txtAct(0)"));
    txtAct[1] = core::HiddenBox(this, QStringLiteral("txtAct(1)"));
    txtActGrp = core::HiddenBox(this, QStringLiteral("txtActGrp"));
    txtMonthName = core::HiddenBox(this, QStringLiteral("txtMonthName"));
    txtMonth = core::HiddenBox(this, QStringLiteral("txtMonth"));
    txtYear = core::HiddenBox(this, QStringLiteral("txtYear"));
    txtDay = core::HiddenBox(this, QStringLiteral("txtDay"));
    SetLvwCols();

    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    PicMsg = core::NamedLabel(this, QStringLiteral("PicMsg"));
    chrt = core::MakeMonthChart(this);
    framePrintMode = core::PrintModeFrame(this, &optWin, &optText);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { core::CloseScreen(this); });

    // buildPathLabels also sets the four label pointers that the Disp methods write to. The lists,
    // chart and buttons must exist by now, as they are handed over for placing.
    core::LayOutDrillDown(this, buildPathLabels(), lists(), chrt, PicMsg, pg, framePrintMode,
                          cmdPrint, cmdClose);
}

void frmActTally::SetLvwCols() {
    lwActGrp =
        core::MakeDrillList(this, "lwActGrp", FigureColumns("Groups", 4000, 1500, 1800, {"GrpId"}));
    lwAct =
        core::MakeDrillList(this, "lwAct", FigureColumns("Accounts", 4000, 1500, 1800, {"ActId"}));
    lwYear = core::MakeDrillList(this, "lwYear",
                                 FigureColumns("Months", 2300, 2000, 2500, {"Month", "Year"}));
    lwMonth =
        core::MakeDrillList(this, "lwMonth", FigureColumns("Date", 2000, 2000, 2500, {"Date"}));
    // DispDay fills these columns by position, and openSelectedPosting reads File1 as text(6) and
    // DocId as text(8).
    lwDay = core::MakeDrillList(this, "lwDay",
                                {{"Date", 1200, false},
                                 {"Doc No.", 1000, true},
                                 {"Type", 800, true},
                                 {"Account", 2800, true},
                                 {"Dr. Amt", 1500, true},
                                 {"Cr. Amt", 1500, true},
                                 {"File1", 200, false},
                                 {"File2", 0, false},
                                 {"DocId", 0, false}});
}

QLayout* frmActTally::buildPathLabels() {
    return core::PathLabelGrid(this, {{"", "Group", "lblGrp", &lblGrp},
                                      {"", "Account", "lblAct", &lblAct},
                                      {"", "Month", "lblMonth", &lblMonth},
                                      {"", "Day", "lblDay", &lblDay}});
}

void frmActTally::connectLists() {
    // Enter and Escape reach the lists through eventFilter; the mouse comes through the signals
    // below. Groups open on a double click, the other lists on a single one.
    for (QTreeWidget* list : lists()) list->installEventFilter(this);
    connect(lwActGrp, &QTreeWidget::itemDoubleClicked, this,
            [this] { drill(lwActGrp, QStringLiteral("(Accounts Tally) ")); });
    for (QTreeWidget* list : {lwAct, lwYear, lwMonth, lwDay})
        connect(list, &QTreeWidget::itemClicked, this, [this, list] {
            drill(list, list == lwYear ? QStringLiteral("(Year click) ")
                                       : QStringLiteral("(Accounts Tally) "));
        });
}

// ---- Levels -------------------------------------------------------------------

void frmActTally::DecideDisp() {
    // Blanks around the code and its case do not matter. GRP, ACT and YER fill a level, MON, DAY
    // and TRN leave the window as it is, and anything else, an empty box included, closes it.
    const QString level = txtAct[0]->text().trimmed().toUpper();
    db::Result shown;
    if (level == QLatin1String("GRP"))
        shown = DispGrp();
    else if (level == QLatin1String("ACT"))
        shown = DispAct();
    else if (level == QLatin1String("YER"))
        shown = DispYear();
    else if (!QStringList{"MON", "DAY", "TRN"}.contains(level))
        core::CloseScreen(this);
    reportFailure(QStringLiteral("(Accounts Tally) "), shown);
}

void frmActTally::showOnly(QTreeWidget* shown) {
    for (QTreeWidget* list : lists()) list->setVisible(list == shown);
    // The chart plots the closing balances of the months, so it goes with that list alone.
    chrt->setVisible(shown == lwYear);
}

void frmActTally::startProgress(int maximum) {
    // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least 1.
    pg->setRange(0, qMax(maximum, 1));
    pg->setValue(0);
}

// The name being listed is painted at once, so that a long level shows how
// far it has come.
void frmActTally::tellProgress(const QString& text) {
    PicMsg->setText(text);
    PicMsg->repaint();
}

void frmActTally::addFiguresRow(QTreeWidget* list, const QString& name, double debit, double credit,
                                double balance, const QStringList& hidden) {
    // The hidden values follow the four visible ones and must come in the order of the keys given
    // to FigureColumns.
    core::AddDrillRow(list, QStringList{name, core::FmtAmt(debit, 0), core::FmtAmt(credit, 0),
                                        core::FmtDrCr(balance)} +
                                hidden);
}

// Lists the groups or accounts of a level with their progress; when the
// masters hold none the box says so and the list stays empty.
db::Result frmActTally::fillLevel(QTreeWidget* list, const LevelRows& level,
                                  const QString& noneText, const QString& completedText) {
    if (!level.result) return level.result;
    // Tests the masters read, not the rows: groups that all have zero figures give an empty list
    // without this box. The empty result counts as success, so the caller shows no second box.
    if (level.read == 0) {
        platform::MsgBox(noneText, platform::vbInformation, kInformative);
        return {};
    }
    startProgress(level.read);
    for (const LevelRow& row : level.rows) {
        tellProgress(row.name);
        addFiguresRow(list, row.name, row.debit, row.credit, row.balance,
                      {QString::number(row.id)});
        pg->setValue(list->topLevelItemCount());
    }
    // The loop counts listed rows only. With 40 read and 25 listed the bar gets to 25, then jumps
    // to 40 here, and the text says 40.
    pg->setValue(level.read);
    PicMsg->setText(completedText.arg(level.read));
    // With no row listed topLevelItem gives null, which leaves the list without a current row.
    list->setCurrentItem(list->topLevelItem(0));
    return {};
}

db::Result frmActTally::DispGrp() {
    showOnly(lwActGrp);
    // The top level has no path yet, so the labels of an earlier drill are cleared.
    for (QLabel* label : {lblGrp, lblAct, lblMonth, lblDay}) label->clear();
    platform::SetTag(lwActGrp, Heading(QStringLiteral("Accounts groups wise summary report. ") +
                                       ctx().dtYrStart.toString(QStringLiteral("dd-MM-yyyy")) +
                                       QStringLiteral(" to ") +
                                       ctx().dtYrEnd.toString(QStringLiteral("dd-MM-yyyy"))));
    lwActGrp->clear();
    return fillLevel(lwActGrp, GroupLevel(YearRequest()),
                     QStringLiteral("There are no accounts groups."),
                     QStringLiteral("Completed %1 A/c groups"));
}

db::Result frmActTally::DispAct() {
    showOnly(lwAct);
    // The name is read from the id because the window may open at this level, with no group row
    // chosen. It must be set before the tag, which takes its text from the label.
    lblGrp->setText(GroupName(IdOf(txtActGrp)));
    for (QLabel* label : {lblAct, lblMonth, lblDay}) label->clear();
    platform::SetTag(lwAct, Heading(QStringLiteral("Accounts summary for ") + lblGrp->text()));
    lwAct->clear();
    return fillLevel(lwAct, AccountLevel(YearRequest(), IdOf(txtActGrp)),
                     QStringLiteral("There are no accounts under this gruop."),
                     QStringLiteral("Completed %1 A/c"));
}

db::Result frmActTally::DispYear() {
    showOnly(lwYear);
    // Group and account are both read again by id, as a caller may open the window here. txtAct(0)
    // is left alone, since escape uses it to tell how the months were reached.
    lblGrp->setText(GroupName(IdOf(txtActGrp)));
    lblAct->setText(ledgers::AccountName(IdOf(txtAct[1])));
    lblMonth->clear();
    lblDay->clear();
    platform::SetTag(lwYear,
                     Heading(QStringLiteral("Monthly accounts summary of ") + lblAct->text()));
    lwYear->clear();
    startProgress(12);
    const MonthRows level = MonthLevel(YearRequest(), IdOf(txtAct[1]));
    if (!level.result) return level.result;
    QStringList names;
    QList<double> closings;
    for (const MonthRow& row : level.rows) {
        tellProgress(row.name);
        addFiguresRow(lwYear, row.name, row.debit, row.credit, row.balance,
                      {QString::number(row.month), QString::number(row.year)});
        // Names and closings grow together, one pair for each month, so that the chart can match
        // them by position.
        names << row.name;
        closings << row.balance;
        pg->setValue(int(closings.size()));
    }
    core::SetMonthChart(chrt, lblAct->text(), names, closings);
    PicMsg->setText(QStringLiteral("Completed 12 months"));
    lwYear->setCurrentItem(lwYear->topLevelItem(0));
    return {};
}

db::Result frmActTally::DispMonth() {
    // Coming back from a day's postings, the day list is shown as it was left, with its current
    // row and without a new read.
    if (!rebuildDays_) {
        showOnly(lwMonth);
        return {};
    }
    const QTreeWidgetItem* month = core::ChosenRow(lwYear);
    if (!month) return {};
    txtMonthName->setText(month->text(0));
    // Columns 4 and 5 are the hidden month number and calendar year. The year matters because the
    // twelve months may span two calendar years.
    txtMonth->setText(month->text(4));
    txtYear->setText(month->text(5));
    lblMonth->setText(txtMonthName->text());
    lblDay->clear();
    platform::SetTag(lwMonth, Heading(QStringLiteral("Daily accounts summary of ") +
                                      lblMonth->text() + QStringLiteral(" for ") + lblAct->text()));
    const int m = IdOf(txtMonth), y = IdOf(txtYear);
    // The bar runs over the days of the month, not over the rows, so it stops at the last day
    // listed: 20 of 31 when nothing follows the 20th.
    startProgress(core::DaysInMonth(m, y));
    lwMonth->clear();
    // Stays false when the month has no rows or the read fails, and then neither drill nor DispDay
    // goes on from this list.
    dayListed_ = false;
    const DayRows level = DayLevel(YearRequest(), IdOf(txtAct[1]), m, y);
    for (const DayRow& row : level.rows) {
        tellProgress(DayText(row.day));
        addFiguresRow(lwMonth, DayText(row.day), row.debit, row.credit, row.balance,
                      {platform::vb::StoredDate(row.day)});
        pg->setValue(row.day.day());
        dayListed_ = true;
    }
    if (dayListed_) lwMonth->setCurrentItem(lwMonth->topLevelItem(0));
    // The list is shown even after a failed read; it is then empty, and the caller reports the
    // returned result.
    showOnly(lwMonth);
    return level.result;
}

db::Result frmActTally::DispDay() {
    if (!dayListed_) return {};
    const QTreeWidgetItem* dayRow = core::ChosenRow(lwMonth);
    if (!dayRow) return {};
    txtDay->setText(dayRow->text(0));
    lblDay->setText(txtDay->text());
    platform::SetTag(lwDay, Heading(QStringLiteral("Transactions of ") + lblDay->text() +
                                    QStringLiteral(" for ") + lblAct->text()));
    QVector<PostingLine> lines;
    // The date comes from the hidden stored form in column 4, not from the text shown in column 0.
    const db::Result read =
        DayPostings(YearRequest(), IdOf(txtAct[1]),
                    platform::vb::ParseStoredDate(dayRow->text(4)).date(), &lines);
    // Cleared whether or not the read succeeded, so postings of an earlier day never stand under
    // the new heading.
    lwDay->clear();
    if (!lines.isEmpty()) {
        startProgress(int(lines.size()));
        pg->setValue(1);
    }
    for (const PostingLine& line : lines) {
        core::AddDrillRow(lwDay, {txtDay->text(), line.docNo, line.type, line.account, line.debit,
                                  line.credit, QString::number(line.file1Id),
                                  QString::number(line.file2Id), QString::number(line.docId)});
        pg->setValue(lwDay->topLevelItemCount());
    }
    if (!lines.isEmpty()) lwDay->setCurrentItem(lwDay->topLevelItem(0));
    showOnly(lwDay);
    return read;
}

// ---- Navigation ---------------------------------------------------------------

bool frmActTally::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QTreeWidget*>(watched);
    if (list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the keypad. Returning true ends the
        // handling, so the list does not see the key as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            drill(list, QStringLiteral("(Accounts Tally) "));
            return true;
        }
        if (key == Qt::Key_Escape) {
            escape(list);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// One level down from the chosen row of the list; the tag heads the box of
// a failure.
void frmActTally::drill(QTreeWidget* list, const QString& tag) {
    // Without a chosen row nothing happens. Otherwise the keys go into the boxes before the Disp
    // call, because that call reads them from there.
    QTreeWidgetItem* row = core::ChosenRow(list);
    if (!row) return;
    db::Result shown;
    if (list == lwActGrp) {
        txtActGrp->setText(row->text(4));
        txtAct[0]->setText(QStringLiteral("ACT"));
        shown = DispAct();
    } else if (list == lwAct) {
        // Marks the months as reached from the accounts, so that Escape there goes back to DispAct
        // and does not close the window.
        txtAct[0]->setText(QStringLiteral("ACT"));
        txtAct[1]->setText(row->text(4));
        shown = DispYear();
    } else if (list == lwYear) {
        // A month was chosen, so its days must be read afresh; escape may have set the flag to
        // false earlier.
        rebuildDays_ = true;
        shown = DispMonth();
    } else if (list == lwMonth) {
        if (!dayListed_) return;
        shown = DispDay();
    } else if (list == lwDay) {
        openSelectedPosting();
        return;
    }
    reportFailure(tag, shown);
    // The list that had the focus may now be hidden. Moving the focus lets Enter and Escape go on
    // working at the new level.
    if (QTreeWidget* visible = visibleList()) visible->setFocus();
}

void frmActTally::escape(QTreeWidget* list) {
    db::Result shown;
    if (list == lwActGrp) {
        core::CloseScreen(this);
        return;
    }
    if (list == lwAct) {
        // Going up from the accounts lists all groups, even when the window was opened at one
        // group. DecideDisp reports its own failure, so shown stays empty here.
        txtAct[0]->setText(QStringLiteral("GRP"));
        DecideDisp();
    } else if (list == lwYear) {
        // Opened at the months by a caller: nothing to go back to.
        if (txtAct[0]->text() == QLatin1String("YER")) {
            core::CloseScreen(this);
            return;
        }
        // Uses the group id still in txtActGrp.
        shown = DispAct();
    } else if (list == lwMonth) {
        // The months are read and listed again, so the first month becomes the current row, not
        // the one drilled into.
        shown = DispYear();
    } else if (list == lwDay) {
        // Makes DispMonth show the day list again without reading it.
        rebuildDays_ = false;
        shown = DispMonth();
    }
    reportFailure(QStringLiteral("(Accounts Tally) "), shown);
    if (QTreeWidget* visible = visibleList()) visible->setFocus();
}

void frmActTally::openSelectedPosting() {
    const QTreeWidgetItem* row = core::ChosenRow(lwDay);
    if (!row) return;
    // The document is found by the header id and document type id in the hidden columns, so the
    // shown document number plays no part.
    core::ShowActSrcDoc(row->text(6).toInt(), static_cast<qint16>(row->text(8).toInt()),
                        QLatin1String(db::cnYear), QLatin1String(db::cnMst));
}

// A list read that failed leaves the list as far as it came and says why.
void frmActTally::reportFailure(const QString& tag, const db::Result& result) {
    // Levels that succeeded or had nothing to do come through here too and show no box.
    if (result) return;
    const db::DbError& error = result.error();
    platform::MsgBox(tag + error.description + QLatin1Char(' ') + QString::number(error.number) +
                         QLatin1Char(' ') + error.source,
                     platform::vbInformation, QStringLiteral("Information message"));
}

// ---- Print --------------------------------------------------------------------

QTreeWidget* frmActTally::visibleList() const {
    for (QTreeWidget* list : lists())
        if (!list->isHidden()) return list;
    return nullptr;
}

void frmActTally::cmdPrint_Click() {
    // Prints the level now on screen. With no list shown, or neither option checked, nothing is
    // printed.
    QTreeWidget* list = visibleList();
    if (!list) return;
    if (optText->isChecked())
        printing::PrintListView(list, 0, false);
    else if (optWin->isChecked())
        printing::PrintListView(list, 1, false);
}

}  // namespace accounts::final_accounts
