#include "sales/counter/frmSrchCust.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/customer_records.h"

namespace sales::counter {

namespace db = platform::db;
using platform::Named;

namespace {

constexpr int kIdColumn = 2;

frmSrchCust::Responder& responder() {
    static frmSrchCust::Responder answer;
    return answer;
}

}  // namespace

frmSrchCust::frmSrchCust(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSrchCust"));
    setWindowTitle(QStringLiteral("Search Accounts"));
    setModal(true);
    move(platform::TwipsToPixels(2500), platform::TwipsToPixels(1500));
    lvS = Named(new QTreeWidget(this), "lvS");
    lvS->setRootIsDecorated(false);
    lvS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvS->setSelectionMode(QAbstractItemView::SingleSelection);
    lvS->setHeaderLabels(
        {QStringLiteral("Customer Name"), QStringLiteral("Code"), QStringLiteral("CNTId")});
    lvS->setColumnWidth(0, platform::TwipsToPixels(4000));
    lvS->setColumnWidth(1, platform::TwipsToPixels(1500));
    lvS->setColumnHidden(kIdColumn, true);
    cmdSelect = Named(new QPushButton(QStringLiteral("&Select"), this), "cmdSelect");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    auto* grid = new QGridLayout(this);
    grid->addWidget(lvS, 0, 0, 1, 2);
    grid->addWidget(cmdSelect, 1, 0);
    grid->addWidget(cmdClose, 1, 1);
    connect(cmdSelect, &QPushButton::clicked, this, &frmSrchCust::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSrchCust::cmdClose_Click);
    connect(lvS, &QTreeWidget::itemDoubleClicked, this, &frmSrchCust::cmdSelect_Click);
    connect(lvS->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvS->sortItems(column, Qt::AscendingOrder); });
}

void frmSrchCust::setResponder(Responder answer) {
    responder() = std::move(answer);
}

void frmSrchCust::ShowModal() {
    Form_Load();
    if (responder())
        responder()(*this);
    else
        exec();
}

void frmSrchCust::Form_Load() {
    lvS->clear();
    db::Result result;
    const QList<CustomerSearchRow> rows = ListCustomersForSearch(&result);
    if (!result) {
        const db::DbError& e = result.error();
        platform::ErrorBox(QStringLiteral("Populating ") + QString::number(e.number) +
                               QLatin1Char(' ') + e.description,
                           platform::vbInformation, QStringLiteral("Information Message"));
        return;
    }
    if (!AnyContact()) {
        cmdSelect->setEnabled(false);
        lvS->setEnabled(false);
        return;
    }
    for (const CustomerSearchRow& row : rows)
        lvS->addTopLevelItem(
            new QTreeWidgetItem({row.firstName, row.code, QString::number(row.cntId)}));
}

void frmSrchCust::cmdSelect_Click() {
    const QTreeWidgetItem* item = lvS->currentItem();
    if (item && frmParent) frmParent->lngCId = item->text(kIdColumn).toInt();
    accept();
}

void frmSrchCust::cmdClose_Click() {
    if (frmParent) frmParent->lngCId = 0;
    reject();
}

}  // namespace sales::counter
