/*
 * Checks the dialog that switches the columns of the stock report on and off, and the single row
 * of StkColOptions behind it. Each test prepares that row, opens the dialog, which loads it, and
 * then compares either the ticks or the row written by OK. The row is read back as a string of
 * fourteen digits, one per column in table order.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "barcode_fixture.h"
#include "core/query_helpers.h"
#include "reports/stock/column_switches.h"
#include "reports/stock/ui/frmStkColOpt.h"
#include "support/box_recorder.h"
#include "support/own_words.h"

using namespace reports::stock;
namespace db = platform::db;

namespace {

class StockColumns : public ::testing::Test {
  protected:
    // The stored row, its fourteen values joined.
    QString StoredRow() {
        // The columns are read by position, so the digits follow the order of the table. A second
        // row would show as a "/" and an empty table as an empty string, so comparing with one
        // plain string also proves that there is just one row.
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnYear, "Select * from StkColOptions", {}, &q));
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < StkColumnCount; ++c) values << q.value(c).toString();
            rows << values.join("");
        }
        return rows.join("/");
    }
    std::vector<bool> Ticked(const frmStkColOpt& dialog) {
        std::vector<bool> ticked;
        // The boxes are found through the dialog's children, so one added later is counted too.
        // ChkAll is left out because it stands for no column.
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
            if (box->objectName() != "ChkAll") ticked.push_back(box->isChecked());
        return ticked;
    }

    testing_support::BarCodeShop shop;
    testing_support::BoxRecorder boxes;
};

TEST_F(StockColumns, TheShippedRowOpensEveryBoxTicked) {
    frmStkColOpt dialog;
    EXPECT_EQ(dialog.windowTitle(), "Customize Coloumns");
    EXPECT_EQ(Ticked(dialog), std::vector<bool>(14, true));
    // Select All starts unticked even when every column is on: it is not worked out from the other
    // boxes.
    EXPECT_FALSE(dialog.ChkAll->isChecked());
    EXPECT_FALSE(dialog.chkBalance->isEnabled());
    EXPECT_TRUE(dialog.chkRate->isEnabled());
}

TEST_F(StockColumns, AnEmptyTableOpensTheFixedThreeAndStoresTheRestOff) {
    ASSERT_TRUE(db::exec(db::cnYear, "Delete from StkColOptions"));
    frmStkColOpt dialog;
    for (QCheckBox* fixed : {dialog.chkParticulars, dialog.chkCode, dialog.chkBalance}) {
        EXPECT_TRUE(fixed->isChecked());
        EXPECT_FALSE(fixed->isEnabled());
    }
    EXPECT_FALSE(dialog.chkOpening->isChecked());
    EXPECT_FALSE(dialog.chkValue->isChecked());
    dialog.cmdOk->click();
    // The ones stand at the first, second and twelfth places, for the three fixed boxes. They are
    // stored as on although they are disabled.
    EXPECT_EQ(StoredRow(), "11000000000100");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(StockColumns, SelectAllTicksEveryBoxAndUntickingItChangesNothing) {
    ASSERT_TRUE(db::exec(db::cnYear, "Update StkColOptions set Sales = '0', Rate = '0'"));
    frmStkColOpt dialog;
    dialog.ChkAll->click();
    EXPECT_EQ(Ticked(dialog), std::vector<bool>(14, true));
    // Unticking one column leaves Select All ticked, so the next click on it is an untick. That
    // must neither clear the other boxes nor bring Sales back.
    dialog.chkSales->click();
    dialog.ChkAll->click();  // unticked: the boxes stay
    EXPECT_FALSE(dialog.ChkAll->isChecked());
    EXPECT_FALSE(dialog.chkSales->isChecked());
    EXPECT_TRUE(dialog.chkRate->isChecked());
    dialog.cmdOk->click();
    // Particulars .. Received, PurchaseRet, Sales, Shortage .. StkValue.
    EXPECT_EQ(StoredRow(), "11111111011111");
}

TEST_F(StockColumns, OnlyTheNumberOneSwitchesAColumnOn) {
    // Empty, Null, "2" and "1x" all read as off, while " 1" with its leading space reads as on. A
    // plain test for a value that is not empty would get "2" and "1x" wrong.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Update StkColOptions set Opening = '', Purchase = NULL, SalesRet = '2', "
                         "Excess = '1x', Received = ' 1'"));
    StkColSwitches switches;
    ASSERT_TRUE(ReadStkColSwitches(&switches));
    EXPECT_TRUE(switches.exists);
    for (StkColumn off : {ColOpening, ColPurchase, ColSalesRet, ColExcess})
        EXPECT_FALSE(switches.isOn(off)) << StkColumnName(off);
    EXPECT_TRUE(switches.isOn(ColReceived));
    frmStkColOpt dialog;
    EXPECT_FALSE(dialog.chkOpening->isChecked());
    EXPECT_FALSE(dialog.chkExcess->isChecked());
    EXPECT_TRUE(dialog.chkReceived->isChecked());
}

TEST_F(StockColumns, AFailedSaveKeepsTheOldRow) {
    // Rate is switched off first so that the old row can be told from the shipped one, in which
    // every column is on.
    ASSERT_TRUE(db::exec(db::cnYear, "Update StkColOptions set Rate = '0'"));
    // A trigger refuses the new row after the old one was deleted.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "Create trigger refuse before insert on StkColOptions begin "
                         "select raise(abort, 'disk full'); end"));
    frmStkColOpt dialog;
    boxes.answer(platform::vbOK);
    dialog.cmdOk->click();
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Saving) ")) << boxes.last().prompt.toStdString();
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk full"));
    EXPECT_EQ(boxes.last().title, "Information Message");
    // The zero at the thirteenth place is Rate. The old row is back in full, so the delete was
    // undone along with the refused insert.
    EXPECT_EQ(StoredRow(), "11111111111101");
}

}  // namespace
