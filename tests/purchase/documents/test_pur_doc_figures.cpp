// Figures typed or pasted into the lines of the received note, the return
// and the order: a text is read whole or refused with its box, a minus the
// keys cannot type is refused pasted, and the document saved keeps what the
// grid shows.

#include <QClipboard>
#include <QGuiApplication>

#include "core/formatting.h"
#include "pur_screen_fixture.h"
#include "purchase/documents/frmPONew.h"
#include "support/figure_texts.h"

namespace pur_doc_testing {
namespace {

using sales::trade::fQty;
using sales::trade::fRate;
using testing_support::FigureText;

enum class Screen { Note, Return, Order };
enum class EntryWay { Typed, Pasted };

class PurDocFigures : public PurScreenTest {
  protected:
    // A new document of the screen with SHIRT on line 1: 2 at 100.
    void startWithLine(Screen kind) {
        if (kind == Screen::Note) openNote();
        if (kind == Screen::Return) openReturn();
        if (kind == Screen::Order) show(std::make_unique<purchase::documents::frmPONew>());
        startNew(kind == Screen::Note ? "GR" : kind == Screen::Return ? "PR" : "PO");
        typeLine(1, "SH1", "2", "100");
        ASSERT_EQ(cell(1, col(fQty)), "2");
    }
    int col(sales::trade::Fig fig) const { return screen->profile().grid.col[fig]; }
    void enter(sales::trade::Fig fig, const QString& text, EntryWay way) {
        if (way == EntryWay::Typed)
            typeCell(1, col(fig), text);
        else
            testing_support::PasteIntoCell(screen->Fg, screen->txtGrid, 1, col(fig), text);
    }
};

// Each refused text and a minus, typed or pasted into the quantity and the
// rate of each screen: its box, the editor open on it, the line as it was.
TEST_F(PurDocFigures, ARefusedTextLeavesTheLineAsItWas) {
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    for (const Screen kind : {Screen::Note, Screen::Return, Screen::Order}) {
        startWithLine(kind);
        const QString net = screen->LblNet->text();
        for (const EntryWay way : {EntryWay::Typed, EntryWay::Pasted})
            for (const auto fig : {fQty, fRate})
                for (const FigureText& t : texts) {
                    SCOPED_TRACE(t.text.toStdString() + " screen " + std::to_string(int(kind)) +
                                 " column " + std::to_string(fig));
                    BoxRecorder boxes;
                    boxes.answer(platform::vbOK);
                    enter(fig, t.text, way);
                    testing_support::ExpectRefusedInEditor(boxes, t, screen->txtGrid);
                    EXPECT_EQ(cell(1, col(fQty)), "2");
                    EXPECT_EQ(screen->LblNet->text(), net);
                }
    }
}

// A quantity within bounds whose amount at the rate is not.
TEST_F(PurDocFigures, ALineWorkedOutBeyondTheLargestFigureIsRefused) {
    for (const Screen kind : {Screen::Note, Screen::Return, Screen::Order}) {
        startWithLine(kind);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        enter(fQty, "99999999999", EntryWay::Pasted);
        EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
        screen->txtGrid->Close();
        EXPECT_EQ(cell(1, col(fQty)), "2");
    }
}

// The figures read whole, typed or pasted, are those the grid shows and
// the rows keep, on each screen.
TEST_F(PurDocFigures, TheSavedDocumentKeepsTheFiguresShown) {
    for (const Screen kind : {Screen::Note, Screen::Return, Screen::Order})
        for (const EntryWay way : {EntryWay::Typed, EntryWay::Pasted})
            for (const FigureText& t : testing_support::TakenFigureTexts()) {
                SCOPED_TRACE(t.text.toStdString() + " screen " + std::to_string(int(kind)) +
                             (way == EntryWay::Typed ? " typed" : " pasted"));
                startWithLine(kind);
                enter(fQty, t.text, way);
                EXPECT_EQ(cell(1, col(fQty)).toDouble(), t.figure);
                BoxRecorder boxes;
                screen->CmdSave->click();
                ASSERT_TRUE(screen->Saved());
                EXPECT_EQ(
                    yearValue("Select Qty from SPDet order by SPDetId desc limit 1").toDouble(),
                    t.figure);
            }
}

// The return's freight pasted (Shift+Insert or Ctrl+V) is read whole at the
// save: a refused text or a minus stops it with its box and the focus in
// the freight, nothing written; a text taken is shown and stored to the
// paisa.
TEST_F(PurDocFigures, TheReturnsFreightIsReadWholeAtTheSave) {
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    for (const bool ctrlV : {false, true})
        for (const FigureText& t : texts) {
            SCOPED_TRACE(t.text.toStdString() + (ctrlV ? " Ctrl+V" : " Shift+Insert"));
            startWithLine(Screen::Return);
            QLineEdit* freight = screen->TxtFrieghtValue;
            freight->setFocus();
            QGuiApplication::clipboard()->setText(t.text);
            if (ctrlV)
                QTest::keyClick(freight, Qt::Key_V, Qt::ControlModifier);
            else
                QTest::keyClick(freight, Qt::Key_Insert, Qt::ShiftModifier);
            const int saved = yearCount("Select count(*) from SP");
            BoxRecorder boxes;
            if (!t.taken) boxes.answer(platform::vbOK);
            screen->CmdSave->click();
            if (!t.taken) {
                ASSERT_EQ(boxes.boxes().size(), 1);
                EXPECT_EQ(boxes.last().prompt, t.box);
                EXPECT_EQ(screen->focusWidget(), freight);
                EXPECT_EQ(yearCount("Select count(*) from SP"), saved);
                continue;
            }
            ASSERT_TRUE(screen->Saved());
            const QString shown = core::FmtAmt(t.figure, 2);
            EXPECT_EQ(
                yearValue("Select FreightVal from SP where SPId = ?", {screen->lngTemp}).toDouble(),
                shown.toDouble());
        }
}

}  // namespace
}  // namespace pur_doc_testing
