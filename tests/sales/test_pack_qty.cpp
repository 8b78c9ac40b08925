// The "Quantity break up" dialog driven through its grid and editor, and a
// counter line removed with its pack rows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/ui/screen_registry.h"
#include "counter_fixture.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmPackQty.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "sales/pack_rows.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"
#include "support/grid_typing.h"

namespace {

using namespace counter_testing;
using sales::counter::FrmPackQty;
using sales::counter::FrmSalCounterTP;

class PackQty : public OneCounterWindow {
  protected:
    void SetUp() override {
        OneCounterWindow::SetUp();
        open();
    }
    std::unique_ptr<FrmPackQty> openDialog(qint16 srNo) {
        auto dialog = std::make_unique<FrmPackQty>(window.get());
        dialog->lngPrdIdPub = 5;
        dialog->intSrNo = srNo;
        dialog->intLocTempId = 1;
        dialog->intLocTempLanId = window->intTempLanId();
        dialog->strFrmCap = "Soap";
        dialog->frmParent = window.get();
        dialog->Load();
        dialog->show();
        return dialog;
    }
    // Types a value on the grid's current cell and stores it with Enter.
    static void enter(FrmPackQty& d, const QString& value) {
        d.fg->setFocus();
        QTest::keyClicks(d.fg, value.left(1));
        QTest::keyClicks(d.txtGrid, value.mid(1));
        QTest::keyClick(d.txtGrid, Qt::Key_Return);
    }
    sales::PackLine line(qint16 srNo) const { return {window->intTempLanId(), srNo, 1, 0}; }

    testing_support::BoxRecorder boxes;
};

TEST_F(PackQty, PacksTypedAreSavedAndTotalledForTheOpener) {
    auto d = openDialog(1);
    for (const char* value : {"3", "12", "1", "6"}) enter(*d, value);
    EXPECT_EQ(d->fg->Rows(), 4);  // two rows and the entry row
    boxes.answer(platform::vbOK);
    d->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Record saved.");
    EXPECT_EQ(window->lngTotQty1Pub, 4);
    EXPECT_EQ(window->lngTotQty2Pub, 42);
    EXPECT_EQ(sales::ReadPackRows(line(1)).size(), 2);

    auto again = openDialog(1);  // the rows are read back
    EXPECT_EQ(again->fg->TextMatrix(2, 2), "6");
    EXPECT_EQ(again->lngTotQty2Pub, 42);
}

TEST_F(PackQty, CancelWritesNothing) {
    auto d = openDialog(1);
    enter(*d, "3");
    enter(*d, "12");
    d->CmdClose->click();
    EXPECT_TRUE(sales::ReadPackRows(line(1)).isEmpty());
    EXPECT_EQ(window->lngTotQty1Pub, 0);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(PackQty, RemovingLineTwoOfFourRenumbersTheRowsAsTheGrid) {
    FrmSalCounterTP& w = *window;
    w.Fg->setRows(6);
    for (int row = 1; row <= 4; ++row) {
        w.Fg->setTextMatrix(row, sales::colPrdName, QString("P%1").arg(row));
        w.Fg->setTextMatrix(row, sales::colAmount, "10.00");
        ASSERT_TRUE(sales::ReplacePackRows(line(row), 5, {{double(row), 1}}));
    }
    w.DelGridRow(2, w.Fg->Rows() - 2, w.Fg->Cols() - 1);
    EXPECT_EQ(w.Fg->Rows(), 5);
    EXPECT_EQ(w.Fg->TextMatrix(2, sales::colPrdName), "P3");
    EXPECT_EQ(w.Fg->TextMatrix(3, sales::colPrdName), "P4");
    EXPECT_EQ(sales::ReadPackRows(line(2)).value(0).packs, 3);
    EXPECT_EQ(sales::ReadPackRows(line(3)).value(0).packs, 4);
    EXPECT_TRUE(sales::ReadPackRows(line(4)).isEmpty());
    EXPECT_EQ(w.LblGross->text(), "30.00");
}

// Packs and the quantity of each, typed and pasted: a text is read whole,
// 0 or more, or refused with the reader's box and the editor left open on
// it; the cell and the rows saved hold the figure read.
TEST_F(PackQty, PacksAreReadWholeOrRefused) {
    using testing_support::FigureText;
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    texts.push_back(testing_support::NegativeFigureText());
    const QMap<QString, QString> shown{
        {"1,000", "1000"}, {"1,00,000", "100000"}, {"0.005", "0.005"}};
    auto d = openDialog(1);
    for (const int col : {1, 2})
        for (const FigureText& t : texts)
            for (const bool pasted : {false, true}) {
                SCOPED_TRACE(QString("%1 %2 %3").arg(col).arg(t.text).arg(pasted).toStdString());
                d->fg->setTextMatrix(1, col, "7");
                boxes.clear();
                if (!t.taken) boxes.answer(platform::vbOK);
                if (pasted)
                    testing_support::PasteIntoCell(d->fg, d->txtGrid, 1, col, t.text);
                else
                    testing_support::TypeIntoCell(d->fg, d->txtGrid, 1, col, t.text);
                if (!t.taken) {
                    testing_support::ExpectRefusedInEditor(boxes, t, d->txtGrid);
                    EXPECT_EQ(d->fg->TextMatrix(1, col), "7");
                    continue;
                }
                EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
                EXPECT_EQ(d->fg->TextMatrix(1, col), shown[t.text]);
            }
    // Packs pasted as "2", a line break and "5", then as "1,000".
    d->fg->setTextMatrix(1, 1, QString());
    d->fg->setTextMatrix(1, 2, "2");
    boxes.answer(platform::vbOK);
    testing_support::PasteIntoCell(d->fg, d->txtGrid, 1, 1, "2\n5");
    d->txtGrid->Close();
    testing_support::PasteIntoCell(d->fg, d->txtGrid, 1, 1, "1,000");
    boxes.clear();
    boxes.answer(platform::vbOK);
    d->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, "Record saved.");
    const QList<sales::PackRow> rows = sales::ReadPackRows(line(1));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].packs, 1000);
    EXPECT_EQ(rows[0].perPack, 2);
    EXPECT_EQ(window->lngTotQty2Pub, 2000);
}

// Packs whose quantity passes the largest figure a bill keeps are not saved:
// the dialog stays open on them.
TEST_F(PackQty, PacksWhoseQuantityIsTooLargeAreNotSaved) {
    auto d = openDialog(1);
    for (const char* value : {"99999999999", "99999999999"}) enter(*d, value);
    boxes.answer(platform::vbOK);
    d->CmdSave->click();
    EXPECT_EQ(boxes.last().prompt, testing_support::kWorkedOutTooLarge);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(sales::ReadPackRows(line(1)).isEmpty());
    EXPECT_EQ(window->lngTotQty2Pub, 0);
}

// A figure typed into a cell and the packs taken by F12 or OK without
// Enter: the cell's figure is the one saved, as Enter would have stored it;
// a text refused keeps the dialog open on it and saves nothing.
TEST_F(PackQty, AFigureStillInItsCellIsTakenByTheSave) {
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "F12" : "OK");
        const qint16 srNo = byKey ? 1 : 2;
        auto d = openDialog(srNo);
        QApplication::setActiveWindow(d.get());
        enter(*d, "3");
        d->fg->setFocus();
        QTest::keyClicks(d->fg, "0");
        d->txtGrid->selectAll();
        testing_support::PasteInto(d->txtGrid, "12abc");
        boxes.clear();
        boxes.answer(platform::vbOK);
        const auto save = [&] {
            if (byKey)
                QTest::keyClick(d->txtGrid, Qt::Key_F12);
            else
                d->CmdSave->click();
        };
        save();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, testing_support::NotANumberBox("12abc"));
        EXPECT_TRUE(d->txtGrid->isVisible());
        EXPECT_TRUE(sales::ReadPackRows(line(srNo)).isEmpty());
        d->txtGrid->selectAll();
        QTest::keyClicks(d->txtGrid, "0.125");
        boxes.clear();
        boxes.answer(platform::vbOK);
        save();
        EXPECT_EQ(boxes.last().prompt, "Record saved.");
        const QList<sales::PackRow> rows = sales::ReadPackRows(line(srNo));
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].packs, 3);
        EXPECT_EQ(rows[0].perPack, 0.125);
        EXPECT_EQ(window->lngTotQty2Pub, 0.375);
        window->lngTotQty1Pub = window->lngTotQty2Pub = 0;
    }
}

}  // namespace
