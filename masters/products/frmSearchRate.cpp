/*
 * Lists a product's rate dates and puts the chosen one into the date picker it was given.
 * PopListView is to be called before ShowModal, since the constructor leaves the list empty. From
 * then on chosen_ carries the choice: clicks and navigation keys update it, and Ok_Click passes it
 * to the picker. Cancelling leaves the picker as it was.
 */
#include "masters/products/frmSearchRate.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "masters/products/product_rates.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace products {

namespace {

enum Column { kShown, kSortKey };

// Held in a function static, so the responder is shared by all instances and exists from the first
// use on. An empty one tests false, and ShowModal then runs exec.
frmSearchRate::Responder& heldResponder() {
    static frmSearchRate::Responder answer;
    return answer;
}

bool movesSelection(int key) {
    switch (key) {
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The picker is borrowed, not owned: it must not be null and must outlive the dialog, because
// Ok_Click writes to it.
frmSearchRate::frmSearchRate(QDateEdit* target, QWidget* parent)
    : QDialog(parent), target_(target) {
    buildControls();
}

void frmSearchRate::setResponder(Responder answer) {
    heldResponder() = std::move(answer);
}

void frmSearchRate::ShowModal() {
    if (heldResponder())
        heldResponder()(*this);
    else
        exec();
}

void frmSearchRate::buildControls() {
    setObjectName(QStringLiteral("frmSearchRate"));
    setWindowTitle(QStringLiteral("Search Rate"));
    setModal(true);
    lvwDoc = new QTreeWidget(this);
    lvwDoc->setObjectName(QStringLiteral("lvwDoc"));
    lvwDoc->setRootIsDecorated(false);
    lvwDoc->setAllColumnsShowFocus(true);
    lvwDoc->setSelectionMode(QAbstractItemView::SingleSelection);
    lvwDoc->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvwDoc->setHeaderLabels({QStringLiteral("Rate Date"), QStringLiteral("AscDate")});
    lvwDoc->setColumnWidth(kShown, platform::TwipsToPixels(3000));
    lvwDoc->setColumnHidden(kSortKey, true);
    lvwDoc->header()->setSectionsClickable(true);
    // Sorting goes by the hidden yyyyMMdd column, since the shown text would sort by day first:
    // 01/02/2023 would come before 02/01/2022, while 20230201 rightly follows 20220102.
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this,
            [this] { lvwDoc->sortItems(kSortKey, Qt::AscendingOrder); });
    connect(lvwDoc, &QTreeWidget::itemClicked, this, [this] { takeSelectedDate(); });
    lvwDoc->installEventFilter(this);
    const char* captions[] = {"&Ok", "&Cancel"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdDoc[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdDoc[i]->setObjectName(QStringLiteral("cmdDoc(%1)").arg(i));
        // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the list would
        // then press one.
        cmdDoc[i]->setAutoDefault(false);
        buttons->addWidget(cmdDoc[i]);
    }
    connect(cmdDoc[0], &QPushButton::clicked, this, &frmSearchRate::Ok_Click);
    connect(cmdDoc[1], &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvwDoc, 1);
    layout->addLayout(buttons);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3500, 1500, 4005, 6060);
}

void frmSearchRate::PopListView(qint32 lngPrdId) {
    lvwDoc->clear();
    // Forgets the choice of an earlier fill, so that a product without rates cannot leave another
    // product's date behind.
    chosen_ = QDate();
    QList<QDate> dates;
    ReadRateDates(lngPrdId, core::ctx().intNewId, &dates);
    if (dates.isEmpty()) {
        platform::MsgBox(QStringLiteral("There is no Rate Entries for this Product."),
                         platform::vbInformation, QStringLiteral("Search for Voucher"));
        lvwDoc->setEnabled(false);
        cmdDoc[0]->setEnabled(false);
        return;
    }
    for (const QDate& date : dates)
        new QTreeWidgetItem(lvwDoc, {date.toString(QStringLiteral("dd/MM/yyyy")),
                                     date.toString(QStringLiteral("yyyyMMdd"))});
    // The first date is preset without selecting a row, so "&Ok" pressed straight away takes the
    // date at the top of the list.
    chosen_ = dates.first();
    lvwDoc->setEnabled(true);
    cmdDoc[0]->setEnabled(true);
}

// Reads the date back from the hidden column in the same yyyyMMdd form PopListView wrote. With no
// current row the earlier choice stands.
void frmSearchRate::takeSelectedDate() {
    if (const QTreeWidgetItem* item = lvwDoc->currentItem())
        chosen_ = QDate::fromString(item->text(kSortKey), QStringLiteral("yyyyMMdd"));
}

bool frmSearchRate::eventFilter(QObject* watched, QEvent* event) {
    // Waits for the release of the key: by then the tree has handled the press and its current row
    // is the new one. The event is still passed on, not swallowed.
    if (watched == lvwDoc && event->type() == QEvent::KeyRelease &&
        movesSelection(static_cast<QKeyEvent*>(event)->key()))
        takeSelectedDate();
    return QDialog::eventFilter(watched, event);
}

void frmSearchRate::Ok_Click() {
    // With no valid date the picker is left alone, yet the dialog still closes as accepted.
    if (chosen_.isValid()) target_->setDate(chosen_);
    accept();
}

}  // namespace products
