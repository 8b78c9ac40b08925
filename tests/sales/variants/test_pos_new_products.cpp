// Products the point-of-sale screens make from a name typed into the line,
// with their group asked on Enter only, and a scanned product's tax taken
// out of a rate that includes it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QTest>

#include "core/product_creation.h"
#include "platform/ui/grid_cell_editor.h"
#include "pos_fixture.h"
#include "sales/scan_fixture.h"

namespace {

using namespace pos_testing;

class PosNewProducts : public counter_testing::ScanData<PosScreens> {
  protected:
    void TearDown() override {
        core::SetProductGroupPicker({});
        ScanData::TearDown();
    }
    static int col(const PosScreen& w, int lineCol) {
        return sales::variants::PosGridColumn(w.window(), lineCol);
    }
    // The name typed into the row's product list.
    static void typeName(PosScreen& w, int row, const QString& name) {
        w.Fg->setRow(row);
        w.Fg->setCol(col(w, sales::colPrdName));
        w.Fg->setFocus();
        QTest::keyClicks(w.Fg, name.left(1));
        w.cmbPrd->setEditText(name);
    }
    QString groupOf(const QString& prdId) {
        return scalar(db::cnMst, "SELECT PrdGrpId FROM PrdMst WHERE PrdId = ?", {prdId}).toString();
    }
};

// Enter asks the group of the new product; leaving the list with Tab puts
// it into the company's first group without asking. Either way the line
// takes the new product.
TEST_F(PosNewProducts, ANewNameIsAddedWithItsGroupAskedOnEnterOnly) {
    ASSERT_TRUE(db::exec(db::cnMst,
                         "INSERT INTO PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) VALUES "
                         "(77, ?, 1, 'ZZ Soaps'), (78, ?, 1, 'AA General')",
                         {newId, newId}));
    int asked = 0;
    core::SetProductGroupPicker([&asked](qint16, const QString&) {
        ++asked;
        return 77;
    });
    FrmVXPOS& w = pos();
    // The company's first group, the one stored first.
    const QString firstGroup =
        scalar(db::cnMst, "SELECT min(PrdGrpId) FROM PrdGrpMst WHERE NewId = ?", {newId})
            .toString();
    ASSERT_NE(firstGroup, "77");

    typeName(w, 1, "Rose Water");
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.cmbPrd, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt,
              "The following product not found in master.\nRose Water\n\nDo you want to add in "
              "master?");
    EXPECT_EQ(boxes.last().title, "Confirmation question");
    EXPECT_EQ(asked, 1);
    const QString rose = w.Fg->TextMatrix(1, col(w, sales::colPrdId));
    ASSERT_FALSE(rose.isEmpty());
    EXPECT_EQ(groupOf(rose), "77");

    // On another bill: the new line's rate of 0 keeps the cursor on its row.
    FrmVXPOS& other = pos();
    typeName(other, 1, "Lime Juice");
    other.cmbPrd->hidePopup();
    boxes.answer(platform::vbYes);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(other.cmbPrd, &tab);
    EXPECT_EQ(asked, 1);
    const QString lime = other.Fg->TextMatrix(1, col(other, sales::colPrdId));
    ASSERT_FALSE(lime.isEmpty());
    EXPECT_EQ(groupOf(lime), firstGroup);
}

// With tax picking 3 a scanned rate of 112.00 at 12 % holds 12.00 of tax.
TEST_F(PosNewProducts, TaxPickingThreeTakesTheTaxOutOfTheRate) {
    setOptions({{25, '3'}});
    const qint32 tea = product("Tea");
    counter_testing::Batch lot;
    lot.salRate = 112;
    lot.mrp = 120;
    batch("TEA1", tea, "Tea", lot);
    rate(tea, "2024-04-01", 0, {{"TaxType", 1}, {"TaxRate", 12}});
    FrmVXPOS& w = pos();
    w.Fg->setRow(1);
    w.Fg->setCol(col(w, sales::colRetlCode));
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, "T");
    QTest::keyClicks(w.txtGrid, "EA1");
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    EXPECT_EQ(w.Fg->TextMatrix(1, col(w, sales::colTaxRate)), "12.00");
    EXPECT_EQ(w.Fg->TextMatrix(1, col(w, sales::colTaxVal)), "12.00");
    EXPECT_EQ(w.Fg->TextMatrix(1, col(w, sales::colAmount)), "112.00");
}

}  // namespace
