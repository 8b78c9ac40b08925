/*
 * Lists the documents of the type set in the shared context and passes the chosen id to the screen
 * of that type. The list is read at the first show, not at construction, so it follows the context
 * as it stands then. currentId_ follows the selected line and is what Ok_Click hands over.
 */
#include "sales/trade/frmSearchBillDoc.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVariant>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/screen_registry.h"
#include "core/ui/search_list.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "sales/trade/bill_search.h"

namespace sales::trade {

namespace {
constexpr int kIdColumn = 2;
}  // namespace

frmSearchBillDoc::frmSearchBillDoc(QWidget* parent) : QDialog(parent) {
    buildControls();
}

void frmSearchBillDoc::buildControls() {
    setObjectName(QStringLiteral("frmSearchBillDoc"));
    setWindowTitle(QStringLiteral("Search for Voucher"));
    setModal(true);
    lvwDoc = core::BuildSearchList(
        this, {QStringLiteral("Doc No"), QStringLiteral("Doc Date"), QStringLiteral("Doc Id")},
        kIdColumn, cmdDoc);
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvwDoc->sortItems(column, Qt::AscendingOrder); });
    connect(lvwDoc, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Clearing the list can report a null item; the last id is then kept, and Form_Activate
        // resets it itself.
        if (item) currentId_ = item->text(kIdColumn).toInt();
    });
    connect(cmdDoc[0], &QPushButton::clicked, this, &frmSearchBillDoc::Ok_Click);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3000, 2000, 4800, 4500);
}

void frmSearchBillDoc::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showing the dialog again keeps the list and the choice, since activated_ is never reset.
    if (!activated_) Form_Activate();
}

void frmSearchBillDoc::Form_Activate() {
    activated_ = true;
    const core::WorkingContext& c = core::ctx();
    lvwDoc->clear();
    currentId_ = 0;
    QList<BillDocRow> rows;
    if (const auto read = ListBillDocuments(c.intDocId, c.intNewId, c.intOldId, &rows); !read)
        core::ShowInfoError(QStringLiteral("(Listing) "), read.error());
    // Also reached after a failed read that gave no rows, so this box can follow the error box.
    if (rows.isEmpty()) {
        platform::MsgBox(QStringLiteral("There is no Voucher."), platform::vbInformation,
                         QStringLiteral("Search for Voucher"));
        lvwDoc->setEnabled(false);
        cmdDoc[0]->setEnabled(false);
        return;
    }
    for (const BillDocRow& row : rows)
        new QTreeWidgetItem(lvwDoc, {row.docNo, row.docDate, QString::number(row.spId)});
    // Sorted before the first line is picked. Numbers compare as text, so "10" comes before "9".
    lvwDoc->sortItems(0, Qt::AscendingOrder);
    lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
    // Set directly as well, because Qt sends no change signal for an item that is already current.
    currentId_ = lvwDoc->topLevelItem(0)->text(kIdColumn).toInt();
}

// The screen of the document type gets the choice as its lngTrnId.
void frmSearchBillDoc::Ok_Click() {
    const QString target = BillSearchTarget(core::ctx().intDocId);
    // With no target or no opened screen the choice goes nowhere, but the dialog still closes as
    // accepted.
    if (!target.isEmpty())
        if (QWidget* screen = core::OpenScreenByName(target))
            screen->setProperty("lngTrnId", currentId_);
    accept();
}

}  // namespace sales::trade
