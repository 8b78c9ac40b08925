// Codes and names entered on the point-of-sale screens through the line
// editing they share with the return window: a code of the wrong length or
// of no product refused, a code scanned again adding one to its line, and a
// product named in the list filling its line.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "platform/ui/grid_cell_editor.h"
#include "pos_fixture.h"
#include "support/rate_fixture.h"

namespace {

using namespace pos_testing;
using testing_support::RateFixture;

class PosEntry : public PosScreens {
  protected:
    void SetUp() override {
        PosScreens::SetUp();
        soap = RateFixture::insertRow(
            db::cnMst, "PrdMst", "PrdId",
            {{"NewID", newId}, {"PrdName", "Soap"}, {"PrdUnit1Id", 1}, {"LocId", 0}});
        RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                               {{"NewId", newId},
                                {"DocId", 134},
                                {"DocDate", "2024-05-01"},
                                {"PrdId", soap},
                                {"PrdName", "Soap"},
                                {"RetlCode", "SOAP1"},
                                {"UnitId", 1},
                                {"UnitName", "PCS"},
                                {"MRPRate", 60},
                                {"SalRate", 50}});
    }
    void codeStyle(QChar style) {
        QString options(60, QLatin1Char('0'));
        options[5] = style;
        ASSERT_TRUE(
            db::exec(db::cnSys, "UPDATE NewMst SET NewRes1 = ? WHERE NewId = ?", {options, newId}));
    }
    static int col(const PosScreen& w, int lineCol) {
        return sales::variants::PosGridColumn(w.window(), lineCol);
    }
    // A code typed on the row's code cell and Enter, as a scanner does.
    static void scan(PosScreen& w, int row, const QString& code) {
        w.Fg->setRow(row);
        w.Fg->setCol(col(w, sales::colRetlCode));
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, code.left(1));
        QTest::keyClicks(w.txtGrid, code.mid(1));
        QTest::keyClick(w.txtGrid, Qt::Key_Return);
    }
    QString cell(const PosScreen& w, int row, int lineCol) const {
        return w.Fg->TextMatrix(row, col(w, lineCol));
    }

    qint32 soap = 0;
};

// Three scans of one code make one line of quantity 3; the last row stays
// empty for the next code.
TEST_F(PosEntry, ACodeScannedAgainAddsOneToItsLine) {
    for (const bool commonWindow : {false, true}) {
        SCOPED_TRACE(commonWindow);
        PosScreen& w = commonWindow ? static_cast<PosScreen&>(cw()) : pos();
        for (int i = 0; i < 3; ++i) scan(w, w.Fg->Rows() - 1, "SOAP1");
        EXPECT_TRUE(boxes.boxes().isEmpty());
        ASSERT_EQ(w.Fg->Rows(), 3);
        EXPECT_EQ(cell(w, 1, sales::colPrdId), QString::number(soap));
        EXPECT_EQ(cell(w, 1, sales::colQty), "3");
        EXPECT_EQ(cell(w, 1, sales::colRate), "50.00");
        EXPECT_EQ(cell(w, 1, sales::colAmount), "150.00");
        EXPECT_EQ(cell(w, 2, sales::colPrdId), "");
        EXPECT_EQ(w.LblGross->text(), "150.00");
    }
}

TEST_F(PosEntry, CodesOfTheWrongLengthOrOfNoProductAreRefused) {
    codeStyle('1');
    FrmVXPOS& w = pos();
    boxes.answer(platform::vbOK);
    scan(w, 1, QString(13, QLatin1Char('7')));
    EXPECT_EQ(boxes.last().prompt, "Enter 14 digit code.");
    EXPECT_EQ(cell(w, 1, sales::colPrdId), "");
    codeStyle('0');
    FrmSalCW& c = cw();
    boxes.answer(platform::vbOK);
    scan(c, 1, "NOSUCH");
    EXPECT_EQ(boxes.last().prompt, "There is no product with bar code!");
    EXPECT_EQ(cell(c, 1, sales::colPrdId), "");
}

// A product named in the list fills its line from its latest code.
TEST_F(PosEntry, AProductNamedFillsItsLine) {
    FrmVXPOS& w = pos();
    w.Fg->setRow(1);
    w.FillLineFromPrd(soap);
    EXPECT_EQ(cell(w, 1, sales::colRetlCode), "SOAP1");
    EXPECT_EQ(cell(w, 1, sales::colAmount), "50.00");
    EXPECT_EQ(w.Fg->Rows(), 3);
}

}  // namespace
