// The purchase window opened in its modes from the main window, its layout
// per mode, the load of options, lists and the previous year, and the
// footer fields typed on the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "core/ui/screen_registry.h"
#include "login/MDIOrvane24.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/doc_totals.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/register_screens.h"
#include "purchase_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using purchase_testing::DocumentWithLines;
using purchase_testing::PurchaseTest;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

// Looks a control up by name and fails the test if it is missing, after which it counts as not
// shown. isHidden is asked rather than isVisible because most tests never show the window, and
// isVisible is false for every child of an unshown window. Only the control's own hiding counts,
// not that of a parent.
bool shown(const QWidget* screen, const char* name) {
    const auto* control = screen->findChild<QWidget*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control && !control->isHidden();
}

// Every visible control that stands outside its parent or over a visible
// sibling, as "name: what".
QStringList misplacedControls(QWidget* screen) {
    // The window must be on screen before this is called: controls that are not visible are
    // skipped, so an unshown window would give an empty list whatever its layout.
    QStringList wrong;
    for (QWidget* control : screen->findChildren<QWidget*>()) {
        // Unnamed widgets and those named with "qt_" are the inner parts of Qt's own controls and
        // may well overlap.
        if (control->objectName().isEmpty() || control->objectName().startsWith("qt_") ||
            !control->isVisible())
            continue;
        // Geometry is in the parent's coordinates, so it is held against the parent's rect, which
        // starts at 0,0, and not against the parent's geometry.
        if (!control->parentWidget()->rect().contains(control->geometry()))
            wrong << control->objectName() + ": cut off";
        for (QObject* other : control->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(other);
            // Both loops meet an overlapping pair twice, once from each side. Comparing the
            // pointers keeps one of the two, so a pair is listed once, though which name comes
            // first depends on the addresses.
            if (sibling && sibling != control && !sibling->objectName().isEmpty() &&
                !sibling->objectName().startsWith("qt_") && sibling->isVisible() &&
                control < sibling && control->geometry().intersects(sibling->geometry()))
                wrong << control->objectName() + ": over " + sibling->objectName();
        }
    }
    return wrong;
}

// Holds what a test opens so that TearDown can delete it: parentless purchase windows in the list,
// and the main window with the MDI children that belong to it. A test that deletes a window itself
// must first take it out of the list, or it would be deleted twice.
class PurchaseWindow : public PurchaseTest {
  protected:
    void TearDown() override {
        delete main.data();
        qDeleteAll(windows);
    }
    // Loading happens within the constructor, so company data, context values and box answers must
    // be in place before this call. The window is not shown. Windows are appended in order, so
    // after a loop over modes 1 to 6 mode m stands at windows[m - 1].
    FrmPurRetl* open(int mode) {
        windows << new FrmPurRetl(mode);
        return windows.last();
    }
    QString masters() const { return CompanyFixture::companyFile("M", newId); }

    BoxRecorder boxes;
    // Stays null in tests that open no main window, which makes the delete in TearDown do nothing.
    QPointer<login::MDIOrvane24> main;
    QList<FrmPurRetl*> windows;
};

TEST_F(PurchaseWindow, EachMenuItemOpensItsModeWithItsCaptionInANewWindow) {
    openCompany();
    core::ctx().intUserId = -1;  // the toolbar works for a logged-in user
    purchase::RegisterScreens();
    main = new login::MDIOrvane24;
    // The first item stands twice to prove that a second trigger opens another window instead of
    // raising the first. Modes 1 and 3 share a caption, so the document id is what tells them
    // apart. Buttons(4) must lead to the same mode as mnuPurch2.
    const struct {
        const char* item;
        int mode;
        qint16 docId;
        const char* caption;
    } items[] = {
        {"mnuPurch2", 1, 134, "Purchase"},
        {"mnuPurch2", 1, 134, "Purchase"},
        {"mnuBCPrn2", 3, 203, "Purchase"},
        {"mnuStkTrI2", 4, 197, "Stock Transfer - In"},
        {"mnuStkTrO2", 5, 196, "Stock Transfer - Out"},
        {"mnuPurJob2", 6, 258, "Material Received Job Work"},
        {"Buttons(4)", 1, 134, "Purchase"},
    };
    for (const auto& item : items) {
        auto* action = main->findChild<QAction*>(QLatin1String(item.item));
        ASSERT_NE(action, nullptr) << item.item;
        action->trigger();
    }
    // Creation order pairs subs[i] with items[i]; stacking or activation order would shift with
    // the focus.
    const QList<QMdiSubWindow*> subs = main->mdiArea()->subWindowList(QMdiArea::CreationOrder);
    // Stops the test on a wrong count, since the loop below indexes items by subwindow.
    ASSERT_EQ(subs.size(), std::size(items));
    for (int i = 0; i < subs.size(); ++i) {
        auto* window = qobject_cast<FrmPurRetl*>(subs[i]->widget());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->intDecide, items[i].mode);
        EXPECT_EQ(window->CurDocId(), items[i].docId);
        EXPECT_EQ(window->windowTitle(), items[i].caption) << items[i].item;
    }
    EXPECT_NE(subs[0]->widget(), subs[1]->widget());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(PurchaseWindow, FieldsAndColumnsFollowTheMode) {
    openCompany();
    const struct {
        const char* control;
        // Indexed by mode - 1: cmdExport, for example, is false at index 3 and so is hidden in
        // mode 4 alone.
        std::array<bool, 6> shownInMode;
    } controls[] = {
        {"TxtParty", {true, false, false, false, false, true}},
        {"txtDueDays", {true, false, false, false, false, true}},
        {"cmbPrdIN", {false, true, false, false, false, false}},
        {"LblNet", {true, false, false, true, true, true}},
        {"LblGross", {true, true, false, true, true, true}},
        {"Frame1", {true, true, false, false, false, true}},
        {"cmbToLoc", {true, true, true, true, true, false}},
        {"cmbServiceType", {false, false, false, false, false, true}},
        {"cmdExport", {true, true, true, false, true, true}},
        {"cmdImport", {false, false, false, true, false, true}},
        {"TxtBillNo", {true, false, false, false, false, true}},
        {"TxtSTaxRate", {false, false, false, false, false, false}},
    };
    for (int mode = 1; mode <= 6; ++mode) {
        FrmPurRetl* window = open(mode);
        for (const auto& c : controls)
            EXPECT_EQ(shown(window, c.control), c.shownInMode[mode - 1])
                << c.control << " in mode " << mode;
    }
    EXPECT_EQ(windows[3]->lblTfrto->text(), "Received from");
    EXPECT_EQ(windows[4]->lblTfrto->text(), "Transfer to");
    EXPECT_EQ(windows[3]->windowTitle(), "Material Received");  // no caption from an opener

    // A column counts as hidden when its width is 0. The scan starts at 1, leaving the serial
    // number column out, and gives ascending numbers, so the expected lists below must be
    // ascending too.
    auto hiddenColumns = [](const FrmPurRetl* window) {
        QList<int> cols;
        for (int col = 1; col < kColCount; ++col)
            if (window->Fg->ColWidth(col) == 0) cols << col;
        return cols;
    };
    // Hidden in each of the four modes compared here; the other lists put their own columns in
    // front of these.
    const QList<int> ids{34, 35, 36, 37, 38, 39};
    EXPECT_EQ(hiddenColumns(windows[0]), ids);
    EXPECT_EQ(hiddenColumns(windows[3]), QList<int>({5, 7}) + ids);
    EXPECT_EQ(hiddenColumns(windows[4]), QList<int>({5, 7}) + ids);
    EXPECT_EQ(hiddenColumns(windows[1]),
              QList<int>({5, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24}) + ids);
    // The calculation options follow the mode as the columns do: landing counts as shown in mode
    // 1, where column 20 is not among the hidden ones.
    EXPECT_FALSE(windows[1]->calcOptions().mrpShown);
    EXPECT_TRUE(windows[0]->calcOptions().landingShown);
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(PurchaseWindow, TheGridHasFortyColumnsUnderItsHeadings) {
    openCompany();
    FrmPurRetl* window = open(1);
    EXPECT_EQ(window->Fg->Cols(), 40);
    // The heading row and one empty line, which already carries its number 1.
    EXPECT_EQ(window->Fg->Rows(), 2);
    EXPECT_EQ(window->Fg->TextMatrix(1, 0), "1");
    // Columns 10 and 18 share the heading Amount, so headings are checked by column number.
    // Padding around a heading is trimmed off before comparing. Column 34 is the first of those
    // hidden in mode 1 and has no heading.
    const struct {
        int col;
        const char* heading;
    } headings[] = {{0, "Sr."},          {1, "Prod.Code"},
                    {4, "Quantity"},     {10, "Amount"},
                    {18, "Amount"},      {20, "Landing Rate"},
                    {25, "Sales Rate"},  {29, "Value"},
                    {32, "Expiry Date"}, {34, ""}};
    for (const auto& h : headings)
        EXPECT_EQ(window->Fg->TextMatrix(0, h.col).trimmed(), h.heading) << h.col;
    EXPECT_EQ(window->CurDocId(), 134);
    EXPECT_FALSE(window->TxtParty->isEnabled());  // ready: only the commands of a new start
    EXPECT_TRUE(window->CmdNew->isEnabled());
    EXPECT_TRUE(window->TxtDocNo->isEnabled());
    EXPECT_FALSE(window->CmdSave->isEnabled());
}

TEST_F(PurchaseWindow, TheCodeColumnIsHeadedByTheCodeStyle) {
    QString newRes1(50, QLatin1Char('0'));
    // The sixth digit chooses the heading: 6 gives Bar Code, and 4, set for the second company
    // below, gives Prod.Code.
    newRes1[5] = QLatin1Char('6');
    openCompany(newRes1);
    EXPECT_EQ(open(1)->Fg->TextMatrix(0, kCode), "Bar Code");
    // Switching the current company is enough for the next window to take the other heading, so
    // the style is read for each window and not kept from the first. The string is 5 + 1 + 44 = 50
    // digits, as long as the one above.
    core::ctx().intNewId = companies.addCompany("Other", QString(5, '0') + "4" + QString(44, '0'));
    EXPECT_EQ(open(1)->Fg->TextMatrix(0, kCode), "Prod.Code");
}

TEST_F(PurchaseWindow, OptionsAndThePurchaseCodeAreReadAtLoad) {
    QString newRes1(50, QLatin1Char('0')), newRes2(37, QLatin1Char('0'));
    // Positions count from zero. The 2 set here comes out as intPrdListOpt, and the letter P in
    // newRes2 as strBarPrefix.
    newRes1[28] = '2';
    newRes1[30] = '1';
    newRes1[45] = '1';
    newRes2[15] = '1';
    newRes2[16] = 'P';
    newRes2[32] = '1';
    openCompany(newRes1, newRes2);
    // Must be stored before the window opens, because the supplier digits and rate code are read
    // during loading.
    CompanyFixture::exec(CompanyFixture::companyFile("X", newId),
                         "Insert into PurCode (PurCodeId, NewId, SuppDigit, RateCode) values (1, "
                         "?, 3, 'ABCDEFGHIJ')",
                         {newId});
    // A reference into the window, valid until TearDown deletes it.
    const PurSettings& s = open(1)->settings();
    EXPECT_EQ(s.intPrdListOpt, 2);
    EXPECT_EQ(s.intSalRateMethod, 1);
    EXPECT_EQ(s.intCompNoInCode, 1);
    EXPECT_EQ(s.intBarPrefixOn, 1);
    EXPECT_EQ(s.strBarPrefix, "P");
    EXPECT_EQ(s.intNoSalRateChk, 1);
    EXPECT_EQ(s.intSuppDigit, 3);
    EXPECT_EQ(s.strRateCode, "ABCDEFGHIJ");
    // The same flag must also reach the calculation options, which CalTotal and its like are given
    // instead of the settings.
    EXPECT_EQ(windows[0]->calcOptions().intNoSalRateChk, 1);
}

TEST_F(PurchaseWindow, AnUnreadableSettingIsSaidAndTheWindowOpensAllTheSame) {
    openCompany();
    // Without its table the read of the purchase code fails while the window is being built, so
    // the box answer has to be queued before open.
    ASSERT_TRUE(db::exec(db::cnSet, "Drop table PurCode"));
    boxes.answer(platform::vbOK);
    FrmPurRetl* window = open(5);
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(GetSettings) "));
    EXPECT_EQ(boxes.last().title, "Information Message");
    // Mode 5 still gets its document id, which shows that loading went on after the failure; the
    // supplier digits stay at 0.
    EXPECT_EQ(window->CurDocId(), 196);
    EXPECT_EQ(window->settings().intSuppDigit, 0);
}

TEST_F(PurchaseWindow, TheListsOfTheWindow) {
    openCompany();
    companies.addLocation(newId, 1);
    CompanyFixture::exec(masters(),
                         "Insert into LocMst (LocPk, LocId, NewId, LocName) values "
                         "(2, 2, ?, 'Branch')",
                         {newId});
    const qint32 supplier = companies.addAccount(newId, "Gupta Traders", 5);
    companies.addProduct(newId, "Shirt", "SH1");
    companies.addProduct(newId, "Apron", "AP1");
    FrmPurRetl* window = open(1);
    EXPECT_EQ(window->cmbDiscAct->count(), 3);  // the empty entry, Commission, Rounding
    EXPECT_EQ(window->cmbDiscAct->itemText(0), "");
    EXPECT_EQ(window->cmbAddOthAct->itemText(1), "Commission");
    // Two locations exist, but location 1 is left out of the list and only Branch remains.
    EXPECT_EQ(window->cmbToLoc->count(), 1);
    EXPECT_EQ(window->cmbToLoc->itemText(0), "Branch");
    // Apron was added after Shirt yet comes first, so the list is ordered by name and not by
    // entry.
    EXPECT_EQ(window->cmbPrd->itemText(0), "Apron");
    EXPECT_EQ(window->cmbPrdIN->count(), window->cmbPrd->count());
    EXPECT_NE(window->CmbParty->findData(supplier), -1);
    EXPECT_NE(window->CmbParty->findText("Cash"), -1);
    EXPECT_EQ(window->CmbParty->findText("Sales Account"), -1);
    EXPECT_EQ(window->CboTaxType->itemText(1), "CST");
    // The item data carries the tax type's number, 2 for CST, which differs from its position 1 in
    // the list.
    EXPECT_EQ(window->CboTaxType->itemData(1).toInt(), 2);
    EXPECT_EQ(window->CboRateType->itemText(1), "DOMRP");
    EXPECT_EQ(window->cmbServiceType->currentText(), "Other");

    // With both accounts gone the lists are wholly empty: even the blank entry is missing, so the
    // count is 0 and not 1. A new window is needed because the lists are filled at load.
    CompanyFixture::exec(masters(), "Delete from ActMst where ActId in (23, 26)");
    FrmPurRetl* bare = open(1);
    EXPECT_EQ(bare->cmbDiscAct->count(), 0);
    EXPECT_EQ(bare->cmbAddOthAct->count(), 0);
}

TEST_F(PurchaseWindow, AHiddenLessOtherFieldHidesItsAccountAtTheNextActivation) {
    openCompany();
    CompanyFixture::exec(CompanyFixture::companyFile("X", newId),
                         "Update FormDef2 set Required = 0 where CtrlName = 'TxtLORate'");
    // Loading hides the rate field itself; the account list and label beside it follow in
    // Form_Activate, which is called directly because this window is never shown.
    FrmPurRetl* window = open(1);
    EXPECT_TRUE(window->TxtLORate->isHidden());
    window->Form_Activate();
    EXPECT_TRUE(window->cmbDiscAct->isHidden());
    EXPECT_TRUE(window->lblDiscAct->isHidden());
    EXPECT_EQ(window->lblDiscAct->text(), "Less Other");
    EXPECT_FALSE(window->cmbAddOthAct->isHidden());
    FrmPurRetl* transfer = open(4);  // the mode hides both
    transfer->Form_Activate();
    EXPECT_TRUE(transfer->cmbAddOthAct->isHidden());
}

TEST_F(PurchaseWindow, ThePreviousYearIsOpenedAndAMissingFileIsSaidOnce) {
    openCompany();
    const qint16 lastYear = companies.addYear(newId, QDate(2023, 4, 1), QDate(2024, 3, 31));
    CompanyFixture::openWorkingYear(newId, oldId);
    // The day after the added year ends, which makes that year the previous one.
    core::ctx().dtYrStart = QDate(2024, 4, 1);
    FrmPurRetl* window = open(1);
    EXPECT_TRUE(window->LastYearOpen());
    EXPECT_EQ(window->LastYearOldId(), lastYear);
    EXPECT_TRUE(db::isOpen(window->LastYearConnection()));

    // Taken off the list before deletion, since TearDown deletes whatever is still in it.
    delete windows.takeLast();
    // Only the file goes. The year stays on record, so the next window still looks for it and
    // reports the missing file.
    ASSERT_TRUE(QFile::remove(CompanyFixture::yearFile(newId, lastYear)));
    boxes.answer(platform::vbOK);
    FrmPurRetl* without = open(1);
    ASSERT_EQ(boxes.boxes().size(), 1);
    // The message names the file without its folder.
    const QString name = QFileInfo(CompanyFixture::yearFile(newId, lastYear)).fileName();
    EXPECT_EQ(boxes.last().prompt,
              "File Name " + name +
                  " not found.\nFile has been deleted or renamed or removed by somebody.\nIf you "
                  "have taken Backup then restore data from it. Or \nGoto Menu 'Main\\Generate "
                  "Year' and generate next year once again");
    EXPECT_EQ(boxes.last().title, "File search message");
    EXPECT_FALSE(without->LastYearOpen());
    EXPECT_EQ(without->CurDocId(), 134);  // the window works on
}

TEST_F(PurchaseWindow, BarCodePrintingIsShorterAndLower) {
    openCompany();
    FrmPurRetl* purchase = open(1);
    FrmPurRetl* barCodes = open(3);
    // Positions are compared between the two modes and not against pixel numbers. The grid moves
    // up in mode 3 but must stay below the document number, with the buttons under it and inside
    // the shorter window.
    EXPECT_LT(barCodes->height(), purchase->height());
    EXPECT_GT(barCodes->y(), purchase->y());
    EXPECT_LT(barCodes->Fg->y(), purchase->Fg->y());
    EXPECT_GT(barCodes->Fg->y(), barCodes->TxtDocNo->y());
    EXPECT_GT(barCodes->CmdNew->y(), barCodes->Fg->geometry().bottom());
    EXPECT_LT(barCodes->CmdNew->geometry().bottom(), barCodes->height());
}

TEST_F(PurchaseWindow, WindowsHoldTheirOwnScratchKeysAndGiveThemBack) {
    openCompany();
    FrmPurRetl* first = open(1);
    FrmPurRetl* second = open(4);
    EXPECT_GT(first->TempLanId(), 0);
    EXPECT_NE(first->TempLanId(), second->TempLanId());
    const qint16 key = first->TempLanId();
    // A scratch row under the first window's key, to see whether closing that window clears it.
    ASSERT_TRUE(db::exec(db::cnWork,
                         "Insert into SPDetExt (SPDetExtId, SPId, SPDetId, TempId, TempLanId) "
                         "values (1, 0, 1, 1, ?)",
                         {key}));
    delete windows.takeFirst();
    // Gives -1 when no row comes back, so a failed query cannot pass for a count of 0.
    auto count = [](const QString& sql) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnWork, sql, {}, &q));
        return q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_EQ(count("Select count(*) from SPDetExt"), 0);
    // The one reservation left is that of the second window, which is still open.
    EXPECT_EQ(count("Select count(*) from TempLanRes"), 1);
    EXPECT_EQ(open(1)->TempLanId(), key);  // the key is free again
}

TEST_F(PurchaseWindow, FooterFieldsTypedOnTheWindowFollowEachOther) {
    openCompany();
    FrmPurRetl* window = open(1);
    window->show();
    // The line is put straight into the document, so totals must be calculated before ShowLines
    // and ShowTotals write them to the window. The grid then has three rows: heading, the line and
    // an empty one.
    window->document() = DocumentWithLines({{{kQty, "10.00"}, {kNet, "1000.00"}}});
    CalTotal(window->document(), window->calcOptions(), 1);
    window->ShowLines();
    window->ShowTotals();
    EXPECT_EQ(window->LblGross->text(), "1000.00");
    EXPECT_EQ(window->Fg->Rows(), 3);
    // The window starts with its entry fields disabled, and a disabled field takes neither focus
    // nor keys.
    window->TxtDiscVal->setEnabled(true);
    window->TxtDiscVal->setFocus();
    window->TxtDiscVal->clear();
    // Each accepted key recalculates. A discount of 25 on 1000 is 2.50 percent, the net falls to
    // 975, and 975 over a quantity of 10 gives the landing rate 97.50.
    QTest::keyClicks(window->TxtDiscVal, "x25");
    EXPECT_EQ(window->TxtDiscVal->text(), "25");  // the letter never reached the field
    EXPECT_EQ(window->TxtDiscRate->text(), "2.50");
    EXPECT_EQ(window->LblNet->text(), "975.00");
    EXPECT_EQ(window->Fg->TextMatrix(1, kLanding), "97.50");
    QFocusEvent leave(QEvent::FocusOut);  // leaving writes the value with two decimals
    // Sent by hand so the result does not hang on the desktop's real focus. sendEvent returns
    // after the field has handled it, so the text can be checked at once.
    QApplication::sendEvent(window->TxtDiscVal, &leave);
    EXPECT_EQ(window->TxtDiscVal->text(), "25.00");
}

TEST_F(PurchaseWindow, EveryModeShowsItsControlsWhole) {
    openCompany();
    for (int mode = 1; mode <= 6; ++mode) {
        FrmPurRetl* window = open(mode);
        // Shown first because misplacedControls looks at visible controls only, then activated
        // because activation can hide more of them. Comparing with an empty list prints the
        // offending names on failure.
        window->show();
        window->Form_Activate();
        EXPECT_EQ(misplacedControls(window), QStringList()) << "mode " << mode;
    }
}

}  // namespace
