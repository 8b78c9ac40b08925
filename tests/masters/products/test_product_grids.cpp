// The extra-field and supplier grids of the product forms, driven through
// their keys and editors on a bare form.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QTest>
#include <QWidget>
#include <memory>

#include "catalogue_fixture.h"
#include "masters/products/ProductGrids.h"
#include "masters/products/extra_fields.h"
#include "masters/products/product_grids.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "support/box_recorder.h"

using products::ProductGrids;
using testing_support::BoxRecorder;
namespace db = platform::db;

namespace {

// Formats a date the way the grid shows it, so 6 May 2024 becomes "06/May/2024". The C locale
// keeps the month names English whatever the machine's settings, so the comparisons hold
// everywhere.
QString shown(const QDate& date) {
    return QLocale::c().toString(date, "dd/MMM/yyyy");
}

// Drives the two grids through real key presses. A test first stores its extra fields with
// addField, then calls open(), which reads them, and only then types with the helpers. Boxes that
// a step will raise are answered in advance through a BoxRecorder.
class Grids : public products_testing::CatalogueTest {
  protected:
    // Empties the field tables, so row 1 of the field grid is the first field a test adds. The two
    // accounts differ in their group: 5 is taken as a supplier, while 6 is refused by the supplier
    // grid.
    void SetUp() override {
        CatalogueTest::SetUp();
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFld"));
        ASSERT_TRUE(db::exec(db::cnMst, "Delete from PrdFldValMst"));
        supplier = companies.addAccount(newId, "Mehta Suppliers", 5);
        ASSERT_TRUE(db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'MS01' where ActId = ?",
                             {supplier}));
        sales = companies.addAccount(newId, "Local Sales", 6);
        ASSERT_TRUE(
            db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = 'LS01' where ActId = ?", {sales}));
    }
    // Stores a field for the current company. It must run before open(), because the grid rows are
    // built from this table there.
    void addField(qint32 id, const QString& name, const QString& rule) {
        ASSERT_TRUE(db::exec(
            db::cnMst,
            "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values (?, ?, ?, ?)",
            {id, newId, name, rule}));
    }
    // Builds the form and fills the grids. The fields are loaded first, then the state for a new
    // product is prepared. The form must outlive any use of the grids, since their editors are its
    // children.
    void open() {
        form = std::make_unique<QWidget>();
        form->resize(900, 600);
        grids = new ProductGrids(form.get());
        grids->Fg->setGeometry(10, 10, 860, 200);
        grids->fgSource->setGeometry(10, 250, 860, 200);
        grids->LoadExtraFields();
        grids->PrepareNewProduct();
        form->show();
        QApplication::setActiveWindow(form.get());  // so that leaving an editor is seen
    }
    // Types a value into column 2 of a field row and ends with Return. A text not yet in the
    // field's pick list raises a question, so the caller must queue an answer beforehand.
    void typeValue(int row, const QString& text) {
        grids->Fg->setFocus();
        grids->Fg->setRow(row);
        grids->Fg->setCol(2);
        if (text.isEmpty()) {
            // An empty text has no first character to send, so Space opens the editor instead.
            QTest::keyClick(grids->Fg, Qt::Key_Space);
        } else {
            // The first key goes to the grid, which opens the editor with it; the rest goes to the
            // editor. "5/8" is sent as "5" and then "/8".
            QTest::keyClicks(grids->Fg, text.left(1));
            QTest::keyClicks(grids->cmbVal, text.mid(1));
        }
        QTest::keyClick(grids->cmbVal, Qt::Key_Return);
    }
    // Makes a supplier cell current. Changing the row can itself raise a box, when the row being
    // left has a date but no account.
    void at(int row, int col) {
        grids->fgSource->setFocus();
        grids->fgSource->setRow(row);
        grids->fgSource->setCol(col);
    }
    // Opens the picker from column 1, sets its date directly and commits with Return. A date in
    // the last row also appends a new empty row.
    void enterDate(int row, const QDate& date) {
        at(row, 1);
        QTest::keyClick(grids->fgSource, Qt::Key_Space);
        grids->dtpDate->setDate(date);
        QTest::keyClick(grids->dtpDate, Qt::Key_Return);
    }
    // Enters an account code in column 2, split between grid and editor as in typeValue. The code
    // must not be empty, or no key would open the editor.
    void enterCode(int row, const QString& code) {
        at(row, 2);
        QTest::keyClicks(grids->fgSource, code.left(1));
        QTest::keyClicks(grids->txtSGrid, code.mid(1));
        QTest::keyClick(grids->txtSGrid, Qt::Key_Return);
    }
    // Supplier columns: 0 row number, 1 date, 2 account code, 3 account name, 4 a free text such
    // as "X-9", 5 the account id in a column of zero width.
    QString src(int row, int col) const { return grids->fgSource->TextMatrix(row, col); }

    std::unique_ptr<QWidget> form;
    // Null until open() runs, so no typing helper may be called before it.
    ProductGrids* grids = nullptr;
    qint32 supplier = 0;
    qint32 sales = 0;
};

// Checks the two rule functions directly, without grid or database. Both return an empty text when
// the value passes, otherwise the message to show. Rule "0" tests nothing, "1" refuses a blank,
// "2" refuses a number below zero but takes a blank, and "3" needs a number above zero.
TEST(ProductGridRules, EnteredAndSavedValuesAreTestedByTheFieldsRule) {
    // The expected messages at entry and at the save. They are compared letter for letter, so a
    // change of wording in either function must be made here too.
    struct Case {
        const char* rule;
        const char* value;
        const char* entered;
        const char* saved;
    };
    // For example, "-5/8" is read as -5 and fails rule "2", "0/5" is read as 0 and fails rule "3",
    // and "5/8" is read as 5 and passes. The 13-digit values lie beyond the 32-bit range, so a
    // narrower number type could lose their sign.
    const Case cases[] = {
        {"0", "", "", ""},
        {"1", "", "Blank Value is not allowded.", "Blank Value is not allowded."},
        {"1", "x", "", ""},
        {"2", "", "", ""},
        {"2", "-1", "Value less than zero is not allowded.", "Value can not be zero."},
        {"3", "", "Value less than or equal to zero or blank is not allowded.",
         "Value can not be Less than or equal to zero or blank."},
        {"3", "0.5", "", ""},
        {"4", "-7", "", ""},
        {"2", "-8901234567890", "Value less than zero is not allowded.", "Value can not be zero."},
        // A number field's value is a text kept as typed (a size, a range,
        // a bar code): its rule tests the number it begins with, 0 when
        // none, and rule "4" tests no range.
        {"2", "5/8", "", ""},
        {"2", "1/2", "", ""},
        {"3", "1/2", "", ""},
        {"2", "12abc", "", ""},
        {"4", "12-34", "", ""},
        {"4", "2\n5", "", ""},
        {"4", "abc", "", ""},
        {"4", "1e309", "", ""},
        {"2", "-5/8", "Value less than zero is not allowded.", "Value can not be zero."},
        {"3", "0/5", "Value less than or equal to zero or blank is not allowded.",
         "Value can not be Less than or equal to zero or blank."},
        {"3", "abc", "Value less than or equal to zero or blank is not allowded.",
         "Value can not be Less than or equal to zero or blank."},
        // A bar code is a number of any length.
        {"2", "8901234567890", "", ""},
        {"3", "123456789012345", "", ""},
        {"4", "-8901234567890", "", ""},
        {"3", "1,000", "", ""},
        {"0", "12abc", "", ""},
    };
    // The rule and value are added to each failure, since the line number alone would not tell
    // which case failed.
    for (const Case& c : cases) {
        EXPECT_EQ(products::EnteredValueRefusal(c.rule, c.value), c.entered)
            << c.rule << " '" << c.value << "'";
        EXPECT_EQ(products::SavedValueRefusal(c.rule, c.value), c.saved)
            << c.rule << " '" << c.value << "'";
    }
}

TEST_F(Grids, LayOutTheFieldsOfTheCompanyAndOneEmptySupplierRow) {
    addField(1, "Colour", "0");
    addField(2, "Weight", "3");
    // This field belongs to another company id and must stay out of the grid: three rows are the
    // heading and the two fields above.
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) "
                         "values (3, ?, 'Other company', '0')",
                         {newId + 1}));
    open();
    EXPECT_EQ(grids->Fg->Rows(), 3);
    EXPECT_EQ(grids->Fg->TextMatrix(0, 1).trimmed(), "Extra Field");
    EXPECT_EQ(grids->Fg->TextMatrix(2, 1), "Weight");
    // Column 4 carries the field's rule, which decides how a typed value is tested.
    EXPECT_EQ(grids->Fg->TextMatrix(2, 4), "3");
    EXPECT_EQ(grids->Fg->ColWidth(3), 0);
    EXPECT_EQ(grids->fgSource->Rows(), 2);
    EXPECT_EQ(src(1, 0), "1");
    EXPECT_EQ(grids->fgSource->ColWidth(5), 0);
    // The editors are children of the form, not of the grids, and stay hidden until a key in a
    // cell opens one.
    for (QWidget* editor : QList<QWidget*>{grids->cmbVal, grids->dtpDate, grids->txtSGrid,
                                           grids->cmbAct, grids->txtGrid}) {
        EXPECT_TRUE(editor->isHidden()) << editor->objectName().toStdString();
        EXPECT_EQ(editor->parentWidget(), form.get());
        EXPECT_EQ(editor->property("tag").toString(), "NOENTER");
    }
}

// The same blank is refused twice with different texts. At Enter the editor stays open for another
// try; at the save, validation returns false with the refused value's cell current.
TEST_F(Grids, RuleThreeRefusesAnEmptyValueOnEnterAndAtTheSave) {
    addField(1, "Weight", "3");
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    typeValue(1, "");
    EXPECT_EQ(boxes.last().prompt, "Value less than or equal to zero or blank is not allowded.");
    EXPECT_EQ(boxes.last().title, "Validaiton Message");
    EXPECT_FALSE(grids->cmbVal->isHidden());
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(grids->ValidatePrdGrids());
    EXPECT_EQ(boxes.last().prompt, "Value can not be Less than or equal to zero or blank.");
    EXPECT_EQ(grids->Fg->Row(), 1);
    EXPECT_EQ(grids->Fg->Col(), 2);
}

// The letter and the quote are dropped as they are typed, so "2a.5'" arrives as "2.5". The queued
// No answers the offer to add this new value to the pick list.
TEST_F(Grids, NumericFieldsTakeOnlyNumberKeys) {
    addField(1, "Weight", "3");
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    typeValue(1, "2a.5'");
    EXPECT_EQ(grids->Fg->TextMatrix(1, 2), "2.5");
    EXPECT_TRUE(grids->cmbVal->isHidden());
}

// A size or a range typed into a number field with the keys it takes is
// kept as typed, at Enter and at the save.
TEST_F(Grids, ASizeOrARangeTypedIntoANumberFieldIsKept) {
    // One field for each numeric rule. "5/8" counts as 5 under rule "2", "1/2" as 1 under rule
    // "3", and rule "4" tests no range on "12-34".
    addField(1, "Size", "2");
    addField(2, "Width", "3");
    addField(3, "Range", "4");
    open();
    // One No for each value, as none of the three is in its field's pick list.
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    boxes.answer(platform::vbNo);
    boxes.answer(platform::vbNo);
    const struct {
        int row;
        const char* typed;
    } cases[] = {{1, "5/8"}, {2, "1/2"}, {3, "12-34"}};
    for (const auto& c : cases) {
        typeValue(c.row, c.typed);
        EXPECT_TRUE(grids->cmbVal->isHidden()) << c.typed;
        EXPECT_EQ(grids->Fg->TextMatrix(c.row, 2), c.typed);
    }
    EXPECT_TRUE(grids->ValidatePrdGrids());
    for (const auto& box : boxes.boxes())  // only the pick-list questions
        EXPECT_FALSE(box.title.startsWith("Valid")) << box.prompt.toStdString();
}

// A number field often holds a bar code: a long number kept as text, taken
// when typed and again when the product is saved unchanged.
TEST_F(Grids, ABarCodeInANumberFieldIsTakenTypedAndSavedUnchanged) {
    addField(1, "Bar code", "3");
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    typeValue(1, "8901234567890");
    EXPECT_EQ(grids->Fg->TextMatrix(1, 2), "8901234567890");
    EXPECT_TRUE(grids->cmbVal->isHidden());
    ASSERT_TRUE(grids->ValidatePrdGrids());
    {
        // WriteRows runs inside a transaction that the caller opens and commits. 7 is simply the
        // product id under which the rows are stored.
        db::Transaction save(db::cnMst);
        ASSERT_TRUE(grids->WriteRows(7));
        ASSERT_TRUE(save.commit());
    }
    // Clears the grids first, so the bar code checked below can only have come from the database.
    grids->PrepareNewProduct();
    grids->LoadProduct(7);
    EXPECT_EQ(grids->Fg->TextMatrix(1, 2), "8901234567890");
    EXPECT_TRUE(grids->ValidatePrdGrids());
    for (const auto& box : boxes.boxes())  // no refusal, typed or saved
        EXPECT_FALSE(box.title.startsWith("Valid")) << box.prompt.toStdString();
}

TEST_F(Grids, ANewValueIsAddedToThePickListOnlyWhenNotFoundInAnyCase) {
    addField(1, "Colour", "0");
    ASSERT_TRUE(products::AddFieldValue(1, "Red"));
    open();
    BoxRecorder boxes;
    // "rED" matches the stored "Red" without regard to case: no question is asked and the list
    // keeps its one entry, but the cell keeps the spelling typed.
    typeValue(1, "rED");
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(grids->Fg->TextMatrix(1, 2), "rED");
    EXPECT_EQ(grids->cmbVal->count(), 1);

    // Yes stores the new value in the pick list table. No, tried below with "Green", leaves the
    // table alone yet still keeps the text in the cell.
    boxes.answer(platform::vbYes);
    typeValue(1, "Blue");
    EXPECT_EQ(boxes.last().prompt, "Value for field not found.\nDo you want add new one?");
    EXPECT_EQ(boxes.last().style, platform::vbYesNo | platform::vbQuestion);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdFldValMst where PrdFldVal = 'Blue'"), 1);

    boxes.answer(platform::vbNo);
    typeValue(1, "Green");
    EXPECT_EQ(grids->Fg->TextMatrix(1, 2), "Green");
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdFldValMst where PrdFldVal = 'Green'"), 0);
}

TEST_F(Grids, ASupplierCellBeforeADateAsksForTheDate) {
    open();
    BoxRecorder boxes;
    // Row 1 has no date yet, so a key in the code, name or text column raises the box instead of
    // opening an editor.
    for (int col : {2, 3, 4}) {
        boxes.answer(platform::vbOK);
        at(1, col);
        QTest::keyClicks(grids->fgSource, "M");
        EXPECT_EQ(boxes.last().prompt, "Please enter the date.");
        EXPECT_EQ(boxes.last().title, "Validation message");
    }
    EXPECT_TRUE(grids->txtSGrid->isHidden());
    EXPECT_TRUE(grids->cmbAct->isHidden());
}

TEST_F(Grids, ADateAddsTheNextRowAndTheAccountIsFoundByCodeOrName) {
    open();
    // Dating the last row appends row 2, making three rows with the heading, and moves on to the
    // code column.
    enterDate(1, QDate(2024, 5, 6));
    EXPECT_EQ(src(1, 1), shown(QDate(2024, 5, 6)));
    EXPECT_EQ(grids->fgSource->Rows(), 3);
    EXPECT_EQ(src(2, 0), "2");
    EXPECT_EQ(grids->fgSource->Col(), 2);

    // The code is found despite its lower case and trailing space. The cell then shows the stored
    // code "MS01", and the name and hidden id are filled from the account.
    enterCode(1, "ms01 ");
    EXPECT_EQ(src(1, 3), "Mehta Suppliers");
    EXPECT_EQ(src(1, 2), "MS01");
    EXPECT_EQ(src(1, 5).toInt(), supplier);
    EXPECT_EQ(grids->fgSource->Col(), 3);

    // Return in the last visible column goes back to the date of the same row, not to the next
    // row.
    at(1, 4);
    QTest::keyClicks(grids->fgSource, "X");
    QTest::keyClicks(grids->txtSGrid, "-9");
    QTest::keyClick(grids->txtSGrid, Qt::Key_Return);
    EXPECT_EQ(src(1, 4), "X-9");
    EXPECT_EQ(grids->fgSource->Row(), 1);
    EXPECT_EQ(grids->fgSource->Col(), 1);

    // The second row finds the account by name instead, again in any case, and fills the same
    // hidden id.
    enterDate(2, QDate(2024, 6, 1));
    at(2, 3);
    QTest::keyClicks(grids->fgSource, "m");
    QTest::keyClicks(grids->cmbAct, "ehta suppliers");
    QTest::keyClick(grids->cmbAct, Qt::Key_Return);
    EXPECT_EQ(src(2, 5).toInt(), supplier);
    EXPECT_EQ(grids->fgSource->Col(), 4);
}

// LS01 exists but lies in a group that is not a supplier's, so it gets the name message, while an
// unknown code gets the code message. Typing the account's name is refused as well, and the hidden
// id stays empty throughout.
TEST_F(Grids, AnAccountOutsideTheSupplierGroupsIsRefused) {
    open();
    enterDate(1, QDate(2024, 5, 6));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK).answer(platform::vbOK).answer(platform::vbOK);
    enterCode(1, "LS01");
    EXPECT_EQ(boxes.last().prompt, "Account Name not found.");
    EXPECT_FALSE(grids->txtSGrid->isHidden());
    // The refused code left the editor open, so its text can be replaced in place.
    grids->txtSGrid->setText("NONE");
    QTest::keyClick(grids->txtSGrid, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "Account Code not found.");
    at(1, 3);
    QTest::keyClicks(grids->fgSource, "L");
    QTest::keyClicks(grids->cmbAct, "ocal Sales");
    QTest::keyClick(grids->cmbAct, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "Account Name not found.");
    EXPECT_EQ(src(1, 5), "");
}

TEST_F(Grids, ClearingAMiddleDateRemovesThatRowOnlyAndTheLastRowOnlyEmpties) {
    open();
    // Each row's column 4 holds its own number, so the rows can be told apart after one is
    // removed. Heading, three filled rows and the empty last one make five.
    for (int row = 1; row <= 3; ++row) {
        enterDate(row, QDate(2024, 5, row));
        enterCode(row, "MS01");
        at(row, 4);
        QTest::keyClicks(grids->fgSource, QString::number(row));
        QTest::keyClick(grids->txtSGrid, Qt::Key_Return);
    }
    ASSERT_EQ(grids->fgSource->Rows(), 5);
    at(2, 1);
    QTest::keyClick(grids->fgSource, Qt::Key_Space);
    // Delete empties the picker, and Return then commits the missing date, which removes the row.
    // The old row 3 moves up to row 2 and the empty row becomes row 3.
    QTest::keyClick(grids->dtpDate, Qt::Key_Delete);
    QTest::keyClick(grids->dtpDate, Qt::Key_Return);
    ASSERT_EQ(grids->fgSource->Rows(), 4);
    EXPECT_EQ(src(1, 4), "1");
    EXPECT_EQ(src(2, 4), "3");
    EXPECT_EQ(src(2, 1), shown(QDate(2024, 5, 3)));
    EXPECT_EQ(src(3, 1), "");

    // Clearing the empty last row must not remove it, or there would be nowhere to enter the next
    // supplier. The count stays at four.
    at(3, 1);
    QTest::keyClick(grids->fgSource, Qt::Key_A);
    QTest::keyClick(grids->dtpDate, Qt::Key_Delete);
    QTest::keyClick(grids->dtpDate, Qt::Key_Return);
    EXPECT_EQ(grids->fgSource->Rows(), 4);
    EXPECT_TRUE(grids->dtpDate->isHidden());
}

// Here the date is committed by a loss of focus instead of Return. This relies on open() having
// made the form the active window. Three rows mean that just one new row was added.
TEST_F(Grids, LeavingThePickerWritesItsDateOnce) {
    open();
    at(1, 1);
    QTest::keyClick(grids->fgSource, Qt::Key_Space);
    grids->dtpDate->setDate(QDate(2024, 7, 8));
    grids->Fg->setFocus();
    EXPECT_EQ(src(1, 1), shown(QDate(2024, 7, 8)));
    EXPECT_EQ(grids->fgSource->Rows(), 3);
    EXPECT_TRUE(grids->dtpDate->isHidden());
    EXPECT_TRUE(grids->fgSource->hasFocus());  // the supplier grid takes the focus back
}

TEST_F(Grids, ARowWithADateAndNoAccountIsIncomplete) {
    open();
    enterDate(1, QDate(2024, 5, 6));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The move to row 2 is refused and the current row goes back to 1. Leaving the grid below
    // raises a second box and brings the focus back, and validation raises a third.
    grids->fgSource->setRow(2);
    EXPECT_EQ(boxes.last().prompt, "Enter Account Name.");
    EXPECT_EQ(grids->fgSource->Row(), 1);
    boxes.answer(platform::vbOK);
    grids->Fg->setFocus();  // leaving the grid
    EXPECT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(grids->fgSource->hasFocus());
    boxes.answer(platform::vbOK);
    EXPECT_FALSE(grids->ValidatePrdGrids());
    EXPECT_EQ(boxes.last().title, "validation Message");
}

TEST_F(Grids, TheSaveWritesEveryFieldAndEverySupplierAndLoadsThemBack) {
    addField(1, "Colour", "0");
    addField(2, "Size", "0");
    open();
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    // Only row 2 is given a value. Colour stays untouched, yet the save must still write a row for
    // it with an empty text, hence the count of two.
    typeValue(2, "XL");
    enterDate(1, QDate(2024, 5, 6));
    enterCode(1, "MS01");
    ASSERT_TRUE(grids->ValidatePrdGrids());
    {
        db::Transaction save(db::cnMst);
        ASSERT_TRUE(grids->WriteRows(7));
        ASSERT_TRUE(save.commit());
    }
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdDetFld where PrdId = 7"), 2);
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdDetFld where PrdId = 7 and PrdFldId = 1 and "
                    "PrdFldVal = ''"),
              1);
    // The date shown as "06/May/2024" is stored as 2024-05-06, and the supplier is stored by
    // account id.
    EXPECT_EQ(count(db::cnMst,
                    "Select count(*) from PrdSource where PrdId = 7 and ActId = ? and "
                    "PrdSourceDt = '2024-05-06'",
                    {supplier}),
              1);

    // Empties both grids, so the values checked after LoadProduct come from the tables. Loading
    // one supplier gives three rows: the heading, the supplier and a fresh empty row.
    grids->PrepareNewProduct();
    EXPECT_EQ(grids->Fg->TextMatrix(2, 2), "");
    EXPECT_EQ(grids->fgSource->Rows(), 2);
    grids->LoadProduct(7);
    EXPECT_EQ(grids->Fg->TextMatrix(2, 2), "XL");
    EXPECT_EQ(src(1, 1), shown(QDate(2024, 5, 6)));
    EXPECT_EQ(src(1, 3), "Mehta Suppliers");
    EXPECT_EQ(grids->fgSource->Rows(), 3);
}

// With no field defined the field grid has just its heading. Validation and writing still succeed,
// and the empty supplier row is not stored.
TEST_F(Grids, ACompanyWithoutFieldsWritesNoFieldRow) {
    open();
    EXPECT_EQ(grids->Fg->Rows(), 1);
    ASSERT_TRUE(grids->ValidatePrdGrids());
    db::Transaction save(db::cnMst);
    ASSERT_TRUE(grids->WriteRows(7));
    ASSERT_TRUE(save.commit());
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdDetFld"), 0);
    EXPECT_EQ(count(db::cnMst, "Select count(*) from PrdSource"), 0);
}

}  // namespace
