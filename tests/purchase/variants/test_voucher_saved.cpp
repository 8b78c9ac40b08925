// The purchase voucher's saved vouchers: the series stepped through by the
// arrows, the search, the show with each line's code and balance stock, and
// the edit and delete, which ask nothing about goods sold and free the goods
// received note a voucher was made from.

#include <QCheckBox>
#include <QTreeWidget>

#include "core/clock.h"
#include "core/ui/frmSearchDoc.h"
#include "purchase/documents/pur_doc_save.h"
#include "voucher_save_fixture.h"

namespace {

using namespace purchase::variants;
using basic_testing::VoucherSaveTest;
namespace db = platform::db;

// Saves vouchers through the screen, then reaches them again by number, by the arrow and through
// the search dialog, and deletes one. The shown voucher is read from lngTrnId and compared with
// the SPId that its save returned. The search dialog is driven by a responder, which must be set
// before CmdSearch is clicked. That responder and the test date are shared by the whole program,
// so TearDown() clears both before the base fixture goes.
class VoucherSavedTest : public VoucherSaveTest {
  protected:
    void SetUp() override {
        VoucherSaveTest::SetUp();
        core::SetTodayForTests(QDate(2024, 6, 1));  // the search lists the year's vouchers
    }
    void TearDown() override {
        core::frmSearchDoc::setResponder({});
        core::SetTodayForTests({});
        VoucherSaveTest::TearDown();
    }
    // The voucher typed by typeVoucher() with a footer discount, saved; the
    // screen then idle.
    qint32 saveVoucher(const char* discount = "0") {
        typeVoucher();
        footer(discount, "0", "0", "0");
        screen->CmdSave->click();
        // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(screen->blnSaved);
        return screen->lngTemp;
    }
    void showNumber(const QString& number) {
        screen->TxtDocNo->setText(number);
        // Called directly, as setText() alone does not make the box run its leave check.
        screen->TxtDocNo_Validate();
    }
    int count(const QString& sql, const QVariantList& values = {}) {
        return value(sql, values).toInt();
    }
};

TEST_F(VoucherSavedTest, AnEmptySeriesSaysNoRecordsAndASearchLeftEmptiesTheNumber) {
    screen->CmdCancel->click();
    // Two answers for two boxes: one for the arrow, one for the search.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    screen->cmdUp->click();
    EXPECT_EQ(boxes.last().prompt, "No records");
    EXPECT_EQ(boxes.last().title, "Search Bill");
    core::frmSearchDoc::setResponder([](core::frmSearchDoc& search) { search.cmdCancel->click(); });
    screen->TxtDocNo->setText("7");
    screen->CmdSearch->click();
    EXPECT_EQ(boxes.last().prompt, "There is no Voucher.");
    EXPECT_EQ(screen->TxtDocNo->text(), "");
    EXPECT_EQ(screen->state(), FrmPur::State::Idle);
}

TEST_F(VoucherSavedTest, AShownVoucherShowsItsCodesItsOwnStockAndItsFooter) {
    stock(soap, 7);
    const qint32 first = saveVoucher("10");
    startNew();
    const qint32 second = saveVoucher();
    showNumber("1");
    ASSERT_EQ(screen->lngTrnId, first);
    // The balance of 15.00 is the opening 7 plus 4 from each of the two vouchers, the shown one's
    // own goods included. The total is 4 x 25 = 100 less 10% = 90.
    const QStringList line = {"1",     "LX1",    "Lux Soap", "15.00", "4.00", "PCS",
                              "25.00", "100.00", "10.00",    "10.00", "90.00"};
    for (int col = vcSr; col <= vcTotal; ++col) EXPECT_EQ(grid(1, col), line[col]) << col;
    // The heading, the one line and an empty line for the next entry.
    EXPECT_EQ(screen->Fg->Rows(), 3);
    EXPECT_EQ(screen->LblGross->text(), "90.00");
    EXPECT_EQ(screen->TxtDiscVal->text(), "10.00");
    EXPECT_EQ(screen->LblNet->text(), "80.00");
    EXPECT_EQ(screen->CmbParty->currentText(), "Gupta Traders");
    for (QWidget* w : std::initializer_list<QWidget*>{screen->CmdEdit, screen->CmdDelete})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    screen->cmdUp->click();
    EXPECT_EQ(screen->lngTrnId, second);
    // The search lists the first voucher, chosen: it is shown.
    core::frmSearchDoc::setResponder([first](core::frmSearchDoc& search) {
        // Column 3 of the list holds the SPId, which finds exactly one row whatever the voucher's
        // number is.
        const QList<QTreeWidgetItem*> rows =
            search.lvwDoc->findItems(QString::number(first), Qt::MatchExactly, 3);
        ASSERT_EQ(rows.size(), 1);
        search.lvwDoc->setCurrentItem(rows[0]);
        search.cmdOk->click();
    });
    screen->CmdSearch->click();
    EXPECT_EQ(screen->lngTrnId, first);
    EXPECT_EQ(screen->lngTemp, first);
    EXPECT_EQ(screen->TxtDocNo->text(), "1");
    EXPECT_TRUE(screen->CmdPrint->isEnabled());
}

TEST_F(VoucherSavedTest, AVoucherFromANoteIsDeletedWholeAndFreesTheNote) {
    purchase::documents::PurDocSaveRequest note;
    note.doc.header.docPrefix = "GRN";
    note.doc.header.docNo = 5;
    note.doc.header.docDate = QDate(2024, 5, 20);
    note.doc.header.dueDate = note.doc.header.docDate;
    note.doc.header.partyId = gupta;
    // The note brings 4 soaps into stock itself, so the voucher copied from it must add none: the
    // balance below is 4 and not 8.
    note.doc.lines = {{soap, 4, unitId, 20, 0, 0}};
    ASSERT_TRUE(purchase::documents::SavePurDoc(note).result.ok());
    screen->txtGRNNo->setText("GRN5");
    ASSERT_TRUE(screen->txtGRNNo_Validate());
    screen->CmdSave->click();
    ASSERT_TRUE(screen->blnSaved);
    const qint32 voucher = screen->lngTemp;

    showNumber("1");
    EXPECT_TRUE(screen->ChkUpStk->isChecked());
    EXPECT_EQ(grid(1, vcBalStk), "4.00");  // the note's goods, counted once
    // No stock link of its own for the voucher, so deleting it has no stock to take back.
    EXPECT_EQ(
        count("Select EngnFrTrnId from MdlsDefM where EngnId = 2 and MdlFrTrnId = ?", {voucher}),
        0);
    boxes.answer(platform::vbYes);
    screen->CmdDelete->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to delete the bill?");
    EXPECT_EQ(screen->state(), FrmPur::State::Idle);
    // The note remains in SP with its lines, so SPDet is searched only for lines whose document is
    // gone. File1 and File2 must be empty, as the voucher's posting was the only one.
    for (const char* sql : {"Select count(*) from SP where DocId = 8",
                            "Select count(*) from SPDet where SPId not in (Select SPId from SP)",
                            "Select count(*) from File1", "Select count(*) from File2",
                            "Select count(*) from MdlsDefM where MdlId = 2 and EngnId = 1"})
        EXPECT_EQ(count(sql), 0) << sql;
    EXPECT_EQ(count("Select count(*) from SF2"), 1);  // the note's stock stays

    // The note can be copied again only if the deleted voucher's claim on it is gone; otherwise
    // the box would refuse it with a message, and the count of boxes would rise.
    startNew();
    const qsizetype asked = boxes.boxes().size();
    screen->txtGRNNo->setText("GRN5");
    EXPECT_TRUE(screen->txtGRNNo_Validate());
    EXPECT_EQ(boxes.boxes().size(), asked);
    EXPECT_EQ(screen->Fg->Rows(), 3);
}

}  // namespace
