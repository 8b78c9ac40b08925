/*
 * Lists the rates read for an account and a product in a dialog and puts the picked one into the
 * caller's rate box. PopListView has to run before exec, as it notes the caller and fills the
 * rows. The Select button, a double click and Enter all lead to cmdSelect_Click, which writes the
 * rate and closes the dialog as accepted. A responder set through setResponder answers in place of
 * the user, for all instances.
 */
#include "purchase/documents/frmRateList.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "platform/ui/twips.h"
#include "purchase/documents/po_history.h"

namespace purchase::documents {

namespace {

constexpr int kSortColumn = 3;

// The static is built on the first call and returned by reference, so setResponder can assign to
// it and exec can test whether one is set.
frmRateList::Responder& rateResponder() {
    static frmRateList::Responder answer;
    return answer;
}

}  // namespace

frmRateList::frmRateList(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRateList"));
    setWindowTitle(QStringLiteral("Product Rate List"));
    setGeometry(platform::TwipsToPixels(2000), platform::TwipsToPixels(2000),
                platform::TwipsToPixels(5955), platform::TwipsToPixels(4680));
    lvwPrdRate = new QTreeWidget(this);
    lvwPrdRate->setObjectName(QStringLiteral("lvwPrdRate"));
    lvwPrdRate->setRootIsDecorated(false);
    lvwPrdRate->setHeaderLabels({QStringLiteral("Doc Date"), QStringLiteral("Doc No"),
                                 QStringLiteral("Rate"), QStringLiteral("Date")});
    const int widths[] = {1500, 1700, 1700, 0};
    for (int col = 0; col < 4; ++col)
        lvwPrdRate->setColumnWidth(col, platform::TwipsToPixels(widths[col]));
    lvwPrdRate->setColumnHidden(kSortColumn, true);
    lvwPrdRate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets eventFilter see the keys pressed while the list has the focus.
    lvwPrdRate->installEventFilter(this);
    cmdSelect = new QPushButton(QStringLiteral("&Select"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto* grid = new QGridLayout(this);
    grid->addWidget(lvwPrdRate, 0, 0, 1, 3);
    grid->addWidget(cmdSelect, 1, 1);
    grid->addWidget(cmdClose, 1, 2);
    connect(cmdSelect, &QPushButton::clicked, this, &frmRateList::cmdSelect_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvwPrdRate, &QTreeWidget::itemDoubleClicked, this, &frmRateList::cmdSelect_Click);
    // "Doc Date" sorts by the hidden date key, so the order is by date.
    connect(lvwPrdRate->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Sorting is switched on only by a heading click; until the first one the rows keep the
        // order in which ReadRateList gave them.
        lvwPrdRate->setSortingEnabled(true);
        lvwPrdRate->sortByColumn(column == 0 ? kSortColumn : column, Qt::AscendingOrder);
    });
}

void frmRateList::PopListView(qint32 lngActId, qint32 lngPrdId, QWidget* FrmName) {
    caller_ = FrmName;
    lvwPrdRate->clear();
    for (const po::RateRow& r : po::ReadRateList(lngActId, lngPrdId))
        lvwPrdRate->addTopLevelItem(new QTreeWidgetItem({r.docDate, r.docNo, r.rate, r.sortKey}));
    // Without rates the list and Select are disabled and only Close is left. Otherwise the first
    // row is made current, so Enter has a rate to take at once.
    const bool any = lvwPrdRate->topLevelItemCount() > 0;
    lvwPrdRate->setEnabled(any);
    cmdSelect->setEnabled(any);
    if (any) lvwPrdRate->setCurrentItem(lvwPrdRate->topLevelItem(0));
}

void frmRateList::cmdSelect_Click() {
    const QTreeWidgetItem* item = lvwPrdRate->currentItem();
    if (!item) return;
    // Column 2 holds the rate as text. With no caller, or one without a TxtRate box, nothing is
    // written and the dialog still closes as accepted.
    if (caller_)
        if (auto* rate = caller_->findChild<QLineEdit*>(QStringLiteral("TxtRate")))
            rate->setText(item->text(2));
    accept();
}

bool frmRateList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwPrdRate && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdSelect_Click();
            // Returning true keeps the Enter key from the tree and the dialog, which would
            // otherwise handle it as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int frmRateList::exec() {
    // The responder gets the dialog itself and can call accept or reject on it; result then
    // reports the outcome without a modal loop being run here.
    if (rateResponder()) {
        rateResponder()(*this);
        return result();
    }
    return QDialog::exec();
}

void frmRateList::setResponder(Responder answer) {
    rateResponder() = std::move(answer);
}

}  // namespace purchase::documents
