// Figures typed or pasted into "Generate P.O.": the order quantity and the
// rate of the product grid and a source's quantity of the split are read
// whole or refused with the reader's box, a minus the keys cannot type is
// refused pasted, and the order finalised keeps what the grid shows.

#include <QApplication>
#include <QPushButton>

#include "core/formatting.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "po_generation_screen_fixture.h"
#include "purchase/documents/frmGenPOExpSrc.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"

namespace pur_doc_testing {
namespace {

using purchase::documents::frmGenPOExpSrc;
using testing_support::BoxRecorder;
using testing_support::FigureText;

enum class Cell { ProductQty, ProductRate, SourceQty };

// The screen shown, so that its editors are seen open.
class PoGenerationFigures : public PoGenerationOnScreen {
  protected:
    void generateShown(const std::function<void(frmGenPOExpSrc&)>& action) {
        generate([action](frmGenPOExpSrc& s) {
            s.show();
            action(s);
        });
    }
    // Into SHIRT's cell (row 1) typed or pasted, then Enter.
    static void enter(frmGenPOExpSrc& s, Cell cell, const QString& text, bool pasted) {
        const bool source = cell == Cell::SourceQty;
        platform::FlexGrid* grid = source ? s.fgSource : s.Fg;
        platform::GridCellEditor* editor = source ? s.txtSGrid : s.txtGrid;
        int col = frmGenPOExpSrc::scolQty;
        if (cell == Cell::ProductQty) col = frmGenPOExpSrc::colQty;
        if (cell == Cell::ProductRate) col = frmGenPOExpSrc::colRate;
        if (pasted)
            testing_support::PasteIntoCell(grid, editor, 1, col, text);
        else
            testing_support::TypeIntoCell(grid, editor, 1, col, text);
    }
    // The quantity and rate of the last order's line of the grid row.
    static std::pair<double, double> orderedLine(int row) {
        const QString line =
            QStringLiteral("from SPDet where SrNo = ? and SPId = (Select max(SPId) from SP)");
        return {yearValue("Select Qty " + line, {row}).toDouble(),
                yearValue("Select Rate " + line, {row}).toDouble()};
    }
};

std::vector<FigureText> refusedTexts() {
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    return texts;
}

// Each refused text and a minus, typed or pasted into each figure cell: its
// one box, the editor open on it, the product's quantity, rate and split as
// they were.
TEST_F(PoGenerationFigures, ARefusedTextLeavesTheGridsAsTheyWere) {
    generateShown([](frmGenPOExpSrc& s) {
        ASSERT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colQty), "26");
        for (const Cell cell : {Cell::ProductQty, Cell::ProductRate, Cell::SourceQty})
            for (const bool pasted : {false, true})
                for (const FigureText& t : refusedTexts()) {
                    SCOPED_TRACE(t.text.toStdString() + " cell " + std::to_string(int(cell)) +
                                 (pasted ? " pasted" : " typed"));
                    BoxRecorder boxes;
                    boxes.answer(platform::vbOK);
                    enter(s, cell, t.text, pasted);
                    testing_support::ExpectRefusedInEditor(
                        boxes, t, cell == Cell::SourceQty ? s.txtSGrid : s.txtGrid);
                    EXPECT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colQty), "26");
                    EXPECT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colRate), "");
                    EXPECT_EQ(s.fgSource->TextMatrix(1, frmGenPOExpSrc::scolQty), "0");
                }
        s.cmdFinal->click();
    });
    EXPECT_EQ(orderedLine(1), std::make_pair(26.0, 0.0));
    EXPECT_EQ(workRows(), 0);
}

// The texts read whole, typed or pasted, are what the grid shows and the
// order's line keeps: the quantity as read, the rate to the paisa, and a
// source's share as the product's quantity.
TEST_F(PoGenerationFigures, TheFinalisedOrderKeepsTheFiguresShown) {
    for (const Cell cell : {Cell::ProductQty, Cell::ProductRate, Cell::SourceQty})
        for (const bool pasted : {false, true})
            for (const FigureText& t : testing_support::TakenFigureTexts()) {
                SCOPED_TRACE(t.text.toStdString() + " cell " + std::to_string(int(cell)) +
                             (pasted ? " pasted" : " typed"));
                generateShown([&](frmGenPOExpSrc& s) {
                    BoxRecorder noBoxes;
                    enter(s, cell, t.text, pasted);
                    s.cmdFinal->click();
                });
                const double rate =
                    cell == Cell::ProductRate ? core::FmtAmt(t.figure, 2).toDouble() : 0;
                const double qty = cell == Cell::ProductRate ? 26 : t.figure;
                EXPECT_EQ(orderedLine(1), std::make_pair(qty, rate));
            }
}

// An order quantity typed over the product's and left open in its cell
// when Final is clicked: the order keeps the quantity the cell shows.
TEST_F(PoGenerationFigures, AQuantityLeftOpenInItsCellIsTheOneOrdered) {
    generateShown([](frmGenPOExpSrc& s) {
        QApplication::setActiveWindow(&s);
        ASSERT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colQty), "26");
        BoxRecorder noBoxes;
        testing_support::TypeOverLeftOpen(s.Fg, s.txtGrid, 1, frmGenPOExpSrc::colQty, "9");
        testing_support::ClickWithMouse(s.cmdFinal);
    });
    EXPECT_EQ(orderedLine(1), std::make_pair(9.0, 0.0));
}

// A quantity whose amount at the line's rate, or a share that makes the
// product's quantity, beyond the largest figure is refused.
TEST_F(PoGenerationFigures, AFigureWorkedOutBeyondTheLargestIsRefused) {
    generateShown([](frmGenPOExpSrc& s) {
        enter(s, Cell::ProductRate, "100", false);
        for (const Cell cell : {Cell::ProductQty, Cell::SourceQty}) {
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            enter(s, cell, "99999999999", true);
            EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
            (cell == Cell::SourceQty ? s.txtSGrid : s.txtGrid)->Close();
            EXPECT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colQty), "26");
        }
        {
            BoxRecorder noBoxes;
            testing_support::TypeIntoCell(s.fgSource, s.txtSGrid, 1, frmGenPOExpSrc::scolQty,
                                          "900000000");
        }
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        testing_support::TypeIntoCell(s.fgSource, s.txtSGrid, 2, frmGenPOExpSrc::scolQty,
                                      "99999999999");
        EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
        s.txtSGrid->Close();
        EXPECT_EQ(s.Fg->TextMatrix(1, frmGenPOExpSrc::colQty), "900000000");
    });
}

}  // namespace
}  // namespace pur_doc_testing
