#include "sales/counter/frmSrchCustOpti.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"
#include "sales/counter/FrmCNTOpti.h"
#include "sales/optical_records.h"

namespace sales::counter {

namespace db = platform::db;
using platform::Named;

namespace {

constexpr int kIdColumn = 2;

frmSrchCustOpti::Responder& responder() {
    static frmSrchCustOpti::Responder answer;
    return answer;
}

}  // namespace

frmSrchCustOpti::frmSrchCustOpti(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSrchCustOpti"));
    setWindowTitle(QStringLiteral("Search Customer Data"));
    setModal(true);
    move(platform::TwipsToPixels(2500), platform::TwipsToPixels(1500));
    lvS = Named(new QTreeWidget(this), "lvS");
    lvS->setRootIsDecorated(false);
    lvS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvS->setSelectionMode(QAbstractItemView::SingleSelection);
    lvS->setHeaderLabels(
        {QStringLiteral("Customer Name"), QStringLiteral("Date"), QStringLiteral("CNTOptiId")});
    lvS->setColumnWidth(0, platform::TwipsToPixels(4000));
    lvS->setColumnWidth(1, platform::TwipsToPixels(1500));
    lvS->setColumnHidden(kIdColumn, true);
    cmdSelect = Named(new QPushButton(QStringLiteral("&Select"), this), "cmdSelect");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    auto* grid = new QGridLayout(this);
    grid->addWidget(lvS, 0, 0, 1, 2);
    grid->addWidget(cmdSelect, 1, 0);
    grid->addWidget(cmdClose, 1, 1);
    connect(cmdSelect, &QPushButton::clicked, this, &frmSrchCustOpti::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSrchCustOpti::cmdClose_Click);
    connect(lvS, &QTreeWidget::itemDoubleClicked, this, &frmSrchCustOpti::cmdSelect_Click);
    connect(lvS->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvS->sortItems(column, Qt::AscendingOrder); });
}

void frmSrchCustOpti::setResponder(Responder answer) {
    responder() = std::move(answer);
}

void frmSrchCustOpti::ShowModal() {
    Form_Load();
    if (responder())
        responder()(*this);
    else
        exec();
}

void frmSrchCustOpti::Form_Load() {
    lvS->clear();
    db::Result result;
    const QList<PrescriptionListRow> rows =
        ListPrescriptions(frmParent ? frmParent->lngCNTId : 0, &result);
    if (!result) {
        const db::DbError& e = result.error();
        platform::ErrorBox(QStringLiteral("Populating ") + QString::number(e.number) +
                               QLatin1Char(' ') + e.description,
                           platform::vbInformation, QStringLiteral("Information Message"));
        return;
    }
    for (const PrescriptionListRow& row : rows)
        lvS->addTopLevelItem(
            new QTreeWidgetItem({row.name, row.date, QString::number(row.optiId)}));
}

void frmSrchCustOpti::cmdSelect_Click() {
    const QTreeWidgetItem* item = lvS->currentItem();
    if (item && frmParent) frmParent->lngOptiId = item->text(kIdColumn).toInt();
    accept();
}

void frmSrchCustOpti::cmdClose_Click() {
    if (frmParent) frmParent->lngOptiId = 0;
    reject();
}

}  // namespace sales::counter
