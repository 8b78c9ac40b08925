/*
 * Builds the shared frame of the result windows and serves the derived windows that fill it. A
 * derived window calls SetColumns() before AddRow(), because rows take their alignment from the
 * stored columns. For a run it takes its selection from PeriodSelection(), opens the progress with
 * StartProgress() and calls StepProgress() after each line. Printing works on the list as it
 * stands, with the heading text passed along as the list's tag.
 */
#include "reports/vat/vat_list_window.h"

#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QPageLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/ui/named.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "platform/ui/window_print.h"
#include "printing/ui/list_view_print.h"
#include "reports/vat/step_failure.h"

namespace reports::vat {

// The window deletes itself when closed, so it must be created with new, and pointers to it or its
// controls are invalid after that.
VatListWindow::VatListWindow(const char* name, int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tax Report"));
    BuildControls();
    resize(platform::TwipsToPixels(widthTwips), platform::TwipsToPixels(heightTwips));
}

void VatListWindow::BuildControls() {
    lblHd = platform::Named(new QLabel(QStringLiteral("--"), this), "lblHd");
    QFont bold = lblHd->font();
    bold.setBold(true);
    lblHd->setFont(bold);
    lvwsales = platform::Named(new QTreeWidget(this), "lvwsales");
    lvwsales->setRootIsDecorated(false);
    lvwsales->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwsales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frPrMode = platform::Named(new QGroupBox(QStringLiteral("Print Mode"), this), "frPrMode");
    OptText =
        platform::Named(new QRadioButton(QStringLiteral("Text Mode (A4)"), frPrMode), "OptText");
    optWinMode =
        platform::Named(new QRadioButton(QStringLiteral("Window Mode"), frPrMode), "optWinMode");
    OptText->setChecked(true);
    // The mode buttons have frPrMode as parent and the paper buttons frPaperMode. Radio buttons
    // exclude each other within one parent, so the two choices stay independent.
    auto* printRow = new QHBoxLayout(frPrMode);
    printRow->addWidget(OptText);
    printRow->addWidget(optWinMode);
    frPaperMode = platform::Named(new QGroupBox(QStringLiteral("Paper Mode"), this), "frPaperMode");
    optLandscape = platform::Named(new QRadioButton(QStringLiteral("&Landscape"), frPaperMode),
                                   "optLandscape");
    optPortate =
        platform::Named(new QRadioButton(QStringLiteral("Por&trait"), frPaperMode), "optPortate");
    optLandscape->setChecked(true);
    auto* paperRow = new QHBoxLayout(frPaperMode);
    paperRow->addWidget(optLandscape);
    paperRow->addWidget(optPortate);
    // Matches the initial text mode. The handlers below react to clicked, which setChecked() does
    // not emit, so the starting state has to be set by hand.
    frPaperMode->setEnabled(false);
    cmdPrint = platform::Named(new QPushButton(QStringLiteral("&Print"), this), "cmdPrint");
    cmdOk = platform::Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(frPrMode);
    buttons->addWidget(frPaperMode);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHd);
    layout->addWidget(lvwsales, 1);
    layout->addLayout(buttons);
    // Tab goes from the list to Ok and then to Print, although Print stands first in the row.
    setTabOrder(lvwsales, cmdOk);
    setTabOrder(cmdOk, cmdPrint);

    connect(OptText, &QRadioButton::clicked, this, [this] { frPaperMode->setEnabled(false); });
    connect(optWinMode, &QRadioButton::clicked, this, [this] { frPaperMode->setEnabled(true); });
    connect(cmdPrint, &QPushButton::clicked, this, &VatListWindow::cmdPrint_Click);
    connect(cmdOk, &QPushButton::clicked, this, [this] { core::CloseScreen(this); });
    // Escape goes through the Ok button, so both ways of closing run the same CloseScreen() call.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, cmdOk,
            &QPushButton::click);
}

// Keeps a copy of the columns for AddRow(). The column count must be set before the loop, which
// addresses the header sections by index.
void VatListWindow::SetColumns(const QVector<ListColumn>& columns) {
    columns_ = columns;
    QStringList headers;
    for (const ListColumn& column : columns) headers << column.header;
    lvwsales->setColumnCount(int(headers.size()));
    lvwsales->setHeaderLabels(headers);
    for (int i = 0; i < columns.size(); ++i) {
        lvwsales->headerItem()->setTextAlignment(
            i, (columns[i].right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        // A zero width hides the column but keeps its index, so row texts and bold column numbers
        // count hidden columns too.
        if (columns[i].width == 0)
            lvwsales->setColumnHidden(i, true);
        else
            lvwsales->header()->resizeSection(i, platform::TwipsToPixels(columns[i].width));
    }
}

// Appends the row at the end of the list, which owns the returned item. The texts must follow the
// order given to SetColumns(), hidden columns included.
QTreeWidgetItem* VatListWindow::AddRow(const QStringList& texts, const QVector<int>& boldColumns) {
    auto* item = new QTreeWidgetItem(lvwsales, texts);
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].right) item->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = lvwsales->font();
    bold.setBold(true);
    for (int column : boldColumns) item->setFont(column, bold);
    return item;
}

// FrDate, ToDate and intOptType must be set before this is called. The two ids are read from the
// working context at the time of the call, and the other fields keep their defaults.
BillSelection VatListWindow::PeriodSelection() const {
    BillSelection selection;
    selection.optType = intOptType;
    selection.from = FrDate;
    selection.to = ToDate;
    selection.newId = core::ctx().intNewId;
    selection.oldId = core::ctx().intOldId;
    return selection;
}

void VatListWindow::StartProgress(const BillSelection& selection) {
    qint64 lines = 0;
    // A failed count is reported but does not stop the run: lines stays 0 and the bar is still set
    // up.
    if (const platform::db::Result counted = CountSelectedLines(selection, &lines); !counted)
        StepFailureBox(QStringLiteral("(Populating) "), counted.error());
    // The bar is searched for by name among all descendants of ParantForm and remembered once
    // found, so later runs skip the search. Without a parent form or a bar the counters are still
    // reset.
    if (ParantForm && !pg_) pg_ = ParantForm->findChild<QProgressBar*>(QStringLiteral("Pg"));
    linesDone_ = 0;
    linesTotal_ = int(lines);
    if (!pg_) return;
    shown_ = core::ui::BarProgress(pg_);
    shown_(0, linesTotal_);
}

void VatListWindow::StepProgress() {
    // The counter goes up before it is reported, so the first of 200 lines shows as 1 of 200 and
    // the last as 200 of 200.
    core::ReportProgress(shown_, int(++linesDone_), linesTotal_);
}

void VatListWindow::cmdPrint_Click() {
    // Set before either print path, since both hand only the list to PrintListView().
    platform::SetTag(lvwsales, lblHd->text() + QLatin1Char('~'));
    if (OptText->isChecked()) {
        printing::PrintListView(lvwsales, 0, false);
        return;
    }
    if (!optWinMode->isChecked()) return;
    // The orientation is set just before the window print and cleared with nullopt after it, so
    // this choice does not carry over to a later print. Text mode has returned by now and leaves
    // the orientation alone.
    if (optLandscape->isChecked() || optPortate->isChecked())
        platform::setWindowPrintOrientation(optLandscape->isChecked() ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait);
    printing::PrintListView(lvwsales, 1, false);
    platform::setWindowPrintOrientation(std::nullopt);
}

}  // namespace reports::vat
