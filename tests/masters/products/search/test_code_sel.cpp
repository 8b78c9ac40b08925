// The bar-code entry chooser, with the test playing the bill screen that
// asks it.

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>

#include "../catalogue_fixture.h"
#include "masters/products/search/frmCodeSel.h"

namespace {

namespace db = platform::db;
using products::search::CodeSelCaller;
using products::search::frmCodeSel;

// A bill line with a typed code; tmpSPDetId starts at 0 as the bills set it.
struct Bill : CodeSelCaller {
    QString typed;
    qint32 tmpSPDetId = 0;
    // Tells an id that was never set from one set to 0, which tmpSPDetId alone cannot show.
    bool written = false;
    QString txtGridText() const override { return typed; }
    void setTmpSPDetId(qint32 cdId) override {
        tmpSPDetId = cdId;
        written = true;
    }
};

class CodeChooser : public products_testing::CatalogueTest {
  protected:
    // The responder is static and outlives the dialog. The one that ask installs refers to ask's
    // local variables, so it must not stay behind for a later test.
    void TearDown() override {
        frmCodeSel::setResponder({});
        CatalogueTest::TearDown();
    }
    // The rates are variants so that a test can store a Null. The product name is made from the
    // id, so entries with one prdId also agree in name.
    void addEntry(qint32 cdId, const QString& code, int docId, const QString& date, qint32 prdId,
                  const QVariant& mrp, const QVariant& salRate) {
        ASSERT_TRUE(db::exec(db::cnCD,
                             "Insert into CDMst (CDId, NewId, RetlCode, DocId, DocDate, PrdId, "
                             "PrdName, MRPRate, SalRate) values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             {cdId, newId, code, docId, date, prdId,
                              QString("PRODUCT %1").arg(prdId), mrp, salRate}));
    }
    // Asks for the code; shown: the rows listed when the chooser waited.
    Bill ask(const QString& typed, const std::function<void(frmCodeSel&)>& user = {},
             QStringList* shown = nullptr) {
        Bill bill;
        bill.typed = typed;
        bool waited = false;
        frmCodeSel::setResponder([&](frmCodeSel& dialog) {
            waited = true;
            // The rows are read before the user's action, which may close the dialog.
            if (shown)
                for (int i = 0; i < dialog.lvwCode->topLevelItemCount(); ++i) {
                    // Gives id:MRP/sale rate, so entry 3 at 50 and 48 reads "3:50/48".
                    const QTreeWidgetItem* row = dialog.lvwCode->topLevelItem(i);
                    *shown << row->text(4) + ":" + row->text(2) + "/" + row->text(3);
                }
            if (user) user(dialog);
        });
        frmCodeSel dialog;
        // The dialog reads the code from its caller and writes the choice back to it, so the
        // caller must be set before it is shown.
        dialog.frmCalling = &bill;
        dialog.ShowModal();
        // A call without a user action claims that the dialog settles the matter alone, and one
        // with an action claims that it waits. Either one going the other way fails here.
        EXPECT_EQ(waited, static_cast<bool>(user));
        return bill;
    }
};

// From the newest back, 3 has its own price, 2 and 1 agree and show as the newer one, 2, and 9
// stands alone. Although 9 has the prices of 3, the rows between keep them apart, so merging works
// on neighbours and not on the whole list. The code is typed with blanks and in small letters, and
// still matches.
TEST_F(CodeChooser, EntriesOfOneProductAndPricesShowOnceNewestFirst) {
    addEntry(1, "AB100", 134, "2024-04-05", 7, 50, 45);
    addEntry(2, "AB100", 134, "2024-05-05", 7, 50, 45);
    addEntry(3, "AB100", 134, "2024-06-05", 7, 50, 48);  // a sale-rate change
    addEntry(4, "AB100", 258, "2024-07-05", 7, 50, 40);  // job work: not admitted
    addEntry(9, "AB100", 98, "2024-03-05", 7, 50, 48);   // the older price again
    QStringList shown;
    const Bill bill = ask(
        "  ab100 ", [](frmCodeSel& d) { d.cmdSelect->click(); }, &shown);
    EXPECT_EQ(shown, (QStringList{"3:50/48", "2:50/45", "9:50/48"}));
    EXPECT_EQ(bill.tmpSPDetId, 3);  // the first row is highlighted
}

TEST_F(CodeChooser, TheRowPickedIsWrittenAndCloseLeavesTheBillAlone) {
    addEntry(1, "AB100", 85, "2024-04-01", 7, 50, QVariant());
    addEntry(2, "AB100", 197, "2024-05-05", 8, 60, 55);
    QStringList shown;
    Bill picked = ask(
        "AB100",
        [](frmCodeSel& d) {
            // The list runs from the newest, so the second row is entry 1, the older one.
            d.lvwCode->setCurrentItem(d.lvwCode->topLevelItem(1));
            d.cmdSelect->click();
        },
        &shown);
    EXPECT_EQ(shown, (QStringList{"2:60/55", "1:50/0"}));  // a Null sale rate shows 0
    EXPECT_EQ(picked.tmpSPDetId, 1);
    const Bill closed = ask("AB100", [](frmCodeSel& d) { d.cmdClose->click(); });
    EXPECT_FALSE(closed.written);
    EXPECT_EQ(closed.tmpSPDetId, 0);
}

TEST_F(CodeChooser, AnEntryThatCollapsesToOneRowIsTakenWithoutAChoice) {
    // Both entries have the same product and prices, so one row remains, under the newer id 6. No
    // action is passed to ask, so the dialog must not wait.
    addEntry(5, "XY1", 134, "2024-04-05", 7, 50, 45);
    addEntry(6, "XY1", 142, "2024-06-05", 7, 50, 45);
    EXPECT_EQ(ask("xy1").tmpSPDetId, 6);
    // An unknown code does not wait for the user either, and nothing is written to the bill.
    const Bill none = ask("NOPE");
    EXPECT_FALSE(none.written);
}

}  // namespace
