// The return window's Export: the goods on the screen go into a fresh
// stock-transfer file, one row per line with the names the receiver
// matches; a failure says so and leaves no file behind.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/ui/FrmStkTfrOExt.h"
#include "platform/ui/flexgrid.h"
#include "rfs_fixture.h"
#include "sales/return_lines.h"
#include "support/company_fixture.h"

namespace {

using namespace rfs_testing;
using core::FrmStkTfrOExt;
using testing_support::CompanyFixture;

// Builds a three-line return for a known customer, presses the window's export button and reads
// the produced file back as a database. The export dialog is answered by a responder, so
// exportTo() has to run before the click, and the answer for the message box is queued before it
// too. SetUp supplies the names the export looks up: product, groups, contact and account. The
// file goes into a temporary folder that each test gets anew.
class ReturnExport : public RfsTest {
  protected:
    void SetUp() override {
        RfsTest::SetUp();
        const QString masters = CompanyFixture::companyFile("M", newId);
        CompanyFixture::exec(masters,
                             "INSERT INTO PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) "
                             "VALUES (50, 1, 'Grocery')");
        // Group 51 lies under main group 50, and the product is put in 51 below. The exported row
        // should therefore carry Rice as its sub-group and Grocery as its group.
        CompanyFixture::exec(masters,
                             "INSERT INTO PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, "
                             "PrdGrpName) VALUES (51, 1, 50, 'Rice')");
        rice = addProduct("Basmati Rice");
        CompanyFixture::exec(masters, "UPDATE PrdMst SET PrdGrpId = 51 WHERE PrdId = ?", {rice});
        ravi = addContact("RK", "Ravi", "", "Kumar");
        raviAct = companies.addAccount(newId, "Ravi Kumar", 4);
        // The contact is tied to an account, since the party number expected in the file is the
        // account's id and not the contact's.
        db::exec(db::cnCnt, "UPDATE CNTMst SET ActId = ? WHERE CNTId = ?", {raviAct, ravi});
    }
    void TearDown() override {
        // The responder is shared by all dialogs of this type and holds this fixture's pointer, so
        // it is cleared before the fixture goes away.
        FrmStkTfrOExt::setResponder({});
        RfsTest::TearDown();
    }
    // A return of three lines of rice, shown for Ravi.
    FrmRFS& openWithLines(const QString& partyCode) {
        const qint32 rfsId = addReturnHead(db::cnWork, "SPT", {{"DocNo", 7}, {"DocPref", "R"}});
        for (int srNo = 1; srNo <= 3; ++srNo)
            addReturnLine(db::cnWork, "SPDetT", rfsId, srNo, rice, srNo, 55.5,
                          {{"RetlCode", QString("R%1").arg(srNo)}, {"UnitId", 2}, {"MRPRate", 60}});
        FrmRFS& w = open(newBill(rfsId));
        w.TxtParty->setText(partyCode);
        w.CmbParty->setEditText("Ravi Kumar(CUST)");
        w.txtRmk->setText("back to store");
        return w;
    }
    // The name is captured by value because the dialog opens later, during the click, when the
    // argument may be gone. The folder is read through the fixture.
    void exportTo(const QString& name) {
        FrmStkTfrOExt::setResponder([=, this](FrmStkTfrOExt& d) {
            d.TxtPatName->setText(target.path());
            d.txtFileName->setText(name);
            d.CmdExport->click();
        });
    }
    // Reads one column expression per row, in the order of TfrId, and joins the rows with
    // semicolons. Several fields are compared by gluing them together in SQL. A query that fails
    // gives an empty string.
    std::string rows(const QString& path, const QString& columns) {
        db::PrivateConnection file(path);
        QSqlQuery q(db::database(file.name()));
        q.exec("SELECT " + columns + " FROM Transfer ORDER BY TfrId");
        QStringList out;
        while (q.next()) out << q.value(0).toString();
        return out.join(';').toStdString();
    }

    QTemporaryDir target;
    qint32 rice = 0, ravi = 0, raviAct = 0;
};

TEST_F(ReturnExport, TheLinesGoToTheChosenFileOneRowEach) {
    FrmRFS& w = openWithLines(" rk ");
    // Five rows are the heading, the three lines and the empty entry row, which must not reach the
    // file.
    ASSERT_EQ(w.Fg->Rows(), 5);
    EXPECT_TRUE(w.cmdExport->isHidden());  // pressed through the window
    exportTo("goods");
    boxes.answer(platform::vbOK);
    w.cmdExport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt,
              "Record Exported in ' " + target.path() + "/goods.Mdb ' File Successfully ");
    EXPECT_EQ(boxes.last().title, "Export To File");
    const QString path = target.path() + "/goods.MDB";
    // Quantity, unit and rates come back as real numbers, hence 1.0 and 2.0 in the expected text.
    // The product number is cast to an integer so that it compares with the plain id.
    EXPECT_EQ(rows(path,
                   "TfrId || '|' || ProdCode || '|' || ProdName || '|' || Qty || '|' || UnitNo "
                   "|| '|' || MRP || '|' || Rate || '|' || CAST(ProdNo AS INTEGER) || '|' || "
                   "ProdSubGrp || '|' "
                   "|| ProdGrp"),
              QString("1|R1|Basmati Rice|1.0|2.0|60.0|55.5|%1|Rice|Grocery;"
                      "2|R2|Basmati Rice|2.0|2.0|60.0|55.5|%1|Rice|Grocery;"
                      "3|R3|Basmati Rice|3.0|2.0|60.0|55.5|%1|Rice|Grocery")
                  .arg(rice)
                  .toStdString());
    // The document fields repeat on each row, so DISTINCT must leave a single one. The code " rk "
    // still finds the account, and the name loses its (CUST) ending and turns to capitals.
    EXPECT_EQ(rows(path, "DISTINCT DocNo || '|' || PartyNo || '|' || PartyName || '|' || Remarks"),
              QString("%1|%2|RAVI KUMAR|back to store")
                  .arg(w.TxtDocNo->text().toDouble(), 0, 'f', 1)
                  .arg(raviAct)
                  .toStdString());
}

TEST_F(ReturnExport, AnUnknownCustomerCodeIsSentWithoutAccount) {
    FrmRFS& w = openWithLines("NOSUCH");
    exportTo("goods");
    boxes.answer(platform::vbOK);
    w.cmdExport->click();
    // The export is not refused for an unknown code: all three rows are written with party number
    // 0.
    EXPECT_EQ(rows(target.path() + "/goods.MDB", "PartyNo"), "0;0;0");
}

TEST_F(ReturnExport, AFailedExportSaysSoAndLeavesNoFile) {
    FrmRFS& w = openWithLines("RK");
    exportTo("goods");
    db::close(db::cnMst);  // the names cannot be looked up
    boxes.answer(platform::vbOK);
    w.cmdExport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Key Press"));
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_FALSE(QFileInfo::exists(target.path() + "/goods.MDB"));
}

}  // namespace
