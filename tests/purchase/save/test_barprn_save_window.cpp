// The purchase window in bar-code printing mode: F12 saves without asking
// for a party and hands the saved document to the label window, which lists
// the lines with labels; a cash bill then sells by a code the save gave.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/labels/label_print.h"
#include "purchase/purchase_save_fixture.h"
#include "sales/bill_document.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
using sales::counter::FrmSalCounterTP;
using testing_support::BoxRecorder;

// The label window as the purchase window opens it: it lists the labels of
// the document handed over.
struct Listed {
    // Static, because the purchase window gets its label window from the screen registry and the
    // test holds no pointer to it. What exec stores here outlives the dialog.
    static inline QList<LabelRow> rows;
    static inline qint32 spId = 0;
};

class LabelLister : public QDialog {
  public:
    // Returns at once instead of running a modal loop, which would block the test inside the
    // button's click. The caller must have set the lngSpId property by then; a property that is
    // not set reads as 0.
    int exec() override {
        Listed::spId = property("lngSpId").toInt();
        EXPECT_TRUE(testing_support::Succeeded(
            ListLabelRows(core::ctx().intDocId, Listed::spId, QString(), &Listed::rows)));
        return 0;
    }
};

class BarPrnWindow : public PurSaveTest {
  protected:
    // The statics are shared by the tests of one process, so they are cleared here; otherwise rows
    // listed in one test could satisfy the next.
    void SetUp() override {
        openStyled();
        Listed::rows.clear();
        Listed::spId = 0;
        core::RegisterScreen("frmLabel",
                             [](const core::ScreenRequest&) { return new LabelLister; });
    }
    // Both windows are destroyed before the base fixture tears down. Left to the destructor, they
    // would go only after TearDown had finished.
    void TearDown() override {
        counter.reset();
        window.reset();
        PurSaveTest::TearDown();
    }
    // A new bar-code printing document B/1 of two lines, the first with
    // two labels, the second with none.
    void typeDocument() {
        window = std::make_unique<FrmPurRetl>(3);
        FrmPurRetl& w = *window;
        w.TxtDocPrefix->setText("B");
        w.TxtDocNo->setText("1");
        // Called by hand because setText neither moves the focus nor ends an edit, so the field's
        // check would not run by itself.
        w.TxtDocNo_Validate();
        w.DTPDate->setDate(QDate(2024, 6, 1));
        PurDocument lines = purchaseOf(203, "B");
        lines.line(1).set(kLabel, "2");
        w.document().Reset();
        w.document().header = lines.header;
        for (int row = 1; row <= lines.FilledRows(); ++row) {
            w.document().line(row) = lines.line(row);
            w.document().AddEntryLine();
        }
        total(w.document());
        w.ShowLines();
        w.ShowTotals();
    }

    std::unique_ptr<FrmPurRetl> window;
    std::unique_ptr<FrmSalCounterTP> counter;
};

TEST_F(BarPrnWindow, F12SavesWithoutAPartyAndTheLabelWindowListsTheLabelledLines) {
    typeDocument();
    BoxRecorder boxes;
    window->CmdSave->click();
    ASSERT_TRUE(window->blnSaved);
    // No box at all was shown, so the save neither asked for a party nor reported a failure.
    EXPECT_TRUE(boxes.boxes().isEmpty());
    const qint32 spId = yearValue("Select SPId from SP where DocId = 203").toInt();
    EXPECT_EQ(Listed::spId, spId);
    ASSERT_EQ(Listed::rows.size(), 1);
    EXPECT_EQ(Listed::rows[0].prdId, shirt);
    EXPECT_EQ(Listed::rows[0].retlCode,
              yearValue("Select RetlCode from SPDet where SPId = ? and SrNo = 1", {spId}));
    EXPECT_EQ(yearValue("Select Act1Id || '/' || CNTId from SP where SPId = ?", {spId}).toString(),
              "0/0");
    EXPECT_EQ(yearCount("Select count(*) from SF2"), 0);
}

TEST_F(BarPrnWindow, ACashBillScansACodeTheSaveGave) {
    typeDocument();
    window->CmdsavePrint->click();
    ASSERT_TRUE(window->blnSaved);
    EXPECT_EQ(core::ctx().intDocId, 203);
    // The soap line has no labels, so the label window skips it, yet the save must have given it a
    // code that a bill can sell by.
    const QString code = yearValue("Select RetlCode from SPDet where PrdId = ?", {soap}).toString();
    ASSERT_FALSE(code.isEmpty());

    sales::counter::RegisterScreens();
    const core::ScreenEntry* entry = core::FindScreen("FrmSalCounterTP");
    ASSERT_NE(entry, nullptr);
    // The registry's factory returns a plain pointer, and the fixture's unique_ptr takes ownership
    // so that TearDown can destroy the window.
    counter.reset(static_cast<FrmSalCounterTP*>(entry->factory({1, QString(), {}})));
    FrmSalCounterTP& bill = *counter;
    bill.show();
    QApplication::setActiveWindow(&bill);
    BoxRecorder boxes;
    bill.Fg->setRow(1);
    bill.Fg->setCol(sales::colRetlCode);
    bill.Fg->setFocus();
    // The first character goes to the grid and opens the cell editor. The remaining ones go to
    // that editor, and Return then commits the code and fills the line.
    QTest::keyClicks(bill.Fg, code.left(1));
    ASSERT_TRUE(bill.txtGrid->isVisible());
    QTest::keyClicks(bill.txtGrid, code.mid(1));
    QTest::keyClick(bill.txtGrid, Qt::Key_Return);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(bill.Fg->TextMatrix(1, sales::colRetlCode), code);
    EXPECT_EQ(bill.Fg->TextMatrix(1, sales::colPrdId), QString::number(soap));
    EXPECT_EQ(bill.Fg->TextMatrix(1, sales::colMRP), "25.00");
}

}  // namespace
