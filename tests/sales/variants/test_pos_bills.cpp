// Saved bills on the two point-of-sale screens: shown by number, search and
// the arrows with their lines, payments and return; deleted behind the
// edit/delete password with everything saved with them; and goods taken
// back on the POS screen posted with the bill as its linked return.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/context.h"
#include "core/ui/frmSearchDoc.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/vb_format.h"
#include "pos_fixture.h"
#include "sales/counter/frmPayMode.h"
#include "sales/return_opener.h"
#include "support/bar_steps.h"
#include "support/own_words.h"
#include "support/year_fixture.h"

namespace {

using namespace pos_testing;
using sales::counter::frmPayMode;
using sales::variants::PosGridColumn;

// Fixture for the saved-bill tests. It writes bills straight into the year database, drives a real
// screen by its fields and buttons, and compares both the widgets and the table rows afterwards.
// Modal dialogs never wait for a user here, because responders set on the dialog classes answer
// them from code, and message boxes take the answers queued in boxes before the click.
class PosBills : public PosScreens {
  protected:
    // The base must run first, since newId is used by the payment accounts and by the product. The
    // password responder reads the password member when the prompt opens, not when it is set, so a
    // test can change password between two deletes.
    void SetUp() override {
        PosScreens::SetUp();
        pay = testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
        soap = companies.addProduct(newId, "Soap", "S1");
        login::frmEdtDelPass::setResponder([this](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(password);
            prompt.cmdOK->click();
        });
    }
    // The responders are static and outlive the test object, while the password one holds this.
    // They are cleared before the base teardown so that no later test calls into a destroyed
    // fixture.
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        core::frmSearchDoc::setResponder({});
        frmPayMode::setResponder({});
        sales::SetReturnWindowShower({});
        PosScreens::TearDown();
    }
    void exec(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        // ASSERT_TRUE returns from this helper alone, which is why it is void. After a failed
        // statement the calling test still runs on, so the first reported failure is the one to
        // read.
        ASSERT_TRUE(db::exec(cn, sql, values)) << sql.toStdString();
    }
    // A saved bill of one soap line.
    qint32 bill(int docId, const QString& prefix, qint64 no, double rate = 100, double qty = 1,
                double discVal = 0, double taxRate = 0) {
        // The header amount is rate times quantity, before discount and tax: 50 at quantity 2
        // stores 100. Discount and tax rate go on the line alone, so a test that gives them checks
        // what the screen works out from the line.
        const qint32 spId = addBill(docId, prefix, no, QDate(2024, 6, 15), rate * qty);
        // The line id is one above the highest, with coalesce giving 1 on an empty table. SrNo is
        // fixed at 1, so a bill of several lines has to insert them itself.
        exec(db::cnYear,
             "INSERT INTO SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Rate, Disc1Val, STRate, "
             "UnitId) VALUES ((SELECT coalesce(max(SPDetId), 0) + 1 FROM SPDet), ?, 1, ?, ?, ?, "
             "?, ?, 1)",
             {spId, soap, qty, rate, discVal, taxRate});
        return spId;
    }
    int rows(const QString& table, const QString& where) {
        return scalar(db::cnYear, "SELECT count(*) FROM " + table + " WHERE " + where).toInt();
    }
    // Counts the postings whose lines do not add up to their header. Lines with ActEffect '1' add
    // and others subtract; a header with '2' expects plus DocAmt and any other minus DocAmt. A
    // header '2' of 100 thus needs lines netting +100. The 0.001 absorbs floating-point residue.
    // With no postings at all the result is also 0, so it proves balance, not that something was
    // posted.
    qint64 unbalanced() {
        return scalar(db::cnYear,
                      "SELECT count(*) FROM File1 f WHERE abs((SELECT coalesce(sum(CASE "
                      "l.ActEffect WHEN '1' THEN l.Amt ELSE -l.Amt END), 0) FROM File2 l WHERE "
                      "l.File1Id = f.File1Id) - CASE f.ActEffect WHEN '2' THEN f.DocAmt ELSE "
                      "-f.DocAmt END) > 0.001")
            .toLongLong();
    }
    // setText does not raise the signals of a user leaving the field, so the validation that looks
    // the bill up is called by hand. Both fields must be filled before it.
    static void typeNumber(PosScreen& w, const QString& prefix, const QString& number) {
        w.TxtDocPrefix->setText(prefix);
        w.TxtDocNo->setText(number);
        w.TxtDocNo_Validate();
    }
    // Takes a line column shared by the screens and maps it to the grid column of this window. Row
    // 0 is the heading, so the first line of a bill is row 1.
    QString cell(PosScreen& w, int row, int lineCol) {
        return w.Fg->TextMatrix(row, PosGridColumn(w.window(), lineCol));
    }

    testing_support::PaymentAccounts pay;
    qint32 soap = 0;
    QString password;
};

// ---- Showing ---------------------------------------------------------------------

TEST_F(PosBills, ANumberFindsTheBillOfItsPrefixTrimmedAndInCapitals) {
    const qint32 spId = bill(135, "R", 3, 50, 2);
    FrmVXPOS& w = pos();
    typeNumber(w, " r ", "3");
    EXPECT_EQ(w.lngTrnId, spId);
    EXPECT_TRUE(w.blnDisplayed);
    EXPECT_EQ(w.TxtDocPrefix->text(), "R");
    EXPECT_EQ(cell(w, 1, sales::colPrdId), QString::number(soap));
    EXPECT_EQ(w.lblRoundNet->text(), "100.00");
    EXPECT_EQ(w.CmbParty->currentText(), "Walk In(CUST)");
    EXPECT_EQ(w.TxtParty->text(), "WI");
    for (QWidget* on : {w.CmdEdit, w.CmdDelete, w.CmdPrint}) EXPECT_TRUE(on->isEnabled());
    // The list type is spelled out because the widgets are of different classes and a plain braced
    // list could not deduce one common type.
    for (QWidget* off :
         std::initializer_list<QWidget*>{w.CmdSave, w.CmdSaveNext, w.CmdsavePrint, w.cmdSReturn,
                                         static_cast<QWidget*>(w.chkTaxInvoice)})
        EXPECT_FALSE(off->isEnabled());
    EXPECT_EQ(w.labReturn->text(), "0.00");
}

TEST_F(PosBills, AFreeNumberOffersANewBillUnderIt) {
    FrmVXPOS& w = pos();
    boxes.answer(platform::vbYes);
    typeNumber(w, "A", "7");
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new document?");
    EXPECT_EQ(boxes.last().title, "Question");
    EXPECT_TRUE(w.blnNew);
    EXPECT_EQ(w.TxtDocPrefix->text() + w.TxtDocNo->text(), "A7");
    // Once the new bill has taken the number, its fields and the arrows are locked, so the number
    // cannot change under the bill being entered.
    for (QWidget* off : std::initializer_list<QWidget*>{w.TxtDocPrefix, w.TxtDocNo, w.cmdUp,
                                                        w.cmdDown, w.CmdDelete})
        EXPECT_FALSE(off->isEnabled());
    // Declining needs a second window, since the first has its number fields locked. The number is
    // cleared and no bill is taken up.
    boxes.answer(platform::vbNo);
    FrmVXPOS& other = pos();
    typeNumber(other, "A", "8");
    EXPECT_TRUE(other.TxtDocNo->text().isEmpty());
    EXPECT_EQ(other.lngTrnId, 0);
    boxes.answer(platform::vbNo);
    typeNumber(cw(), "A", "9");
    EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
}

// The arrows show the bill they move to, also after one was shown by number.
TEST_F(PosBills, TheArrowsWalkTheSeriesInSaveOrder) {
    const qint32 a1 = bill(135, "A", 1), a2 = bill(135, "A", 2);
    const qint32 b1 = bill(135, "B", 1);
    FrmVXPOS& w = pos();
    w.TxtDocPrefix->setText("A");
    w.TxtDocPrefix_Validate();
    // Validating the prefix alone offers the next free number: bills 1 and 2 exist, so 3.
    EXPECT_EQ(w.TxtDocNo->text(), "3");
    // The first press starts the walk at the oldest bill, a1, although the field holds 3. Later
    // presses go on from the bill shown.
    w.cmdUp->click();
    EXPECT_EQ(w.lngTrnId, a1);
    w.cmdUp->click();
    EXPECT_EQ(w.lngTrnId, a2);
    // Beyond the last bill the message comes and a2 stays on the screen; the walk does not wrap
    // round.
    boxes.answer(platform::vbOK);
    w.cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "Last Bill of the series");
    EXPECT_EQ(w.lngTrnId, a2);
    // Showing a bill by number must move the walk's position too. If it stayed at a2, the next
    // press would report the end of the series instead of moving from a1 to a2.
    typeNumber(w, "A", "1");
    w.cmdUp->click();
    EXPECT_EQ(w.lngTrnId, a2);
    // An empty prefix walks every bill of the kind.
    w.CmdCancel->click();
    w.TxtDocPrefix->clear();
    w.TxtDocPrefix_Validate();
    w.TxtDocNo->setText("5");  // a number no bill has
    for (qint32 expected : {a1, a2, b1}) {
        w.cmdUp->click();
        EXPECT_EQ(w.lngTrnId, expected);
    }
}

// Both arrows give the same message on an empty series but leave different numbers: up empties the
// field and down leaves 1. No bill is taken up either way.
TEST_F(PosBills, AnEmptySeriesSaysNoRecords) {
    for (bool up : {true, false}) {
        FrmVXPOS& w = pos();
        w.TxtDocPrefix->setText("Z");
        boxes.answer(platform::vbOK);
        up ? w.cmdUp->click() : w.cmdDown->click();
        EXPECT_EQ(boxes.last().prompt, "No records");
        EXPECT_EQ(boxes.last().title, "Search Bill");
        EXPECT_EQ(w.TxtDocNo->text(), up ? "" : "1");
        EXPECT_EQ(w.lngTrnId, 0);
    }
}

TEST_F(PosBills, AShownBillKeepsItsReturnAndIds) {
    const qint32 spId = bill(135, "A", 1, 1000);
    const qint32 ret = bill(142, "A", 1, 250.5);
    exec(db::cnYear, "UPDATE SP SET LinkId = ?, ReturnAmt = 250.5, CNTId = 0 WHERE SPId = ?",
         {ret, spId});
    // These link rows tie a document to its postings. The row with EngnId 1 carries the accounts
    // id and the one with EngnId 2 the stock id, so the bill gets 41 and 42 and the return 51 and
    // 52. All the numbers differ, so an id loaded into the wrong field shows up.
    exec(db::cnYear,
         "INSERT INTO MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, EngnFrTrnId) VALUES "
         "(11, 2, 1, ?, 41), (12, 2, 2, ?, 42), (21, 2, 1, ?, 51), (22, 2, 2, ?, 52)",
         {spId, spId, ret, ret});
    FrmVXPOS& w = pos();
    typeNumber(w, "A", "1");
    EXPECT_EQ(w.labReturn->text(), "250.50");
    // 1000 less the 250.50 returned leaves 749.50 for the customer to pay.
    EXPECT_EQ(w.labDiff->text(), "749.50");
    EXPECT_EQ(w.labDiffName->text(), "Payble by Customer");
    EXPECT_EQ(w.intLinkId, ret);
    EXPECT_EQ(QString("%1 %2 %3 %4")
                  .arg(w.lngFile1Id)
                  .arg(w.lngSF1Id)
                  .arg(w.curMdlDefM1Id)
                  .arg(w.curMdlDefM2Id),
              "41 42 11 12");
    EXPECT_EQ(QString("%1 %2 %3 %4")
                  .arg(w.lngFile1IdT)
                  .arg(w.lngSF1IdT)
                  .arg(w.curMdlDefM1IdT)
                  .arg(w.curMdlDefM2IdT),
              "51 52 21 22");
    EXPECT_EQ(w.CmbParty->currentText(), "Walk In(CUST)");
}

// Each line's tax value and amount by the company's tax picking.
TEST_F(PosBills, ALinesTaxAndAmountFollowTheTaxSystem) {
    const struct {
        char taxSys;
        double rate, qty, disc, tax;
        // With '1' and '2' the tax is added to the value after discount: 100 x 2 - 10 = 190, 5% is
        // 9.50, total 199.50. With '3' the rate already holds the tax: 118 x 18 / 118 = 18, and
        // the amount stays 118. With '0' the stored tax rate is ignored, the tax cell is empty and
        // the amount is 190.
        const char *taxVal, *amount;
    } cases[] = {{'1', 100, 2, 10, 5, "9.50", "199.50"},
                 {'2', 100, 2, 10, 5, "9.50", "199.50"},
                 {'3', 118, 1, 0, 18, "18.00", "118.00"},
                 {'0', 100, 2, 10, 5, "", "190.00"}};
    for (const auto& c : cases) {
        // The tax system is the 25th character of the option string, hence the 24 zeros before it.
        openCompany(QString(24, '0') + c.taxSys, QString());
        // The product is added again for the company just opened, and soap must hold its new id
        // before bill() uses it.
        soap = companies.addProduct(newId, "Soap", "S1");
        bill(135, "A", 1, c.rate, c.qty, c.disc, c.tax);
        FrmVXPOS& w = pos();
        typeNumber(w, "A", "1");
        EXPECT_EQ(cell(w, 1, sales::colTaxVal), c.taxVal) << c.taxSys;
        EXPECT_EQ(cell(w, 1, sales::colAmount), c.amount) << c.taxSys;
        windows.clear();
    }
}

TEST_F(PosBills, TheCommonWindowShowsALineWithoutTax) {
    bill(135, "", 1, 50, 4, 20, 12);
    FrmSalCW& w = cw();
    typeNumber(w, "", "1");
    // 50 x 4 - 20 = 180; the 12% stored on the line is not added on this screen.
    EXPECT_EQ(cell(w, 1, sales::colAmount), "180.00");
    EXPECT_TRUE(w.CmdDelete->isEnabled());
}

// A bill opened for change and deleted meanwhile at another counter is
// saved as a new bill, on the POS screen under the next number of its series.
TEST_F(PosBills, AChangedBillDeletedMeanwhileIsSavedAsNew) {
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    qint64 top = 0;
    // Both rounds share one year database. The first uses bills 1 and 2 and saves the changed one
    // as 3; top then becomes the highest number, so the second round starts on free numbers.
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        const qint32 gone = bill(135, "", top + 1);
        bill(135, "", top + 2);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        typeNumber(w, "", QString::number(top + 1));
        ASSERT_EQ(w.lngTrnId, gone);
        w.CmdEdit->click();
        ASSERT_TRUE(w.blnEdit);
        // These deletes play the other counter, after the screen has loaded the bill and gone into
        // edit. The screen can learn of them only when it saves.
        exec(db::cnYear, "DELETE FROM SPDet WHERE SPId = ?", {gone});
        exec(db::cnYear, "DELETE FROM SP WHERE SPId = ?", {gone});
        boxes.clear();
        boxes.answer(platform::vbOK);
        w.CmdSave->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt,
                  "Somebody else has deleted this record. Now saving this as new bill.");
        EXPECT_EQ(boxes.last().title, "Informative message");
        EXPECT_EQ(rows("SP", QStringLiteral("SPId = %1").arg(gone)), 0);
        // Two bills remain per round, the untouched one and the newly saved one: 2 after the POS
        // round, 4 after the common window's.
        EXPECT_EQ(rows("SP", "1 = 1"), 2 * (commonWindow ? 2 : 1));
        if (!commonWindow) EXPECT_EQ(rows("SP", QStringLiteral("DocNo = %1").arg(top + 3)), 1);
        EXPECT_EQ(unbalanced(), 0);
        top = scalar(db::cnYear, "SELECT max(DocNo) FROM SP").toLongLong();
    }
}

TEST_F(PosBills, ASearchWithoutAChoiceLeavesTheScreenAsItWas) {
    const qint32 spId = bill(135, "A", 1);
    // The search dialog hands its choice back through the shared context's lngSrchDocId, where 0
    // means nothing was chosen. The responder sets it and then closes the dialog, as a user's
    // choice would.
    core::frmSearchDoc::setResponder([](core::frmSearchDoc& d) {
        core::ctx().lngSrchDocId = 0;
        d.reject();
    });
    FrmVXPOS& w = pos();
    w.CmdSearch->click();
    EXPECT_EQ(w.lngTrnId, 0);
    EXPECT_TRUE(w.blnNew);
    for (QWidget* off : {w.CmdEdit, w.CmdDelete, w.CmdPrint}) EXPECT_FALSE(off->isEnabled());
    core::frmSearchDoc::setResponder([spId](core::frmSearchDoc& d) {
        core::ctx().lngSrchDocId = spId;
        d.accept();
    });
    w.CmdSearch->click();
    EXPECT_EQ(w.lngTrnId, spId);
    EXPECT_TRUE(w.CmdDelete->isEnabled());
}

// The bar over the grid follows a saved bill's lines as they come in.
TEST_F(PosBills, TheBarFollowsTheLinesOfTheBillShown) {
    // addBill is called directly because bill() would add a line of its own. The 1200 matches the
    // twelve lines of 100 inserted below.
    const qint32 spId = addBill(135, "A", 1, QDate(2024, 6, 15), 1200);
    for (int srNo = 1; srNo <= 12; ++srNo)
        exec(db::cnYear,
             "INSERT INTO SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Rate, UnitId) VALUES ((SELECT "
             "coalesce(max(SPDetId), 0) + 1 FROM SPDet), ?, ?, ?, 1, 100, 1)",
             {spId, srNo, soap});
    core::frmSearchDoc::setResponder([spId](core::frmSearchDoc& d) {
        core::ctx().lngSrchDocId = spId;
        d.accept();
    });
    FrmVXPOS& w = pos();
    // The recorder has to be attached before the search is clicked, or the bar's movement during
    // loading would be missed.
    testing_support::BarSteps steps(w.pg);
    w.CmdSearch->click();
    ASSERT_EQ(w.lngTrnId, spId);
    // Twelve lines, the heading row and the empty row kept at the end for the next entry.
    EXPECT_EQ(w.Fg->Rows(), 12 + 2);
    // At least twelve different values are asked for, not exactly twelve, as the bar may also show
    // a starting value.
    EXPECT_GE(steps.distinct(), 12u);
    EXPECT_EQ(w.pg->maximum(), 12);
    EXPECT_TRUE(w.pg->isHidden());
}

// ---- Deleting ----------------------------------------------------------------------

class PosDelete : public PosBills {
  protected:
    // A bill as its save leaves it, with stock, posting, batch rows and links;
    // id numbers them.
    qint32 savedDocument(int docId, qint64 no, int id, bool posted = true) {
        const qint32 spId = bill(docId, "A", no);
        exec(db::cnYear, "INSERT INTO PrdEntDet (PrdEntDetId, SPId) VALUES (?, ?)", {id, spId});
        exec(db::cnYear, "INSERT INTO SF1 (SF1Id, DocId) VALUES (?, ?)", {id, docId});
        exec(db::cnYear, "INSERT INTO SF2 (SF2Id, SF1Id) VALUES (?, ?)", {id, id});
        // Link ids are built from id, 12 for stock and 11 for accounts when id is 1, so documents
        // with different ids do not collide.
        exec(db::cnYear,
             "INSERT INTO MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, EngnFrTrnId) VALUES "
             "(?, 2, 2, ?, ?)",
             {id * 10 + 2, spId, id});
        // An unposted document stops here, with no File1 or File2 rows and one link row instead of
        // two.
        if (!posted) return spId;
        exec(db::cnYear, "INSERT INTO File1 (File1Id, DocId) VALUES (?, ?)", {id, docId});
        exec(db::cnYear, "INSERT INTO File2 (File2Id, File1Id) VALUES (?, ?)", {id, id});
        exec(db::cnYear,
             "INSERT INTO MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, EngnFrTrnId) VALUES "
             "(?, 2, 1, ?, ?)",
             {id * 10 + 1, spId, id});
        return spId;
    }
    // Both directions are written, as a save leaves them: the bill names its return and the return
    // names its bill.
    void linkReturn(qint32 spId, qint32 ret) {
        exec(db::cnYear, "UPDATE SP SET LinkId = ? WHERE SPId = ?", {ret, spId});
        exec(db::cnYear, "UPDATE SP SET LinkId = ? WHERE SPId = ?", {spId, ret});
    }
    // Row totals in a fixed table order, with MdlsDefM last. Expected lists in the tests depend on
    // this order.
    QList<int> counts() {
        QList<int> n;
        for (const char* t :
             {"SP", "SPDet", "PrdEntDet", "SF1", "SF2", "File1", "File2", "MdlsDefM"})
            n << rows(t, "1 = 1");
        return n;
    }
};

TEST_F(PosDelete, APasswordCommissionOrNoDeletesNothing) {
    bool set = false;
    ASSERT_TRUE(login::SetEditDeletePassword(newId, "right", &set));
    const qint32 spId = savedDocument(135, 1, 1);
    FrmVXPOS& w = pos();
    typeNumber(w, "A", "1");
    // One snapshot taken before the three refusals is compared after the last, so a row lost in
    // any of them fails the test.
    const QList<int> before = counts();
    password = "wrong";
    boxes.answer(platform::vbOK);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Sorry your passward for Edit / Delete is not correct!");
    password = "right";
    // A number typed over a shown bill must not redirect the delete. After the No, the fields are
    // back at A1, the bill still loaded.
    w.TxtDocNo->setText("99");
    boxes.answer(platform::vbNo);
    w.CmdDelete->click();
    EXPECT_EQ(w.TxtDocPrefix->text() + w.TxtDocNo->text(), "A1");
    // A CommEnt row naming the bill blocks its deletion even with the right password.
    exec(db::cnYear, "INSERT INTO CommEnt (CommEntId, SpId) VALUES (5, ?)", {spId});
    boxes.answer(platform::vbOK);
    w.CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Cant't delete. Commission is given for this Bill.");
    EXPECT_EQ(boxes.last().title, "Deletion Message");
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(w.lngTrnId, spId);
}

TEST_F(PosDelete, YesRemovesTheBillAndItsReturnAndNothingElse) {
    const qint32 other = savedDocument(135, 9, 9);
    const qint32 spId = savedDocument(135, 1, 1);
    const qint32 ret = savedDocument(142, 1, 2);
    linkReturn(spId, ret);
    FrmVXPOS& w = pos();
    typeNumber(w, "A", "1");
    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    EXPECT_EQ(rows("SP", "1 = 1"), 1);
    EXPECT_EQ(rows("SP", QString("SPId = %1").arg(other)), 1);
    // What is left is the unrelated bill alone: one row in each table but two link rows, for its
    // stock and its accounts.
    EXPECT_EQ(counts(), (QList<int>{1, 1, 1, 1, 1, 1, 1, 2}));
    EXPECT_TRUE(w.blnNew);
    EXPECT_EQ(w.lngTrnId, 0);
}

// A transfer has no posting; the common window never deletes a return.
TEST_F(PosDelete, ATransferAndACommonWindowBillLeaveWhatIsNotTheirs) {
    savedDocument(196, 1, 1, false);
    FrmVXPOS& w = pos(3);
    typeNumber(w, "A", "1");
    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    // Eight zeros show that the stock side went too, though there was no accounts posting to find.
    EXPECT_EQ(counts(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    const qint32 spId = savedDocument(135, 2, 3);
    const qint32 ret = savedDocument(142, 2, 4);
    linkReturn(spId, ret);
    FrmSalCW& c = cw();
    typeNumber(c, "A", "2");
    boxes.answer(platform::vbYes);
    c.CmdDelete->click();
    // The bill is linked to this return, yet the common window removes the bill and keeps the
    // return.
    EXPECT_EQ(rows("SP", QString("SPId = %1").arg(ret)), 1);
    EXPECT_EQ(rows("SP", QString("SPId = %1").arg(spId)), 0);
}

TEST_F(PosDelete, AFailureMidwayLeavesEveryTableAndTheBillShown) {
    const qint32 spId = savedDocument(135, 1, 1);
    // The trigger makes the delete fail at File1. Whatever was deleted before that point must be
    // rolled back, which the equal counts below prove.
    exec(db::cnYear,
         "CREATE TRIGGER no_delete BEFORE DELETE ON File1 BEGIN SELECT RAISE(ABORT, 'held'); END");
    FrmVXPOS& w = pos();
    typeNumber(w, "A", "1");
    const QList<int> before = counts();
    // Two answers are queued in the order the boxes appear: Yes to the question, then OK to the
    // error.
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    w.CmdDelete->click();
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "held"));
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(w.lngTrnId, spId);
}

TEST_F(PosDelete, DeletingTheOnlyBillOfAWalkReopensTheSeries) {
    savedDocument(135, 1, 1);
    FrmVXPOS& w = pos();
    w.TxtDocPrefix->setText("A");
    w.cmdUp->click();
    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    // This bill is saved after the walk over the series began and its only bill was deleted. The
    // arrow finds it only if the series is read again rather than walked from the old list.
    const qint32 next = savedDocument(135, 2, 2);
    w.TxtDocPrefix->setText("A");
    w.cmdUp->click();
    EXPECT_EQ(w.lngTrnId, next);
}

// ---- Goods returned with the bill ---------------------------------------------------

class PosReturn : public PosBills {
  protected:
    // The return window records goods of the amount, as it would.
    void returnWindowRecords(qint32 scratchId, double amount) {
        // Runs in place of the return window whenever the return button is clicked. The opening is
        // counted first, so an amount of 0 records a window that was opened and left without
        // goods.
        sales::SetReturnWindowShower([this, scratchId, amount](const sales::ReturnOpening& o) {
            ++opened;
            if (amount <= 0) return;
            // The return waits in the work database as a header and one line of quantity 1 at the
            // full amount. Its number is 1 under the prefix the bill screen gives for returns.
            exec(db::cnWork,
                 "INSERT INTO SPT (SPId, DocPref, DocNo, DocDate, Grp1Id, Act1Id, ReturnAmt, "
                 "TPTName) VALUES (?, ?, 1, '2024-06-15', 2, 1, ?, '')",
                 {scratchId, o.frmParant->returnPrefix(), amount});
            exec(db::cnWork,
                 "INSERT INTO SPDetT (SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, RetlCode) "
                 "VALUES (?, ?, 1, ?, 1, 1, ?, 'S1')",
                 {scratchId, scratchId, soap, amount});
            // Passing the scratch id and amount back is what ties the goods to the bill; the save
            // later posts the rows found under that id.
            o.frmParant->setReturnedGoods(scratchId, QString::number(amount, 'f', 2));
        });
    }
    // A bill of one soap line of the amount.
    void putSoap(PosScreen& w, const QString& amount) {
        putLines(w, {amount});
        // Product and rate are written after putLines, which is given amounts only, so that the
        // saved line names the soap and has a known rate.
        w.Fg->setTextMatrix(1, PosGridColumn(w.window(), sales::colPrdId), QString::number(soap));
        w.Fg->setTextMatrix(1, PosGridColumn(w.window(), sales::colRate), amount);
    }
    // The ids of the return posted with the bill shown.
    static QString returnIds(const FrmVXPOS& w) {
        // Joined into one string so that a single comparison before and after a change covers all
        // five ids.
        return QString("%1 %2 %3 %4 %5")
            .arg(w.intLinkId)
            .arg(w.lngFile1IdT)
            .arg(w.lngSF1IdT)
            .arg(w.curMdlDefM1IdT)
            .arg(w.curMdlDefM2IdT);
    }
    // A bill of 1000 saved with goods of 250 brought back.
    void saveWithReturn(FrmVXPOS& w) {
        // The order matters: the bill needs its line before goods are returned against it, and the
        // payment responder must be set before the save, as 750 remains to be paid. That responder
        // stays set afterwards, and the scratch id is always 7.
        putSoap(w, "1000.00");
        returnWindowRecords(7, 250);
        w.cmdSReturn->click();
        frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
        w.CmdSave->click();
    }
    int opened = 0;
};

TEST_F(PosReturn, GoodsBroughtBackArePostedWithTheBillLinkedBothWays) {
    FrmVXPOS& w = pos();
    putSoap(w, "1000.00");
    returnWindowRecords(7, 250);
    w.cmdSReturn->click();
    EXPECT_EQ(w.labDiff->text(), "750.00");
    EXPECT_EQ(w.labDiffName->text(), "Payble by Customer");
    QString asked;
    // The dialog's amount is kept before its save closes it; it must be the net 1000 - 250, not
    // the bill's total.
    frmPayMode::setResponder([&](frmPayMode& d) {
        asked = d.txtNetAmount->text();
        d.cmdSave->click();
    });
    w.CmdSave->click();
    EXPECT_EQ(asked, "750.00");
    const qint32 spId = scalar(db::cnYear, "SELECT SPId FROM SP WHERE DocId = 135").toInt();
    const qint32 ret = scalar(db::cnYear, "SELECT SPId FROM SP WHERE DocId = 142").toInt();
    ASSERT_GT(ret, 0);
    EXPECT_EQ(scalar(db::cnYear, "SELECT LinkId FROM SP WHERE SPId = ?", {spId}).toInt(), ret);
    // The database writes a real as 250.0 when joined to text, hence the decimal in the expected
    // string.
    EXPECT_EQ(scalar(db::cnYear, "SELECT LinkId || '/' || ReturnAmt FROM SP WHERE SPId = ?", {ret})
                  .toString(),
              QString("%1/250.0").arg(spId));
    EXPECT_EQ(rows("SPDet", QString("SPId = %1").arg(ret)), 1);
    EXPECT_EQ(rows("MdlsDefM", QString("MdlFrTrnId = %1 AND MdlToTrnId = %2").arg(ret).arg(spId)),
              1);
    // The return's header and its accounts link name its own posting.
    const qint32 retFile1 =
        scalar(db::cnYear, "SELECT File1Id FROM SP WHERE SPId = ?", {ret}).toInt();
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocId FROM File1 WHERE File1Id = ?", {retFile1}).toInt(),
              142);
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT EngnFrTrnId FROM MdlsDefM WHERE EngnId = 1 AND MdlFrTrnId = ?", {ret})
                  .toInt(),
              retFile1);
    EXPECT_EQ(unbalanced(), 0);
    // After a successful save the scratch rows are gone, so the same goods cannot be posted twice.
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SPT").toInt(), 0);
}

TEST_F(PosReturn, GoodsWorthMoreThanTheBillSaveWithoutThePaymentDialog) {
    FrmVXPOS& w = pos();
    putSoap(w, "100.00");
    returnWindowRecords(8, 150);
    w.cmdSReturn->click();
    EXPECT_EQ(w.labDiffName->text(), "Receivable to Customer");
    // With 100 sold and 150 returned there is nothing to collect, so opening the dialog at all is
    // a failure.
    frmPayMode::setResponder([](frmPayMode&) { ADD_FAILURE() << "payment dialog opened"; });
    w.CmdSave->click();
    EXPECT_EQ(rows("SP", "DocId = 142"), 1);
    EXPECT_EQ(unbalanced(), 0);
}

TEST_F(PosReturn, TheWindowLeftWithoutSavingPostsNoReturn) {
    FrmVXPOS& w = pos();
    putSoap(w, "100.00");
    returnWindowRecords(9, 0);
    w.cmdSReturn->click();
    EXPECT_EQ(opened, 1);
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSave->click();
    EXPECT_EQ(rows("SP", "DocId = 135"), 1);
    EXPECT_EQ(rows("SP", "DocId = 142"), 0);
}

TEST_F(PosReturn, AShownBillWithItsReturnIsDeletedWithIt) {
    FrmVXPOS& w = pos();
    putSoap(w, "1000.00");
    returnWindowRecords(7, 250);
    w.cmdSReturn->click();
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    w.CmdSave->click();
    typeNumber(w, "", "1");
    EXPECT_EQ(w.labReturn->text(), "250.00");
    // The return's posting id must be loaded with the bill for the delete below to reach the
    // return's rows.
    EXPECT_GT(w.lngFile1IdT, 0);
    boxes.answer(platform::vbYes);
    w.CmdDelete->click();
    for (const char* t : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "MdlsDefM", "PrdEntDet"})
        EXPECT_EQ(rows(t, "1 = 1"), 0) << t;
}

// Changed and saved again, the bill keeps its return's document, stock,
// posting and link ids; the return's lines are replaced.
TEST_F(PosReturn, AChangedBillKeepsItsReturnsIds) {
    FrmVXPOS& w = pos();
    saveWithReturn(w);
    typeNumber(w, "", "1");
    const QString ids = returnIds(w);
    // Without this check, five zeros before and after would compare equal and prove nothing.
    ASSERT_GT(w.intLinkId, 0);
    w.CmdEdit->click();
    returnWindowRecords(8, 300);
    w.cmdSReturn->click();
    w.CmdSave->click();
    EXPECT_EQ(rows("SP", "DocId = 142"), 1);
    typeNumber(w, "", "1");
    EXPECT_EQ(returnIds(w), ids);
    EXPECT_EQ(w.labReturn->text(), "300.00");
    // group_concat lists the rates of all the return's lines, so an old line left behind would add
    // its 250.0 to the text.
    EXPECT_EQ(
        scalar(db::cnYear, "SELECT group_concat(Rate) FROM SPDet WHERE SPId = ?", {w.intLinkId})
            .toString(),
        "300.0");
    EXPECT_EQ(unbalanced(), 0);
}

// The scratch number taken by another return meanwhile: the next one, on the
// return's stock too.
TEST_F(PosReturn, ATakenReturnNumberSavesUnderTheNext) {
    FrmVXPOS& w = pos();
    // Takes number 1 under the prefix the screen offers, the same number the scratch return will
    // carry, so the return has to be posted as 2.
    addBill(142, w.TxtDocPrefix->text(), 1, QDate(2024, 6, 15));
    saveWithReturn(w);
    const qint32 ret = scalar(db::cnYear, "SELECT LinkId FROM SP WHERE DocId = 135").toInt();
    EXPECT_EQ(scalar(db::cnYear, "SELECT DocNo FROM SP WHERE SPId = ?", {ret}).toInt(), 2);
    EXPECT_EQ(scalar(db::cnYear,
                     "SELECT SF1.DocNo FROM SF1 JOIN MdlsDefM m ON m.EngnFrTrnId = SF1.SF1Id WHERE "
                     "m.EngnId = 2 AND m.MdlFrTrnId = ?",
                     {ret})
                  .toInt(),
              2);
}

// A return that cannot be posted leaves neither bill nor return, and the
// scratch rows and the screen stay for another try.
TEST_F(PosReturn, AFailedReturnLeavesNothingAndKeepsTheGoods) {
    // The condition on the rate lets the bill's own line of 1000 in and stops the return's line of
    // 250. The failure therefore comes when bill and return are partly written, and both must be
    // undone.
    exec(db::cnYear,
         "CREATE TRIGGER no_return BEFORE INSERT ON SPDet WHEN NEW.Rate = 250 BEGIN SELECT "
         "RAISE(ABORT, 'held'); END");
    FrmVXPOS& w = pos();
    boxes.answer(platform::vbOK);
    saveWithReturn(w);
    EXPECT_EQ(rows("SP", "1 = 1"), 0);
    EXPECT_EQ(rows("File1", "1 = 1"), 0);
    // Row 7 is the scratch return from saveWithReturn. It must survive together with the screen's
    // reference to it, or a second try would save the bill without its goods.
    EXPECT_EQ(scalar(db::cnWork, "SELECT count(*) FROM SPT WHERE SPId = 7").toInt(), 1);
    EXPECT_EQ(w.lngRFSId, 7);
    EXPECT_EQ(w.labReturn->text(), "250.00");
    EXPECT_TRUE(w.blnNew);
    EXPECT_EQ(cell(w, 1, sales::colPrdId), QString::number(soap));
}

// DispDocRFs: a new bill's scratch return, a saved bill's posted one, or a
// new bill when there is none.
TEST_F(PosReturn, TheReturnIsShownOnTheBillScreen) {
    FrmVXPOS& w = pos();
    putSoap(w, "1000.00");
    returnWindowRecords(6, 250);
    w.cmdSReturn->click();
    // The bill is not saved yet, so the lines shown come from scratch return 6: its rate of 250
    // replaces the 1000 in row 1, and the number is the scratch header's 1.
    w.DispDocRFs();
    EXPECT_EQ(cell(w, 1, sales::colRate), "250.00");
    EXPECT_EQ(w.TxtDocNo->text(), "1");
    EXPECT_EQ(w.LblGross->text(), "250.00");
    frmPayMode::setResponder([](frmPayMode& d) { d.cmdSave->click(); });
    FrmVXPOS& saved = pos();
    saveWithReturn(saved);
    typeNumber(saved, "", "1");
    // Checked before the call so that the 250 seen afterwards is known to come from the posted
    // return and not from the bill.
    EXPECT_EQ(cell(saved, 1, sales::colRate), "1000.00");
    saved.DispDocRFs();
    EXPECT_EQ(cell(saved, 1, sales::colRate), "250.00");
    FrmVXPOS& none = pos();
    none.DispDocRFs();
    EXPECT_TRUE(none.blnNew);
    // Two rows are the heading and one empty line, a blank new bill.
    EXPECT_EQ(none.Fg->Rows(), 2);
}

}  // namespace
