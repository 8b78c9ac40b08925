/*
 * Shows product quantities as a drill-down through six lists: main groups, sub groups, products,
 * months, days and the documents of a day. Keys and clicks arrive at onEnter, onClick and
 * onEscape, which note the choice in hidden text boxes and call the Show method of the level to
 * display. Each Show method works from those boxes or from the chosen row of the list above, so
 * they must be set before it is called. Construction fills no list; DecideDisp opens the level
 * whose code stands in txtAct[0]. One flag, ctx().arrInqFlags[1], decides whether the day list is
 * computed again or just shown again.
 */
#include "masters/products/stock_info/frmPrdInfo.h"

#include <QChartView>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "core/context.h"
#include "core/fin_dates.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/ui/drill_down.h"
#include "core/ui/drill_down_lists.h"
#include "core/ui/progress_bar.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"
#include "printing/ui/list_view_print.h"

namespace stock_info {

namespace db = platform::db;
using core::ctx;
using platform::MsgBox;

namespace {

using core::AddDrillRow;
using core::ChosenRow;
using core::HiddenBox;
using core::NamedLabel;
using Columns = QList<core::DrillColumn>;

const QString kInformative = QStringLiteral("Informative message");

// A level's name column, the four figure columns, then its hidden ids.
Columns figureColumns(const char* caption, int twips, std::initializer_list<const char*> ids) {
    // The name and the four figures take columns 0 to 4, so the first hidden id is column 5, the
    // number the navigation methods read. A visible column added here would shift them all.
    Columns columns{{caption, twips, false},
                    {"Op. Qty", 1500, true},
                    {"Receive Qty", 1500, true},
                    {"Issue Qty", 1800, true},
                    {"Closing Qty", 1800, true}};
    // Width 0 keeps the ids out of sight while they stay readable through the row.
    for (const char* id : ids) columns.append({id, 0, false});
    return columns;
}

// The heading of the group levels: the whole financial year.
QString yearHeading() {
    return QStringLiteral("Products groups wise summary report. ") + HeadingDate(ctx().dtYrStart) +
           QStringLiteral(" to ") + HeadingDate(ctx().dtYrEnd) + QStringLiteral("~");
}

// Empty or non-numeric text gives 0.
qint32 idOf(const QLineEdit* box) {
    return box->text().trimmed().toInt();
}

}  // namespace

frmPrdInfo::frmPrdInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPrdInfo"));
    setWindowTitle(QStringLiteral("Products Drill Down"));
    // Has to come before connectLists, which uses the list pointers it creates.
    buildControls();
    connectLists();
    platform::InstallEnterAsTab(this);
    // A separate connection to the year database, owned by the screen and used for reading the
    // documents of a day.
    yearCn_ = std::make_unique<db::PrivateConnection>(ctx().strYrDb);
    ApplyDefaultTypeLists();
    platform::SetTwipsGeometry(this, 0, 0, 11930, 7290);
}

// Defined here, where db::PrivateConnection is a complete type, as deleting it through the smart
// pointer requires.
frmPrdInfo::~frmPrdInfo() = default;

// The hidden boxes hold the path chosen so far: txtAct[0] the level code, txtAct[1] the product
// id, txtPrdGrpMn and txtActGrp the ids of the main group and sub group, and the rest the month
// and day.
void frmPrdInfo::buildControls() {
    txtAct[0] = HiddenBox(this, QStringLiteral("txtAct(0)"));
    txtAct[1] = HiddenBox(this, QStringLiteral("txtAct(1)"));
    txtPrdGrpMn = HiddenBox(this, QStringLiteral("txtPrdGrpMn"));
    txtActGrp = HiddenBox(this, QStringLiteral("txtActGrp"));
    txtMonthName = HiddenBox(this, QStringLiteral("txtMonthName"));
    txtMonth = HiddenBox(this, QStringLiteral("txtMonth"));
    txtYear = HiddenBox(this, QStringLiteral("txtYear"));
    txtDay = HiddenBox(this, QStringLiteral("txtDay"));
    // Must run before LayOutDrillDown, which is handed the list pointers.
    buildLists();

    pg = new QProgressBar(this);
    pg->setObjectName(QStringLiteral("pg"));
    PicMsg = NamedLabel(this, QStringLiteral("PicMsg"));
    chrt = core::MakeMonthChart(this);
    framePrintMode = core::PrintModeFrame(this, &optWin, &optText);
    // Makes text printing the default; PrintModeFrame has just filled both option pointers.
    optText->setChecked(true);
    cmdPrint = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });

    core::LayOutDrillDown(this, buildPathLabels(),
                          {lwPrdGrpMn, lwPrdGrp, lwPrd, lwYear, lwMonth, lwDay}, chrt, PicMsg, pg,
                          framePrintMode, cmdPrint, cmdClose);
}

// The order of the hidden ids is a contract with the methods that add and read rows. The names run
// one level ahead of the content: lwYear lists months, lwMonth lists days and lwDay lists
// documents.
void frmPrdInfo::buildLists() {
    lwPrdGrpMn =
        core::MakeDrillList(this, "lwPrdGrpMn", figureColumns("Main Groups", 4000, {"GrpMnId"}));
    lwPrdGrp = core::MakeDrillList(this, "lwPrdGrp",
                                   figureColumns("Sub Groups", 4000, {"GrpId", "GrpMnId"}));
    lwPrd = core::MakeDrillList(this, "lwPrd",
                                figureColumns("Products", 4000, {"PrdId", "GrpId", "GrpMnId"}));
    // Month is column 5 and year column 6; ShowDays reads both.
    lwYear = core::MakeDrillList(this, "lwYear", figureColumns("Months", 2300, {"Month", "Year"}));
    lwMonth = core::MakeDrillList(this, "lwMonth", figureColumns("Date", 2000, {"Date"}));
    // Six visible columns here, so SF1Id, SF2Id and DocId are columns 6, 7 and 8.
    lwDay = core::MakeDrillList(this, "lwDay",
                                {{"Date", 1200, false},
                                 {"Doc No.", 1000, true},
                                 {"Type", 800, true},
                                 {"Particulars", 2800, true},
                                 {"Receive Qty", 1500, true},
                                 {"Issue Qty", 1500, true},
                                 {"SF1Id", 0, false},
                                 {"SF2Id", 0, false},
                                 {"DocId", 0, false}});
}

// The labels show the path above the lists; the Show methods fill those of the levels passed and
// clear the deeper ones.
QLayout* frmPrdInfo::buildPathLabels() {
    return core::PathLabelGrid(this, {{"Label4", "Main groups", "lblGrpMn", &lblGrpMn},
                                      {"Label1(0)", "Sub Group", "lblGrp", &lblGrp},
                                      {"Label2", "Products", "lblPrd", &lblPrd},
                                      {"Label1(1)", "Month", "lblMonth", &lblMonth},
                                      {"Label1(2)", "Day", "lblDay", &lblDay}});
}

void frmPrdInfo::connectLists() {
    // Enter and Escape are caught on all six lists by eventFilter.
    for (QTreeWidget* list : {lwPrdGrpMn, lwPrdGrp, lwPrd, lwYear, lwMonth, lwDay})
        list->installEventFilter(this);
    // The two group lists open on a double click, so a single click only selects a group.
    for (QTreeWidget* list : {lwPrdGrpMn, lwPrdGrp})
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this, list] { onEnter(list); });
    // From products downwards one click is enough to go a level deeper.
    for (QTreeWidget* list : {lwPrd, lwYear, lwMonth, lwDay})
        connect(list, &QTreeWidget::itemClicked, this, [this, list] { onClick(list); });
}

// ---- Levels -------------------------------------------------------------------

void frmPrdInfo::DecideDisp() {
    // Case and outer blanks do not matter. MGRP and YER open a level, the five codes listed below
    // leave the screen as it is, and everything else, an empty box included, closes it.
    const QString level = txtAct[0]->text().trimmed().toUpper();
    if (level == QLatin1String("MGRP"))
        ShowMainGroups();
    else if (level == QLatin1String("YER"))
        ShowMonths();
    else if (!QStringList{"GRP", "PRD", "MON", "DAY", "TRN"}.contains(level))
        closeScreen();
}

// Keeps the rule that visibleList relies on: at most one of the six lists is not hidden.
void frmPrdInfo::showOnly(QTreeWidget* shown) {
    for (QTreeWidget* list : {lwPrdGrpMn, lwPrdGrp, lwPrd, lwYear, lwMonth, lwDay})
        list->setVisible(list == shown);
}

// Starts a count for one level; the total is kept so that moveProgress needs only the number done.
void frmPrdInfo::startProgress(int maximum) {
    progress_ = core::ui::BarProgress(pg);
    progressTotal_ = maximum;
    progress_(0, progressTotal_);
}

void frmPrdInfo::moveProgress(int done) {
    // Does nothing until startProgress has set the callback.
    if (progress_) progress_(done, progressTotal_);
}

// The name being computed is painted at once, so that a long level shows
// how far it has come.
void frmPrdInfo::tellProgress(const QString& text) {
    PicMsg->setText(text);
    PicMsg->repaint();
}

// The hidden texts follow the five visible ones, so their order must be that of the ids given to
// figureColumns for this list.
void frmPrdInfo::addFiguresRow(QTreeWidget* list, const QString& name, const Figures& f,
                               const QStringList& hidden) {
    AddDrillRow(list, QStringList{name, core::FmtAmt(f.opening, 0), core::FmtAmt(f.receipts, 0),
                                  core::FmtAmt(f.issues, 0), core::FmtAmt(f.closing, 0)} +
                          hidden);
}

void frmPrdInfo::ShowMainGroups() {
    showOnly(lwPrdGrpMn);
    for (QLabel* label : {lblGrpMn, lblGrp, lblPrd, lblMonth, lblDay}) label->clear();
    platform::SetTag(lwPrdGrpMn, yearHeading());
    const QList<MasterRow> groups = ReadMainGroups(ctx().intNewId);
    // The message does not end the method: an empty list is still shown, and Escape works from it.
    if (groups.isEmpty())
        MsgBox(QStringLiteral("There are no products main groups."), platform::vbInformation,
               kInformative);
    startProgress(int(groups.size()));
    // Hidden while it is filled, so the rows appear together at the end.
    lwPrdGrpMn->hide();
    lwPrdGrpMn->clear();
    for (int i = 0; i < groups.size(); ++i) {
        tellProgress(MainGroupName(groups[i].id));
        const Figures f = Rounded(MainGroupFigures(groups[i].id));
        // Tested on the rounded figures, so quantities that round to 0 leave a group out. The
        // opening quantity has no part in this test.
        if (f.receipts == 0 && f.issues == 0 && f.closing == 0) continue;
        moveProgress(i + 1);
        addFiguresRow(lwPrdGrpMn, groups[i].name, f, {QString::number(groups[i].id)});
    }
    // Counts the groups that were read, including those left out of the list.
    PicMsg->setText(QStringLiteral("Completed %1 product main groups").arg(groups.size()));
    lwPrdGrpMn->show();
}

// Needs the main group id in txtPrdGrpMn. Going back up from the products finds it still there, so
// the same method serves both directions.
void frmPrdInfo::ShowSubGroups() {
    lblGrpMn->setText(MainGroupName(idOf(txtPrdGrpMn)));
    for (QLabel* label : {lblGrp, lblPrd, lblMonth, lblDay}) label->clear();
    platform::SetTag(lwPrdGrp, yearHeading());
    const QList<MasterRow> groups = ReadSubGroups(ctx().intNewId, idOf(txtPrdGrpMn));
    if (groups.isEmpty())
        MsgBox(QStringLiteral("There are no products groups."), platform::vbInformation,
               kInformative);
    startProgress(int(groups.size()));
    lwPrdGrp->hide();
    lwPrdGrp->clear();
    for (int i = 0; i < groups.size(); ++i) {
        tellProgress(SubGroupName(groups[i].id));
        const Figures f = Rounded(SubGroupFigures(groups[i].id));
        if (f.allZero()) continue;
        moveProgress(i + 1);
        // The main group column stays empty, as the id is kept in txtPrdGrpMn and only column 5 of
        // this list is read.
        addFiguresRow(lwPrdGrp, groups[i].name, f, {QString::number(groups[i].id), QString()});
    }
    PicMsg->setText(QStringLiteral("Completed %1 prod groups").arg(groups.size()));
    showOnly(lwPrdGrp);
}

void frmPrdInfo::ShowProducts() {
    // The chart belongs to the month level, and this method is also reached by going back from
    // there.
    chrt->hide();
    // Set before the heading below, which takes its text from this label.
    lblGrp->setText(SubGroupName(idOf(txtActGrp)));
    for (QLabel* label : {lblPrd, lblMonth, lblDay}) label->clear();
    platform::SetTag(
        lwPrd, QStringLiteral("Products summary for ") + lblGrp->text() + QStringLiteral("~"));
    const QList<MasterRow> products = ReadProducts(ctx().intNewId, idOf(txtActGrp));
    if (products.isEmpty())
        MsgBox(QStringLiteral("There are no products under this gruop."), platform::vbInformation,
               kInformative);
    else
        startProgress(int(products.size()));
    lwPrd->hide();
    lwPrd->clear();
    for (int i = 0; i < products.size(); ++i) {
        tellProgress(ProductName(products[i].id));
        // Figures for the whole financial year, the same span the group headings name.
        const Figures f = Rounded(ProductFigures(products[i].id, ctx().dtYrStart, ctx().dtYrEnd));
        if (f.allZero()) continue;
        moveProgress(i + 1);
        // Only the product id in column 5 is read back; the two group columns are fillers.
        addFiguresRow(lwPrd, products[i].name, f,
                      {QString::number(products[i].id), QStringLiteral("0"), QString()});
    }
    PicMsg->setText(QStringLiteral("Completed %1 products").arg(products.size()));
    showOnly(lwPrd);
}

// Needs the product id in txtAct[1]. All three upper labels are set again from the boxes, because
// DecideDisp can open this level directly, without the levels above having run.
void frmPrdInfo::ShowMonths() {
    chrt->show();
    lblGrpMn->setText(MainGroupName(idOf(txtPrdGrpMn)));
    lblGrp->setText(SubGroupName(idOf(txtActGrp)));
    lblPrd->setText(ProductName(idOf(txtAct[1])));
    lblMonth->clear();
    lblDay->clear();
    platform::SetTag(lwYear, QStringLiteral("Monthly accounts summary of ") + lblPrd->text() +
                                 QStringLiteral("~"));
    const qint32 prdId = idOf(txtAct[1]);
    startProgress(12);
    lwYear->hide();
    lwYear->clear();
    QList<double> closings;
    for (const MonthRef& month : YearMonths()) {
        tellProgress(month.name);
        const QDate first(month.year, month.month, 1);
        // The month's length depends on the year, so February ends on 28 or 29.
        const QDate last(month.year, month.month, core::DaysInMonth(month.month, month.year));
        const Figures f = ProductFigures(prdId, first, last);
        // Every month gets a row, even with zero figures, so that row i and closings[i] belong to
        // the same month.
        addFiguresRow(lwYear, month.name, Rounded(f),
                      {QString::number(month.month), QString::number(month.year)});
        // The chart gets the unrounded closing quantity, while the row shows the rounded one.
        closings << f.closing;
        moveProgress(int(closings.size()));
    }
    // Must follow the loop, since the month names are read back from the rows.
    setMonthChart(closings);
    PicMsg->setText(QStringLiteral("Completed 12 months"));
    // Selects the first month, so Enter has a row to act on at once.
    lwYear->setCurrentItem(lwYear->topLevelItem(0));
    showOnly(lwYear);
}

// Expects lwYear to hold at least as many rows as there are closings.
void frmPrdInfo::setMonthChart(const QList<double>& closings) {
    QStringList months;
    for (int i = 0; i < closings.size(); ++i) months << lwYear->topLevelItem(i)->text(0);
    core::SetMonthChart(chrt, lblPrd->text(), months, closings);
}

void frmPrdInfo::ShowDays() {
    // Flag 0, set when going back from the documents, shows the list again as it was filled, with
    // the chosen day still selected. Flag 1, set when a month is chosen, computes it.
    if (ctx().arrInqFlags.value(1) == 0) {
        showOnly(lwMonth);
        return;
    }
    const QTreeWidgetItem* month = ChosenRow(lwYear);
    if (!month) return;
    txtMonthName->setText(month->text(0));
    // Columns 5 and 6 are the hidden month and year numbers; column 0 is the name shown.
    txtMonth->setText(month->text(5));
    txtYear->setText(month->text(6));
    lblMonth->setText(txtMonthName->text());
    lblDay->clear();
    platform::SetTag(lwMonth, QStringLiteral("Daily products summary of ") + lblMonth->text() +
                                  QStringLiteral(" for ") + lblPrd->text() + QStringLiteral("~"));
    const int m = idOf(txtMonth), y = idOf(txtYear);
    const int days = core::DaysInMonth(m, y);
    const qint32 prdId = idOf(txtAct[1]);
    startProgress(days);
    lwMonth->hide();
    lwMonth->clear();
    // Stays true when no day of the month moved; onEnter and ShowDocuments then go no deeper.
    dayListEmpty_ = true;
    for (int d = 1; d <= days; ++d) {
        const QDate day(y, m, d);
        tellProgress(DayText(day));
        // Comes before the test below, so the bar advances on quiet days too and ends at the last
        // day.
        moveProgress(d);
        // Movements are read first and the stock is added only for days that pass the test, which
        // spares the stock reading for the others.
        Figures f = ProductMovements(prdId, day, day);
        if (!DayMoved(Rounded(f))) continue;
        dayListEmpty_ = false;
        AddProductStock(prdId, day, day, &f);
        // Column 5 keeps the date in stored form, which ShowDocuments parses, so the visible text
        // can be formatted freely.
        addFiguresRow(lwMonth, DayText(day), Rounded(f), {platform::vb::StoredDate(day)});
    }
    if (lwMonth->topLevelItemCount() > 0) lwMonth->setCurrentItem(lwMonth->topLevelItem(0));
    showOnly(lwMonth);
}

void frmPrdInfo::ShowDocuments() {
    // Without a day that moved there is nothing to open, and the day list stays in view.
    if (dayListEmpty_) return;
    const QTreeWidgetItem* dayRow = ChosenRow(lwMonth);
    if (!dayRow) return;
    txtDay->setText(dayRow->text(0));
    lblDay->setText(txtDay->text());
    platform::SetTag(lwDay, QStringLiteral("Transactions of ") + lblDay->text() +
                                QStringLiteral(" for ") + lblPrd->text() + QStringLiteral("~"));
    // Takes the hidden stored date, not the formatted text copied to the labels.
    const QDate day = QDate::fromString(dayRow->text(5), Qt::ISODate);
    QList<DayDocument> rows;
    const auto read = ReadDayDocuments(yearCn_->name(), idOf(txtAct[1]), day, &rows);
    // A failed read is reported and the method goes on, listing whatever rows were delivered
    // before the failure.
    if (!read) core::ShowInfoError(QStringLiteral("(Day transactions) "), read.error());
    lwDay->hide();
    lwDay->clear();
    startProgress(int(rows.size()));
    for (const DayDocument& row : rows) {
        // Nine texts in the column order of lwDay; openSelectedDocument later reads columns 6 and
        // 8.
        AddDrillRow(lwDay, {txtDay->text(), row.docNo, row.type, row.particulars, row.receipt,
                            row.issue, QString::number(row.sf1Id), QString::number(row.sf2Id),
                            QString::number(row.docId)});
        moveProgress(lwDay->topLevelItemCount());
    }
    if (lwDay->topLevelItemCount() > 0) lwDay->setCurrentItem(lwDay->topLevelItem(0));
    showOnly(lwDay);
}

// ---- Navigation ---------------------------------------------------------------

bool frmPrdInfo::eventFilter(QObject* watched, QEvent* event) {
    auto* list = qobject_cast<QTreeWidget*>(watched);
    if (list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onEnter(list);
            return true;
        }
        if (key == Qt::Key_Escape) {
            onEscape(list);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Goes one level deeper from the chosen row. The choice is stored first, because the Show method
// called next reads it from the hidden boxes.
void frmPrdInfo::onEnter(QTreeWidget* list) {
    QTreeWidgetItem* row = ChosenRow(list);
    if (!row) return;
    QTreeWidget* shown = nullptr;
    if (list == lwPrdGrpMn) {
        txtPrdGrpMn->setText(row->text(5));
        txtAct[0]->setText(QStringLiteral("GRP"));
        ShowSubGroups();
        shown = lwPrdGrp;
    } else if (list == lwPrdGrp) {
        txtActGrp->setText(row->text(5));
        txtAct[0]->setText(QStringLiteral("PRD"));
        ShowProducts();
        shown = lwPrd;
    } else if (list == lwPrd) {
        // Any code but YER will do here: onEscape then returns from the months to the products
        // instead of closing the screen.
        txtAct[0]->setText(QStringLiteral("ACT"));
        txtAct[1]->setText(row->text(5));
        ShowMonths();
        shown = lwYear;
    } else if (list == lwYear) {
        // Shares the click path, which also hides the chart, raises the flag and moves the focus.
        onClick(list);
        return;
    } else if (list == lwMonth) {
        // Leaves before the focus could move to a document list that is not shown.
        if (dayListEmpty_) return;
        ShowDocuments();
        shown = lwDay;
    } else if (list == lwDay) {
        openSelectedDocument();
        return;
    }
    // Done last, once the new list is in view, so the next key press reaches it.
    if (shown) shown->setFocus();
}

void frmPrdInfo::onClick(QTreeWidget* list) {
    QTreeWidgetItem* row = ChosenRow(list);
    if (!row) return;
    if (list == lwPrd) {
        txtAct[0]->setText(QStringLiteral("PRD"));
        txtAct[1]->setText(row->text(5));
        ShowMonths();
        lwYear->setFocus();
    } else if (list == lwYear) {
        chrt->hide();
        // Forces a fresh day list. After a return from the documents the flag is 0, and without
        // this line choosing another month would show the days of the earlier one.
        ctx().arrInqFlags[1] = 1;
        ShowDays();
        lwMonth->setFocus();
    } else if (list == lwMonth) {
        ShowDocuments();
        lwDay->setFocus();
    } else if (list == lwDay) {
        openSelectedDocument();
    }
}

// Goes one level up. The hidden boxes still hold the ids of the upper levels, so the Show methods
// can fill those lists again without a new choice.
void frmPrdInfo::onEscape(QTreeWidget* list) {
    if (list == lwPrdGrpMn) {
        closeScreen();
        return;
    }
    if (list == lwPrdGrp) {
        txtAct[0]->setText(QStringLiteral("MGRP"));
        DecideDisp();
    } else if (list == lwPrd) {
        txtAct[0]->setText(QStringLiteral("GRP"));
        ShowSubGroups();
    } else if (list == lwYear) {
        // YER means the screen was opened at the months, so there is no level above to return to.
        if (txtAct[0]->text().trimmed().toUpper() == QLatin1String("YER")) {
            closeScreen();
            return;
        }
        chrt->hide();
        ShowProducts();
    } else if (list == lwMonth) {
        // The months are computed again, and the selection goes back to the first one.
        ShowMonths();
    } else if (list == lwDay) {
        // Tells ShowDays to show the day list already filled, which keeps the user's place in it.
        ctx().arrInqFlags[1] = 0;
        ShowDays();
    }
    // Asked after the change of level, so the focus goes to the list now in view.
    if (QTreeWidget* shown = visibleList()) shown->setFocus();
}

void frmPrdInfo::openSelectedDocument() {
    const QTreeWidgetItem* row = ChosenRow(lwDay);
    if (!row) return;
    // Column 6 is SF1Id and column 8 is DocId; both come from the row added by ShowDocuments.
    core::ShowStkSrcDoc(row->text(6).toInt(), row->text(8).toInt(), QLatin1String(db::cnYear),
                        QLatin1String(db::cnMst));
}

// ---- Print and close ------------------------------------------------------------

QTreeWidget* frmPrdInfo::visibleList() const {
    // isHidden looks at the list's own state. isVisible would be false for all six whenever the
    // screen itself is not on display.
    for (QTreeWidget* list : {lwPrdGrpMn, lwPrdGrp, lwPrd, lwYear, lwMonth, lwDay})
        if (!list->isHidden()) return list;
    return nullptr;
}

void frmPrdInfo::cmdPrint_Click() {
    QTreeWidget* list = visibleList();
    // No list is in view when all six are hidden, and then there is nothing to print.
    if (!list) return;
    // The two calls differ only in the mode number: 0 for the text option and 1 for the other.
    if (optText->isChecked())
        printing::PrintListView(list, 0, false);
    else if (optWin->isChecked())
        printing::PrintListView(list, 1, false);
}

// In an MDI area the surrounding sub-window is closed, and the screen goes with it; otherwise the
// widget closes itself.
void frmPrdInfo::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace stock_info
