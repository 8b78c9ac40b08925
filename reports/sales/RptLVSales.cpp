/*
 * Shows the computed rows of one report variant in a list and prints that list. The opener sets
 * intDecide, the dates, UserId and ParantForm before Load, which sets up the columns, finds the
 * progress bar, fills the rows and then writes the second heading. SalesReturnColumns supplies the
 * layout both to SetColumns and to PopulateList, so the header and the cells agree on alignment.
 * Printing works on the filled list and does not compute the rows again.
 */
#include "reports/sales/RptLVSales.h"

#include <QBrush>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/ui/progress_bar.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "printing/ui/list_view_print.h"
#include "reports/sales/sales_return_rows.h"

namespace reports::sales {

namespace {

template <typename W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

RptLVSales::RptLVSales(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RptLVSales"));
    setWindowTitle(QStringLiteral("Sales and Return Report"));
    // close() deletes the window, so it has to be created with new, and its opener must not use
    // the pointer once it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(platform::TwipsToPixels(10800), platform::TwipsToPixels(7470));

    lblHed = named(new QLabel(QStringLiteral("---"), this), "lblHed");
    lblHead2 = named(new QLabel(QStringLiteral("---"), this), "lblHead2");
    lvwsales = named(new QTreeWidget(this), "lvwsales");
    lvwsales->setRootIsDecorated(false);
    lvwsales->setAllColumnsShowFocus(true);
    lvwsales->setSortingEnabled(false);
    lvwsales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwsales->header()->setMinimumSectionSize(0);
    lvwsales->header()->setStretchLastSection(false);
    lvwsales->setColumnCount(0);
    frPrMode = named(new QGroupBox(QStringLiteral("Print Mode"), this), "frPrMode");
    OptText66 = named(new QRadioButton(QStringLiteral("Text Mode (Dot matrix printer)"), frPrMode),
                      "OptText66");
    optWinMode =
        named(new QRadioButton(QStringLiteral("Graphics  Mode (Lasor, Inkjet etc)"), frPrMode),
              "optWinMode");
    OptText66->setChecked(true);
    cmdOk = named(new QPushButton(QStringLiteral("&Print"), this), "cmdOk");
    cmdClose = named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    // Push buttons in a QDialog are auto-default and could be clicked by Enter pressed in another
    // control; here InstallEnterAsTab gives Enter a different use.
    cmdOk->setAutoDefault(false);
    cmdClose->setAutoDefault(false);

    auto* modes = new QHBoxLayout(frPrMode);
    modes->addWidget(OptText66);
    modes->addWidget(optWinMode);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(frPrMode);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* all = new QVBoxLayout(this);
    all->addWidget(lblHed);
    all->addWidget(lblHead2);
    all->addWidget(lvwsales, 1);
    all->addLayout(buttons);

    platform::InstallEnterAsTab(this);
    connect(cmdOk, &QPushButton::clicked, this, &RptLVSales::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &RptLVSales::CmdClose_Click);
}

void RptLVSales::Load() {
    SetColumns();
    // This must come before PopulateList, which reads pg_; without a parent form or a child named
    // "Pg" it is null and the rows are computed with no progress shown.
    if (ParantForm) pg_ = ParantForm->findChild<QProgressBar*>(QStringLiteral("Pg"));
    PopulateList();
    lblHead2->setText(SalesReturnHeading({intDecide, FrDate, ToDate, UserId}));
}

void RptLVSales::SetColumns() {
    const QVector<SalesReturnColumn> columns = SalesReturnColumns(intDecide);
    lvwsales->setColumnCount(int(columns.size()));
    if (columns.isEmpty()) {
        lvwsales->setHeaderHidden(true);
        return;
    }
    for (int i = 0; i < columns.size(); ++i) {
        const SalesReturnColumn& c = columns[i];
        lvwsales->headerItem()->setText(i, c.header);
        lvwsales->headerItem()->setTextAlignment(
            i, int((c.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        // Width 0 marks a column that stays in the list, so that cell positions still match, but
        // is not shown.
        if (c.width == 0)
            lvwsales->setColumnHidden(i, true);
        else
            lvwsales->header()->resizeSection(i, platform::TwipsToPixels(c.width));
    }
}

void RptLVSales::PopulateList() {
    lvwsales->clear();
    const core::RowProgress shown = pg_ ? core::ui::BarProgress(pg_) : core::RowProgress();
    const auto progress = [&shown](qint64 read, qint64 count) {
        core::ReportProgress(shown, int(read), int(count));
    };
    // The member function hides the free function of the same name, so the call needs its full
    // qualification.
    const QVector<SalesReturnRow> rows =
        reports::sales::PopulateList({intDecide, FrDate, ToDate, UserId}, progress);
    const QVector<SalesReturnColumn> columns = SalesReturnColumns(intDecide);
    for (const SalesReturnRow& row : rows) {
        // row.text goes in column 0 and the cells follow: "A" with cells "1" and "2" fills columns
        // 0 to 2. The view given as parent appends the item and owns it.
        auto* item = new QTreeWidgetItem(lvwsales, QStringList(row.text) + row.cells);
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].right) item->setTextAlignment(i, int(Qt::AlignRight | Qt::AlignVCenter));
            if (row.total) item->setForeground(i, QBrush(Qt::blue));
        }
    }
}

void RptLVSales::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    lvwsales->setFocus();
}

void RptLVSales::cmdOk_Click() {
    // Both headings travel in the list's tag, each ended by '~', so "Sales" and "All" become
    // "Sales~All~". The tag is written at each click, before printing, so that it holds the
    // current texts.
    platform::SetTag(lvwsales,
                     lblHed->text() + QLatin1Char('~') + lblHead2->text() + QLatin1Char('~'));
    if (OptText66->isChecked())
        printing::PrintListView(lvwsales, 0, false);
    else if (optWinMode->isChecked())
        printing::PrintListView(lvwsales, 1, false);
}

void RptLVSales::CmdClose_Click() {
    if (pg_) pg_->setVisible(false);
    pg_ = nullptr;
    ParantForm = nullptr;
    close();
}

}  // namespace reports::sales
