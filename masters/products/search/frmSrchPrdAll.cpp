#include "masters/products/search/frmSrchPrdAll.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/context.h"
#include "core/rate_lookups.h"
#include "platform/vb_format.h"

namespace products::search {

namespace {

constexpr int kId = 2;
constexpr int kPurRate = 3;
constexpr int kSalRate = 4;

frmSrchPrdAll::Responder& heldResponder() {
    static frmSrchPrdAll::Responder answer;
    return answer;
}

QString plain(double value) {
    return platform::vb::Trim(platform::vb::Str(value));
}

bool isNavigationKey(int key) {
    return key >= Qt::Key_Home && key <= Qt::Key_PageDown;  // Home .. Page Down
}

}  // namespace

frmSrchPrdAll::frmSrchPrdAll(QWidget* parent) : ProductSelectionDialog(parent) {
    setObjectName(QStringLiteral("frmSrchPrdAll"));
    lvwPrd->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwPrd->setColumnCount(5);
    lvwPrd->setHeaderLabels({QStringLiteral("Product Code"), QStringLiteral("Product Name"),
                             QStringLiteral("Product Id "), QStringLiteral("Purchase Rate"),
                             QStringLiteral("Sales Rate")});
    lvwPrd->setColumnHidden(kId, true);
    for (int col : {kPurRate, kSalRate}) {
        lvwPrd->setColumnWidth(col, 100);
        lvwPrd->headerItem()->setTextAlignment(col, Qt::AlignRight);
    }
    connect(lvwPrd, &QTreeWidget::itemClicked, this, [this] { takeHighlighted(); });
    connect(cmdOk, &QPushButton::clicked, this, &frmSrchPrdAll::Ok_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSrchPrdAll::reject);
}

void frmSrchPrdAll::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

void frmSrchPrdAll::completeRow(QTreeWidgetItem* row, const SearchHit& hit) {
    const QDate today = core::Today();
    row->setText(kPurRate, plain(core::GetDefaultRate(today, hit.prdId, 0, 1, 0, 0)));
    row->setText(kSalRate, plain(core::GetDefaultRate(today, hit.prdId, 0, 2, 0, 0)));
    row->setTextAlignment(kPurRate, Qt::AlignRight);
    row->setTextAlignment(kSalRate, Qt::AlignRight);
}

void frmSrchPrdAll::listFilled() {
    // The first row in the query's order, before any sort moved it.
    const QTreeWidgetItem* first = lvwPrd->topLevelItem(0);
    currentPrd_ = first ? first->text(kId).toInt() : 0;
    if (first) lvwPrd->setCurrentItem(lvwPrd->topLevelItem(0));
}

void frmSrchPrdAll::takeHighlighted() {
    if (const QTreeWidgetItem* row = lvwPrd->currentItem()) currentPrd_ = row->text(kId).toInt();
}

bool frmSrchPrdAll::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwPrd && event->type() == QEvent::KeyRelease &&
        isNavigationKey(static_cast<QKeyEvent*>(event)->key()))
        takeHighlighted();
    return ProductSelectionDialog::eventFilter(watched, event);
}

void frmSrchPrdAll::Ok_Click() {
    core::ctx().lngSrchPrdId = currentPrd_;
    accept();
}

void frmSrchPrdAll::rowChosen() {
    if (const QTreeWidgetItem* row = lvwPrd->currentItem())
        core::ctx().lngSrchPrdId = row->text(kId).toInt();
    accept();
}

// Cancel, Esc and the close box leave without a choice.
void frmSrchPrdAll::reject() {
    core::ctx().lngSrchPrdId = 0;
    QDialog::reject();
}

qint32 SearchProductWithRates(QWidget* parent) {
    frmSrchPrdAll dialog(parent);
    if (heldResponder())
        heldResponder()(dialog);
    else
        dialog.exec();
    return core::ctx().lngSrchPrdId;
}

}  // namespace products::search
