/*
 * Lets the user pick one stock adjustment document and hands its id to the screen that opened the
 * dialog. ShowModal refills the list through Form_Activate, then either runs the dialog or lets an
 * installed responder act on it. The choice lives in lngSelId, which follows the current row and
 * reaches the opener only through cmdOk_Click. The id travels in a hidden third column, so sorting
 * by a visible one cannot part it from its document.
 */
#include "stock/adjustments/frmSearchStk.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "stock/adjustments/StkAdjScreen.h"
#include "stock/adjustments/stock_adj_store.h"

namespace stock::adjustments {

namespace {

constexpr int kColumnTwips[] = {2500, 1500, 0};
constexpr int kIdColumn = 2;

// The static inside the function is built on first use and shared by all these dialogs, so a
// responder stays in force until setResponder replaces it. Setting an empty one brings back the
// modal run.
frmSearchStk::Responder& responder() {
    static frmSearchStk::Responder answer;
    return answer;
}

}  // namespace

frmSearchStk::frmSearchStk(StkAdjScreen* opener) : QDialog(opener), opener_(opener) {
    setObjectName(QStringLiteral("frmSearchStk"));
    setWindowTitle(QStringLiteral("Search for Stock"));
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setHeaderLabels(
        {QStringLiteral("Doc No"), QStringLiteral("Doc Date"), QStringLiteral("Doc Id")});
    for (int col = 0; col < static_cast<int>(std::size(kColumnTwips)); ++col)
        lvwDoc->setColumnWidth(col, platform::TwipsToPixels(kColumnTwips[col]));
    lvwDoc->setColumnHidden(kIdColumn, true);
    lvwDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvwDoc->setAllColumnsShowFocus(true);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdDoc_0"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdDoc_1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(lvwDoc, 0, 0, 1, 2);
    grid->addWidget(cmdOk, 1, 0);
    grid->addWidget(cmdCancel, 1, 1);
    platform::SetTwipsGeometry(this, 3800, 1500, 4755, 6060);
    platform::InstallEnterAsTab(this);
    connect(cmdOk, &QPushButton::clicked, this, &frmSearchStk::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearchStk::cmdCancel_Click);
    // The selected document follows the item clicked or reached by the
    // arrow keys; a sort keeps it.
    connect(lvwDoc, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Clearing the list can report a null item. The id is then left alone, which is why
        // Form_Activate resets it itself.
        if (item) lngSelId = item->text(kIdColumn).toInt();
    });
    // The list sorts its texts once a heading is clicked.
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        lvwDoc->setSortingEnabled(true);
        lvwDoc->sortByColumn(column, Qt::AscendingOrder);
    });
}

int frmSearchStk::ShowModal() {
    Form_Activate();
    // The responder runs in place of the event loop, and result() reports what it did: Accepted
    // after cmdOk_Click, Rejected after cmdCancel_Click.
    if (responder()) {
        responder()(*this);
        return result();
    }
    return exec();
}

void frmSearchStk::Form_Activate() {
    lvwDoc->clear();
    lngSelId = 0;
    const core::WorkingContext& c = core::ctx();
    const QList<StkAdjRef> docs = ReadStkAdjSeries({c.intNewId, c.intOldId, c.intDocId, {}});
    // Without documents the id stays 0 and Ok is disabled, so the dialog cannot end as accepted
    // through its button.
    if (docs.isEmpty()) {
        platform::MsgBox(QStringLiteral("There is no Stock Information."), platform::vbInformation,
                         QStringLiteral("Search for Voucher"));
        lvwDoc->setEnabled(false);
        cmdOk->setEnabled(false);
        return;
    }
    for (const StkAdjRef& d : docs)
        lvwDoc->addTopLevelItem(
            new QTreeWidgetItem({d.prefix + QStringLiteral("  ") + QString::number(d.docNo),
                                 QLocale::c().toString(d.date, QStringLiteral("dd/MMM/yyyy")),
                                 QString::number(d.sf1Id)}));
    lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
    lngSelId = docs.first().sf1Id;
}

void frmSearchStk::cmdOk_Click() {
    // A disabled button sends no clicks, but a responder can call this method directly, so the
    // empty case is stopped here too.
    if (!cmdOk->isEnabled()) return;
    const qint16 docId = core::ctx().intDocId;
    // For other document types the dialog still ends as accepted, but the opener's id is not
    // touched.
    if (opener_ && (docId == 82 || docId == 83)) opener_->lngSF1Id = lngSelId;
    accept();
}

void frmSearchStk::cmdCancel_Click() {
    reject();
}

void frmSearchStk::setResponder(Responder answer) {
    responder() = std::move(answer);
}

}  // namespace stock::adjustments
