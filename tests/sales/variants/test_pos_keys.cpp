// The keys and focus of the point-of-sale screens: F2 and F7, the
// apostrophe kept out of the boxes whose texts are looked up, and the
// salesman list passed over once a salesman was taken by code.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "pos_fixture.h"

namespace {

using namespace pos_testing;

class PosKeys : public PosScreens {
  protected:
    void activate(QWidget& w) {
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        QApplication::processEvents();
    }
};

TEST_F(PosKeys, F2OpensTheShownBillForChangeOnlyWhileEditIsOffered) {
    const qint32 spId = addBill(135, "C", 12, QDate(2024, 6, 1));
    FrmVXPOS& w = pos(1);
    activate(w);
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_FALSE(w.blnEdit);
    w.lngTrnId = spId;
    w.CmdEdit->setEnabled(true);
    QTest::keyClick(&w, Qt::Key_F2);
    EXPECT_TRUE(w.blnEdit);
    EXPECT_FALSE(w.blnNew);
    EXPECT_EQ(w.TxtDocPrefix->text(), "C");
    EXPECT_EQ(w.TxtDocNo->text(), "12");
    for (QWidget* off : {static_cast<QWidget*>(w.TxtDocNo), static_cast<QWidget*>(w.CmdSearch),
                         static_cast<QWidget*>(w.CmdEdit), static_cast<QWidget*>(w.cmdUp)})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(w.CmdSave->isEnabled());
}

TEST_F(PosKeys, F7StartsANewBillInEveryState) {
    FrmSalCW& w = cw(1);
    activate(w);
    w.txtRmk->setText("note");
    w.TxtDocNo->setText("99");
    QTest::keyClick(&w, Qt::Key_F7);
    EXPECT_TRUE(w.txtRmk->text().isEmpty());
    EXPECT_EQ(w.TxtDocNo->text(), "1");
    EXPECT_TRUE(w.blnNew);
}

TEST_F(PosKeys, TheApostropheIsKeptOutOfTheLookedUpBoxes) {
    FrmVXPOS& w = pos(1);
    activate(w);
    for (QLineEdit* box : {w.TxtDocPrefix, w.TxtParty, w.txtSalCode, w.cmbSalMan->lineEdit()}) {
        box->setEnabled(true);
        box->clear();
        QTest::keyClicks(box, "d'x");
        EXPECT_EQ(box->text(), "dx") << box->objectName().toStdString();
    }
}

TEST_F(PosKeys, ListsArePassedOverOnceAnEntryWasTakenByItsCode) {
    const qint32 sman = companies.addAccount(newId, "Mohan Lal", 23);
    db::exec(db::cnMst, "UPDATE ActMst SET ActUsrCode1 = 'S1' WHERE ActId = ?", {sman});
    // Whether the focus given to the list, from the narration, went on at
    // once instead of dropping the list open.
    const auto passedOver = [](PosScreen& w, QComboBox* list) {
        w.txtRmk->setFocus();
        list->setFocus();
        QApplication::processEvents();
        const bool passed = !list->view()->isVisible() && QApplication::focusWidget() != list;
        list->hidePopup();
        return passed;
    };
    FrmSalCW& c = cw(1);
    activate(c);
    EXPECT_FALSE(passedOver(c, c.cmbSalMan));
    c.txtSalCode->setText("s1");
    ASSERT_TRUE(c.txtSalCode_Validate());
    EXPECT_TRUE(passedOver(c, c.cmbSalMan));
    EXPECT_TRUE(passedOver(c, c.CmbParty));  // the common window's party list too

    FrmVXPOS& p = pos(1);
    activate(p);
    p.txtSalCode->setText("S1");
    ASSERT_TRUE(p.txtSalCode_Validate());
    EXPECT_TRUE(passedOver(p, p.cmbSalMan));
    EXPECT_FALSE(passedOver(p, p.CmbParty));
    EXPECT_TRUE(boxes.boxes().isEmpty());  // opening a list checks nothing
}

}  // namespace
