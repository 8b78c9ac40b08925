/*
 * Fills a modal list with the issued book entries of the current company and year and hands back
 * the id of the one picked. ShowModal loads the list, runs the dialog and turns the outcome into a
 * result; meanwhile a change of the current row updates lngSelIssId, and the two buttons set
 * chosen_ and close. A row carries its id and a sortable date in two hidden columns, so the row
 * itself leads back to its entry.
 */
#include "stock/lending/frmSrchBkIss.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "stock/lending/book_issue.h"
#include "stock/lending/book_store.h"

namespace stock::lending {

namespace {

enum Column { kDocNo = 0, kDocDate = 1, kDocId = 2, kSortDate = 3 };

// "Doc Date" sorts by the hidden calendar key; the other columns by text.
class IssueItem : public QTreeWidgetItem {
  public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& other) const override {
        // An item that is in no tree has no sort column and compares by document number.
        const int column = treeWidget() ? treeWidget()->sortColumn() : kDocNo;
        const int key = column == kDocDate ? kSortDate : column;
        return text(key) < other.text(key);
    }
};

}  // namespace

frmSrchBkIss::frmSrchBkIss(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSrchBkIss"));
    setWindowTitle(QStringLiteral("Search for Issued Books Entries"));
    setGeometry(platform::TwipsToPixels(3500), platform::TwipsToPixels(1500),
                platform::TwipsToPixels(4755), platform::TwipsToPixels(6060));
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDoc->setHeaderLabels({QStringLiteral("Doc No"), QStringLiteral("Doc Date"),
                             QStringLiteral("Doc Id"), QStringLiteral("Date")});
    lvwDoc->setColumnWidth(kDocNo, platform::TwipsToPixels(2500));
    lvwDoc->setColumnWidth(kDocDate, platform::TwipsToPixels(1500));
    lvwDoc->setColumnHidden(kDocId, true);
    lvwDoc->setColumnHidden(kSortDate, true);
    lvwDoc->header()->setSectionsClickable(true);
    cmdDoc[0] = new QPushButton(QStringLiteral("&Ok"), this);
    cmdDoc[0]->setObjectName(QStringLiteral("cmdDoc0"));
    cmdDoc[1] = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdDoc[1]->setObjectName(QStringLiteral("cmdDoc1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwDoc);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDoc[0]);
    buttons->addWidget(cmdDoc[1]);
    layout->addLayout(buttons);
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this, &frmSrchBkIss::sortBy);
    connect(lvwDoc, &QTreeWidget::currentItemChanged, this, [this] { SetSelIssId(); });
    connect(cmdDoc[0], &QPushButton::clicked, this, [this] { cmdDoc_Click(0); });
    connect(cmdDoc[1], &QPushButton::clicked, this, [this] { cmdDoc_Click(1); });
    platform::InstallEnterAsTab(this);
}

qint32 frmSrchBkIss::ShowModal() {
    // Reset before the run, so a window closed without a button gives 0 just as Cancel does.
    chosen_ = false;
    PopIssList();
    Responder::run(*this);
    return chosen_ ? lngSelIssId : 0;
}

void frmSrchBkIss::PopIssList() {
    const core::WorkingContext& c = core::ctx();
    const QList<IssueRef> issues = ReadIssList(c.intNewId, c.intOldId);
    lvwDoc->clear();
    // Zeroed after clear(), which may itself signal a change of the current row, so no id of the
    // previous list survives.
    lngSelIssId = 0;
    if (issues.isEmpty()) {
        platform::MsgBox(QStringLiteral("There is no Book Issued."), platform::vbInformation,
                         QStringLiteral("Search for Voucher"));
        // ShowModal still opens the dialog after this box, but with nothing to pick Cancel is the
        // button left.
        lvwDoc->setEnabled(false);
        cmdDoc[0]->setEnabled(false);
        return;
    }
    for (const IssueRef& issue : issues) {
        auto* item = new IssueItem(lvwDoc);
        item->setText(kDocNo, issue.docPref + QStringLiteral("  ") + QString::number(issue.docNo));
        item->setText(kDocDate, DueDateText(issue.docDate));
        item->setText(kDocId, QString::number(issue.book1Id));
        // Year first, so that text order is calendar order: 20240131 sorts before 20240201, where
        // a day-first text would put 31/01 after 01/02.
        item->setText(kSortDate, issue.docDate.toString(QStringLiteral("yyyyMMdd")));
    }
    // Ok pressed before a row is picked gives the first entry. The row exists, as an empty list
    // has returned above.
    lngSelIssId = lvwDoc->topLevelItem(0)->text(kDocId).toInt();
}

void frmSrchBkIss::SetSelIssId() {
    // With no current row, as after a clear, the id is left as it was.
    if (const QTreeWidgetItem* item = lvwDoc->currentItem())
        lngSelIssId = item->text(kDocId).toInt();
}

void frmSrchBkIss::sortBy(int column) {
    // A second click on a heading does not reverse the order. The sort compares through IssueItem,
    // which reads the tree's sort column.
    lvwDoc->sortItems(column, Qt::AscendingOrder);
}

void frmSrchBkIss::cmdDoc_Click(int index) {
    // Keeps Ok from closing the dialog on an empty list, however this method is reached.
    if (!cmdDoc[index]->isEnabled()) return;
    chosen_ = index == 0;
    if (chosen_)
        accept();
    else
        reject();
}

}  // namespace stock::lending
