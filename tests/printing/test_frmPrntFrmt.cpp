/*
 * Checks the screen on which a company sets the print formats of a document kind. Choosing a
 * document fills a list of window formats and a list of text formats; saving writes up to two
 * PrnFrmt rows for the kind, OldId 1 for the window format with its heading and OldId 2 for the
 * text format. An edited window format name goes elsewhere, to FrmtList in the definitions
 * database, so the tests look at both places. Refused saves are checked by comparing the rows
 * before and after.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QStringList>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "print_test_support.h"
#include "printing/ui/frmPrntFrmt.h"
#include "support/box_recorder.h"
#include "support/db_assert.h"

namespace db = platform::db;
using printing::ui::frmPrntFrmt;
using testing_support::BoxRecorder;
using testing_support::Succeeded;

namespace {

// Fixture for the format screen. Its helpers select entries by their visible text, as the numbers
// behind them are what the tests want to verify.
class FormatDefinition : public print_tests::PrintTest {
  protected:
    // The company's PrnFrmt rows of a kind as
    // "OldId|DocId|FrmtName|FrmtListId|FormListId|RptHdng".
    QStringList rows(qint16 docId) const {
        QStringList all;
        QSqlQuery query;
        // Limited to the fixture's company and one kind. Ordering by OldId puts the window row
        // before the text row, which the expected lists rely on.
        db::select(db::cnSet,
                   "Select OldId, DocId, FrmtName, FrmtListId, FormListId, RptHdng from PrnFrmt "
                   "where NewId = ? and DocId = ? order by OldId",
                   {newId, docId}, &query);
        while (query.next()) {
            QStringList row;
            // A Null column turns into an empty string, so a text row without a heading ends in a
            // bare separator, as in "2|7|14|222|2|".
            for (int i = 0; i < 6; ++i) row << query.value(i).toString();
            all << row.join('|');
        }
        return all;
    }
    // The match is exact because "Sales Invoice" is also the start of other entries. A failed
    // ASSERT returns from this helper alone; the calling test goes on with the document unchanged.
    static void choose(frmPrntFrmt& screen, const QString& document) {
        const auto found = screen.lstPrnt->findItems(document, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        screen.lstPrnt->setCurrentItem(found.first());
    }
    // A format that the kind does not offer gives index -1, the same state as no text format, and
    // a save would then drop the text row.
    static void chooseText(frmPrntFrmt& screen, const QString& format) {
        screen.cboText->setCurrentIndex(screen.cboText->findText(format));
    }
    // Queues the answer before the click, because the confirmation appears while the click is
    // being handled, and checks that the save was confirmed and not refused.
    static void save(frmPrntFrmt& screen) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdsave->click();
        EXPECT_EQ(boxes.last().prompt, "Record saved");
    }
};

TEST_F(FormatDefinition, SaveWritesTheWindowRowWithItsHeadingAndTheTextRowOnceEach) {
    frmPrntFrmt screen;
    choose(screen, "Sales Invoice");  // FormList 2, kind 7
    screen.cboPrnt->setCurrentIndex(0);
    // Called by hand after the index is set; the label and the description are checked only after
    // it has run.
    screen.cboPrnt_Click();
    EXPECT_EQ(screen.Label4->text(), "RptSALStdVatPrd.rpt");
    EXPECT_EQ(screen.txtPrnt->text(), "Sales invoice with VAT per product, window print.");
    screen.cboPrnt->setEditText("Shop's Invoice");
    // 25 + 5 gives 30 characters, the longest heading accepted. The different ending would expose
    // a heading cut short.
    const QString heading = QString(25, 'H') + QString(5, 'x');
    screen.txtNewName->setText(heading);
    chooseText(screen, "Text - 8X6 bill");
    save(screen);
    // The second save must replace both rows; if it inserted again, four rows would come back.
    save(screen);
    EXPECT_EQ(rows(7), (QStringList{"1|7|RptSALStdVatPrd.rpt|95|2|" + heading, "2|7|14|222|2|"}));
    // The typed name is kept with the format itself, entry 95, while the PrnFrmt row still holds
    // the file name. The apostrophe must come through the SQL unharmed.
    EXPECT_EQ(core::GetScalar(db::cnDef, "Select FrmtUsrName from FrmtList where FrmtListId = 95"),
              "Shop's Invoice");

    frmPrntFrmt again;
    choose(again, "Sales Invoice");
    EXPECT_EQ(again.cboPrnt->currentText(), "Shop's Invoice");
    EXPECT_EQ(again.txtNewName->text(), heading);
    EXPECT_EQ(again.cboText->currentText(), "Text - 8X6 bill");
}

// Nothing is cut to fit: a heading or a format name longer than its column
// is refused and nothing is written.
TEST_F(FormatDefinition, AHeadingOrFormatNameTooLongIsRefused) {
    // Each case is one character over its limit, 31 for the heading and 101 for the name, with the
    // other value acceptable, so the message can be put down to a single cause.
    const struct {
        QString heading, name, message;
    } cases[] = {
        {QString(31, 'H'), "Shop's Invoice", "The heading can have at most 30 characters."},
        {"Bill", QString(101, 'N'), "The format name can have at most 100 characters."},
    };
    const QStringList before = rows(7);
    for (const auto& c : cases) {
        frmPrntFrmt screen;
        choose(screen, "Sales Invoice");
        screen.cboPrnt->setCurrentIndex(0);
        screen.cboPrnt_Click();
        screen.cboPrnt->setEditText(c.name);
        screen.txtNewName->setText(c.heading);
        chooseText(screen, "Text - 8X6 bill");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdsave->click();
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(rows(7), before) << c.message.toStdString();
        // In the first case the name is valid and just the heading is too long, so this shows that
        // the name is not stored ahead of the heading's refusal.
        EXPECT_NE(
            core::GetScalar(db::cnDef, "Select FrmtUsrName from FrmtList where FrmtListId = 95"),
            c.name);
    }
}

TEST_F(FormatDefinition, NoTextFormatRemovesTheTextRowAndKeepsTheWindowRow) {
    frmPrntFrmt screen;
    choose(screen, "Sales Invoice");
    screen.cboPrnt->setCurrentIndex(0);
    screen.cboPrnt_Click();
    chooseText(screen, "Text - Standard");
    save(screen);
    ASSERT_EQ(rows(7).size(), 2);
    // Index -1 means no text format. The save must then delete the row with OldId 2 that the
    // previous save wrote, not merely skip it.
    screen.cboText->setCurrentIndex(-1);
    save(screen);
    ASSERT_EQ(rows(7).size(), 1);
    EXPECT_TRUE(rows(7).first().startsWith("1|7|"));
}

TEST_F(FormatDefinition, AKindWithoutWindowFormatsSavesOnlyItsTextRow) {
    // Adds a document entry with id 90 for kind 135 before the screen is built, because the screen
    // reads its document list on construction.
    ASSERT_TRUE(Succeeded(db::exec(
        db::cnDef,
        "Insert into FormList values (90, 135, 'CASH', 'frmCounter', 'Counter Bill', '')")));
    frmPrntFrmt screen;
    choose(screen, "Counter Bill");
    EXPECT_EQ(screen.cboPrnt->count(), 0);
    EXPECT_TRUE(screen.txtPrnt->text().isEmpty());
    EXPECT_TRUE(screen.txtNewName->text().isEmpty());
    chooseText(screen, "Text - 5X6 bill");
    save(screen);
    // OldId 2 alone: without a window format no empty window row is written. 90 is the entry added
    // above, and 204 with name 7 is the 5X6 format.
    EXPECT_EQ(rows(135), QStringList{"2|135|7|204|90|"});
}

// The text-format list of a kind offers only the formats whose layout prints
// that kind: the 6X6 and 8X6 bills leave the counter's cash bill, credit
// invoice and return out, and the discount 8X6 bill the returns too.
TEST_F(FormatDefinition, TheTextListOffersOnlyFormatsThatPrintTheKind) {
    const QStringList counter{"Text - Standard", "Text - 80 column bill", "Text - 5X6 bill"};
    const struct {
        const char* document;
        QStringList offered;
    } cases[] = {
        {"Sales Invoice (Retail) - Counter", counter + QStringList{"Text - Cash memo"}},
        {"Sales Invoice (POS) - Credit", counter},
        {"Sales Return (POS)", counter},
        {"Sales Invoice",
         {"Text - Standard", "Text - 6X6 bill", "Text - 5X6 bill", "Text - 8X6 bill",
          "Text - 8X6 bill with discount", "Text - Retail bill"}},
        {"Sales Return",
         {"Text - Standard", "Text - 6X6 bill", "Text - 5X6 bill", "Text - 8X6 bill"}},
    };
    // One screen serves all the cases, so a choice that added to the list without clearing it
    // would show the previous document's formats.
    frmPrntFrmt screen;
    for (const auto& c : cases) {
        choose(screen, c.document);
        QStringList offered;
        for (int i = 0; i < screen.cboText->count(); ++i) offered << screen.cboText->itemText(i);
        // Joining the entries compares their order as well, and gives a readable text on failure.
        EXPECT_EQ(offered.join(", ").toStdString(), c.offered.join(", ").toStdString())
            << c.document;
    }
}

TEST_F(FormatDefinition, AnEmptyDocumentListSaysSo) {
    ASSERT_TRUE(Succeeded(db::exec(db::cnDef, "Delete from FormList")));
    const QStringList before = rows(7);
    BoxRecorder boxes;
    // Two boxes are expected: one from the constructor, which finds no documents, and one from the
    // save without a selection. The recorder has to exist before the screen does.
    boxes.answer(platform::vbOK).answer(platform::vbOK);
    frmPrntFrmt screen;
    EXPECT_EQ(boxes.last().prompt, "Sorry no records");
    EXPECT_EQ(boxes.last().title, "Print Format");
    screen.cmdsave->click();
    EXPECT_EQ(boxes.last().prompt, "Select one item form list ");
    EXPECT_EQ(rows(7), before);
    // Both queued answers were used, so both boxes did appear.
    EXPECT_EQ(boxes.remaining(), 0);
}

}  // namespace
