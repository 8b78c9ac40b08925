/*
 * Finds products that are not in use and deletes those the user ticks. cmdStart_Click fills the
 * list, with the ids in hidden columns; ticks are counted through itemChanged, and cmdDelete_Click
 * reads the ids back from the rows. filling_ is raised while the code itself changes rows, so that
 * those changes do not trigger a recount each. The list is a snapshot, so DeleteUnusedProduct
 * reports for each product whether it has come into use in the meantime.
 */
#include "masters/products/frmPrdClean.h"

#include <QCheckBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/progress_bar.h"
#include "masters/products/product_cleanup.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

namespace db = platform::db;
using platform::MsgBox;

namespace {

// The header labels, the row texts in cmdStart_Click and the id read in cmdDelete_Click all rely
// on this position.
constexpr int kIdColumn = 1;  // PrdId, then PrdId1 .. PrdId5
const QString kInformation = QStringLiteral("Information");

template <typename T>
T* named(T* control, const char* name) {
    control->setObjectName(QLatin1String(name));
    return control;
}

}  // namespace

frmPrdClean::frmPrdClean(QWidget* parent) : QWidget(parent) {
    buildControls();
    lblTotPrd->setText(QStringLiteral("0"));
    lblSelPrd->setText(QStringLiteral("0"));
}

void frmPrdClean::buildControls() {
    setObjectName(QStringLiteral("frmPrdClean"));
    setWindowTitle(QStringLiteral("Products Cleanup"));
    lvwPrd = named(new QTreeWidget(this), "lvwPrd");
    lvwPrd->setRootIsDecorated(false);
    lvwPrd->setAllColumnsShowFocus(true);
    lvwPrd->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwPrd->setHeaderLabels({QStringLiteral("Product Name"), QStringLiteral("PrdId"),
                             QStringLiteral("PrdId1"), QStringLiteral("PrdId2"),
                             QStringLiteral("PrdId3"), QStringLiteral("PrdId4"),
                             QStringLiteral("PrdId5")});
    lvwPrd->setColumnWidth(0, platform::TwipsToPixels(8500));
    // Hides columns 1 to 6, the product id and its five part ids; the user sees only the name in
    // column 0.
    for (int column = kIdColumn; column < kIdColumn + 6; ++column)
        lvwPrd->setColumnHidden(column, true);
    cmdStart = named(new QPushButton(QStringLiteral("&Start"), this), "cmdStart");
    chkSelAll = named(new QCheckBox(QStringLiteral("Select &All"), this), "chkSelAll");
    cmdDelete =
        named(new QPushButton(QStringLiteral("&Delete Selected Products"), this), "cmdDelete");
    cmdClose = named(new QPushButton(QStringLiteral("X &Close"), this), "cmdClose");
    PG = named(new QProgressBar(this), "PG");
    PG->setValue(0);
    Label1 = named(new QLabel(QStringLiteral("Total Products :"), this), "Label1");
    lblTotPrd = named(new QLabel(this), "lblTotPrd");
    Label2 = named(new QLabel(QStringLiteral("Selected Products :"), this), "Label2");
    lblSelPrd = named(new QLabel(this), "lblSelPrd");

    auto* counts = new QHBoxLayout;
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(lblTotPrd),
                             static_cast<QWidget*>(Label2), static_cast<QWidget*>(lblSelPrd)})
        counts->addWidget(control);
    counts->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdStart);
    buttons->addWidget(chkSelAll);
    buttons->addStretch();
    buttons->addWidget(cmdDelete);
    buttons->addWidget(cmdClose);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lvwPrd, 0, 0);
    layout->addLayout(counts, 1, 0);
    layout->addWidget(PG, 2, 0);
    layout->addLayout(buttons, 3, 0);

    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
    // Uses clicked and not toggled, so only the user's own click ticks or clears the rows. The
    // setChecked call in cmdStart_Click changes the box without running the handler.
    connect(chkSelAll, &QCheckBox::clicked, this, [this] { chkSelAll_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // itemChanged comes for each changed row, and each count walks the whole list. Without the
    // flag, Select All on 500 rows would make 500 counts of 500 rows, or 250,000 looks at a tick,
    // instead of one count at the end.
    connect(lvwPrd, &QTreeWidget::itemChanged, this, [this] {
        if (!filling_) countSelected();
    });
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 200, 100, 9555, 8070);
}

// Replaces the list with a fresh one and resets both counts and the Select All box. After an error
// the message is shown and the method carries on with whatever rows were returned, so the totals
// still match the list.
void frmPrdClean::cmdStart_Click() {
    filling_ = true;
    lvwPrd->clear();
    QList<CleanupProduct> unused;
    const db::Result listed =
        ListUnusedProducts(core::ctx().intNewId, &unused, core::ui::BarProgress(PG));
    if (!listed)
        MsgBox(QStringLiteral("(Start) ") + QString::number(listed.error().number) +
                   QStringLiteral(" - ") + listed.error().description,
               platform::vbInformation, kInformation);
    for (const CleanupProduct& product : unused) {
        // The texts follow the column order: name, product id, then the part ids.
        QStringList texts{product.name, QString::number(product.prdId)};
        for (qint32 part : product.partIds) texts << QString::number(part);
        auto* row = new QTreeWidgetItem(texts);
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        // Qt draws a tick box only once a check state has been set, so the flag alone would not
        // show one.
        row->setCheckState(0, Qt::Unchecked);
        lvwPrd->addTopLevelItem(row);
    }
    filling_ = false;
    lblTotPrd->setText(QString::number(lvwPrd->topLevelItemCount()));
    lblSelPrd->setText(QStringLiteral("0"));
    chkSelAll->setChecked(false);
}

// Gives all rows the state of the box, then counts once, after filling_ is down again.
void frmPrdClean::chkSelAll_Click() {
    filling_ = true;
    const Qt::CheckState state = chkSelAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
        lvwPrd->topLevelItem(i)->setCheckState(0, state);
    filling_ = false;
    countSelected();
}

// Counts from the rows themselves and keeps no running total, so the label and the number of
// progress steps cannot drift from the ticks.
int frmPrdClean::checkedCount() const {
    int checked = 0;
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
        if (lvwPrd->topLevelItem(i)->checkState(0) == Qt::Checked) ++checked;
    return checked;
}

void frmPrdClean::countSelected() {
    lblSelPrd->setText(QString::number(checkedCount()));
}

void frmPrdClean::cmdDelete_Click() {
    const int checked = checkedCount();
    if (checked == 0) {
        MsgBox(QStringLiteral("Please select the Product"), platform::vbInformation, kInformation);
        return;
    }
    if (MsgBox(QStringLiteral("Do you want to delete selected Products"),
               platform::vbQuestion + platform::vbYesNo,
               QStringLiteral("Question")) != platform::vbYes)
        return;
    // The bar is sized by the ticked rows, not by the whole list. With 3 of 10 rows ticked it
    // takes 3 steps, because unticked rows are skipped before Step is reached.
    core::ProgressSteps steps(core::ui::BarProgress(PG), checked);
    QList<QTreeWidgetItem*> removed;
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = lvwPrd->topLevelItem(i);
        if (row->checkState(0) != Qt::Checked) continue;
        // Starts as InUse, so a row is marked as removed only if the call reports another outcome.
        CleanupOutcome outcome = CleanupOutcome::InUse;
        // The product id comes from the row's hidden text. The time stamp joins the program's own
        // date from core::Today with the system's time of day.
        const db::Result deleted =
            DeleteUnusedProduct(row->text(kIdColumn).toInt(), core::ctx().intNewId,
                                QDateTime(core::Today(), QTime::currentTime()), &outcome);
        if (!deleted) {
            MsgBox(QStringLiteral("(Delete Data) ") + QString::number(deleted.error().number) +
                       QStringLiteral(" -  ") + deleted.error().description,
                   platform::vbInformation, kInformation);
            return;
        }
        // A product that a document has named since Start stays, in black.
        if (outcome != CleanupOutcome::InUse) removed << row;
        steps.Step();
    }
    // Removed rows stay in the list and turn red as a record of the run; the next Start clears
    // them. The colour belongs to a single cell, hence the loop over the columns.
    for (QTreeWidgetItem* row : removed)
        for (int column = 0; column < lvwPrd->columnCount(); ++column)
            row->setForeground(column, Qt::red);
    MsgBox(QStringLiteral("Deleted all selected products"), platform::vbInformation,
           QStringLiteral("Information message"));
}

}  // namespace products
