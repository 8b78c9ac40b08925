// The purchase window's export and import buttons: the exchange file written
// from the grid's lines, a failed export, and a file read into a transfer-in
// or a job-work receipt with its boxes.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/clock.h"
#include "core/ui/FrmStkTfrOExt.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/transfer/transfer_file_dialog.h"
#include "support/box_recorder.h"
#include "transfer_fixture.h"

namespace {

using namespace purchase;
using namespace transfer_testing;
using testing_support::BoxRecorder;

class TransferWindow : public TransferTest {
  protected:
    // The responder and the file chooser are set through free-standing calls and outlive a single
    // test, and the responder holds a pointer to this fixture. Left in place, it would reach into
    // a destroyed object when a later test opens the dialog. The window goes first, while the base
    // fixture is still up.
    void TearDown() override {
        window.reset();
        core::FrmStkTfrOExt::setResponder({});
        SetTransferFileChooser({});
        TransferTest::TearDown();
    }
    FrmPurRetl& open(int mode) {
        window = std::make_unique<FrmPurRetl>(mode);
        window->CmdNew->click();  // the buttons work while a document is typed
        return *window;
    }
    // The export dialog answered with the test's folder and a name.
    void exportAs(const QString& name) {
        // Runs when the window opens its export dialog, in place of a user. The proposed name is
        // copied before the new one overwrites it, so a test can check both.
        core::FrmStkTfrOExt::setResponder([this, name](core::FrmStkTfrOExt& d) {
            defaultName = d.txtFileName->text();
            d.TxtPatName->setText(target.path());
            d.txtFileName->setText(name);
            d.CmdExport->click();
        });
    }
    void chooseFile(const QString& path) {
        // Stands in for the file dialog; an empty path is how a cancelled choice looks to the
        // window.
        SetTransferFileChooser([path](const QString&) { return path; });
    }
    // Lines in the window as the grid's rules leave them.
    void showLines(int count) {
        PurDocument& doc = window->document();
        // Starting from a reset document makes repeated calls replace the lines instead of adding
        // to them; with a count of 0 nothing but the reset is left.
        doc.Reset();
        for (int i = 0; i < count; ++i) {
            // The last line is the empty one waiting for entry. It is filled here, and
            // AddEntryLine puts a new empty one after it, so a count of 3 leaves three filled
            // lines and one empty.
            PurLine& line = doc.line(doc.LineCount());
            line.set(kSr, QString::number(i + 1));
            line.set(kCode, "SH" + QString::number(i));
            line.set(kName, "SHIRT");
            // The quantity grows with the line, 2, 3, 4, and just the first line gets a packing
            // date, so the rows in the file can be told apart.
            line.setAmt(kQty, 2 + i);
            line.set(kUnit, "NOS");
            line.set(kUnitId, "1");
            line.setAmt(kRate, 80);
            line.setAmt(kMRP, 120);
            line.setAmt(kLanding, 82);
            line.set(kSaleMethod, "MU");
            line.setAmt(kSalePct, 10);
            line.set(kTaxType, "VAT");
            line.setAmt(kTaxRate, 5);
            line.set(kPackDate, i == 0 ? "Feb-2011" : "");
            line.set(kPrdId, QString::number(shirt));
            doc.AddEntryLine();
        }
        window->ShowLines();
    }

    std::unique_ptr<FrmPurRetl> window;
    QString defaultName;
};

TEST_F(TransferWindow, ExportWritesTheGridsLinesAndTellsWhere) {
    open(5);
    showLines(3);
    window->txtRmk->setText("to the branch");
    exportAs("stock.mdb");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->cmdExport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The name typed already ends in .mdb and still gets the ending added. The box spells it .Mdb,
    // while the path kept by the window has .MDB.
    EXPECT_EQ(boxes.boxes()[0].prompt,
              "Record Exported in ' " + target.path() + "/stock.mdb.Mdb ' File Successfully ");
    EXPECT_EQ(boxes.boxes()[0].title, "Export To File");
    EXPECT_EQ(defaultName, "StkTfr-Main-" + core::Today().toString("dd-MM-yyyy"));
    const QString path = target.filePath("stock.mdb.MDB");
    EXPECT_EQ(window->strTfrFile, path);
    // Three rows for four grid lines: the empty entry line is not exported.
    EXPECT_EQ(fileRows(path, "TfrId"), "1;2;3");
    // A transfer out has no party.
    EXPECT_EQ(fileRows(path, "PartyNo || '|' || PartyName || '|' || PartyGrp"), "0||;0||;0||");
    EXPECT_EQ(fileRows(path,
                       "ProdCode || '|' || Qty || '|' || Rate || '|' || LandRate || '|' || "
                       "RateMethod || '|' || TaxType || '|' || PackDate || '|' || Remarks")
                  .split(';')
                  .first(),
              "SH0|2.0|80.0|82.0|MU|VAT|Feb-2011|to the branch");
    // The last line has no packing date, and the file holds an empty text for it.
    EXPECT_EQ(fileRows(path, "PackDate").split(';').last(), "");

    // The same name again: a fresh copy replaces the file; no lines, no rows.
    showLines(0);
    // The recorder goes on counting, so the second export brings the total to 2. Zero rows
    // afterwards show that the three from the first export are gone.
    boxes.answer(platform::vbOK);
    window->cmdExport->click();
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(fileRows(path, "count(*)"), "0");
}

TEST_F(TransferWindow, AFailedExportSaysSoAndLeavesNoFile) {
    // A template without the Transfer table: the copy is made, the rows fail.
    const QString broken = platform::files::inProgramFolder(core::kTransferTemplate);
    // The good template has to go first, as the export takes its copy from this very path.
    QFile::remove(broken);
    {
        // An empty file is a valid SQLite database without tables, so the next block can open it
        // and create one.
        QFile empty(broken);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    {
        // The block ends the connection before the export starts, so the template is complete and
        // no longer held open when it is copied.
        db::PrivateConnection file(broken);
        ASSERT_TRUE(db::exec(file.name(), "Create table Other (Id INTEGER)"));
    }
    open(5);
    showLines(1);
    exportAs("x");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    window->cmdExport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.boxes()[0].prompt.startsWith("Export Data "));
    EXPECT_EQ(boxes.boxes()[0].title, "Information Message");
    // The copy was already made when the rows failed, so the window has to remove it again.
    EXPECT_FALSE(QFile::exists(target.filePath("x.MDB")));
}

TEST_F(TransferWindow, ImportCancelledChangesNothing) {
    open(4);
    window->TxtDocNo->setText("12");
    chooseFile(QString());
    window->cmdImport->click();
    EXPECT_EQ(window->TxtDocNo->text(), "12");
    // The two rows are the heading and the empty entry line.
    EXPECT_EQ(window->Fg->Rows(), 2);
}

TEST_F(TransferWindow, ImportInJobWorkTakesTheNextTransferInNumberAndTheParty) {
    // The last numbers are 196 without a prefix and 40 under J. The window shows the prefix J, yet
    // the import must continue the first series: 196 + 1 = 197, not 41.
    addDocument(197, "", 196, 0);
    addDocument(258, "J", 40, 0);
    const QString path = exchangeFile(
        "in",
        {fileLine("BASMATI RICE",
                  {{"PartyName", "O'Brien Traders"}, {"PartyGrp", "Branches"}, {"DiscValue", 10}}),
         fileLine("SOAP", {{"PartyName", "O'Brien Traders"}})});
    open(6);
    window->TxtDocPrefix->setText("J");
    chooseFile(path);
    BoxRecorder boxes;
    // Two answers are laid up because the file is read twice in this test, with one box for each
    // reading.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    window->cmdImport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].prompt, "Records Imported From '" + path + "' Successfully.");
    EXPECT_EQ(window->TxtDocNo->text(), "197");
    EXPECT_EQ(window->txtRmk->text(), "from the main shop");
    EXPECT_EQ(window->CmbParty->currentText(), "O'Brien Traders");
    const qint32 party =
        mastersText("Select ActId from ActMst where ActName = ?", {"O'Brien Traders"}).toInt();
    EXPECT_EQ(window->PartyId(), party);
    // Heading, the two lines of the file and the entry line, which already carries the serial 3.
    EXPECT_EQ(window->Fg->Rows(), 4);
    EXPECT_EQ(window->Fg->TextMatrix(1, kName), "BASMATI RICE");
    EXPECT_EQ(window->Fg->TextMatrix(2, kPrdId), QString::number(soap));
    EXPECT_EQ(window->Fg->TextMatrix(3, kSr), "3");
    // 2 x 100 less 10, 5 % tax: 199.50; the second line 210.00.
    EXPECT_EQ(window->Fg->TextMatrix(1, kNet), "199.50");
    // Two lines of 2 each. This total and the net are compared again after the second reading,
    // where adding to the old sums would show 8.00.
    EXPECT_EQ(window->lblQty->text(), "4.00");
    const QString net = window->LblNet->text();

    // Read again: the file's lines once, the totals not added twice.
    window->cmdImport->click();
    EXPECT_EQ(window->Fg->Rows(), 4);
    EXPECT_EQ(window->lblQty->text(), "4.00");
    EXPECT_EQ(window->LblNet->text(), net);
}

TEST_F(TransferWindow, AnEmptyFileLeavesTheNumberAndOneEmptyLine) {
    open(4);
    // Lines are put in first so the test can see them go: the empty file still clears the grid,
    // but the number typed stays, as no document was taken over.
    showLines(2);
    window->TxtDocNo->setText("12");
    chooseFile(exchangeFile("empty", {}));
    window->cmdImport->click();  // no party: no box
    EXPECT_EQ(window->TxtDocNo->text(), "12");
    EXPECT_EQ(window->Fg->Rows(), 2);
    EXPECT_EQ(window->Fg->TextMatrix(1, kSr), "1");
}

TEST_F(TransferWindow, AFileThatCannotBeReadEndsAfterOneBox) {
    const QString path = target.filePath("notes.MDB");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    open(4);
    chooseFile(path);
    BoxRecorder boxes;
    // One answer for one box: the failed reading must end the import there, without a further
    // message, and leave the grid with its empty line.
    boxes.answer(platform::vbOK);
    window->cmdImport->click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes()[0].title, "Vornix internal error(File Import)");
    EXPECT_EQ(window->Fg->Rows(), 2);
}

}  // namespace
