// F11 and F12 on the return window: the payment dialog, the checks' boxes,
// and a return saved on its own that leaves the bill with no goods
// returned and closes the window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "core/ui/item_combos.h"
#include "platform/ui/flexgrid.h"
#include "rfs_fixture.h"
#include "sales/counter/frmPayMode.h"
#include "support/db_assert.h"
#include "support/year_fixture.h"

namespace {

using namespace rfs_testing;
using sales::counter::frmPayMode;
using testing_support::Succeeded;

// Tests open the return window on a scratch return the bill knows of, press a key and look at
// three things: the year's tables, the scratch tables and the bill's own fields. The payment
// dialog is answered by payStep, which a test may replace, and payDialogs counts how often it came
// up. Boxes need their answers queued before the key is pressed.
class RfsSaveWindow : public RfsTest {
  protected:
    void SetUp() override {
        // The base goes first, as the payment accounts are defined for the company in newId.
        RfsTest::SetUp();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        // payStep is looked up each time the dialog opens, so a test can change it between two
        // saves.
        frmPayMode::setResponder([this](frmPayMode& d) {
            ++payDialogs;
            payStep(d);
        });
    }
    void TearDown() override {
        // The responder holds a pointer to this fixture and is set for the whole class of dialogs;
        // left in place, it would be called after the fixture is gone.
        frmPayMode::setResponder({});
        RfsTest::TearDown();
    }
    qint64 count(const QString& cn, const char* sql) { return scalar(cn, sql).toLongLong(); }
    // The goods the bill recorded: a scratch return the bill knows of.
    FrmRFS& openWithScratch(const QList<std::pair<double, double>>& lines) {
        // Each pair is quantity and rate. The three fields of the bill are given values that
        // differ from the cleared ones, so a test can tell whether the save reset them. The 50.00
        // is fixed and does not follow the lines.
        bill.lngRFSId = addScratch(lines, {{"DocPref", "A"}, {"DocNo", 1}});
        bill.IsVisitedChild = true;
        bill.labReturn = QStringLiteral("50.00");
        return open(newBill(bill.lngRFSId));
    }

    // By default the dialog is accepted as it opens, which refunds the whole net in cash.
    std::function<void(frmPayMode&)> payStep = [](frmPayMode& d) { d.cmdSave->click(); };
    int payDialogs = 0;
};

TEST_F(RfsSaveWindow, F11SavesTheReturnAloneAndTheBillKeepsNoGoods) {
    FrmRFS& w = openWithScratch({{1, 50}, {2, 25}});
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(boxes.boxes().size(), 0);
    EXPECT_EQ(payDialogs, 1);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 142"), 1);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SPDet"), 2);
    // 1 x 50 + 2 x 25 = 100.
    EXPECT_EQ(scalar(db::cnYear, "SELECT PayCash FROM SP").toDouble(), 100.0);
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPT"), 0);
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPDetT"), 0);
    // The bill must forget the goods returned, or its own save would still refer to a scratch
    // return that has been deleted.
    EXPECT_EQ(bill.lngRFSId, 0);
    EXPECT_FALSE(bill.IsVisitedChild);
    EXPECT_EQ(bill.labReturn, "0.0");
    // The context now points at the saved return, its type and its id, rather than at the bill.
    EXPECT_EQ(core::ctx().intDocId, 142);
    EXPECT_EQ(core::ctx().lngCurTrnId, w.lngTrnId);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(RfsSaveWindow, F11WithThePaymentCancelledWritesNothing) {
    payStep = [](frmPayMode& d) { d.cmdCancel->click(); };
    FrmRFS& w = openWithScratch({{1, 50}});
    boxes.answer(platform::vbOK);
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(boxes.last().prompt, "You have not entered Mode of Payment!");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
    // The scratch return and the bill's flag survive, so the cashier can press F11 again with
    // nothing lost.
    EXPECT_EQ(count(db::cnWork, "SELECT count(*) FROM SPT"), 1);
    EXPECT_TRUE(bill.IsVisitedChild);
    EXPECT_TRUE(w.isVisible());
}

// Without a card account a refund on the card is refused, one in cash is not.
TEST_F(RfsSaveWindow, NoCardAccountRefusesACardRefundOnly) {
    // SetUp has defined the payment accounts, so the definition has to be removed after it and
    // before the save.
    ASSERT_TRUE(Succeeded(db::exec(db::cnMst, "DELETE FROM ActDef2")));
    payStep = [](frmPayMode& d) {
        d.txtCard->setText("50.00");
        d.txtCardNo->setText("4111");
        d.txtCardName->setText("R. Kumar");
        d.cmdSave->click();
    };
    FrmRFS& w = openWithScratch({{1, 50}});
    boxes.answer(platform::vbOK);
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(boxes.last().prompt, "You had not defined your bank of credit card.");
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
    EXPECT_TRUE(w.isVisible());

    payStep = [](frmPayMode& d) { d.cmdSave->click(); };
    FrmRFS& cash = openWithScratch({{1, 50}});
    QTest::keyClick(&cash, Qt::Key_F11);
    // The one box is the refusal of the card refund; the cash refund raised none.
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP WHERE DocId = 142"), 1);
}

TEST_F(RfsSaveWindow, ALineOfAmountZeroIsRefusedWithItsRowCurrent) {
    FrmRFS& w = openWithScratch({{1, 50}, {1, 0}, {1, 30}});
    boxes.answer(platform::vbOK);
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(boxes.last().prompt, "Amount can not be zero.");
    // Row 0 is the heading, so the second line is row 2. The lines around it are valid, which
    // shows that the row is picked by its amount and not by being first or last.
    EXPECT_EQ(w.Fg->Row(), 2);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
}

// F12 on a saved return shown and not under Edit prints it, saving nothing.
TEST_F(RfsSaveWindow, F12OnAShownReturnPrintsIt) {
    // Without a format, printing stops at a box, and that box is the sign that F12 took the
    // printing path.
    ASSERT_TRUE(db::exec(db::cnSet, "DELETE FROM PrnFrmt WHERE OldId = 2"));  // no format chosen
    const qint32 saved = addReturnHead(db::cnYear, "SP", {{"DocPref", "A"}, {"DocNo", 7}});
    addReturnLine(db::cnYear, "SPDet", saved, 1, addProduct("Comb"), 1, 20);
    FrmRFS& w = open(newBill());
    w.DispDoc(saved);
    boxes.answer(platform::vbOK);
    QTest::keyClick(&w, Qt::Key_F12);
    EXPECT_EQ(boxes.last().prompt,
              "Either selected printing format is not valid OR format not selected.");
    // A save would have opened the payment dialog first.
    EXPECT_EQ(payDialogs, 0);
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 1);
}

// A party that is no customer is offered to the customer master; none
// added, nothing is saved.
TEST_F(RfsSaveWindow, APartyNotAmongTheCustomersIsRefused) {
    // This adds an account but no contact, so the name can be chosen in the party list and still
    // be missing from the customers.
    companies.addAccount(newId, QStringLiteral("Gopal Stores"), 4);
    FrmRFS& w = openWithScratch({{1, 50}});
    core::SelectComboText(w.CmbParty, QStringLiteral("Gopal Stores(ACT )"));
    QString offered;
    // Returning 0 tells the window that no customer was added. The name arrives without the "(ACT
    // )" that the list shows after it.
    w.AddCNTStep = [&](const QString& name) {
        offered = name;
        return 0;
    };
    boxes.answer(platform::vbOK);
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(offered, "Gopal Stores");
    EXPECT_EQ(boxes.last().prompt, "The selected party name not found in customer data.");
    EXPECT_EQ(count(db::cnYear, "SELECT count(*) FROM SP"), 0);
}

}  // namespace
