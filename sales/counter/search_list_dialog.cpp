/*
 * Builds the widgets of a small search dialog and wires its buttons, leaving what a choice means
 * to the derived class. The derived class fills the list through addRow and implements
 * cmdSelect_Click and cmdClose_Click, where currentId tells it which record was picked. The id
 * travels as text in the third column, so addRow and currentId must agree on that column.
 */
#include "sales/counter/search_list_dialog.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/msgbox.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace sales::counter {

using platform::Named;

namespace {

// Must match the place of the id in the item that addRow builds.
constexpr int kIdColumn = 2;

}  // namespace

SearchListDialog::SearchListDialog(QWidget* parent, const QString& name, const QString& title,
                                   const QStringList& headings)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(title);
    setModal(true);
    move(platform::TwipsToPixels(2500), platform::TwipsToPixels(1500));
    lvS = Named(new QTreeWidget(this), "lvS");
    lvS->setRootIsDecorated(false);
    lvS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvS->setSelectionMode(QAbstractItemView::SingleSelection);
    lvS->setHeaderLabels(headings);
    lvS->setColumnWidth(0, platform::TwipsToPixels(4000));
    lvS->setColumnWidth(1, platform::TwipsToPixels(1500));
    lvS->setColumnHidden(kIdColumn, true);
    cmdSelect = Named(new QPushButton(QStringLiteral("&Select"), this), "cmdSelect");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    auto* grid = new QGridLayout(this);
    grid->addWidget(lvS, 0, 0, 1, 2);
    grid->addWidget(cmdSelect, 1, 0);
    grid->addWidget(cmdClose, 1, 1);
    // The handlers are pure virtual; the lambdas call them at click time, when the derived object
    // is complete.
    connect(cmdSelect, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(lvS, &QTreeWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(lvS->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvS->sortItems(column, Qt::AscendingOrder); });
}

// The id is parsed back from its text, so a stored id of 0 would look the same as no current row.
int SearchListDialog::currentId() const {
    const QTreeWidgetItem* item = lvS->currentItem();
    return item ? item->text(kIdColumn).toInt() : 0;
}

// The tree takes ownership of the new item.
void SearchListDialog::addRow(const QString& first, const QString& second, qint32 id) {
    lvS->addTopLevelItem(new QTreeWidgetItem({first, second, QString::number(id)}));
}

// Needs a failed result, since the error is read without a check. Number 5 with the text "No
// table" shows as "Populating 5 No table".
void SearchListDialog::showLoadError(const platform::db::Result& result) {
    const platform::db::DbError& e = result.error();
    platform::ErrorBox(QStringLiteral("Populating ") + QString::number(e.number) +
                           QLatin1Char(' ') + e.description,
                       platform::vbInformation, QStringLiteral("Information Message"));
}

}  // namespace sales::counter
