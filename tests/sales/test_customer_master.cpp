// The customer master: its save with address, kinds and account, the checks
// of its boxes, its search, and what a counter window gets back from it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "counter_fixture.h"
#include "platform/msgbox.h"
#include "platform/reports/report_engine.h"
#include "platform/ui/tags.h"
#include "sales/counter/FrmCNTMst.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/frmSrchCust.h"
#include "sales/customer_records.h"
#include "support/box_recorder.h"
#include "support/db_assert.h"
#include "support/report_runs.h"

namespace {

using namespace counter_testing;
using sales::CustomerRecord;
using sales::counter::FrmCNTMst;
using sales::counter::FrmSalCounterTP;
using sales::counter::frmSrchCust;
using testing_support::Succeeded;

// Saves customers in two ways, straight through the save function and through the master window
// with its boxes, and compares the rows left in the contacts and account databases. The walk-in
// customer already holds id 9, so the first customer saved in a test gets 10, and many checks
// count on that. Windows opened modally are worked by static responders, which have to be set
// before the click that opens them and are cleared in TearDown.
class CustomerMaster : public OneCounterWindow {
  protected:
    void TearDown() override {
        // Both responders outlive the test object; one left in place would run in the next test
        // with captured variables that no longer exist.
        FrmCNTMst::setResponder({});
        frmSrchCust::setResponder({});
        OneCounterWindow::TearDown();
    }

    // No id is set, which makes the record a new customer when it is saved; a test that wants an
    // edit fills in the id itself.
    static CustomerRecord ram() {
        CustomerRecord r;
        r.code = "RK1";
        r.fName = "Ram";
        r.mName = "K";
        r.lName = "Das";
        r.add1 = "12 Gandhi Road";
        r.phone = "98450 12345";
        r.typeIds = {1, 4};
        return r;
    }

    // Passes a fixed day, which shows up later as the default for dates the record leaves out. An
    // account is linked or added only when asked for.
    sales::CustomerSaveOutcome save(const CustomerRecord& r, bool addAccount = false) {
        return sales::SaveCustomerRecord(r, addAccount, newId, oldId, 1, QDate(2024, 6, 15));
    }

    // Types a new customer into an open master and saves it.
    static void typeAndSave(FrmCNTMst& m, const QString& first, const QString& middle,
                            const QString& last) {
        // New comes first, then the names and one kind, since a save without a kind is refused.
        // The caller queues the answer beforehand, because the save raises its box inside the
        // click.
        m.cmdNew->click();
        m.txtFName->setText(first);
        m.txtMName->setText(middle);
        m.txtLName->setText(last);
        m.lstCNTType->item(0)->setSelected(true);
        m.cmdSave->click();
    }

    testing_support::BoxRecorder boxes;
};

TEST_F(CustomerMaster, ANewCustomerGetsItsRowAddressAndKinds) {
    CustomerRecord r = ram();
    // Ten characters more than the column takes; the length read back is 50.
    r.fName = QString(60, 'x');
    const sales::CustomerSaveOutcome out = save(r);
    ASSERT_TRUE(Succeeded(out.result));
    EXPECT_EQ(out.cntId, 10);  // after the walk-in customer 9
    // In SQL a null makes a whole joined text null, so this one comparison also shows that none of
    // these columns was left null. The birth and marriage dates, not given in the record, take the
    // day of the save, and the account is 0 because none was asked for.
    EXPECT_EQ(scalar(db::cnCnt,
                     "SELECT length(FName) || '|' || CNTCode || '|' || DateBirth || '|' "
                     "|| DateMarriage || '|' || ActId || '|' || NewId FROM CNTMst "
                     "WHERE CNTId = 10")
                  .toString(),
              QString("50|RK1|2024-06-15|2024-06-15|0|%1").arg(newId));
    EXPECT_EQ(
        scalar(db::cnCnt, "SELECT Add1 || '|' || PhoneO1 FROM CNTAdd WHERE CNTId = 10").toString(),
        "12 Gandhi Road|98450 12345");
    EXPECT_EQ(scalar(db::cnCnt, "SELECT group_concat(CNTTypeId) FROM CNTTypeDet WHERE CNTId = 10")
                  .toString(),
              "1,4");
}

// Fills the side tables for customers 10 and 9 and then saves 10 again, so that the checks can
// tell rows that are rewritten from rows that must be left alone.
TEST_F(CustomerMaster, AnEditRewritesTheSideRowsAndKeepsTheAccount) {
    ASSERT_TRUE(Succeeded(save(ram()).result));
    // Sets an account by hand. The record does not carry it, so the edit must not overwrite it
    // with 0.
    db::exec(db::cnCnt, "UPDATE CNTMst SET ActId = 40 WHERE CNTId = 10");
    db::exec(db::cnCnt, "INSERT INTO CNTBiz (CNTId, BizDesig) VALUES (10, 'Owner'), (9, 'Boss')");
    db::exec(db::cnCnt, "INSERT INTO CNTFmly (CNTId) VALUES (10)");
    // Raises the highest address id to 5 under another customer, which makes the new id
    // predictable.
    db::exec(db::cnCnt, "INSERT INTO CNTAdd (CNTAddId, CNTId) VALUES (5, 9)");

    CustomerRecord changed = ram();
    // A filled id turns the save into an edit of that customer.
    changed.cntId = 10;
    changed.typeIds = {2};
    ASSERT_TRUE(Succeeded(save(changed).result));
    EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = 10").toInt(), 40);
    // The address is written as a new row, with the id after 5, and the next check shows that the
    // old one is gone.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT CNTAddId FROM CNTAdd WHERE CNTId = 10").toInt(), 6);
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTAdd WHERE CNTId = 10").toInt(), 1);
    // Read over the whole table: the old kinds 1 and 4 are gone and only 2 is left.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT group_concat(CNTTypeId) FROM CNTTypeDet").toString(), "2");
    // The business row of customer 10 is removed, while that of customer 9 stays.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT group_concat(CNTId) FROM CNTBiz").toString(), "9");
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTFmly").toInt(), 0);
}

// The link is kept on both sides: the customer names the account and the account names the
// customer, so both are read.
TEST_F(CustomerMaster, TheAccountOfTheNameIsLinkedElseAdded) {
    const qint32 existing = companies.addAccount(newId, "Ram K Das", 4);
    sales::CustomerSaveOutcome out = save(ram(), true);
    ASSERT_TRUE(Succeeded(out.result));
    EXPECT_EQ(scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = ?", {out.cntId}).toInt(),
              existing);
    EXPECT_EQ(scalar(db::cnMst, "SELECT CNTId FROM ActMst WHERE ActId = ?", {existing}).toInt(),
              out.cntId);

    CustomerRecord sita = ram();
    sita.code = "S1";
    sita.fName = "Sita";
    sita.mName = "";
    out = save(sita, true);
    ASSERT_TRUE(Succeeded(out.result));
    // No account has this name yet, so a new one is made in group 4 and its id is read back from
    // the customer.
    const qint32 added =
        scalar(db::cnCnt, "SELECT ActId FROM CNTMst WHERE CNTId = ?", {out.cntId}).toInt();
    EXPECT_GT(added, existing);
    EXPECT_EQ(scalar(db::cnMst,
                     "SELECT ActName || '|' || ActGrpId || '|' || CNTId FROM ActMst "
                     "WHERE ActId = ?",
                     {added})
                  .toString(),
              QString("SITA  DAS|4|%1").arg(out.cntId));
}

// The second argument is a customer to leave out, so that saving a customer under his own code is
// no clash: RK1 is taken for a new customer but free for 10, who holds it. Empty and blank codes
// are free for anyone.
TEST_F(CustomerMaster, CodesClashIgnoringCaseAndBlanksButNeverEmpty) {
    ASSERT_TRUE(Succeeded(save(ram()).result));
    const struct {
        const char* code;
        qint32 except;
        bool taken;
    } cases[] = {{"rk1", 0, true}, {" RK1 ", 0, true}, {"RK1", 10, false},
                 {"", 0, false},   {"  ", 0, false},   {"RK2", 0, false}};
    for (const auto& c : cases) EXPECT_EQ(sales::CodeTaken(c.code, c.except), c.taken) << c.code;
}

// Mends one fault at a time, so each save gets past the check before and stops at the next: name,
// kind, code, city. The box titles differ between the checks and are compared as they are.
TEST_F(CustomerMaster, NamesAndKindsAreCheckedBeforeAnythingIsWritten) {
    FrmCNTMst master;
    master.cmdNew->click();
    // Blanks alone count as no name.
    master.txtFName->setText("   ");
    boxes.answer(platform::vbOK);
    master.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Enter name of CNT");
    EXPECT_EQ(boxes.last().title, "Validation Message");

    master.txtFName->setText("Ram");
    boxes.answer(platform::vbOK);
    master.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Check at least one type of CNT");

    master.lstCNTType->item(0)->setSelected(true);
    master.txtCode->setText("wi");  // the walk-in customer's code
    boxes.answer(platform::vbOK);
    master.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Code already exist.");
    EXPECT_EQ(boxes.last().title, "validation Message");

    // An empty code does not clash, so the save now goes on to the city.
    master.txtCode->clear();
    master.CmbCity->setEditText("Nowhere");
    boxes.answer(platform::vbOK);
    master.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "City Name not found");
    // Only the walk-in customer is there after four refused saves.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTMst").toInt(), 1);

    // The city is added while the master is already open, so the name has to be found in the table
    // and not in a list filled earlier.
    CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                         "INSERT INTO CityMst (CityId, CityName) VALUES (5, 'Pune')");
    // The leading blank and the small letter must not prevent the match with Pune.
    master.CmbCity->setEditText(" pune");
    master.cmbProfn->setEditText("doctor");
    boxes.answer(platform::vbOK);
    master.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Record Saved.");
    EXPECT_EQ(scalar(db::cnCnt, "SELECT ProfnId FROM CNTMst WHERE CNTId = 10").toInt(), 3);
    EXPECT_EQ(scalar(db::cnCnt, "SELECT CityId FROM CNTAdd WHERE CNTId = 10").toInt(), 5);
    // The new id is also left in the shared context, where the counter window's tests read it.
    EXPECT_EQ(core::ctx().lngNewCntId, 10);
    // Opened alone, the master stays for the next customer.
    EXPECT_TRUE(master.cmdNew->isEnabled());
    EXPECT_TRUE(master.txtFName->text().isEmpty());
}

// A name holding a control character is refused in the masters' words, once,
// and nothing of the customer is written.
TEST_F(CustomerMaster, ANameHoldingAControlCharacterIsRefusedInTheMastersWords) {
    FrmCNTMst master;
    boxes.answer(platform::vbOK);
    // The helper also picks a kind, so the name is the one thing left to refuse.
    typeAndSave(master, "Tab\tX", "", "");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.contains(" holds a control character "))
        << boxes.last().prompt.toStdString();
    EXPECT_EQ(boxes.last().title, "Validation message");
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTMst").toInt(), 1);
}

TEST_F(CustomerMaster, SearchListsFirstNamesOfEveryCompanyAndShowsTheChoice) {
    ASSERT_TRUE(Succeeded(save(ram()).result));
    // Adds a customer of another company, who must be listed, and one with an empty first name,
    // who must not.
    db::exec(db::cnCnt,
             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName) VALUES (11, 99, 'X', "
             "'Other'), (12, 1, 'E', '')");
    FrmCNTMst master;
    frmSrchCust::setResponder([](frmSrchCust& search) {
        QStringList names;
        for (int i = 0; i < search.lvS->topLevelItemCount(); ++i)
            names << search.lvS->topLevelItem(i)->text(0);
        EXPECT_EQ(names, QStringList({"Walk In", "Ram", "Other"}));
        // Entry 1 is Ram, customer 10, as entry 0 is the walk-in customer.
        search.lvS->setCurrentItem(search.lvS->topLevelItem(1));
        search.cmdSelect->click();
    });
    master.cmdSrch->click();
    EXPECT_EQ(master.currentId(), 10);
    EXPECT_EQ(master.txtLName->text(), "Das");
    EXPECT_EQ(master.TxtAdd1->text(), "12 Gandhi Road");
    EXPECT_TRUE(master.lstCNTType->item(0)->isSelected());  // Customer
    EXPECT_TRUE(master.cmdEdit->isEnabled());
    // The choice is only shown; Save opens after Edit.
    EXPECT_FALSE(master.cmdSave->isEnabled());

    master.cmdEdit->click();
    master.TxtPhone->setText("2222");
    boxes.answer(platform::vbOK);
    master.cmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Record Saved.");
    // The joined text would hold two numbers if the edit had left the old address behind.
    EXPECT_EQ(
        scalar(db::cnCnt, "SELECT group_concat(PhoneO1) FROM CNTAdd WHERE CNTId = 10").toString(),
        "2222");
    // Customers 9 to 12: the edit added none.
    EXPECT_EQ(scalar(db::cnCnt, "SELECT count(*) FROM CNTMst").toInt(), 4);
}

TEST_F(CustomerMaster, PrintListsTheCompanysCustomers) {
    ASSERT_TRUE(Succeeded(save(ram()).result));
    FrmCNTMst master;
    // The recorder collects the reports that run inside the call, so the click has to stand within
    // it.
    const QList<platform::reports::ReportRecord> runs =
        testing_support::ReportRunsOf([&] { master.cmdPrnt->click(); });
    ASSERT_EQ(runs.size(), 1);
    ASSERT_TRUE(runs[0].error.ok()) << runs[0].error.description.toStdString();
    EXPECT_TRUE(runs[0].run.templatePath.endsWith("rptCustMst.rpt"));
    EXPECT_TRUE(runs[0].rendered.html.contains("Customer Information Report."));
    ASSERT_EQ(runs[0].rendered.rows.size(), 1);  // the walk-in customer is of no company
    // The report joins the three names with blanks.
    EXPECT_EQ(runs[0].rendered.rows[0].value("CustName").toString(), "Ram K Das");
}

}  // namespace
