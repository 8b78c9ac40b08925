// The extra-field values of a purchase line: the master's purchase fields
// offered to a line without values, OK keeping the values (none too), a
// reopened line showing its own values, two windows' keys kept apart, a
// saved document's values brought into the scratch rows, F5 of the
// purchase grid opening the dialog for the line, and the keys of the value
// editor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "core/ui/screen_registry.h"
#include "platform/ui/flexgrid.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/labels/extra_field_master.h"
#include "purchase/labels/frmSpDetFld.h"
#include "purchase/labels/line_extra_fields.h"
#include "purchase/purchase_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using purchase_testing::PurchaseTest;
using testing_support::BoxRecorder;
namespace db = platform::db;

// These tests drive the extra-field dialog through a key of document id, line number, temporary id
// and window id, and check what it shows against the rows kept in the work table SPDetExt. A test
// first adds master fields, then builds a dialog for a key, edits its grid, presses OK, and reads
// the result back through a fresh dialog or a row count. Later tests reach the same rows through
// the purchase window: F5 opens the dialog, while cancelling or destroying the window clears its
// rows. Fields go in before the dialog is built, because its grid is filled at that moment.
class LineFields : public PurchaseTest {
  protected:
    void SetUp() override { openCompany(); }

    // Document type 134 stands for purchases here and 135 for sales. The assertion leaves just
    // this helper on failure, so the calling test runs on.
    void field(int docId, const QString& name) {
        ASSERT_TRUE(AddExtraField(newId, docId, name, nullptr));
    }
    // A dialog for the line, filled as its opener fills it.
    std::unique_ptr<frmSpDetFld> dialog(const LineFieldKey& key) {
        auto d = std::make_unique<frmSpDetFld>();
        // The key goes in before DispBody, which takes no arguments and fills the grid for the
        // line these members name.
        d->lngPubSpId = key.spId;
        d->lngPubSpDetId = key.srNo;
        d->intLocTempId = key.tempId;
        d->intLocTempLanId = key.tempLanId;
        d->strFrmCap = "Soap 100g";
        d->DispBody();
        return d;
    }
    // Each grid row as "name=value".
    static QStringList rows(const frmSpDetFld& d) {
        // Column 1 holds the name and column 2 the value. Both items must exist in each row, as
        // they are dereferenced unchecked. The blank row at the end comes out as "=".
        QStringList out;
        for (int r = 0; r < d.fg->rowCount(); ++r)
            out << d.fg->item(r, 1)->text() + "=" + d.fg->item(r, 2)->text();
        return out;
    }
    static void ok(frmSpDetFld& d) {
        BoxRecorder boxes;
        // The answer is queued before the click because the message box is raised inside it.
        boxes.answer(platform::vbOK);
        d.CmdSave->click();
        EXPECT_EQ(boxes.last().prompt, "Record saved.");
        EXPECT_EQ(boxes.last().title, "Information");
    }
    // Counts the rows of all windows and documents together. A result of -1 means no count was
    // read, so it can't pass for an empty table.
    static int scratchCount() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork, "Select Count(*) from SPDetExt", {}, &q));
        return q.next() ? q.value(0).toInt() : -1;
    }
};

TEST_F(LineFields, WithNoFieldsOkSavesNothingAndSaysSo) {
    field(135, "Colour");  // a sales field is never offered
    auto d = dialog({0, 1, 1, 3});
    EXPECT_EQ(d->windowTitle(), "Soap 100g");
    EXPECT_EQ(rows(*d), QStringList({"="}));
    ok(*d);
    // The blank row on show is not stored.
    EXPECT_EQ(scratchCount(), 0);
}

TEST_F(LineFields, AReopenedLineShowsItsOwnValuesNotTheMastersList) {
    field(134, "Size");
    // The apostrophe in the name has to survive the master insert, the save and the reading back.
    field(134, "Maker's No");
    const LineFieldKey key{0, 2, 1, 3};
    auto d = dialog(key);
    EXPECT_EQ(rows(*d), QStringList({"Size=", "Maker's No=", "="}));
    d->fg->item(0, 2)->setText("XL");
    // Saving with one value filled still keeps both names, so "Maker's No" comes back with an
    // empty value.
    ok(*d);
    field(134, "Colour");  // added afterwards: not on this line
    EXPECT_EQ(rows(*dialog(key)), QStringList({"Size=XL", "Maker's No=", "="}));
    // Another line of the same window still gets the master's list.
    EXPECT_EQ(rows(*dialog({0, 3, 1, 3})), QStringList({"Size=", "Maker's No=", "Colour=", "="}));
}

TEST_F(LineFields, TwoWindowsAndASavedDocumentNeverMixTheirValues) {
    field(134, "Size");
    struct Case {
        LineFieldKey key;
        QString value;
    };
    const Case cases[] = {{{0, 1, 1, 3}, "S"}, {{0, 1, 1, 4}, "M"}, {{55, 1, 0, 3}, "L"}};
    for (const Case& c : cases) {
        auto d = dialog(c.key);
        d->fg->item(0, 2)->setText(c.value);
        ok(*d);
    }
    // Read back after all three saves, so a save that overwrote another key's value would show
    // here.
    for (const Case& c : cases) EXPECT_EQ(rows(*dialog(c.key)).first(), "Size=" + c.value);
    EXPECT_EQ(scratchCount(), 3);
}

TEST_F(LineFields, ASavedDocumentsValuesReplaceItsScratchRows) {
    for (const auto& [id, det, fld, name, value] :
         {std::tuple{1, 1, 4, "Size", "XL"}, std::tuple{2, 2, 4, "Size", "M"},
          std::tuple{3, 1, 4, "Size", "other document"}})
        ASSERT_TRUE(db::exec(db::cnYear, "Insert into SPDetExt values (?, ?, ?, '1', ?, ?, ?, 0)",
                             {id, id == 3 ? 9 : 8, det, fld, name, value}));
    auto stale = dialog({8, 1, 0, 5});
    stale->fg->item(0, 2)->setText("stale");
    ok(*stale);
    ASSERT_TRUE(CopySavedLineFields(8, 5));
    EXPECT_EQ(rows(*dialog({8, 1, 0, 5})), QStringList({"Size=XL", "="}));
    EXPECT_EQ(rows(*dialog({8, 2, 0, 5})), QStringList({"Size=M", "="}));
    // One row for each line of document 8; a third would mean that document 9's row came along.
    EXPECT_EQ(scratchCount(), 2);
}

// The dialog answered at once: what it was given, then OK with a value.
class AnsweredFields : public frmSpDetFld {
  public:
    // Static because the registered factory creates the dialog and the test never holds a pointer
    // to it. Clear it before each key press, or an earlier opening would be taken for a new one.
    static inline QStringList seen;
    int exec() override {
        // Recorded before the value is set, so it shows the dialog as its opener left it.
        seen = {windowTitle(), QString::number(lngPubSpDetId), QString::number(intLocTempId),
                QString::number(intLocTempLanId), QString::number(fg->rowCount())};
        fg->item(0, 2)->setText("42");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        CmdSave->click();
        // No event loop is entered; the result is whatever the OK click left.
        return result();
    }
};

TEST_F(LineFields, F5OnAProductNameOpensTheLinesDialog) {
    field(134, "Serial");
    core::RegisterScreen(
        "frmSpDetFld", [](const core::ScreenRequest&) { return new AnsweredFields; }, true);
    FrmPurRetl w(1);
    w.CmdNew->click();
    w.show();
    // Qt gives keyboard focus to widgets of the active window, so this precedes setFocus.
    QApplication::setActiveWindow(&w);
    w.document() = purchase_testing::DocumentWithLines(
        {{{kSr, "1"}, {kName, "Soap 100g"}}, {{kSr, "2"}, {kName, "Tea 250g"}}});
    // The document was replaced behind the grid's back, so the grid has to be refilled before a
    // row is chosen.
    w.ShowLines();
    // The cursor on the second line's name, where the user left it.
    w.Fg->setRow(2);
    w.Fg->setCol(kName);
    w.Fg->setFocus();
    AnsweredFields::seen.clear();
    QTest::keyClick(w.Fg, Qt::Key_F5);
    // The last "2" is the row count: "Serial" and the blank row.
    EXPECT_EQ(AnsweredFields::seen,
              QStringList({"Tea 250g", "2", "1", QString::number(w.TempLanId()), "2"}));
    QSqlQuery q;
    ASSERT_TRUE(db::select(db::cnWork,
                           "Select SPDetId, SPDetFldName, SPDetFldVal, TempId from "
                           "SPDetExt where TempLanId = ?",
                           {w.TempLanId()}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    EXPECT_EQ(q.value(1).toString(), "Serial");
    EXPECT_EQ(q.value(2).toString(), "42");
    EXPECT_EQ(q.value(3).toInt(), 1);
    // F5 elsewhere than on the product name opens nothing.
    AnsweredFields::seen.clear();
    w.Fg->setCol(kCode);
    QTest::keyClick(w.Fg, Qt::Key_F5);
    EXPECT_TRUE(AnsweredFields::seen.isEmpty());
}

TEST_F(LineFields, ACancelledDocumentLeavesNoValuesOfItsWindow) {
    field(134, "Serial");
    FrmPurRetl w(1);
    // The neighbouring window id gives a row that the cancel must spare. The sum is an int, hence
    // the cast back for the braced key.
    auto other = dialog({0, 1, 1, static_cast<qint16>(w.TempLanId() + 1)});
    other->fg->item(0, 2)->setText("7");
    ok(*other);
    w.CmdNew->click();
    auto d = dialog({0, 1, 1, w.TempLanId()});
    d->fg->item(0, 2)->setText("42");
    ok(*d);
    EXPECT_EQ(scratchCount(), 2);
    w.CmdCancel->click();
    // Only this window's rows go.
    EXPECT_EQ(scratchCount(), 1);
    // With its stored rows gone, the line falls back to the master's list and "42" is not shown.
    EXPECT_EQ(rows(*dialog({0, 1, 1, w.TempLanId()})), QStringList({"Serial=", "="}));
}

TEST_F(LineFields, AClosedWindowLeavesNoValuesBehind) {
    field(134, "Serial");
    auto w = std::make_unique<FrmPurRetl>(1);
    auto d = dialog({0, 1, 1, w->TempLanId()});
    d->fg->item(0, 2)->setText("42");
    ok(*d);
    EXPECT_EQ(scratchCount(), 1);
    // Destroys the window without a close or cancel, so the clearing has to happen on destruction
    // too.
    w.reset();
    EXPECT_EQ(scratchCount(), 0);
}

TEST_F(LineFields, TheValueEditorStartsFromTheKeyTyped) {
    field(134, "Size");
    field(134, "Serial");
    auto d = dialog({0, 1, 1, 3});
    d->fg->item(0, 2)->setText("XL");
    d->show();
    QApplication::setActiveWindow(d.get());
    d->fg->setFocus();
    // Looked up afresh on each call, since an editor exists only while a cell is being edited.
    const auto editor = [&] { return d->fg->findChild<QLineEdit*>("txtFg"); };
    struct Case {
        int row;
        Qt::Key key;
        const char* opened;  // nullptr: no editor opens
        const char* selected;
    };
    // Row 0 holds "XL" and row 1 is empty. Space opens the text fully selected, Backspace opens it
    // one character shorter ("XL" to "X"), and a digit opens with itself. An apostrophe, or
    // Backspace on an empty cell, opens nothing.
    const Case cases[] = {{0, Qt::Key_Space, "XL", "XL"},
                          {0, Qt::Key_Backspace, "X", ""},
                          {0, Qt::Key_Apostrophe, nullptr, nullptr},
                          {1, Qt::Key_Backspace, nullptr, nullptr},
                          {1, Qt::Key_7, "7", ""}};
    for (const Case& c : cases) {
        d->fg->setCurrentCell(c.row, 2);
        QTest::keyClick(d->fg, c.key);
        const bool editing = editor() != nullptr;
        EXPECT_EQ(editing, c.opened != nullptr) << c.key;
        if (!editing) continue;
        QLineEdit* e = editor();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->text(), c.opened) << c.key;
        EXPECT_EQ(e->selectedText(), c.selected) << c.key;
        // Escape must leave the cell as it was: the Backspace case gets "X" only if "XL" survived
        // the Space case.
        QTest::keyClick(e, Qt::Key_Escape);
        // Deferred deletions otherwise wait for the event loop, and the next lookup could find the
        // old editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Enter keeps the text (an apostrophe never gets in) and moves down.
    d->fg->setCurrentCell(0, 2);
    QTest::keyClick(d->fg, Qt::Key_Space);
    ASSERT_NE(editor(), nullptr);
    // Space selected the whole "XL", so the typed "L" replaces it instead of being appended.
    QTest::keyClicks(editor(), "L'");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_EQ(d->fg->item(0, 2)->text(), "L");
    EXPECT_EQ(d->fg->currentRow(), 1);
}

}  // namespace
