/*
 * Lets the user tick products in a list and prints their movement between two dates. The
 * constructor builds the controls and then loads the products as rows, each carrying its id in a
 * hidden column. A click on cmdOk checks the dates, reads the ticked rows back into id and name
 * pairs, has RunDatedMovement() write the movement and then runs the report on it. The written
 * rows have no run id here, so the destructor clears them without naming a run.
 */
#include "reports/stock/ui/rptStkMntDtPrd.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/ui/form_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/named.h"
#include "platform/ui/report_output.h"
#include "platform/ui/twips.h"
#include "reports/stock/date_wise_movement.h"
#include "reports/stock/ledger_choices.h"
#include "reports/stock/ui/file_destination.h"
#include "reports/stock/ui/step_box.h"

namespace reports::stock {

using platform::Named;

rptStkMntDtPrd::rptStkMntDtPrd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rptStkMntDtPrd"));
    setWindowTitle(QStringLiteral("Stock Ledger"));
    // Has to come first: the pickers, the list and the bar are null until it has run.
    buildControls();
    dtpStartDate->setDate(core::Today());
    dtpEndDate->setDate(core::Today());
    core::SetDefDates(this);
    fillProducts();
    PrgBar1->setVisible(false);
}

rptStkMntDtPrd::~rptStkMntDtPrd() {
    ClearDatedMovement();
}

void rptStkMntDtPrd::buildControls() {
    platform::SetTwipsGeometry(this, 2000, 500, 5400, 6600);
    auto* layout = new QVBoxLayout(this);
    auto* dates = new QFormLayout;
    dtpStartDate = Named(new QDateEdit(this), "dtpStartDate");
    dtpEndDate = Named(new QDateEdit(this), "dtpEndDate");
    for (QDateEdit* picker : {dtpStartDate, dtpEndDate})
        picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dates->addRow(QStringLiteral("Start Date :"), dtpStartDate);
    dates->addRow(QStringLiteral("End Date :"), dtpEndDate);
    layout->addLayout(dates);
    auto* frame = OptionFrame(this, QStringLiteral("    Select Products   "), "Frame3");
    lvwProducts = Named(new QTreeWidget(frame), "lvwProducts");
    lvwProducts->setRootIsDecorated(false);
    lvwProducts->setHeaderLabels({QStringLiteral("Prod. Code"), QStringLiteral("Product Name"),
                                  QStringLiteral("Product Id")});
    lvwProducts->setColumnWidth(0, platform::TwipsToPixels(1000));
    lvwProducts->setColumnWidth(1, platform::TwipsToPixels(2650));
    // Column 2 is storage, not display: fillProducts() puts the product id there as text and
    // cmdOk_Click() turns it back into a number.
    lvwProducts->setColumnHidden(2, true);
    frame->layout()->addWidget(lvwProducts);
    chkSelAll = Named(new QCheckBox(QStringLiteral("Select All"), frame), "chkSelAll");
    frame->layout()->addWidget(chkSelAll);
    layout->addWidget(frame, 1);
    destination = AddDestinationFrame(this, "Frame2", QStringLiteral("Printer"));
    destination.screen->setChecked(true);
    layout->addWidget(destination.frame);
    const ButtonRow buttons = AddButtonRow(this, "PrgBar1", true);
    PrgBar1 = buttons.bar;
    cmdOk = buttons.ok;
    cmdCancel = buttons.close;
    cmdCancel->setText(QStringLiteral("C&lose"));
    layout->addLayout(buttons.layout);
    platform::InstallEnterAsTab(this);
    // The link runs one way: ticking or unticking a single row afterwards leaves chkSelAll as it
    // was.
    connect(chkSelAll, &QCheckBox::toggled, this, &rptStkMntDtPrd::selectAll);
    connect(cmdOk, &QPushButton::clicked, this, &rptStkMntDtPrd::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void rptStkMntDtPrd::fillProducts() {
    std::vector<ChoiceItem> products;
    if (const platform::db::Result read = ReadProductChoices(&products); !read) {
        // After a failed read the window still opens, with an empty product list.
        ShowStepError(QStringLiteral("Loading "), read.error().number, read.error().description);
        return;
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(products.size()));
    for (const ChoiceItem& p : products) {
        auto* item = new QTreeWidgetItem({p.code, p.name, QString::number(p.id)});
        // A tree item shows a check box only once it has a check state, so even the unticked state
        // must be set.
        item->setCheckState(0, Qt::Unchecked);
        items << item;
    }
    // The items have no parent until this call, which adds them in one go and makes the tree their
    // owner.
    lvwProducts->addTopLevelItems(items);
    lvwProducts->sortItems(1, Qt::AscendingOrder);
}

void rptStkMntDtPrd::selectAll(bool ticked) {
    for (int i = 0; i < lvwProducts->topLevelItemCount(); ++i)
        lvwProducts->topLevelItem(i)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

void rptStkMntDtPrd::cmdOk_Click() {
    PrgBar1->setVisible(true);
    const QDate start = dtpStartDate->date(), end = dtpEndDate->date();
    // Equal dates pass and give a period of one day.
    if (start > end) {
        platform::MsgBox(QStringLiteral("Start Date should be less than end date"),
                         platform::vbInformation, QStringLiteral("Billing.."));
        // Both early returns hide the bar again and leave cmdOk enabled, so the user can correct
        // the input and retry.
        PrgBar1->setVisible(false);
        return;
    }
    std::vector<DatedProduct> ticked;
    // Walks the rows in display order, so the products reach the run sorted by name. With nothing
    // ticked the vector is passed on empty.
    for (int i = 0; i < lvwProducts->topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* item = lvwProducts->topLevelItem(i);
            item->checkState(0) == Qt::Checked)
            ticked.push_back({item->text(2).toInt(), item->text(1)});
    if (const platform::db::Result built =
            RunDatedMovement(start, end, ticked, core::ui::BarProgress(PrgBar1));
        !built) {
        // The run is written whole or not at all.
        ShowStepError(QStringLiteral("(Processing records) "), built.error().number,
                      built.error().description);
        PrgBar1->setVisible(false);
        return;
    }
    const platform::reports::ReportError error =
        platform::ui::RunReport(DatedMovementReportRun(start, end, ChosenDestination(destination)));
    // A report error does not return early: the movement is already written by now, so the bar is
    // hidden and cmdOk disabled just as after a success.
    if (!error.ok()) ShowStepError(QStringLiteral("Printing "), error.number, error.description);
    PrgBar1->setVisible(false);
    cmdOk->setEnabled(false);
}

}  // namespace reports::stock
