// "Search for Stock": the documents of the kind, company and year; Ok hands
// the chosen one to the opener, Cancel nothing; the list sorts its texts.

#include <gtest/gtest.h>

#include <QTreeWidget>

#include "stock/adjustments/frmSearchStk.h"
#include "stock_adj_screen_fixture.h"

namespace {

using namespace stkadj_testing;

// Drives the search dialog through the adjustment screen. Each test saves documents, opens the
// screen for one kind and sets a responder; a click on CmdSearch then hands the dialog to the
// responder, which presses its buttons. Results are read from the screen afterwards, or from texts
// the responder copied out while the dialog was open.
class SearchStk : public StkAdjScreenTest {
  protected:
    void TearDown() override {
        // The responder is shared by the whole class and may capture a test's locals by reference,
        // so it must not outlive the test.
        frmSearchStk::setResponder({});
        StkAdjScreenTest::TearDown();
    }
    QStringList column(int col) {
        QStringList texts;
        for (int i = 0; i < listed->topLevelItemCount(); ++i)
            texts << listed->topLevelItem(i)->text(col);
        return texts;
    }
    // Set by a responder before it calls column(), which reads the rows in their present order.
    QTreeWidget* listed = nullptr;
};

TEST_F(SearchStk, NoDocumentsLeavesOnlyCancelAndTheScreenKeepsItsDocument) {
    // The one stored document is a shortage, so a search from the excess screen has nothing to
    // list.
    saved(ShortageKind(), "S", 1, {{pen, 1, 1}});
    open(ShortageKind());
    show("S", 1);
    open(ExcessKind());
    // Starts as true so that the test fails if the responder is never called.
    bool okEnabled = true;
    frmSearchStk::setResponder([&](frmSearchStk& dialog) {
        okEnabled = dialog.cmdOk->isEnabled() || dialog.lvwDoc->isEnabled();
        // Qt ignores a click on a disabled button, so it is Cancel that ends the dialog.
        dialog.cmdOk->click();
        dialog.cmdCancel->click();
    });
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    screen->CmdSearch->click();
    EXPECT_EQ(boxes.last().prompt, "There is no Stock Information.");
    EXPECT_EQ(boxes.last().title, "Search for Voucher");
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(screen->lngSF1Id, 0);
}

TEST_F(SearchStk, OkWithoutTouchingTheListShowsTheLowestDocument) {
    // Saved first, so it has the lower id, although A 1 comes before B 4 by prefix and by number.
    const qint32 first = saved(ExcessKind(), "B", 4, {{pen, 1, 1}});
    saved(ExcessKind(), "A", 1, {{ink, 1, 1}});
    open(ExcessKind());
    frmSearchStk::setResponder([](frmSearchStk& dialog) { dialog.cmdOk->click(); });
    screen->CmdSearch->click();
    EXPECT_EQ(screen->lngSF1Id, first);
    EXPECT_EQ(screen->TxtDocNo->text(), "4");
    EXPECT_EQ(screen->Fg->TextMatrix(1, cName), "PEN");
    EXPECT_TRUE(screen->CmdEdit->isEnabled());
}

TEST_F(SearchStk, ListsOnlyTheKindCompanyAndYearAndSortsTexts) {
    saved(ExcessKind(), "A", 9, {{pen, 1, 1}}, QDate(2024, 6, 2));
    saved(ExcessKind(), "A", 10, {{pen, 1, 1}}, QDate(2024, 5, 30));
    saved(ShortageKind(), "A", 11, {{pen, 1, 1}});
    // Another year of the company.
    ASSERT_TRUE(db::exec(db::cnYear,
                         "insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, DocDate) "
                         "values (50, 'A', 12, ?, ?, 83, '2024-06-03')",
                         {f.newId, f.oldId + 1}));
    open(ExcessKind());
    QStringList byNumber, byDate, shown;
    frmSearchStk::setResponder([&](frmSearchStk& dialog) {
        listed = dialog.lvwDoc;
        shown = column(0);
        dialog.lvwDoc->sortByColumn(0, Qt::AscendingOrder);
        byNumber = column(0);
        dialog.lvwDoc->sortByColumn(1, Qt::AscendingOrder);
        byDate = column(1);
        dialog.cmdCancel->click();
    });
    screen->CmdSearch->click();
    EXPECT_EQ(shown, QStringList({"A  9", "A  10"}));
    // As text, "A  10" sorts before "A  9" because 1 comes before 9.
    EXPECT_EQ(byNumber, QStringList({"A  10", "A  9"}));
    // The dates sort by their text too: 02/Jun stands before 30/May although it is the later day.
    EXPECT_EQ(byDate, QStringList({"02/Jun/2024", "30/May/2024"}));
}

}  // namespace
