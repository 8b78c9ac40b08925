// Both point-of-sale screens opened in their modes: layouts, numbering, the
// last bill, the date, Activate, Cancel, Close and New Bill.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/msgbox.h"
#include "platform/ui/tags.h"
#include "pos_fixture.h"

namespace {

using namespace pos_testing;

// Opens the two screens through pos() and cw(), whose first argument is the mode, and checks what
// they show at once and after single events. Checks common to both run through the PosScreen base,
// while column counts and other differences are read from the concrete windows. Bills and returned
// goods are written straight to the databases before the window whose number, panel or clean-up is
// checked gets opened. Validate and Activate handlers are called directly, so those tests need no
// real focus change.
TEST_F(PosScreens, TransferOutOpensWithoutCustomerTenderOrLastBill) {
    for (PosScreen* w : {static_cast<PosScreen*>(&pos(3)), static_cast<PosScreen*>(&cw(3))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_EQ(w->intCurDocId(), 196);
        const QList<QWidget*> hiddenControls{w->Label9,       w->TxtParty,     w->CmbParty,
                                             w->txtAmtRec,    w->lblAmtRet,    w->lblBalance,
                                             w->lblCustSave,  w->Shape1,       w->CmdSaveNext,
                                             w->CmdsavePrint, w->chkTaxInvoice};
        for (QWidget* hidden : hiddenControls)
            EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
        EXPECT_FALSE(w->cmdExport->isHidden());
        EXPECT_FALSE(w->CmdSave->isHidden());
    }
    // This label is a member of the common window's own class, hence the cast. It holds only while
    // cw(3) stands last in the list above, since a braced list is evaluated left to right and the
    // newest window is at the back.
    EXPECT_TRUE(static_cast<FrmSalCW*>(windows.back().get())->Label12_7->isHidden());
}

TEST_F(PosScreens, ExportShowsOnlyInTheTransferModes) {
    EXPECT_TRUE(pos(1).cmdExport->isHidden());
    EXPECT_TRUE(pos(8).cmdExport->isHidden());
    EXPECT_FALSE(pos(4).cmdExport->isHidden());
    EXPECT_FALSE(cw(4).cmdExport->isHidden());
    // The common window gets no document id in these modes, although the POS screen does open in 6
    // and 8.
    for (int mode : {6, 8, 9}) EXPECT_EQ(cw(mode, false).intCurDocId(), 0) << mode;
}

TEST_F(PosScreens, ANewBillStartsWithTheWalkInCustomer) {
    FrmVXPOS& w = pos(1, false);
    EXPECT_EQ(w.labDiffName->text(), "Difference");
    // The two screens word the same customer differently: the code is WI in both, but only this
    // list adds the type in brackets.
    EXPECT_EQ(w.CmbParty->currentText(), "Walk In(CUST)");
    EXPECT_EQ(w.TxtParty->text(), "WI");
    EXPECT_EQ(platform::Tag(w.TxtParty), "9");
    EXPECT_EQ(w.windowTitle(), "New bill");
    EXPECT_TRUE(w.blnNew);
    EXPECT_EQ(w.intChrgMode(), -1);
    EXPECT_FALSE(w.TxtDocNo->isEnabled());
    EXPECT_FALSE(w.CmdEdit->isEnabled());
    EXPECT_EQ(w.Fg->Cols(), 25);
    // Column 24 is the last of the 25 and has no width, so it exists without being seen.
    EXPECT_EQ(w.Fg->ColWidth(24), 0);
    FrmSalCW& c = cw(1, false);
    EXPECT_EQ(c.CmbParty->currentText(), "Walk In");
    EXPECT_EQ(c.TxtParty->text(), "WI");
    EXPECT_EQ(c.Fg->Cols(), 19);
}

TEST_F(PosScreens, NumbersFollowTheSeriesAndTheRSeriesIsForced) {
    EXPECT_EQ(pos(1).TxtDocNo->text(), "1");
    // Each prefix counts on its own: 57 without a prefix, 3 under A and 8 under R lead to 58, 4
    // and 9.
    addBill(135, "", 57, QDate(2024, 5, 1));
    addBill(135, "A", 3, QDate(2024, 5, 1));
    addBill(135, "R", 8, QDate(2024, 5, 1));
    FrmVXPOS& w = pos(1);
    EXPECT_EQ(w.TxtDocNo->text(), "58");
    // The blank and the small letter are deliberate: the text must still find series A and its
    // next number, 4.
    w.TxtDocPrefix->setText(" a");
    w.TxtDocPrefix_Validate();
    EXPECT_EQ(w.TxtDocNo->text(), "4");
    FrmVXPOS& r = pos(6);
    EXPECT_EQ(r.TxtDocPrefix->text(), "R");
    EXPECT_EQ(r.TxtDocNo->text(), "9");
    // In mode 6 another prefix does not stick: validation puts R back, and the number stays 9
    // instead of starting a series for X.
    r.TxtDocPrefix->setText("X");
    r.TxtDocPrefix_Validate();
    EXPECT_EQ(r.TxtDocPrefix->text(), "R");
    EXPECT_EQ(r.TxtDocNo->text(), "9");
}

TEST_F(PosScreens, TheCommonWindowStartsOnTheEmptyPrefixSeries) {
    addBill(135, "", 57, QDate(2024, 5, 1));
    addBill(135, "B", 9, QDate(2024, 5, 1));
    FrmSalCW& w = cw(1);
    EXPECT_EQ(w.TxtDocNo->text(), "58");
    w.TxtDocPrefix->setText("b");
    w.TxtDocPrefix_Validate();
    EXPECT_EQ(w.TxtDocNo->text(), "10");
    // Cancel drops the chosen series as well as the entry, so the number returns from 10 to 58.
    w.CmdCancel->click();
    EXPECT_EQ(w.TxtDocPrefix->text(), "");
    EXPECT_EQ(w.TxtDocNo->text(), "58");
}

TEST_F(PosScreens, ADateOutsideTheYearBecomesItsFirstOrLastDay) {
    FrmVXPOS& w = pos(1);
    w.DTPDate->setDate(QDate(2025, 5, 1));
    // Two answers are queued, one for each of the two validations below.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    w.DTPDate_Validate();
    EXPECT_EQ(w.DTPDate->date(), QDate(2025, 3, 31));
    EXPECT_EQ(boxes.last().prompt.toStdString(),
              "Date is after the selected financial year. 31-03-2025 will be assigned.");
    w.DTPDate->setDate(QDate(2024, 1, 1));
    w.DTPDate_Validate();
    EXPECT_EQ(w.DTPDate->date(), QDate(2024, 4, 1));
    EXPECT_EQ(boxes.last().prompt.toStdString(),
              "Date is ealier than the selected financial year. 01-04-2024 will be assigned.");
}

TEST_F(PosScreens, TheLastBillPanelShowsTheNewestCashBill) {
    addBill(135, "", 4, QDate(2024, 6, 10), 120.5);
    // Bill 5 has the higher number and the later date, yet both panels show bill 4. The day in the
    // export test's file name, 15 June 2024, lies between the two bills.
    addBill(135, "", 5, QDate(2024, 6, 20), 99);
    for (PosScreen* w : {static_cast<PosScreen*>(&pos(2)), static_cast<PosScreen*>(&cw(1))}) {
        EXPECT_EQ(w->lblLstBillNo->text(), "No. 4");
        EXPECT_EQ(w->lblLstBillAmt->text(), "Rs. 120.50");
    }
}

TEST_F(PosScreens, ActivatePutsTheCursorOnTheFirstEmptyRow) {
    for (PosScreen* w : {static_cast<PosScreen*>(&pos(1)), static_cast<PosScreen*>(&cw(1))}) {
        SCOPED_TRACE(w->objectName().toStdString());
        const int prdId = sales::variants::PosGridColumn(w->window(), sales::colPrdId);
        w->Fg->setRows(5);
        w->Fg->setRow(4);
        w->Fg->setCol(2);
        w->Form_Activate();
        // With no product in any row, the common window moves the cursor to row 1, while the POS
        // screen leaves it on row 4.
        const bool takesRowOne = w->window() == sales::variants::PosWindow::CommonWindow;
        EXPECT_EQ(w->Fg->Row(), takesRowOne ? 1 : 4);
        // Lines with an amount: a line without one holds the cursor on it.
        const int amount = sales::variants::PosGridColumn(w->window(), sales::colAmount);
        for (int row : {1, 2}) w->Fg->setTextMatrix(row, amount, "10.00");
        // With products in rows 1 and 2, row 3 is the first empty one, and both screens now go
        // there.
        w->Fg->setTextMatrix(1, prdId, "7");
        w->Fg->setTextMatrix(2, prdId, "8");
        w->Form_Activate();
        EXPECT_EQ(w->Fg->Row(), 3);
        EXPECT_EQ(w->Fg->Col(), 1);
    }
}

TEST_F(PosScreens, CancelAndCloseRemoveOnlyTheirOwnBillsReturnedGoods) {
    // Two sets of returned goods wait in the work tables, a header and a detail row each. A window
    // owns the set whose SPId is in its lngRFSId.
    for (int id : {1, 2}) db::exec(db::cnWork, "INSERT INTO SPT (SPId, UpInd) VALUES (?, 1)", {id});
    db::exec(db::cnWork, "INSERT INTO SPDetT (SPDetId, SPId) VALUES (1, 1), (2, 2)");
    FrmVXPOS& a = pos(1);
    FrmVXPOS& b = pos(1);
    a.lngRFSId = 1;
    b.lngRFSId = 2;
    // Answering No must change nothing: the window keeps its set and its mode. The second button,
    // No, is the default.
    boxes.answer(platform::vbNo);
    b.CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_EQ(boxes.last().style,
              platform::vbQuestion + platform::vbYesNo + platform::vbDefaultButton2);
    EXPECT_EQ(b.lngRFSId, 2);
    EXPECT_EQ(b.intDecide, 1);
    // Cancel asks nothing, removes set 1 from both tables and zeroes the id, while the set of the
    // other open window stays.
    a.CmdCancel->click();
    EXPECT_EQ(a.lngRFSId, 0);
    EXPECT_EQ(scalar(db::cnWork, "SELECT group_concat(SPId) FROM SPT").toString(), "2");
    EXPECT_EQ(scalar(db::cnWork, "SELECT group_concat(SPId) FROM SPDetT").toString(), "2");
    boxes.answer(platform::vbYes);
    b.CmdClose->click();
    EXPECT_EQ(b.intDecide, 0);
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SPT").toInt(), 0);
}

TEST_F(PosScreens, NewBillOpensACounterCashBill) {
    QString opened;
    int mode = 0;
    bool newInstance = false;
    core::SetScreenOpener({[&](const QString& name, const core::ScreenRequest& r, bool fresh) {
                               opened = name;
                               mode = r.intDecide;
                               newInstance = fresh;
                               return nullptr;
                           },
                           {}});
    pos(2).cmdNewBill->click();
    // The opener captures this test's locals by reference, so it has to be removed before they go
    // out of scope.
    core::SetScreenOpener({});
    EXPECT_EQ(opened, "FrmSalCounterTP");
    // The request carries mode 1 although the button was pressed on a screen in mode 2.
    EXPECT_EQ(mode, 1);
    EXPECT_TRUE(newInstance);
}

}  // namespace
