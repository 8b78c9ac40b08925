/*
 * Lets the user pick an open purchase order and leaves its id in ctx().lngSrchDocId, where 0
 * stands for no choice. exec resets that id and refills the list before the dialog is shown or
 * handed to a responder. Each change of the current row copies the row's hidden id into chosenId_,
 * and only cmdOk_Click passes it on to the context.
 */
#include "purchase/documents/FrmSrchOrd.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <iterator>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "purchase/documents/order_search.h"

namespace purchase::documents {

namespace {

// Must stay the position of the id among the header labels and in the texts PopOrderList gives
// each item.
constexpr int kDocIdColumn = 3;
constexpr int kColumnTwips[] = {1400, 1200, 2000, 0};

// Held once for all instances; while it is empty, exec opens the modal window.
FrmSrchOrd::Responder& responder() {
    static FrmSrchOrd::Responder answer;
    return answer;
}

}  // namespace

FrmSrchOrd::FrmSrchOrd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmSrchOrd"));
    setWindowTitle(QStringLiteral("Search Purchase Order"));
    setGeometry(platform::TwipsToPixels(3500), platform::TwipsToPixels(1500),
                platform::TwipsToPixels(5745), platform::TwipsToPixels(6060));
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setHeaderLabels({QStringLiteral("Doc No"), QStringLiteral("Doc Date"),
                             QStringLiteral("Party Name"), QStringLiteral("Doc Id")});
    for (int col = 0; col < static_cast<int>(std::size(kColumnTwips)); ++col)
        lvwDoc->setColumnWidth(col, platform::TwipsToPixels(kColumnTwips[col]));
    // The id is kept as a hidden cell of its row, so it moves with the row when the list is
    // sorted.
    lvwDoc->setColumnHidden(kDocIdColumn, true);
    lvwDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDoc->setSelectionBehavior(QAbstractItemView::SelectRows);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdDoc_0"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdDoc_1"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(lvwDoc, 0, 0, 1, 3);
    grid->addWidget(cmdOk, 1, 1);
    grid->addWidget(cmdCancel, 1, 2);
    platform::InstallEnterAsTab(this);
    connect(cmdOk, &QPushButton::clicked, this, &FrmSrchOrd::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &FrmSrchOrd::cmdCancel_Click);
    // Clicks and the keys that move the selection remember the row.
    connect(lvwDoc, &QTreeWidget::currentItemChanged, this, [this] { rememberSelected(); });
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        lvwDoc->setSortingEnabled(true);
        lvwDoc->sortByColumn(column, Qt::AscendingOrder);
    });
}

int FrmSrchOrd::exec() {
    // Escape and the window's close button go to reject() without passing cmdCancel_Click.
    // Clearing the id first makes those ways out leave 0 too, not the choice of an earlier search.
    core::ctx().lngSrchDocId = 0;
    PopOrderList();
    if (responder()) {
        responder()(*this);
        return result();
    }
    return QDialog::exec();
}

void FrmSrchOrd::PopOrderList() {
    lvwDoc->clear();
    // Without this reset, Ok on an empty list could hand over an order from the previous fill.
    chosenId_ = 0;
    const core::WorkingContext& c = core::ctx();
    platform::db::Result read;
    const po::OpenOrders found = po::FindOpenOrders(c.intNewId, c.intOldId, &read);
    // A failed read is reported but doesn't end the method; it goes on with whatever the search
    // returned.
    if (!read) {
        const platform::db::DbError& e = read.error();
        platform::MsgBox(
            QStringLiteral("Doc Click ") + QString::number(e.number) + ' ' + e.description,
            platform::vbInformation, QStringLiteral("Information Message"));
    }
    // The flag decides here, not the length of the list. If it is set and no order is listed, the
    // buttons stay usable and Ok hands over 0.
    if (!found.anyOrder) {
        platform::MsgBox(QStringLiteral("There is no Voucher."), platform::vbInformation,
                         QStringLiteral("Search for Voucher"));
        lvwDoc->setEnabled(false);
        cmdOk->setEnabled(false);
        return;
    }
    for (const po::OpenOrder& o : found.orders)
        lvwDoc->addTopLevelItem(
            new QTreeWidgetItem({o.docNo, o.docDate, o.partyName, QString::number(o.spId)}));
    if (lvwDoc->topLevelItemCount() > 0) {
        lvwDoc->setSortingEnabled(true);
        lvwDoc->sortByColumn(0, Qt::AscendingOrder);
        // Done after the sort, so that the first row as shown becomes current. The change signal
        // then fills chosenId_, and Ok works without a click in the list.
        lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
    }
}

void FrmSrchOrd::rememberSelected() {
    const QTreeWidgetItem* item = lvwDoc->currentItem();
    chosenId_ = item ? item->text(kDocIdColumn).toInt() : 0;
}

void FrmSrchOrd::cmdOk_Click() {
    // Written before accept(), so the id is in place when exec returns.
    core::ctx().lngSrchDocId = chosenId_;
    accept();
}

void FrmSrchOrd::cmdCancel_Click() {
    core::ctx().lngSrchDocId = 0;
    reject();
}

void FrmSrchOrd::setResponder(Responder answer) {
    responder() = std::move(answer);
}

}  // namespace purchase::documents
