/*
 * Checks the product search at two levels: the pattern lookup called directly, and the dialog
 * driven by keys and clicks. The fixture loads five products, chosen so that each kind of pattern
 * gives a different list, and one in another company that must stay out of them. The dialog hands
 * its result over through lngSrchPrdId in the shared working context, where 0 means nothing was
 * chosen. Tests that go through SearchProduct install a static responder to act as the user, and
 * it has to be cleared afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include "../catalogue_fixture.h"
#include "core/context.h"
#include "masters/products/search/frmSrchPrd.h"
#include "masters/products/search/product_search.h"
#include "support/box_recorder.h"

namespace {

using products::search::frmSrchPrd;
using products::search::SearchField;
using testing_support::BoxRecorder;

class ProductSearch : public products_testing::CatalogueTest {
  protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        addProduct(1, 1, "SHIRT", "0101001");
        addProduct(2, 1, "SHOE", "0101002");
        addProduct(3, 1, "T-SHIRT", "0102001");
        addProduct(4, 1, "AIRTEL CARD", "");
        addProduct(5, 1, "  shawl", "SH01");
        // SHADE would match SH, so it shows up in the lists if the search ever ignores the
        // company. It is inserted directly because addProduct writes to the fixture's company.
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst,
                                       "Insert into PrdMst (PrdId, NewID, PrdName, PrdCode) "
                                       "values (6, ?, 'SHADE', 'X')",
                                       {companies.addCompany("Other Co")}));
    }
    // Returns the hits in the order found, as names or as codes depending on the field searched.
    QStringList names(const QString& typed, SearchField field = SearchField::Name) {
        QList<products::search::SearchHit> hits;
        EXPECT_TRUE(products::search::FindProducts(typed, field, newId, &hits));
        QStringList out;
        for (const auto& hit : hits) out << (field == SearchField::Name ? hit.name : hit.code);
        return out;
    }
    static QStringList listed(const frmSrchPrd& dialog) {
        QStringList out;
        for (int i = 0; i < dialog.lvwPrd->topLevelItemCount(); ++i)
            out << dialog.lvwPrd->topLevelItem(i)->text(1);
        return out;
    }
};

TEST_F(ProductSearch, PatternsFindByPrefixContentsAndPosition) {
    struct Case {
        QString typed;
        SearchField field;
        QStringList expected;
    };
    const Case cases[] = {
        {"SH", SearchField::Name, {"  shawl", "SHIRT", "SHOE"}},
        {"sh", SearchField::Name, {"  shawl", "SHIRT", "SHOE"}},
        {"*IRT", SearchField::Name, {"AIRTEL CARD", "SHIRT", "T-SHIRT"}},
        {"??IR", SearchField::Name, {"SHIRT"}},
        {"?ir", SearchField::Name, {"AIRTEL CARD"}},
        {"", SearchField::Name, {"  shawl", "AIRTEL CARD", "SHIRT", "SHOE", "T-SHIRT"}},
        {"*", SearchField::Name, {"  shawl", "AIRTEL CARD", "SHIRT", "SHOE", "T-SHIRT"}},
        {" SHIRT ", SearchField::Name, {"SHIRT"}},  // blanks make the pattern whole
        {"0101", SearchField::Code, {"0101001", "0101002"}},
        {"*001", SearchField::Code, {"0101001", "0102001"}},
        {"O'BRIEN", SearchField::Name, {}},  // bound, never part of the SQL
    };
    for (const Case& c : cases)
        EXPECT_EQ(names(c.typed, c.field), c.expected) << c.typed.toStdString();
}

// Question marks count positions from the start, so one that follows other text is refused.
TEST_F(ProductSearch, QuestionMarkAfterTextIsNotAPattern) {
    EXPECT_FALSE(products::search::IsValidPattern("?A?B"));
    EXPECT_FALSE(products::search::IsValidPattern("A?B"));
    EXPECT_TRUE(products::search::IsValidPattern("??AB"));
    EXPECT_TRUE(products::search::IsValidPattern("*AB"));
}

TEST_F(ProductSearch, DialogOpensInNameModeWithItsControls) {
    frmSrchPrd dialog;
    EXPECT_EQ(dialog.windowTitle(), "Search Product");
    EXPECT_TRUE(dialog.optPrdSel[0]->isChecked());
    EXPECT_TRUE(dialog.txtPrdName->isEnabled());
    EXPECT_FALSE(dialog.txtPrdCode->isEnabled());
    EXPECT_EQ(dialog.lvwPrd->headerItem()->text(2), "Product Id ");
    // The id column is hidden from the user but is still filled.
    EXPECT_TRUE(dialog.lvwPrd->isColumnHidden(2));
    dialog.optPrdSel[1]->click();
    EXPECT_FALSE(dialog.txtPrdName->isEnabled());
    EXPECT_TRUE(dialog.txtPrdCode->isEnabled());
}

TEST_F(ProductSearch, EnterSearchesAndOkLeavesTheHighlightedId) {
    frmSrchPrd dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtPrdName, "*IRT");
    QTest::keyClick(dialog.txtPrdName, Qt::Key_Return);
    EXPECT_EQ(listed(dialog), QStringList({"AIRTEL CARD", "SHIRT", "T-SHIRT"}));
    EXPECT_TRUE(dialog.cmdOk->isEnabled());
    // Row 1 of the sorted list is SHIRT, product 1. Its id differs from that of the first row,
    // AIRTEL CARD, so taking the wrong row would show.
    dialog.lvwPrd->setCurrentItem(dialog.lvwPrd->topLevelItem(1));
    dialog.cmdOk->click();
    EXPECT_EQ(core::ctx().lngSrchPrdId, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ProductSearch, EnterInTheListTakesTheFirstRow) {
    frmSrchPrd dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtPrdName, "SHI");
    QTest::keyClick(dialog.txtPrdName, Qt::Key_Return);
    // No row is selected by the test beforehand; Return in the list settles on the first one, here
    // the single hit SHIRT.
    QTest::keyClick(dialog.lvwPrd, Qt::Key_Return);
    EXPECT_EQ(core::ctx().lngSrchPrdId, 1);
}

TEST_F(ProductSearch, LeavingTheNameBoxForTheCodeOptionSearchesFirst) {
    frmSrchPrd dialog;
    dialog.show();
    // Focus changes are delivered in an active window, and the search under test hangs on the name
    // box losing the focus.
    QApplication::setActiveWindow(&dialog);
    dialog.txtPrdName->setFocus();
    QTest::keyClicks(dialog.txtPrdName, "SHO");
    QTest::mouseClick(dialog.optPrdSel[1], Qt::LeftButton);
    EXPECT_EQ(listed(dialog), QStringList({"SHOE"}));
    EXPECT_TRUE(dialog.txtPrdCode->isEnabled());
    // Changing to the code option keeps the name that was typed.
    EXPECT_EQ(dialog.txtPrdName->text(), "SHO");
}

TEST_F(ProductSearch, NoHitDisablesOkAndTheList) {
    frmSrchPrd dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtPrdName, "ZZ");
    QTest::keyClick(dialog.txtPrdName, Qt::Key_Return);
    EXPECT_FALSE(dialog.cmdOk->isEnabled());
    EXPECT_FALSE(dialog.lvwPrd->isEnabled());
}

TEST_F(ProductSearch, MalformedPositionSearchIsRefusedAndTheListKept) {
    frmSrchPrd dialog;
    dialog.show();
    QTest::keyClicks(dialog.txtPrdName, "SHO");
    QTest::keyClick(dialog.txtPrdName, Qt::Key_Return);
    // Set directly, since the box filters key presses and would not let this text be typed.
    dialog.txtPrdName->setText("?A?B");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    QTest::keyClick(dialog.txtPrdName, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "Selection Criteria string is not correct.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    // The refused search leaves the earlier hits in place.
    EXPECT_EQ(listed(dialog), QStringList({"SHOE"}));
}

// A quote is dropped wherever it is typed, * is accepted as the first character alone, and ? just
// at the start or after another ?. Hence "?*A" becomes "?A" and "*A?" becomes "*A".
TEST_F(ProductSearch, KeysTheBoxesRefuse) {
    struct Case {
        QString keys;
        QString expected;
    };
    const Case cases[] = {
        {"O'B", "OB"}, {"AB*", "AB"},  {"*A?", "*A"},  {"?*A", "?A"},
        {"**A", "*A"}, {"*AB", "*AB"}, {"??A", "??A"},
    };
    for (const Case& c : cases) {
        // A new dialog for each case, so that no text is left from the one before.
        frmSrchPrd dialog;
        QTest::keyClicks(dialog.txtPrdName, c.keys);
        EXPECT_EQ(dialog.txtPrdName->text(), c.expected) << c.keys.toStdString();
    }
}

TEST_F(ProductSearch, CancelAndTheCloseBoxLeaveZero) {
    // A leftover id, which shows that cancelling writes 0 and does not merely leave the value as
    // it was.
    core::ctx().lngSrchPrdId = 9;
    {
        frmSrchPrd dialog;
        dialog.show();
        QTest::keyClicks(dialog.txtPrdName, "SH");
        QTest::keyClick(dialog.txtPrdName, Qt::Key_Return);
        dialog.cmdCancel->click();
        EXPECT_EQ(core::ctx().lngSrchPrdId, 0);
    }
    core::ctx().lngSrchPrdId = 9;
    frmSrchPrd::setResponder([](frmSrchPrd& dialog) { dialog.close(); });
    EXPECT_EQ(products::search::SearchProduct(), 0);
    frmSrchPrd::setResponder([](frmSrchPrd& dialog) {
        // The boxes are empty, so this lists all five products. Row 3, counted from 0 after "
        // shawl", AIRTEL CARD and SHIRT, is SHOE, product 2.
        dialog.Search();
        dialog.lvwPrd->setCurrentItem(dialog.lvwPrd->topLevelItem(3));
        dialog.cmdOk->click();
    });
    EXPECT_EQ(products::search::SearchProduct(), 2);
    // The responder is static and TearDown does not clear it, so it would otherwise act on dialogs
    // in later tests.
    frmSrchPrd::setResponder({});
}

}  // namespace
