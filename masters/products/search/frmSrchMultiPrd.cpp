/*
 * Adds tick boxes to the shared search dialog and turns the ticks into one text of product ids.
 * The base class owns the list and has completeRow finish its rows; Ok_Click stores TickedIds() in
 * the context's strSelPrdIds, which SelectProducts empties beforehand and returns afterwards.
 */
#include "masters/products/search/frmSrchMultiPrd.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStringList>
#include <QTreeWidget>

#include "core/context.h"

namespace products::search {

namespace {

constexpr int kId = 2;

frmSrchMultiPrd::Responder& heldResponder() {
    static frmSrchMultiPrd::Responder answer;
    return answer;
}

}  // namespace

frmSrchMultiPrd::frmSrchMultiPrd(QWidget* parent) : ProductSelectionDialog(parent) {
    setObjectName(QStringLiteral("frmSrchMultiPrd"));
    lvwPrd->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(cmdOk, &QPushButton::clicked, this, &frmSrchMultiPrd::Ok_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSrchMultiPrd::Cancel_Click);
}

void frmSrchMultiPrd::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

void frmSrchMultiPrd::completeRow(QTreeWidgetItem* row, const SearchHit&) {
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    // New rows follow Select All, so a search made while it is ticked lists ticked rows.
    row->setCheckState(0, ChSelAll->isChecked() ? Qt::Checked : Qt::Unchecked);
}

void frmSrchMultiPrd::selectAllClicked() {
    const Qt::CheckState state = ChSelAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
        lvwPrd->topLevelItem(i)->setCheckState(0, state);
}

QString frmSrchMultiPrd::TickedIds() const {
    QStringList ids;
    // Only ticks count, not highlighted rows. The ids come in the order on the screen, so sorting
    // the list changes the text.
    for (int i = 0; i < lvwPrd->topLevelItemCount(); ++i)
        if (lvwPrd->topLevelItem(i)->checkState(0) == Qt::Checked)
            ids << lvwPrd->topLevelItem(i)->text(kId);
    return ids.join(QLatin1Char(','));
}

void frmSrchMultiPrd::Ok_Click() {
    core::ctx().strSelPrdIds = TickedIds();
    accept();
}

void frmSrchMultiPrd::Cancel_Click() {
    core::ctx().strSelPrdIds.clear();
    reject();
}

// A chosen row closes the dialog without a list: the caller's empty text
// stays.
void frmSrchMultiPrd::rowChosen() {
    accept();
}

QString SelectProducts(QWidget* parent) {
    // Esc ends in QDialog's own reject(), which leaves the text alone, so it must be emptied here
    // for such an exit to return no ids.
    core::ctx().strSelPrdIds.clear();
    frmSrchMultiPrd dialog(parent);
    if (heldResponder())
        heldResponder()(dialog);
    else
        dialog.exec();
    return core::ctx().strSelPrdIds;
}

}  // namespace products::search
