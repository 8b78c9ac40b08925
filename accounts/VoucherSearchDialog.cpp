/*
 * Lists the saved vouchers of one kind and hands the id of the picked one to the voucher screen.
 * ShowModal fills the list first and then waits for the user or lets the responder act. Clicks and
 * cursor keys only move chosen_; it reaches the caller when Ok is accepted, so the caller's id is
 * ready once ShowModal returns. The kind is read from the shared context both at filling and at
 * Ok, and must stay the same in between.
 */
#include "accounts/VoucherSearchDialog.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "accounts/VoucherScreen.h"
#include "accounts/voucher_store.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/search_list.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace accounts {

namespace {

// Column positions shared by the headers in buildControls and the cells in Form_Activate; all of
// them must change together. The sort date column exists in the WP dialog only.
constexpr int kIdColumn = 2;
constexpr int kSortDateColumn = 3;

// One responder for all dialogs of the program; while it is empty, ShowModal runs the real window.
VoucherSearchDialog::Responder g_responder;

// The kinds whose screen the choice goes to; the older kinds are listed
// only.
bool hasTargetScreen(qint16 docId) {
    // For the kinds left out, such as 64 to 66, Ok still closes the dialog but leaves the caller's
    // id alone.
    return docId == 62 || docId == 63 || (docId >= 67 && docId <= 71);
}

}  // namespace

QString NoVoucherMessage(qint16 docId) {
    switch (docId) {
        case 62:
            return QStringLiteral("There is no Cash Deposited.");
        case 63:
            return QStringLiteral("There is no Cash Withdrawal.");
        case 67:
            return QStringLiteral("There is no Receipt Voucher (WP).");
        case 68:
            return QStringLiteral("There is no Payment Voucher (WP).");
        case 69:
            return QStringLiteral("There is no Journal Voucher (WP).");
        case 70:
            return QStringLiteral("There is no Debit Note (WP).");
        case 71:
            return QStringLiteral("There is no Credit Note (WP).");
        case 15:
            return QStringLiteral("There is no Receipt Voucher.");
        case 16:
            return QStringLiteral("There is no Payment Voucher.");
        case 64:
            return QStringLiteral("There is no Journal Voucher.");
        case 65:
            return QStringLiteral("There is no Debit Note.");
        case 66:
            return QStringLiteral("There is no Credit Note.");
        default:
            return QString();
    }
}

// The caller is a plain pointer that is not owned and must outlive the dialog. It may be null; Ok
// then only closes.
VoucherSearchDialog::VoucherSearchDialog(Twin twin, VoucherScreen* caller, QWidget* parent)
    : QDialog(parent), twin_(twin), caller_(caller) {
    buildControls();
}

// Setting an empty function brings the modal window back.
void VoucherSearchDialog::setResponder(Responder responder) {
    g_responder = std::move(responder);
}

void VoucherSearchDialog::buildControls() {
    setObjectName(twin_ == Twin::WP ? QStringLiteral("frmSearchVchrWP")
                                    : QStringLiteral("frmSearchVchr"));
    setWindowTitle(QStringLiteral("Search for Voucher"));
    setModal(true);
    QStringList headers{QStringLiteral("Voucher No"), QStringLiteral("Voucher Date"),
                        QStringLiteral("Vchr Id")};
    if (twin_ == Twin::WP) headers << QStringLiteral("Date");
    // Also fills cmdDoc, so the connection to the Ok button has to come after it.
    lvwDoc = core::BuildSearchList(this, headers, kIdColumn, cmdDoc);
    connect(lvwDoc->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortBy(column); });
    connect(lvwDoc, &QTreeWidget::itemClicked, this, [this] { choose(); });
    lvwDoc->installEventFilter(this);
    connect(cmdDoc[0], &QPushButton::clicked, this, &VoucherSearchDialog::cmdOk_Click);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 3700, 1500, 4755, 6060);
}

// "Voucher Date" of the WP dialog sorts by the hidden calendar date.
void VoucherSearchDialog::sortBy(int column) {
    // The cells compare as text. "02/Jan/2024" would come before "15/Dec/2023", while "2023/12/15"
    // and "2024/01/02" fall in calendar order.
    if (twin_ == Twin::WP && column == 1) column = kSortDateColumn;
    lvwDoc->sortItems(column, Qt::AscendingOrder);
}

void VoucherSearchDialog::choose() {
    // Takes the id from the row's own text, which stays right however the list is sorted. Without
    // a current row the earlier choice stands.
    if (QTreeWidgetItem* item = lvwDoc->currentItem()) chosen_ = item->text(kIdColumn).toInt();
}

bool VoucherSearchDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched != lvwDoc) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Swallowed after Ok has run, so that neither the list nor a later handler acts on the
        // same key press.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOk_Click();
            return true;
        }
    }
    // Waits for the release because the list moves its current row on the press; by now
    // currentItem is the new row.
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Qt numbers the keys from Home to PageDown in one run, which takes in End, the four
        // arrows and PageUp. The older dialog follows Up and Down only.
        const bool moves = twin_ == Twin::WP ? (key >= Qt::Key_Home && key <= Qt::Key_PageDown)
                                             : (key == Qt::Key_Up || key == Qt::Key_Down);
        if (moves) choose();
    }
    // The list still gets the key itself, without which its current row would not move.
    return false;
}

void VoucherSearchDialog::Form_Activate() {
    const qint16 docId = core::ctx().intDocId;
    lvwDoc->clear();
    // Reset before the read, so that a choice from an earlier filling cannot outlast an empty or
    // failed one.
    chosen_ = 0;
    QList<VoucherListRow> rows;
    if (const auto read = ListVouchers(QString::number(docId), twin_ == Twin::WP, &rows); !read)
        core::ShowInfoError(QStringLiteral("(Listing) "), read.error());
    if (rows.isEmpty()) {
        platform::MsgBox(NoVoucherMessage(docId), platform::vbInformation,
                         QStringLiteral("Search for Voucher"));
        lvwDoc->setEnabled(false);
        // The disabled button is also what cmdOk_Click tests, so a stray Enter cannot write id 0
        // to the caller.
        cmdDoc[0]->setEnabled(false);
        return;
    }
    for (const VoucherListRow& row : rows) {
        QStringList cells{row.prefix + QStringLiteral("  ") + QString::number(row.docNo),
                          row.date.toString(QStringLiteral("dd/MMM/yyyy")),
                          QString::number(row.file1Id)};
        if (twin_ == Twin::WP) cells << row.date.toString(QStringLiteral("yyyy/MM/dd"));
        // The list owns the item through its constructor and deletes it at clear.
        new QTreeWidgetItem(lvwDoc, cells);
    }
    // The WP dialog chooses the first voucher read, the older one the first
    // after sorting.
    if (twin_ == Twin::WP) chosen_ = rows.first().file1Id;
    // Sorts the shown number as text, so "A  10" stands above "A  9".
    lvwDoc->sortItems(0, Qt::AscendingOrder);
    lvwDoc->setCurrentItem(lvwDoc->topLevelItem(0));
    // Needs the current row set just above, as choose reads the id from it.
    if (twin_ == Twin::Older) choose();
}

int VoucherSearchDialog::ShowModal() {
    Form_Activate();
    if (g_responder) {
        // The responder stands in for the event loop: it is expected to end the dialog itself, by
        // cmdOk_Click for instance, and what that leaves in result() is returned.
        g_responder(*this);
        return result();
    }
    return exec();
}

void VoucherSearchDialog::cmdOk_Click() {
    // Enter in the list calls this directly, past the button, so the button's state has to be
    // checked here.
    if (!cmdDoc[0]->isEnabled()) return;
    if (caller_ && hasTargetScreen(core::ctx().intDocId)) caller_->LngFile1Id = chosen_;
    accept();
}

}  // namespace accounts
