/*
 * Lets the user pick one row from a list and writes the result straight into the opener's widgets.
 * A derived dialog fills the list through Form_Load, then ShowModal runs it or passes it to the
 * responder. Select writes the id and Close empties the boxes; both set closed_, which keeps
 * reject from running the Close path after the dialog has been answered.
 */
#include "masters/accounts/SearchListDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/twips.h"

namespace account_masters {

namespace {

constexpr int kIdColumn = 2;

// One responder serves all dialogs of this class. It starts empty, so ShowModal uses exec until
// one is set.
SearchListDialog::Responder& responder() {
    static SearchListDialog::Responder answer;
    return answer;
}

}  // namespace

// Only the pointers in opener are copied, so the widgets they name have to outlive the dialog; a
// null one is skipped.
SearchListDialog::SearchListDialog(const SearchOpener& opener, QWidget* parent)
    : QDialog(parent), opener_(opener) {
    setModal(true);
    lvS = new QTreeWidget(this);
    lvS->setObjectName(QStringLiteral("lvS"));
    lvS->setRootIsDecorated(false);
    lvS->setAllColumnsShowFocus(true);
    lvS->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvS->header()->setSectionsClickable(true);
    lvS->header()->setSortIndicatorShown(false);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvS, 1);
    layout->addLayout(buttons);
    connect(lvS->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lvS->sortItems(column, Qt::AscendingOrder); });
    connect(lvS, &QTreeWidget::itemDoubleClicked, this, [this] { cmdSelect_Click(); });
    connect(cmdSelect, &QPushButton::clicked, this, &SearchListDialog::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &SearchListDialog::cmdClose_Click);
}

void SearchListDialog::Form_Load(const QString& caption, const QStringList& headers,
                                 const QList<SearchRow>& rows) {
    setWindowTitle(caption);
    // The headers come first because they create the columns that are sized and hidden next.
    lvS->setHeaderLabels(headers);
    lvS->setColumnWidth(0, platform::TwipsToPixels(4000));
    lvS->setColumnWidth(1, platform::TwipsToPixels(1500));
    lvS->setColumnHidden(kIdColumn, true);
    // Each item is owned by the tree it is built on. Rows are added to those already there, so
    // this is meant to run once per dialog.
    for (const SearchRow& row : rows)
        new QTreeWidgetItem(lvS, {row.name, row.code, QString::number(row.id)});
    const bool any = !rows.isEmpty();
    cmdSelect->setEnabled(any);
    lvS->setEnabled(any);
    if (any) lvS->setCurrentItem(lvS->topLevelItem(0));
}

void SearchListDialog::cmdSelect_Click() {
    const QTreeWidgetItem* row = lvS->currentItem();
    // The button state is tested too, because a double click or a direct call does not pass
    // through the button.
    if (!row || !cmdSelect->isEnabled()) return;
    // Only the id is handed over; the opener's name and code keep their text.
    if (opener_.lblId) opener_.lblId->setText(row->text(kIdColumn));
    closed_ = true;
    accept();
}

void SearchListDialog::cmdClose_Click() {
    for (QLineEdit* box : {opener_.name, opener_.code})
        if (box) box->clear();
    if (opener_.lblId) opener_.lblId->clear();
    closed_ = true;
    // The base is called directly, since the override would lead back here.
    QDialog::reject();
}

// Closing the window is the Close button.
void SearchListDialog::reject() {
    if (!closed_) cmdClose_Click();
}

void SearchListDialog::ShowModal() {
    // With a responder no event loop is started, and the call returns as soon as the responder
    // does.
    if (responder())
        responder()(*this);
    else
        exec();
}

void SearchListDialog::setResponder(Responder answer) {
    responder() = std::move(answer);
}

}  // namespace account_masters
