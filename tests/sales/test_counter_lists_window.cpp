// The counter window's lists as the cashier meets them: the tax-type,
// incentive and account lists drop open as they get the focus, New beside
// the account list adds an account through the account master, and an
// incentive code that cannot be looked up is not called unknown.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "masters/accounts/frmActMst.h"
#include "masters/accounts/register_screens.h"
#include "platform/ui/grid_cell_editor.h"
#include "scan_fixture.h"

namespace {

using namespace counter_testing;
using namespace sales;
using account_masters::frmActMst;
using sales::counter::FrmSalCounterTP;

class CounterListsWindow : public ScanWindow {
  protected:
    void SetUp() override {
        ScanWindow::SetUp();
        ASSERT_TRUE(db::exec(db::cnMst,
                             "INSERT INTO ComMst (CommId, CommCode, CommAmt) VALUES "
                             "(1, 'C5', 5), (2, 'C10', 10)",
                             {}));
    }
    void TearDown() override {
        frmActMst::setResponder({});
        ScanWindow::TearDown();
    }
    // The window active with one line of a product at 12.50.
    FrmSalCounterTP& openWithLine(int intDecide = 1) {
        FrmSalCounterTP& w = open(intDecide);
        w.Fg->setRows(3);
        w.Fg->setTextMatrix(1, 0, "1");
        w.Fg->setTextMatrix(1, colPrdName, "P1");
        w.Fg->setTextMatrix(1, colPrdId, "5");
        w.Fg->setTextMatrix(1, colQty, "1");
        w.Fg->setTextMatrix(1, colRate, "12.50");
        w.Fg->setTextMatrix(1, colAmount, "12.50");
        w.LineChanged();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QApplication::processEvents();  // the window settles its own focus first
        return w;
    }
    static void keyOn(FrmSalCounterTP& w, int col) {
        w.Fg->setRow(1);
        w.Fg->setCol(col);
        w.Fg->setFocus();
        QTest::keyClick(w.Fg, Qt::Key_X);
        QApplication::processEvents();
    }
};

TEST_F(CounterListsWindow, TheLineListsDropOpenAsTheyGetTheFocus) {
    FrmSalCounterTP& w = openWithLine();
    const struct {
        int col;
        QComboBox* list;
    } cases[] = {{colTaxName, w.cmbPrdTax}, {colCommCode, w.cmbComm}};
    for (const auto& c : cases) {
        keyOn(w, c.col);
        ASSERT_TRUE(c.list->isVisible()) << c.col;
        EXPECT_TRUE(c.list->view()->isVisible()) << c.col;
        c.list->hidePopup();
        static_cast<platform::GridComboEditor*>(c.list)->Close();
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// Opening the product list on a typed letter is not leaving the name.
TEST_F(CounterListsWindow, TheNameListDropsOpenWithoutCheckingTheName) {
    product("Soap");
    product("Sugar");
    FrmSalCounterTP& w = openWithLine();
    w.Fg->setRow(2);
    w.Fg->setCol(colPrdName);
    w.Fg->setFocus();
    QTest::keyClick(w.Fg, Qt::Key_S, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_TRUE(w.cmbPrd->isVisible());
    EXPECT_TRUE(w.cmbPrd->view()->isVisible());
    EXPECT_TRUE(boxes.boxes().isEmpty());
    w.cmbPrd->hidePopup();
}

TEST_F(CounterListsWindow, TheAccountListDropsOpenAsItGetsTheFocus) {
    companies.addAccount(newId, "Ramesh Traders", 4);
    FrmSalCounterTP& w = openWithLine(10);
    ASSERT_TRUE(w.cmbAct->isVisible());
    w.cmbAct->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w.cmbAct->view()->isVisible());
    w.cmbAct->hidePopup();
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(CounterListsWindow, NewAccountAddsItThroughTheMasterAndOffersIt) {
    account_masters::RegisterScreens();
    FrmSalCounterTP& w = openWithLine(10);
    w.cmbAct->setCurrentIndex(0);
    bool windowHidden = false;
    frmActMst::setResponder([&](frmActMst& m) {
        windowHidden = w.isHidden();
        m.cmdNew->click();
        m.txtActName->setText("Sharma Stores");
        m.cmbGrp->setCurrentIndex(m.cmbGrp->findText("Sundry Debtors"));
        m.cmdSave->click();
        m.cmdClose->click();
    });
    w.cmdNewAct->click();
    EXPECT_TRUE(windowHidden);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    const qint32 added =
        scalar(db::cnMst, "SELECT ActId FROM ActMst WHERE ActName = 'Sharma Stores'").toInt();
    ASSERT_GT(added, 0);
    EXPECT_GE(w.cmbAct->findData(added), 0);
    EXPECT_EQ(w.cmbAct->currentIndex(), -1);
}

// The masters cannot be read: the look-up's own box, the code kept in the
// list to be tried again, and no word of an unknown code.
TEST_F(CounterListsWindow, AFailedIncentiveLookUpShowsItsErrorNotNotFound) {
    FrmSalCounterTP& w = openWithLine();
    keyOn(w, colCommCode);
    w.cmbComm->hidePopup();
    w.cmbComm->setEditText("C5");
    db::close(db::cnMst);
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    QTest::keyClick(w.cmbComm, Qt::Key_Return);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Key Press ")) << qPrintable(boxes.last().prompt);
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_TRUE(w.cmbComm->isVisible());
    EXPECT_EQ(cell(w, 1, colCommCode), "");

    w.txtRmk->setFocus();  // leaving the list checks the code again
    QApplication::processEvents();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(w.cmbComm->hasFocus());
    EXPECT_TRUE(boxes.last().prompt.startsWith("Validating ")) << qPrintable(boxes.last().prompt);
    EXPECT_EQ(cell(w, 1, colCommAmt), "");
}

}  // namespace
