// The export of a transfer-out bill: the exchange file made from the
// template, its rows with the names the receiver matches, a failure that
// leaves nothing, and the export dialog as the counter window uses it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/transfer_export.h"
#include "core/ui/FrmStkTfrOExt.h"
#include "counter_fixture.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "support/box_recorder.h"
#include "support/db_assert.h"
#include "support/year_fixture.h"

namespace {

using namespace counter_testing;
using core::FrmStkTfrOExt;
using sales::counter::FrmSalCounterTP;
using testing_support::Succeeded;

// Gives the export something to look up: a product with a name part, a group and a main group, and
// a branch known both as a ledger account and as a counter customer. The tests on this class call
// the core functions and the dialog directly, without the counter window.
class TransferExport : public OneCounterWindow {
  protected:
    void SetUp() override {
        // Runs first because the inserts below use the inherited newId and the cnCnt connection.
        OneCounterWindow::SetUp();
        const QString masters = CompanyFixture::companyFile("M", newId);
        // The names are reached in steps: the product points to group 51, which points to main
        // group 50. In the exchange file "Rice" then becomes ProdSubGrp and "Grocery" becomes
        // ProdGrp.
        CompanyFixture::exec(masters,
                             "INSERT INTO PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName) "
                             "VALUES (50, 1, 'Grocery')");
        CompanyFixture::exec(masters,
                             "INSERT INTO PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, "
                             "PrdGrpName) VALUES (51, 1, 50, 'Rice')");
        CompanyFixture::exec(
            masters, "INSERT INTO PrdMst1 (PrdId1, NewId, PrdName1) VALUES (52, 1, 'Basmati')");
        rice = companies.addProduct(newId, "Basmati Rice", "R1");
        // Links the product to its group and first name part. No second part is linked, so
        // ProdName2 is expected to be empty.
        CompanyFixture::exec(
            masters, "UPDATE PrdMst SET PrdGrpId = 51, PrdId1 = 52 WHERE PrdId = ?", {rice});
        branch = companies.addAccount(newId, "Branch Store", 4);
        // Ties the code BR1 to the ledger account. TransferPartyAccount must return this ActId,
        // not the CNTId 20.
        db::exec(db::cnCnt,
                 "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, ActId) VALUES "
                 "(20, 1, 'BR1', 'Branch Store', ?)",
                 {branch});
    }
    void TearDown() override {
        // The responder is static and the lambdas set in these tests capture the fixture. Left in
        // place, it would point to a destroyed object when the next test opens the dialog.
        FrmStkTfrOExt::setResponder({});
        OneCounterWindow::TearDown();
    }

    // The first line is the known product; the later ones use number 999, which is not in the
    // masters, to try the missing names. The party code is in small letters and the party name
    // padded, so the tests also cover matching without regard to case and the trimmed name in
    // capitals.
    core::TransferDocument document(int lines) const {
        core::TransferDocument d;
        d.docNo = 7;
        d.partyCode = "br1";
        d.partyName = " Branch Store ";
        d.remarks = "to branch";
        for (int i = 0; i < lines; ++i) {
            core::TransferLine line;
            line.prodNo = i == 0 ? rice : 999;
            line.prodCode = QString("C%1").arg(i);
            line.prodName = "P";
            line.qty = 2 + i;
            line.rate = 10;
            d.lines.append(line);
        }
        return d;
    }

    // Reads the exchange file back in TfrId order as one text, with a semicolon between rows; an
    // empty table gives an empty text. Just the first column of the result is taken, so callers
    // join several fields with || '|' || into one. In SQLite a null in such a chain makes the
    // whole row null, so a row shown as "|||" proves four empty texts and no nulls.
    QString rows(const QString& path, const QString& columns) {
        // Declared before the query, so the query is destroyed first and the connection is free to
        // close.
        db::PrivateConnection file(path);
        QSqlQuery q(db::database(file.name()));
        q.exec("SELECT " + columns + " FROM Transfer ORDER BY TfrId");
        QStringList out;
        while (q.next()) out << q.value(0).toString();
        return out.join(';');
    }

    QTemporaryDir target;
    qint32 rice = 0, branch = 0;
    testing_support::BoxRecorder boxes;
};

// Follows the order the export needs: copy the template, find the account for the party code, then
// write the rows into the copy.
TEST_F(TransferExport, AFreshCopyGetsOneRowPerLineWithTheNames) {
    const QString path = core::TransferFilePath(target.path(), "stock");
    ASSERT_TRUE(Succeeded(core::CopyTransferTemplate(path)));
    const qint32 actId = core::TransferPartyAccount("br1");
    EXPECT_EQ(actId, branch);
    ASSERT_TRUE(Succeeded(core::ExportTfr(path, document(3), actId)));
    EXPECT_EQ(rows(path, "TfrId"), "1;2;3");
    // The three rows share the party and document fields, hence one expected text repeated three
    // times. The document number 7 reads back as "7.0".
    EXPECT_EQ(rows(path,
                   "PartyNo || '|' || PartyName || '|' || PartyGrp || '|' || DocNo || '|' || "
                   "Remarks"),
              QStringList(3, QString("%1|BRANCH STORE|Sundry Debtors|7.0|to branch").arg(branch))
                  .join(';'));
    // A product without names or group gives empty texts.
    EXPECT_EQ(rows(path, "ProdName1 || '|' || ProdName2 || '|' || ProdSubGrp || '|' || ProdGrp"),
              "Basmati||Rice|Grocery;|||;|||");
    // A null would read back as an empty text, so coalesce is needed to tell a field left unset
    // from one filled with "".
    EXPECT_EQ(rows(path, "coalesce(CashDRate, 'unset')"), "unset;unset;unset");

    // A second export of the same name starts from a fresh copy.
    ASSERT_TRUE(Succeeded(core::CopyTransferTemplate(path)));
    // Account 0 is written as it is. The single row numbered 1 shows that the three earlier rows
    // are gone and that numbering starts again.
    ASSERT_TRUE(Succeeded(core::ExportTfr(path, document(1), 0)));
    EXPECT_EQ(rows(path, "TfrId || '|' || PartyNo"), "1|0");
}

TEST_F(TransferExport, AnUnknownCodeHasNoAccountAndAMissingTemplateNoCopy) {
    EXPECT_EQ(core::TransferPartyAccount("nobody"), 0);
    // With the template removed the copy has no source. The checks below want an error result and
    // no half-made target file.
    QFile::remove(platform::files::inProgramFolder(core::kTransferTemplate));
    const db::Result copied =
        core::CopyTransferTemplate(core::TransferFilePath(target.path(), "x"));
    EXPECT_FALSE(copied.ok());
    EXPECT_EQ(copied.error().number, 53);
    EXPECT_FALSE(QFileInfo::exists(core::TransferFilePath(target.path(), "x")));
}

// The trigger lets rows 1 and 2 in and aborts on row 3, so an empty table afterwards means the
// rows already inserted were rolled back.
TEST_F(TransferExport, AFailedRowLeavesNoRows) {
    const QString path = core::TransferFilePath(target.path(), "stock");
    ASSERT_TRUE(Succeeded(core::CopyTransferTemplate(path)));
    {
        // The inner scope ends this connection before ExportTfr opens the same file.
        db::PrivateConnection file(path);
        ASSERT_TRUE(
            Succeeded(db::exec(file.name(),
                               "CREATE TRIGGER stop_third BEFORE INSERT ON Transfer WHEN "
                               "NEW.TfrId = 3 BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    }
    EXPECT_FALSE(core::ExportTfr(path, document(3), 0).ok());
    EXPECT_EQ(rows(path, "TfrId"), "");
}

TEST_F(TransferExport, TheDialogOffersTodaysNameInTheProgramFolder) {
    FrmStkTfrOExt dialog;
    EXPECT_EQ(dialog.txtFileName->text(), "StkTfr-Main-15-06-2024");
    EXPECT_EQ(dialog.TxtPatName->text(), QDir::cleanPath(platform::files::programFolder()));
    EXPECT_FALSE(dialog.blnExpCancel);

    dialog.TxtPatName->setText(target.path() + "/missing");
    boxes.answer(platform::vbOK);
    // Called directly because the dialog is not shown, so leaving the field raises no focus event.
    // The refused folder is replaced by the program folder.
    dialog.TxtPatName_LostFocus();
    EXPECT_EQ(boxes.last().prompt, "The folder is not found.");
    EXPECT_EQ(dialog.TxtPatName->text(), QDir::cleanPath(platform::files::programFolder()));

    // Close asks first: after No the cancel flag stays false, after Yes it is set. The counter
    // window's tests below rely on that to end without a file.
    boxes.answer(platform::vbNo);
    dialog.CmdClose->click();
    EXPECT_FALSE(dialog.blnExpCancel);
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    boxes.answer(platform::vbYes);
    dialog.CmdClose->click();
    EXPECT_TRUE(dialog.blnExpCancel);
}

// The same export started from the counter window's button, with the lines taken from its grid and
// the dialog worked by a responder.
class CounterExport : public TransferExport {
  protected:
    FrmSalCounterTP& openWithLines() {
        FrmSalCounterTP& w = open(3);
        // Row 0 is the heading and row 3 stays empty, like the entry row under a bill. The export
        // must write two rows and pass over the empty one.
        w.Fg->setRows(4);
        for (int row = 1; row <= 2; ++row) {
            w.Fg->setTextMatrix(row, sales::colRetlCode, QString("R%1").arg(row));
            w.Fg->setTextMatrix(row, sales::colPrdName, "Basmati Rice");
            w.Fg->setTextMatrix(row, sales::colQty, "5.00");
            w.Fg->setTextMatrix(row, sales::colUnit, "Kg");
            w.Fg->setTextMatrix(row, sales::colUnitId, "2");
            w.Fg->setTextMatrix(row, sales::colMRP, "60.00");
            w.Fg->setTextMatrix(row, sales::colRate, "55.50");
            w.Fg->setTextMatrix(row, sales::colPrdId, QString::number(rice));
            w.Fg->setTextMatrix(row, sales::colWSQty, "10");
            w.Fg->setTextMatrix(row, sales::colWSRate, "50");
        }
        w.TxtParty->setText("BR1");
        return w;
    }
    void exportTo(const QString& name) {
        // Set before the export button is clicked, since the dialog opens inside that click. The
        // name is captured by copy because the lambda runs after exportTo has returned.
        FrmStkTfrOExt::setResponder([=, this](FrmStkTfrOExt& d) {
            d.TxtPatName->setText(target.path());
            d.txtFileName->setText(name);
            d.CmdExport->click();
        });
    }
};

TEST_F(CounterExport, TheBillsLinesGoToTheChosenFile) {
    FrmSalCounterTP& w = openWithLines();
    exportTo("stock");
    boxes.answer(platform::vbOK);
    w.cmdExport->click();
    EXPECT_EQ(boxes.last().prompt,
              "Record Exported in ' " + target.path() + "/stock.Mdb ' File Successfully ");
    EXPECT_EQ(boxes.last().title, "Export To File");
    // The box spells the extension "Mdb" while the file is opened here as "MDB". Both spellings
    // are fixed by this test, and they differ on a file system that minds case.
    const QString path = target.path() + "/stock.MDB";
    EXPECT_EQ(rows(path,
                   "TfrId || '|' || ProdCode || '|' || Qty || '|' || UnitNo || '|' || "
                   "UnitName || '|' || MRP || '|' || Rate || '|' || WSQty || '|' || WSRate "
                   "|| '|' || PartyNo || '|' || ProdSubGrp"),
              QString("1|R1|5.0|2.0|Kg|60.0|55.5|10.0|50.0|%1|Rice;"
                      "2|R2|5.0|2.0|Kg|60.0|55.5|10.0|50.0|%1|Rice")
                  .arg(branch));
    // The export also settles the account in the window's own document, from the code typed in
    // TxtParty.
    EXPECT_EQ(w.document().header.actId, branch);
}

// A branch chosen by name in the list takes its account: the exchange file
// and the saved transfer both name it.
TEST_F(CounterExport, ABranchChosenByNameIsTheOneExportedAndSaved) {
    // The name is the beginning of "Branch Store", so a loose match by name could pick the wrong
    // account.
    const qint32 account = companies.addAccount(newId, "BRANCH", 4);
    db::exec(db::cnCnt,
             "INSERT INTO CNTMst (CNTId, NewId, CNTCode, FName, ActId) VALUES (21, 1, 'BR2', "
             "'BRANCH', ?)",
             {account});
    FrmSalCounterTP& w = openWithLines();
    // Emptied so that the choice in the list alone decides the party. The list is searched by
    // CNTId, here 21, not by account.
    w.TxtParty->clear();
    const int item = w.CmbParty->findData(21);
    ASSERT_GE(item, 0);
    w.CmbParty->setCurrentIndex(item);
    ASSERT_TRUE(w.CmbParty_Validate());
    exportTo("stock");
    boxes.answer(platform::vbOK);
    w.cmdExport->click();
    EXPECT_EQ(rows(target.path() + "/stock.MDB", "PartyNo"), QString("%1;%1").arg(account));
    testing_support::SetPaymentAccounts(newId, QDate(2024, 4, 1));
    // openWithLines leaves the amounts out, as the export does not check them, but the save below
    // uses them: 5 at 55.50 is 277.50. The cells are written without typing, so LineChanged is
    // called by hand.
    for (int row = 1; row <= 2; ++row) w.Fg->setTextMatrix(row, sales::colAmount, "277.50");
    w.LineChanged();
    w.CmdSave->click();
    EXPECT_EQ(scalar(db::cnYear, "SELECT PartyId FROM SF1 WHERE DocId = 196").toInt(), account);
}

TEST_F(CounterExport, CloseWithYesMakesNoFile) {
    FrmSalCounterTP& w = openWithLines();
    FrmStkTfrOExt::setResponder([this](FrmStkTfrOExt& d) {
        d.TxtPatName->setText(target.path());
        // The answer is queued inside the responder, just before the click that asks the question.
        // One box in all means that no success message followed.
        boxes.answer(platform::vbYes);
        d.CmdClose->click();
    });
    w.cmdExport->click();
    EXPECT_EQ(boxes.boxes().size(), 1);  // the question only
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(CounterExport, AFailedExportSaysSoAndLeavesNoFile) {
    FrmSalCounterTP& w = openWithLines();
    exportTo("stock");
    // The counter connection stays open, so the failure comes from the product and account names.
    // A copy of the template made by then must be removed again, which the last check demands.
    db::close(db::cnMst);  // the names cannot be looked up
    boxes.answer(platform::vbOK);
    w.cmdExport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Export Data "));
    EXPECT_EQ(boxes.last().title, "Infrmative message");
    EXPECT_FALSE(QFileInfo::exists(target.path() + "/stock.MDB"));
}

TEST_F(CounterExport, AFolderThatIsNotThereStopsWithTheLibraryBox) {
    FrmSalCounterTP& w = openWithLines();
    FrmStkTfrOExt::setResponder([this](FrmStkTfrOExt& d) {
        // setText does not run the check made on leaving the field, so the missing folder gets as
        // far as the export itself and is reported there, in one box.
        d.TxtPatName->setText(target.path() + "/none");
        d.CmdExport->click();
    });
    boxes.answer(platform::vbOK);
    w.cmdExport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().title, "Vornix internal error(Expot To File)");
    EXPECT_TRUE(boxes.last().prompt.startsWith("Vornix library detected following error."));
}

}  // namespace
