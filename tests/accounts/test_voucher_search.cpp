// The voucher search dialogs: listing, sorting, the choice written into
// the calling screen, and the messages of a kind without vouchers.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTreeWidget>

#include "accounts/VoucherSearchDialog.h"
#include "receipt_screen_fixture.h"

namespace {

using namespace voucher_testing;
using accounts::VoucherSearchDialog;

// Puts saved vouchers in front of the search dialogs. A dialog opened from the screen is handled
// by the responder, which acts on it as the user would; the sorting cases build the dialog
// themselves and call Form_Activate().
class VoucherSearch : public ReceiptScreenTest {
  protected:
    void TearDown() override {
        // The responder is static and may hold references to a finished test's locals, so it is
        // dropped first.
        VoucherSearchDialog::setResponder({});
        ReceiptScreenTest::TearDown();
    }
    qint32 saveOn(const QString& prefix, qint64 no, const QDate& date) {
        VoucherDocument d = receipt(kCash, 2, {{kSales, 10}}, prefix, no);
        d.date = date;
        return save(d).file1Id;
    }
    static QStringList column(const QTreeWidget* list, int col) {
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(col);
        return texts;
    }
};

TEST_F(VoucherSearch, AYearWithoutReceiptsLetsTheUserOnlyCancel) {
    open();
    // Starts as true so that a responder that never ran fails the check below.
    bool okEnabled = true;
    VoucherSearchDialog::setResponder([&](VoucherSearchDialog& d) {
        okEnabled = d.cmdDoc[0]->isEnabled();
        d.cmdDoc[1]->click();
    });
    boxes.answer(platform::vbOK);
    screen->cmdVchr[accounts::cmdSearch]->click();
    EXPECT_EQ(boxes.last().prompt, "There is no Receipt Voucher (WP).");
    EXPECT_EQ(boxes.last().title, "Search for Voucher");
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(screen->LngFile1Id, 0);
}

TEST_F(VoucherSearch, CancelAfterMovingChangesNothingAndOkShowsTheChoice) {
    const qint32 first = saveOn("R", 1, QDate(2024, 5, 1));
    const qint32 second = saveOn("R", 2, QDate(2024, 5, 2));
    open();
    screen->TxtDocNo[1]->setText("1");
    screen->TxtDocNo_Validate(1);
    VoucherSearchDialog::setResponder([](VoucherSearchDialog& d) {
        // The move to the second voucher is given up by Cancel, so the screen must keep voucher 1.
        d.lvwDoc->setCurrentItem(d.lvwDoc->topLevelItem(1));
        QTest::keyClick(d.lvwDoc, Qt::Key_Down);
        d.cmdDoc[1]->click();
    });
    screen->cmdVchr[accounts::cmdSearch]->click();
    EXPECT_EQ(screen->LngFile1Id, first);
    EXPECT_EQ(screen->TxtDocNo[1]->text(), "1");
    VoucherSearchDialog::setResponder([](VoucherSearchDialog& d) {
        // One step down from the row the dialog opens on, then Return, which acts as OK, reaches
        // voucher 2.
        QTest::keyClick(d.lvwDoc, Qt::Key_Down);
        QTest::keyClick(d.lvwDoc, Qt::Key_Return);
    });
    screen->cmdVchr[accounts::cmdSearch]->click();
    EXPECT_EQ(screen->LngFile1Id, second);
    EXPECT_EQ(screen->TxtDocNo[1]->text(), "2");
}

TEST_F(VoucherSearch, DatesSortInCalendarOrderAndNumbersAsText) {
    saveOn("R", 9, QDate(2025, 2, 12));
    // As text, 10 sorts before 9. The dates are picked so that their days, 12, 05 and 01, run
    // against the calendar: by text March comes first, by date January does.
    saveOn("R", 10, QDate(2025, 1, 5));
    saveOn("S", 1, QDate(2025, 3, 1));
    core::ctx().intDocId = 67;
    accounts::frmSearchVchrWP wp(nullptr);
    wp.Form_Activate();
    EXPECT_EQ(column(wp.lvwDoc, 0), QStringList({"R  10", "R  9", "S  1"}));
    // The dialog is not shown here, so the click on the header is sent as its signal.
    emit wp.lvwDoc->header()->sectionClicked(1);
    EXPECT_EQ(column(wp.lvwDoc, 1), QStringList({"05/Jan/2025", "12/Feb/2025", "01/Mar/2025"}));
    // The older dialog sorts the date texts.
    accounts::frmSearchVchr older(nullptr);
    older.Form_Activate();
    emit older.lvwDoc->header()->sectionClicked(1);
    EXPECT_EQ(column(older.lvwDoc, 1), QStringList({"01/Mar/2025", "05/Jan/2025", "12/Feb/2025"}));
    EXPECT_EQ(older.lvwDoc->columnCount(), 3);
}

TEST_F(VoucherSearch, TheOlderDialogKnowsTheCashAndOlderKinds) {
    for (const auto& [kind, message] : QList<std::pair<qint16, QString>>{
             {62, "There is no Cash Deposited."}, {15, "There is no Receipt Voucher."}}) {
        // The dialog takes its kind from the shared context, so this must be set before
        // Form_Activate() looks for vouchers.
        core::ctx().intDocId = kind;
        accounts::frmSearchVchr older(nullptr);
        boxes.answer(platform::vbOK);
        older.Form_Activate();
        EXPECT_EQ(boxes.last().prompt, message);
        EXPECT_FALSE(older.cmdDoc[0]->isEnabled());
    }
}

}  // namespace
