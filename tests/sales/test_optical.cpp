// Eye prescriptions: their save as numbers, the second save of one opening,
// the checks, the display, the search and the hand-over to the counter
// window that opened the screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "counter_fixture.h"
#include "platform/msgbox.h"
#include "platform/reports/report_engine.h"
#include "sales/counter/FrmCNTOpti.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmSrchCustOpti.h"
#include "sales/optical_records.h"
#include "support/box_recorder.h"
#include "support/db_assert.h"
#include "support/own_words.h"
#include "support/report_runs.h"

namespace {

using namespace counter_testing;
using sales::PrescriptionEntry;
using sales::counter::FrmCNTOpti;
using sales::counter::FrmSalCounterTP;
using sales::counter::frmSrchCustOpti;
using testing_support::Succeeded;

// Runs each test on the counter fixture with three contacts added. A responder stands in for the
// user: it is called with the screen once that opens, presses its buttons and closes it, so it
// must be set before the click that opens the screen. Message boxes are answered the same way,
// from replies queued beforehand.
class Optical : public OneCounterWindow {
  protected:
    // The base class goes first because the insert needs its database. The contacts differ on
    // purpose: 20 has a full name and a birth date, 21 only a first name, 22 neither a name nor a
    // birth date.
    void SetUp() override {
        OneCounterWindow::SetUp();
        db::exec(db::cnCnt,
                 "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, MName, LName, DateBirth) "
                 "VALUES (20, 1, 'RK1', 'Ram', 'K', 'Das', '1980-12-31'), "
                 "(21, 1, 'S1', 'Sita', '', '', '1990-01-01'), (22, 1, 'E', '', '', '', NULL)");
    }
    // The responders are static and outlive a test, while their lambdas hold references to its
    // local variables, so they are emptied before the next test can call them.
    void TearDown() override {
        FrmCNTOpti::setResponder({});
        frmSrchCustOpti::setResponder({});
        OneCounterWindow::TearDown();
    }

    // Every eye figure gets the same text, so one bad value makes all of them bad and any one
    // column can be read back to check a good one.
    static PrescriptionEntry entry(qint32 cntId, const QString& value) {
        PrescriptionEntry e;
        e.cntId = cntId;
        e.optiDate = QDate(2011, 1, 1);
        e.eyes.fill(value);
        e.ipd = "62";
        return e;
    }

    // Sets the text directly, past the key filter of the boxes, so it can also put in what a user
    // could not type.
    static void fillEyes(FrmCNTOpti& s, const QString& value) {
        for (QLineEdit* box : s.eyeBoxes) box->setText(value);
    }

    // Picks by contact id, not by list position. An id that is not in the list gives index -1,
    // which leaves no customer chosen.
    void chooseCustomer(FrmSalCounterTP& w, qint32 cntId) {
        w.CmbParty->setCurrentIndex(w.CmbParty->findData(cntId));
    }

    testing_support::BoxRecorder boxes;
};

// A sign and surrounding blanks are accepted, so " -0.75 " is stored as -0.75. A fraction, a star
// and an empty text are refused.
TEST_F(Optical, EyeValuesAreStoredAsNumbersOrNotAtAll) {
    const struct {
        const char* typed;
        bool saved;
        double stored;
    } cases[] = {{"1.25", true, 1.25}, {"+2", true, 2}, {" -0.75 ", true, -0.75},
                 {"6/6", false, 0},    {"*", false, 0}, {"", false, 0}};
    for (const auto& c : cases) {
        const sales::PrescriptionSave out = sales::SavePrescription(entry(20, c.typed));
        EXPECT_EQ(out.result.ok(), c.saved) << c.typed;
        if (!c.saved) {
            EXPECT_EQ(out.result.error().description, "An eye figure is not a number.");
            continue;
        }
        EXPECT_DOUBLE_EQ(
            scalar(db::cnCnt, "SELECT LEAxix FROM CNTOpti WHERE CNTOptiId = ?", {out.optiId})
                .toDouble(),
            c.stored)
            << c.typed;
    }
    // Three of the six texts are numbers, so three rows; a refused save must not leave a partly
    // filled one behind.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTOpti").toInt(), 3);
}

TEST_F(Optical, SavingAgainChangesTheRowAndKeepsItsBillAndCustomer) {
    const sales::PrescriptionSave first = sales::SavePrescription(entry(20, "1"));
    ASSERT_TRUE(Succeeded(first.result));
    EXPECT_TRUE(first.added);
    // A bill id of 0 marks a prescription that no bill has taken yet; stamping it with 7 lets it
    // be found from the bill.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT SPId FROM CNTOpti").toInt(), 0);
    ASSERT_TRUE(Succeeded(sales::StampPrescription(first.optiId, 7)));
    EXPECT_EQ(sales::PrescriptionOfBill(7), first.optiId);

    // The id of the first save makes this a change of that row. The customer differs on purpose,
    // to show that only the figures are taken over.
    PrescriptionEntry again = entry(21, "3");
    again.optiId = first.optiId;
    const sales::PrescriptionSave second = sales::SavePrescription(again);
    ASSERT_TRUE(Succeeded(second.result));
    EXPECT_FALSE(second.added);
    // The joined text reads as one row, customer 20, bill 7, sphere 3.0: the new customer 21 was
    // ignored and the stamp survived. Plain columns beside count(*) are clear only because there
    // is a single row.
    EXPECT_EQ(scalar(db::cnCnt,
                     "SELECT count(*) || '|' || CNTId || '|' || SPId || '|' || REDSph "
                     "FROM CNTOpti")
                  .toString(),
              "1|20|7|3.0");
}

TEST_F(Optical, AgeIsTheDifferenceOfTheCalendarYears) {
    // Born on the last day of 1980, the customer is 30 by birthday on 1 January 2011, but 2011 -
    // 1980 gives 31. An invalid birth date gives 0.
    EXPECT_EQ(sales::AgeInYears(QDate(1980, 12, 31), QDate(2011, 1, 1)), 31);
    EXPECT_EQ(sales::AgeInYears(QDate(), QDate(2011, 1, 1)), 0);
}

TEST_F(Optical, NoCustomerInTheBillOpensNothing) {
    FrmSalCounterTP& w = open(1);
    // The order matters: setting the index to -1 also clears the edit text, so the name has to be
    // typed afterwards. A typed name without a chosen entry does not count as a customer.
    w.CmbParty->setCurrentIndex(-1);
    w.CmbParty->setEditText("Somebody");
    bool opened = false;
    FrmCNTOpti::setResponder([&](FrmCNTOpti&) { opened = true; });
    boxes.answer(platform::vbOK);
    w.cmdOptiInfo->click();
    EXPECT_FALSE(opened);
    EXPECT_EQ(boxes.last().prompt, "Please select the Customer");
    EXPECT_EQ(boxes.last().title, "Information");
}

TEST_F(Optical, ChecksStopAtTheFirstEmptyBox) {
    FrmCNTOpti screen;
    screen.lngCNTId = 20;
    screen.OptiDate = QDate(2011, 1, 1);
    screen.Form_Load();
    screen.cmdNew->click();
    fillEyes(screen, "1");
    // Two boxes are emptied, but a save must report just one, the first in checking order. Once
    // the sphere is filled, the next save gets as far as the left axis.
    screen.txtRSphere->clear();
    screen.txtLAxis->clear();
    boxes.answer(platform::vbOK);
    screen.cmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Please enter proper value for Right Sphere ");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    screen.txtRSphere->setText("1");
    boxes.answer(platform::vbOK);
    screen.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Please enter proper value for Left Axis ");
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTOpti").toInt(), 0);
}

TEST_F(Optical, EyeBoxesTakeTheDecimalPointAndDropLetters) {
    FrmCNTOpti screen;
    screen.Form_Load();
    screen.show();
    screen.cmdNew->click();
    // Key clicks pass through the key filter, which setText would skip. The sphere drops the x but
    // takes the sign and the point, while the vision box also lets a slash through.
    QTest::keyClicks(screen.txtRSphere, "-1.25x");
    EXPECT_EQ(screen.txtRSphere->text(), "-1.25");
    QTest::keyClicks(screen.txtRVision, "6/6");
    EXPECT_EQ(screen.txtRVision->text(), "6/6");
}

// A paste or another control key puts nothing into a box that takes only some
// characters; the keys that edit or leave the box still work.
TEST_F(Optical, APasteOrControlKeyPutsNothingInAnEyeBox) {
    FrmCNTOpti screen;
    screen.Form_Load();
    // A window that was never shown already counts as hidden, so without this the Escape check at
    // the end would prove nothing.
    screen.show();
    screen.cmdNew->click();
    QApplication::clipboard()->setText("abc");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The character a key press carries with Ctrl held: V is the 22nd letter and gives 0x16, A
        // gives 0x01. A filter that looks at the text sees these and not the letters.
        QString text;
    } drops[] = {{Qt::Key_V, Qt::ControlModifier, QString(QChar(0x16))},
                 {Qt::Key_Insert, Qt::ShiftModifier, QString()},
                 {Qt::Key_A, Qt::ControlModifier, QString(QChar(0x01))}};
    for (const auto& drop : drops) {
        // The event is built by hand so that exactly this key, modifier and text arrive. sendEvent
        // handles it before returning, so a local event is enough.
        QKeyEvent press(QEvent::KeyPress, drop.key, drop.modifiers, drop.text);
        QApplication::sendEvent(screen.txtRSphere, &press);
    }
    EXPECT_EQ(screen.txtRSphere->text(), "");
    // Backspace turns 1.55 into 1.5, and Home with Delete takes off the leading 1, which leaves
    // .5.
    QTest::keyClicks(screen.txtRSphere, "1.55");
    QTest::keyClick(screen.txtRSphere, Qt::Key_Backspace);
    QTest::keyClick(screen.txtRSphere, Qt::Key_Home);
    QTest::keyClick(screen.txtRSphere, Qt::Key_Delete);
    EXPECT_EQ(screen.txtRSphere->text(), ".5");
    QTest::keyClick(screen.txtRSphere, Qt::Key_Escape);
    EXPECT_TRUE(screen.isHidden());
}

TEST_F(Optical, AVisionWrittenAsAFractionFailsTheSaveAndStays) {
    FrmCNTOpti screen;
    screen.lngCNTId = 20;
    screen.OptiDate = QDate(2011, 1, 1);
    screen.Form_Load();
    screen.cmdNew->click();
    fillEyes(screen, "1");
    // The vision box accepts this text, but the save stores each figure as a number, so the
    // refusal comes only at that point.
    screen.txtRVision->setText("6/6");
    // A failed save shows two boxes, the reason and then the request to save again, so two replies
    // are queued.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen.cmdSave->click();
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.boxes()[0].prompt.startsWith("(Saving) "));
    EXPECT_TRUE(testing_support::ToldInOwnWords(boxes.boxes()[0].prompt,
                                                "An eye figure is not a number.", "Type mismatch"));
    EXPECT_EQ(boxes.boxes()[0].title, "Informative message");
    EXPECT_TRUE(boxes.boxes()[1].prompt.endsWith("Please save this bill once again"));
    // The typed text stays for the user to correct, and the table stays empty.
    EXPECT_EQ(screen.txtRVision->text(), "6/6");
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTOpti").toInt(), 0);
}

TEST_F(Optical, TheCounterKeepsItsOwnPrescriptionAndItsBillShowsItAgain) {
    FrmSalCounterTP& w = open(1);
    chooseCustomer(w, 20);
    w.DTPDate->setDate(QDate(2024, 6, 10));
    QDate dateShown;
    bool nameLocked = false;
    // The lambda runs inside the click on cmdOptiInfo below and plays one whole visit: two saves,
    // then close. What it notes at the start shows that the bill's date was passed on and that the
    // name cannot be changed.
    FrmCNTOpti::setResponder([&](FrmCNTOpti& s) {
        dateShown = s.DTPDate->date();
        nameLocked = !s.cmbName->isEnabled();
        s.cmdNew->click();
        fillEyes(s, "2");
        boxes.answer(platform::vbOK).answer(platform::vbOK);
        s.cmdSave->click();
        s.cmdNew->click();  // a second save of the same opening changes that row
        fillEyes(s, "1.5");
        s.cmdSave->click();
        s.cmdClose->click();
    });
    w.cmdOptiInfo->click();
    EXPECT_EQ(boxes.last().prompt, "Record Saved.");
    EXPECT_EQ(dateShown, QDate(2024, 6, 10));
    EXPECT_TRUE(nameLocked);
    // One row holding 1.5 means the second save overwrote the 2 of the first instead of adding a
    // row.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) || '|' || max(LESph) FROM CNTOpti").toString(),
              "1|1.5");
    const qint32 optiId = scalar(db::cnCnt, "SELECT CNTOptiId FROM CNTOpti").toInt();
    // The window keeps the id of the prescription made in its screen; the later save of the bill
    // needs it to stamp the right row.
    EXPECT_EQ(w.lngPubOptiId, optiId);

    // Another counter window that opens the screen and adds nothing does not
    // take the first window's prescription.
    auto other = std::unique_ptr<FrmSalCounterTP>(static_cast<FrmSalCounterTP*>(
        core::FindScreen("FrmSalCounterTP")->factory({1, QString(), {}})));
    chooseCustomer(*other, 21);
    FrmCNTOpti::setResponder([](FrmCNTOpti& s) { s.cmdClose->click(); });
    other->cmdOptiInfo->click();
    EXPECT_EQ(other->lngPubOptiId, 0);
    // Destroying the second window must not remove a prescription that belongs to the first.
    other.reset();
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTOpti").toInt(), 1);

    // The bill's save ties the prescription to it; showing the bill opens it.
    const qint32 spId = addBill(135, "", 1, QDate(2024, 6, 10));
    ASSERT_TRUE(Succeeded(sales::StampPrescription(w.lngPubOptiId, spId)));
    // With its own id cleared, the window can find the prescription only through the bill's id,
    // which is the path under test.
    w.lngPubOptiId = 0;
    w.lngTrnId = spId;
    QString sphere;
    bool shown = false;
    FrmCNTOpti::setResponder([&](FrmCNTOpti& s) {
        sphere = s.txtRSphere->text();
        // A stored prescription opens for reading: it can be edited or deleted, but there is
        // nothing to save yet.
        shown = s.cmdEdit->isEnabled() && s.cmdDelete->isEnabled() && !s.cmdSave->isEnabled();
        s.cmdClose->click();
    });
    w.cmdOptiInfo->click();
    EXPECT_EQ(sphere, "1.50");
    EXPECT_TRUE(shown);
}

TEST_F(Optical, AShownPrescriptionHasTwoDecimalsAndTheAge) {
    db::exec(db::cnCnt,
             "INSERT INTO CNTOpti (CNTOptiId, CNTId, OptiDate, REDSph, REDCyl, SPId) "
             "VALUES (5, 20, '2011-01-01', 2, NULL, 0)");
    FrmCNTOpti screen;
    screen.Form_Load();
    screen.lngOptiId = 5;
    // Shows the row whose id was set just before. A missing figure appears as 0.00, so NULL and 0
    // look the same on the screen.
    screen.DispOpti();
    EXPECT_EQ(screen.txtRSphere->text(), "2.00");
    EXPECT_EQ(screen.txtRCyl->text(), "0.00");
    EXPECT_EQ(screen.txtAge->text(), "31");
    EXPECT_EQ(screen.cmbName->currentText(), "Ram K Das");
    EXPECT_TRUE(screen.lblSex->text().isEmpty());

    // Delete asks nothing.
    screen.cmdDelete->setEnabled(true);
    screen.cmdDelete->click();
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTOpti").toInt(), 0);
}

TEST_F(Optical, SearchListsTheCustomersPrescriptionsOnly) {
    // Contact 22 has no name and contact 99 does not exist, so prescriptions 3 and 4 drop out of
    // the list; 1, 2 and 5 remain.
    db::exec(db::cnCnt,
             "INSERT INTO CNTOpti (CNTOptiId, CNTId, OptiDate, SPId) VALUES "
             "(1, 20, '2024-06-01', 0), (2, 21, '2024-06-02', 0), "
             "(3, 22, '2024-06-03', 0), (4, 99, '2024-06-04', 0), "
             "(5, 20, '2024-06-05', 0)");
    // An id of 0 asks for the prescriptions of all customers; the screen below passes 20 and gets
    // only that customer's.
    const QList<sales::PrescriptionListRow> all = sales::ListPrescriptions(0);
    ASSERT_EQ(all.size(), 3);  // no name, no customer: left out
    EXPECT_EQ(all[1].name, "Sita");
    EXPECT_EQ(all[1].date, "02/06/2024");

    FrmCNTOpti screen;
    screen.lngCNTId = 20;
    screen.OptiDate = QDate(2024, 6, 15);
    screen.Form_Load();
    QStringList dates;
    frmSrchCustOpti::setResponder([&](frmSrchCustOpti& search) {
        for (int i = 0; i < search.lvS->topLevelItemCount(); ++i)
            dates << search.lvS->topLevelItem(i)->text(1);
        // The second row is prescription 5. Selecting it hands its id back to the screen, which
        // then shows that row's date, 5 June, in place of the 15 June it was opened with.
        search.lvS->setCurrentItem(search.lvS->topLevelItem(1));
        search.cmdSelect->click();
    });
    screen.cmdSrch->click();
    EXPECT_EQ(dates, QStringList({"01/06/2024", "05/06/2024"}));
    EXPECT_EQ(screen.lngOptiId, 5);
    EXPECT_EQ(screen.DTPDate->date(), QDate(2024, 6, 5));
}

TEST_F(Optical, PrintShowsTheOnePrescription) {
    // The second prescription is there to be left out: the report has to be limited to the id the
    // screen holds.
    db::exec(db::cnCnt,
             "INSERT INTO CNTOpti (CNTOptiId, CNTId, OptiDate, REDSph, SPId) VALUES "
             "(5, 20, '2011-01-01', 2, 0), (6, 21, '2011-01-02', 3, 0)");
    FrmCNTOpti screen;
    screen.Form_Load();
    screen.lngOptiId = 5;
    screen.cmdPrnt->setEnabled(true);
    const QList<platform::reports::ReportRecord> runs =
        testing_support::ReportRunsOf([&] { screen.cmdPrnt->click(); });
    ASSERT_EQ(runs.size(), 1);
    // Stops the test with the report's own error text, since the rendered rows below mean nothing
    // after a failed run.
    ASSERT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("rptCNTOpti.rpt"));
    ASSERT_EQ(runs[0].rendered.rows.size(), 1);
    EXPECT_EQ(runs[0].rendered.rows[0].value("CustName").toString(), "Ram K Das");
    EXPECT_TRUE(runs[0].rendered.html.contains("2.00"));
}

TEST_F(Optical, AWindowClosedWithItsUnsavedBillsPrescriptionDeletesIt) {
    FrmSalCounterTP& w = open(1);
    chooseCustomer(w, 20);
    // The prescription is saved here but its bill never is, so no bill would ever refer to it.
    // Closing the window has to delete the row.
    FrmCNTOpti::setResponder([this](FrmCNTOpti& s) {
        s.cmdNew->click();
        fillEyes(s, "1");
        boxes.answer(platform::vbOK);
        s.cmdSave->click();
        s.cmdClose->click();
    });
    w.cmdOptiInfo->click();
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTOpti").toInt(), 1);
    w.close();
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTOpti").toInt(), 0);
}

}  // namespace

namespace {

// Close, Alt+L and Escape leave the screen with half a prescription typed,
// checking and saving nothing; the name typed in a free opening is not
// checked on the way out either.
TEST_F(Optical, CloseAltLAndEscapeLeaveSavingNothing) {
    FrmSalCounterTP& w = open(1);
    chooseCustomer(w, 20);
    // Two of the ways send their key to whichever widget has the focus, as a real keyboard would,
    // and so depend on the window being active.
    const std::function<void(FrmCNTOpti&)> ways[] = {
        [](FrmCNTOpti& s) { s.cmdClose->click(); },
        [](FrmCNTOpti&) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        },
        [](FrmCNTOpti&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
    };
    const auto leaves = [](FrmCNTOpti& s, const std::function<void(FrmCNTOpti&)>& leave) {
        s.show();
        // Without an active window there is no focus widget, and the key clicks would have nothing
        // to go to.
        QApplication::setActiveWindow(&s);
        s.cmdNew->click();
        // The name box is open only when the screen was not opened from a bill, so the typing goes
        // there or into the right sphere. The cast gives both branches one pointer type.
        QWidget* typed = s.cmbName->isEnabled() ? static_cast<QWidget*>(s.cmbName) : s.txtRSphere;
        typed->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), s.cmbName->isEnabled() ? "Nobody" : "1.5");
        leave(s);
        // The wait ends after two seconds even if the window stays open, so a way that fails shows
        // up as a failed check and not as a hang.
        QElapsedTimer waited;  // a mnemonic clicks its button after a short flash
        waited.start();
        while (s.isVisible() && waited.elapsed() < 2000) QTest::qWait(10);
        return s.isHidden();
    };
    for (const auto& leave : ways) {
        // The address difference is the index in the array, which names the failing way in the
        // test output.
        SCOPED_TRACE(&leave - ways);
        bool left = false;
        FrmCNTOpti::setResponder([&](FrmCNTOpti& s) { left = leaves(s, leave); });
        w.cmdOptiInfo->click();
        EXPECT_TRUE(left);

        SCOPED_TRACE("opened alone");
        // Opened without a counter window, the name can be typed. "Nobody" matches no contact, yet
        // leaving must not complain about it.
        FrmCNTOpti free;
        FrmCNTOpti::setResponder([&](FrmCNTOpti& s) { left = leaves(s, leave); });
        free.ShowModal();
        EXPECT_TRUE(left);
    }
    // No reply was queued and no box may have appeared in any of the six visits; the table and the
    // window's prescription id stay untouched as well.
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTOpti").toInt(), 0);
    EXPECT_EQ(w.lngPubOptiId, 0);
}

}  // namespace
