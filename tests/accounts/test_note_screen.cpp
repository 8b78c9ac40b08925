// The debit and credit notes: one screen design with the side fixed by the
// kind; their rows, checks and deletion, and nothing else touched.

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <algorithm>

#include "accounts/frmJVCdtWP.h"
#include "accounts/frmJVDbtWP.h"
#include "accounts/voucher_accounts.h"
#include "core/ui/screen_registry.h"
#include "receipt_screen_fixture.h"

namespace note_screen_test {

using accounts::cmdSave;
using testing_support::Succeeded;
using voucher_testing::VoucherDocument;

// These are the values a test expects from one kind of note. The kind is held both as a number,
// for comparing with the print context, and as text, for building the row read from File1.
struct NoteKind {
    int kind;
    const char* docId;
    const char* headerSide;
    const char* lineSide;
    const char* saved;
    const char* noLine;
    const char* zeroLine;
};

// Each kind's screen, driven the same way.
template <typename Screen>
class NoteTest : public voucher_testing::VoucherScreenTest<Screen> {
  protected:
    using Base = voucher_testing::VoucherScreenTest<Screen>;
    // The base class depends on the template parameter, so its members are not found by plain
    // name. That is why the calls here go through Base:: and those in the tests through this->.
    void SetUp() override {
        Base::SetUp();
        rent = Base::account("Shop Rent", 8, "RENT");
    }
    QString saveNow() {
        Base::boxes.answer(platform::vbOK);
        Base::press(cmdSave);
        return Base::boxes.last().prompt;
    }
    // A note on the customer against rent lines, typed and saved.
    QString typeNote(const QString& amount, const QStringList& lines) {
        Base::open();
        Base::startNew("N");
        Base::own("KIR");
        Base::screen->txtAmt->setText(amount);
        // The first amount goes to RENT and the later ones to MEH: {"600", "400"} fills row 1 with
        // RENT 600 and row 2 with MEH 400. An empty list leaves the grid without lines.
        for (int i = 0; i < lines.size(); ++i) Base::line(i + 1, i ? "MEH" : "RENT", lines[i]);
        return saveNow();
    }
    qint32 rent = 0;
};

// The general form has no body, so a screen added to Kinds without its own KindOf fails to compile
// instead of running with no expected values.
template <typename Screen>
struct KindOf;
template <>
struct KindOf<accounts::frmJVDbtWP> {
    // The header is debited, so the lines are credits and the messages about them speak of credit.
    // The credit note below is the mirror image.
    static constexpr NoteKind kind{70,
                                   "70",
                                   "1",
                                   "2",
                                   "Debit Note Saved.",
                                   "Enter atleast one credit transaction.",
                                   "Credit Amount should not be zero."};
};
template <>
struct KindOf<accounts::frmJVCdtWP> {
    static constexpr NoteKind kind{71,
                                   "71",
                                   "2",
                                   "1",
                                   "Credit Note Saved.",
                                   "Enter atleast one debit transaction.",
                                   "Debit Amount should not be zero."};
};

using Kinds = ::testing::Types<accounts::frmJVDbtWP, accounts::frmJVCdtWP>;
TYPED_TEST_SUITE(NoteTest, Kinds);

TYPED_TEST(NoteTest, WritesTheHeaderOnItsSideAndTheLinesOnTheOther) {
    const NoteKind k = KindOf<TypeParam>::kind;
    EXPECT_EQ(this->typeNote("1000", {"600", "400"}), k.saved);
    EXPECT_EQ(this->scalar("Select DocId || '|' || ActEffect || '|' || DocAmt || '|' || LinkId "
                           "from File1")
                  .toString(),
              QString("%1|%2|1000.0|0").arg(k.docId, k.headerSide));
    EXPECT_EQ(this->count("File2", "ActEffect = ?", {k.lineSide}), 2);
    // A note writes no bill-wise record and no link.
    EXPECT_EQ(this->dialogs, 0);
    // Counts cannot be negative, so a sum of zero means that all three tables are empty.
    EXPECT_EQ(this->count("AgA1") + this->count("AgA2") + this->count("MdlsDefM"), 0);
}

TYPED_TEST(NoteTest, ChecksStopTheSave) {
    const NoteKind k = KindOf<TypeParam>::kind;
    EXPECT_EQ(this->typeNote("1000", {"600", "399.99"}),
              "Total Amount is not matching with entered Amout.");
    // The refused note is still on the screen and has to be cancelled before typeNote opens and
    // starts another.
    this->press(accounts::cmdCancel);
    // With no lines the total is 0 against 1000, yet the message is about the missing line. Notes
    // therefore check for a line before they compare the total, while a journal without lines is
    // refused by its total.
    EXPECT_EQ(this->typeNote("1000", {}), k.noLine);
    EXPECT_EQ(this->boxes.last().title, "validation Message");
    this->press(accounts::cmdCancel);
    EXPECT_EQ(this->typeNote("500", {"500"}), k.saved);
    this->startNew("N");
    this->own("KIR");
    this->screen->txtAmt->setText("500");
    this->line(1, "RENT", "500");
    this->typeCell(2, accounts::vcCode, "MEH");
    EXPECT_EQ(this->saveNow(), k.zeroLine);
    // The one row is the 500 note saved above; none of the three refused attempts left anything
    // behind.
    EXPECT_EQ(this->count("File1"), 1);
}

TYPED_TEST(NoteTest, ANewNoteStartsOnTodaysDate) {
    this->open();
    this->boxes.answer(platform::vbNo);
    this->press(accounts::cmdClose);
    // The mask 0x300 keeps the bits that choose the default button, so this asks whether Enter
    // would press the second one. The No answered above keeps the screen open for the rest of the
    // test.
    EXPECT_EQ(this->boxes.last().style & 0x300, platform::vbDefaultButton2);
    this->startNew("N");
    EXPECT_EQ(this->screen->DTPDate->date(), QDate(2024, 7, 15));
    EXPECT_EQ(this->screen->cmbCrDr, nullptr);
}

TYPED_TEST(NoteTest, APersonBehindALineKeepsTheLinesSideAndTheDeleteTakesOnlyTheNote) {
    const NoteKind k = KindOf<TypeParam>::kind;
    // This bill has nothing to do with the note. It puts rows into the snapshot that a deletion
    // reaching too far would change.
    this->openBill(this->customerA, 3, 400);
    VoucherDocument d = this->receipt(this->rent, 8, {{this->person, 250}}, "N");
    d.lines[0].underActId = this->customerB;
    d.enteredAmt = 250;
    accounts::VoucherSaveRequest r;
    // The screen must be open before the request is filled, because the request points at the
    // profile that the screen holds.
    this->open();
    r.profile = &this->screen->profile();
    r.doc = d;
    const auto out = accounts::SaveVoucher(r);
    ASSERT_TRUE(out.saved());
    EXPECT_EQ(this->scalar("Select PersId || '|' || ActEffect from File3").toString(),
              QString("%1|%2").arg(this->person).arg(k.lineSide));
    // These are the rows outside the File tables, taken while the note still exists. After the
    // deletion the full snapshot must equal them, which proves both that the note is gone and that
    // the remaining rows are untouched.
    const QStringList others = [&] {
        QStringList rows = this->snapshot();
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [](const QString& r) { return r.startsWith("File"); }),
                   rows.end());
        return rows;
    }();
    VoucherDocument shown;
    ASSERT_TRUE(accounts::LoadVoucher(out.file1Id, &shown, nullptr));
    ASSERT_TRUE(Succeeded(accounts::DeleteVoucher(this->screen->profile(), shown)));
    for (const char* table : {"File1", "File2", "File3"}) EXPECT_EQ(this->count(table), 0);
    EXPECT_EQ(this->snapshot(), others);
}

TYPED_TEST(NoteTest, SaveAndPrintPrintsTheNoteJustSavedAndNothingWhenRefused) {
    const NoteKind k = KindOf<TypeParam>::kind;
    int prints = 0, docId = 0, trnId = 0;
    QString words;
    // The print screen is replaced by an empty dialog. The context is read when the dialog is
    // asked for, so the note's kind, id and amount in words must be set before that moment. The
    // zero timer accepts the dialog once events run, so a modal wait ends by itself.
    core::RegisterScreen("RptVoucherWP", [&](const core::ScreenRequest&) {
        ++prints;
        docId = core::ctx().intDocId;
        trnId = core::ctx().lngCurTrnId;
        words = core::ctx().strAmtWords;
        auto* stand = new QDialog;
        QTimer::singleShot(0, stand, &QDialog::accept);
        return stand;
    });
    this->open();
    this->startNew("N");
    this->own("KIR");
    this->screen->txtAmt->setText("300");
    this->boxes.answer(platform::vbOK);
    // The amount is 300 but there is no line, so the save is refused and nothing may be printed.
    // The same press after the line is typed prints once.
    this->press(accounts::cmdSavePrint);
    EXPECT_EQ(this->boxes.last().prompt, k.noLine);
    EXPECT_EQ(prints, 0);
    this->line(1, "RENT", "300");
    this->boxes.answer(platform::vbOK);
    this->press(accounts::cmdSavePrint);
    EXPECT_EQ(this->boxes.last().prompt, k.saved);
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(docId, k.kind);
    EXPECT_EQ(trnId, this->scalar("Select File1Id from File1").toInt());
    EXPECT_EQ(words, "Rupees Three Hundred Only");
}

}  // namespace note_screen_test
