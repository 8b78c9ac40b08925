// A saved counter bill or return shown on its window is not saved again
// without Edit: its save buttons are shut or say so, as does a save key,
// and none writes anything; after Edit the save keeps the document's row and number.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "counter_fixture.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/ui/flexgrid.h"
#include "rfs_fixture.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmPayMode.h"
#include "support/box_recorder.h"
#include "support/shown_document_check.h"
#include "support/year_fixture.h"

namespace {

namespace db = platform::db;
using sales::counter::frmPayMode;
using sales::counter::FrmSalCounterTP;
using sales::returns::FrmRFS;
using testing_support::ExpectSaveButtonsShut;
using testing_support::ExpectSaveKeysRefused;

class ShownCounterBill : public counter_testing::OneCounterWindow {
  protected:
    void SetUp() override {
        OneCounterWindow::SetUp();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        soap = companies.addProduct(newId, "Soap", "S1");
        party = companies.addAccount(newId, "Credit Party", 4);
        // The party's bills are left on account.
        account_masters::FrmBilAdjDoc::setResponder([](account_masters::FrmBilAdjDoc& dialog) {
            dialog.ChZero->setChecked(true);
            dialog.CmdSaveClose->click();
        });
    }
    void TearDown() override {
        account_masters::FrmBilAdjDoc::setResponder({});
        OneCounterWindow::TearDown();
    }
    // A credit invoice of one line on the party saved through the window.
    FrmSalCounterTP& saveBill(const QString& amount) {
        FrmSalCounterTP& w = open(10);
        w.cmbAct->setCurrentIndex(w.cmbAct->findData(party));
        w.cmbAct_Validate();
        putProductLine(w, soap, amount);
        w.CmdSave->click();
        return w;
    }
    QString bills() {
        return scalar(db::cnYear,
                      "SELECT group_concat(SPId || ':' || DocNo || ':' || PayCredit, ' ') FROM SP")
            .toString();
    }
    qint32 soap = 0, party = 0;
};

TEST_F(ShownCounterBill, EverySaveKeyRefusesAShownBillAndEditSavesItInPlace) {
    FrmSalCounterTP& w = saveBill("300.00");
    ASSERT_EQ(bills(), "1:1:300.0");
    // A bill shown by number shuts the save buttons; one shown by the arrows
    // leaves the screen as for a new bill, so its save buttons are pressed
    // and say the bill is saved.
    const struct {
        const char* route;
        std::function<void()> show;
        bool buttonsShut;
    } routes[] = {
        {"by number",
         [&] {
             w.TxtDocNo->setText("1");
             w.TxtDocNo_Validate();
         },
         true},
        {"by the arrows", [&] { w.cmdUp->click(); }, false},
    };
    for (const auto& [route, show, buttonsShut] : routes) {
        SCOPED_TRACE(route);
        testing_support::BoxRecorder quiet;
        w.CmdCancel->click();
        show();
        ASSERT_EQ(w.lngTrnId, 1) << route;
        ExpectSaveKeysRefused({{"F11", [&] { QTest::keyClick(w.Fg, Qt::Key_F11); }}});
        if (buttonsShut) {
            ExpectSaveButtonsShut({{"Save", w.CmdSave},
                                   {"Save, Next", w.CmdSaveNext},
                                   {"Save, Print, Next", w.CmdsavePrint}});
        } else {
            ExpectSaveKeysRefused({{"Save", [&] { w.CmdSave->click(); }},
                                   {"Save, Next", [&] { w.CmdSaveNext->click(); }},
                                   {"Save, Print, Next", [&] { w.CmdsavePrint->click(); }}});
        }
    }
    w.CmdEdit->click();
    ASSERT_TRUE(w.blnEdit);
    w.Fg->setTextMatrix(1, sales::colAmount, "250.00");
    w.Fg->setTextMatrix(1, sales::colRate, "250.00");
    w.LineChanged();
    w.CmdSave->click();
    EXPECT_EQ(bills(), "1:1:250.0");
}

class ShownReturn : public rfs_testing::RfsTest {
  protected:
    void SetUp() override {
        RfsTest::SetUp();
        testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    }
    void TearDown() override {
        frmPayMode::setResponder({});
        RfsTest::TearDown();
    }
    QString returns() {
        return scalar(db::cnYear,
                      "SELECT group_concat(SPId || ':' || DocNo || ':' || PayCash, ' ') FROM SP")
            .toString();
    }
};

TEST_F(ShownReturn, EverySaveKeyRefusesAShownReturnAndEditSavesItInPlace) {
    bill.lngRFSId = addScratch({{1, 50}, {2, 25}}, {{"DocPref", "A"}, {"DocNo", 1}});
    bill.IsVisitedChild = true;
    QTest::keyClick(&open(newBill(bill.lngRFSId)), Qt::Key_F11);
    const QString saved = returns();
    ASSERT_FALSE(saved.isEmpty());
    const qint32 spId = scalar(db::cnYear, "SELECT SPId FROM SP").toInt();

    FrmRFS& w = open(newBill());
    w.DispDoc(spId);
    ExpectSaveKeysRefused({{"F11", [&] { QTest::keyClick(&w, Qt::Key_F11); }}});
    ExpectSaveButtonsShut({{"Save, Next", w.CmdSaveNext}, {"Save, Print, Next", w.CmdsavePrint}});
    QTest::keyClick(&w, Qt::Key_F2);  // this mode hides the Edit button
    QTest::keyClick(&w, Qt::Key_F11);
    EXPECT_EQ(returns(), saved);
}

// A free number typed for a new return forgets the return shown before: the
// new one is saved as a new return.
TEST_F(ShownReturn, ANewReturnUnderAFreeNumberIsNotTheShownOne) {
    bill.lngRFSId = addScratch({{1, 50}}, {{"DocPref", "A"}, {"DocNo", 1}});
    bill.IsVisitedChild = true;
    QTest::keyClick(&open(newBill(bill.lngRFSId)), Qt::Key_F11);
    FrmRFS& w = open(newBill());
    w.DispDoc(scalar(db::cnYear, "SELECT SPId FROM SP").toInt());
    boxes.answer(platform::vbYes);
    w.TxtDocNo->setText("5");
    w.TxtDocNo_Validate();
    EXPECT_EQ(w.lngTrnId, 0);
    EXPECT_FALSE(w.shownNotEdited());
}

}  // namespace
