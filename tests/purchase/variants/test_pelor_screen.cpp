// The second purchase screen driven through its named controls: its modes'
// layouts, states and buttons, the header's numbering and supplier, the
// grid's refusals, removal with Undo, the line values and the footer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/clock.h"
#include "core/ui/screen_registry.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/doc_store.h"
#include "purchase/line_figures.h"
#include "purchase/lines_fixture.h"
#include "purchase/party_lookup.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"
#include "purchase/variants/pelor/register_screens.h"
#include "support/grid_typing.h"

namespace {

using namespace purchase;
using namespace purchase::pelor;
using namespace purchase_testing;
namespace db = platform::db;

// Fixture for tests that drive the real form. It owns one screen at a time and a company whose
// files the helpers write to directly, so a test can prepare saved data, act through the named
// controls and then read both the grid and the stored rows. The inherited newId tells whether that
// company exists yet.
class PelorScreen : public PurchaseLinesTest {
  protected:
    void TearDown() override {
        // The screen goes before the test clock is cleared, so no form is alive when the date it
        // was opened under is withdrawn.
        screen.reset();
        core::SetTodayForTests(QDate());
    }
    // The company's option string with characters 6, 29 and 31 set.
    FrmPurRetlPelor& open(int mode, int codeStyle = 1, int prdList = 0, int saleMethod = 1) {
        // The company is made by the first call alone. Later calls reuse it, and their codeStyle,
        // prdList and saleMethod then have no effect; a test that needs other options sets newId
        // back to 0 first.
        if (newId == 0) {
            openLines(codeStyle, saleMethod);
            // Splices the value in as character 29: the first 28 characters, the new one, then
            // everything from 30 on. The length is unchanged as long as prdList is a single digit,
            // and the later option positions depend on that.
            if (prdList)
                CompanyFixture::exec(CompanyFixture::systemFile(),
                                     "Update NewMst set NewRes1 = substr(NewRes1, 1, 28) || ? || "
                                     "substr(NewRes1, 30) where NewId = ?",
                                     {QString::number(prdList), newId});
            core::SetTodayForTests(QDate(2024, 6, 1));
        }
        // The new form is built before the assignment destroys the old one, so a reference
        // returned by an earlier call dangles from here on. Take plain values out of it, or fetch
        // it again, before opening another.
        screen = std::make_unique<FrmPurRetlPelor>(mode);
        screen->show();
        // Qt gives a widget keyboard focus only inside the active window, so without this the
        // setFocus calls in the tests would have no dependable effect.
        QApplication::setActiveWindow(screen.get());
        return *screen;
    }
    // Writes a bare document header with no lines, enough for the tests of numbering and prefixes.
    // The default type 134 is the one a mode 1 screen looks up; 203 belongs to mode 3.
    qint32 document(const QString& prefix, int number, const QString& date = "2024-05-01",
                    qint16 docId = 134) {
        return AddRow(db::cnYear, "SP", "SPId",
                      {{"NewId", newId},
                       {"OldId", oldId},
                       {"DocId", docId},
                       {"DocPref", prefix},
                       {"DocNo", number},
                       {"DocDate", date + " 00:00:00"}});
    }
    // Adds the account to the supplier group, which lets it pass as a party, then writes its user
    // code with a separate update because the code is not among the values given to addAccount.
    qint32 account(const QString& name, const QString& code) {
        const qint32 id = companies.addAccount(newId, name, kSupplierGroup);
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, id});
        return id;
    }
    // Counts the headers of every document type in the year file, including rows a test inserted
    // itself, so the expected number must allow for those.
    int savedDocuments() const {
        return CompanyFixture::scalar(CompanyFixture::yearFile(newId, oldId),
                                      "Select count(*) from SP")
            .toInt();
    }
    // A hidden column is one of zero width; it keeps its number, so column indexes are the same in
    // every mode.
    bool columnShown(int pelorCol) const { return screen->Fg->ColWidth(pelorCol) > 0; }
    void at(int row, int pelorCol) {
        testing_support::MakeCurrent(screen->Fg, row, pelorCol);
        screen->Fg->setFocus();
    }
    void typeCell(int row, int pelorCol, const QString& text) {
        testing_support::TypeIntoCell(screen->Fg, screen->txtGrid, row, pelorCol, text);
    }
    QString cell(int row, int pelorCol) const { return screen->Fg->TextMatrix(row, pelorCol); }
    // Replaces the whole document and redraws it, bypassing the cell editors and their checks, so
    // a test can start from values that typing would refuse. CalAllLandRate is not called here: a
    // test that needs a landing rate from the start supplies kLanding or makes that call itself.
    void showLines(const QList<QList<std::pair<int, QString>>>& lines) {
        screen->document() = DocumentWithLines(lines);
        CalTotal(screen->document(), screen->calcOptions(), 1);
        screen->ShowLines();
        screen->ShowTotals();
    }
    // Delivers the focus-out event directly and synchronously, so the box's leaving code has run
    // by the time this returns, whether or not another widget takes the focus.
    static void leave(QWidget* box) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(box, &out);
    }

    std::unique_ptr<FrmPurRetlPelor> screen;
};

// ---- Frame -------------------------------------------------------------------

TEST_F(PelorScreen, AConversionShowsItsColumnsAndTheInputProductRow) {
    FrmPurRetlPelor& w = open(2);
    // Collects the visible columns by number, so a column that wrongly appears fails the test just
    // as a missing one does.
    QList<int> shown;
    for (int col = 0; col < kPelorCols; ++col)
        if (columnShown(col)) shown << col;
    EXPECT_EQ(shown, QList<int>({0, 1, 2, 3, 5, 6, 19, 23, 24, 25, 26, 27, 28, 29, 30, 31}));
    EXPECT_EQ(w.Fg->Cols(), kPelorCols);
    // The trailing space belongs to the expected heading.
    EXPECT_EQ(w.Fg->TextMatrix(0, pcQty), "Quantity ");
    EXPECT_EQ(w.Fg->TextMatrix(0, pcWasteQty), "Wastage Qty");
    EXPECT_FALSE(w.cmbPrdIN->isHidden());
    EXPECT_FALSE(w.txtQtyIn->isHidden());
    EXPECT_TRUE(w.CmbParty->isHidden());
    EXPECT_EQ(w.CurDocId(), 200);
    EXPECT_EQ(w.windowTitle(), "Purchase");
    EXPECT_EQ(w.objectName(), "FrmPurRetlPelor");
}

TEST_F(PelorScreen, EveryModeHidesTheSalesTaxAndOnlyAPurchaseShowsTheOtherLists) {
    for (int mode : {1, 2, 3}) {
        FrmPurRetlPelor& w = open(mode);
        // Activation is run before the checks, so they also catch a control that activating the
        // form would bring back.
        w.Form_Activate();
        const bool lists = mode == 1;
        // isHidden reports the control's own hidden flag, whereas isVisible would also depend on
        // its parents being shown.
        for (QWidget* control :
             std::initializer_list<QWidget*>{w.cmbAddOthAct, w.lblAddOthAct, w.cmbDiscAct,
                                             w.lblDiscAct, w.Label12_2, w.lblLessOth_3})
            EXPECT_EQ(!control->isHidden(), lists) << mode << control->objectName().toStdString();
        for (QWidget* tax :
             std::initializer_list<QWidget*>{w.lblTax_0, w.TxtSTaxRate, w.TxtSTaxVal})
            EXPECT_TRUE(tax->isHidden()) << mode;
        // Modes 1 and 3 show exactly the columns before pcUnitId. The conversion's columns do not
        // follow that cut and are pinned by the list in the test before this one.
        for (int col = 0; col < kPelorCols; ++col)
            EXPECT_EQ(columnShown(col), mode == 2 ? columnShown(col) : col < pcUnitId)
                << mode << " " << col;
    }
}

TEST_F(PelorScreen, BarCodePrintingShowsTheDateAndTheGridInAShorterWindow) {
    // The height is copied out as a number because the next open destroys this form.
    const int fullHeight = open(1).height();
    FrmPurRetlPelor& w = open(3);
    EXPECT_LT(w.height(), fullHeight);
    EXPECT_FALSE(w.DTPDate->isHidden());
    EXPECT_TRUE(w.TxtParty->isHidden());
    EXPECT_TRUE(w.LblGross->isHidden());
    EXPECT_TRUE(w.cmbPrdIN->isHidden());
    EXPECT_EQ(w.CurDocId(), 203);
}

TEST_F(PelorScreen, TheCodeColumnIsHeadedBarCodeUnderStylesFiveAndSix) {
    for (int style : {1, 5, 6, 7}) {
        // The code style is written only when the company is created, so each round drops the old
        // screen and forces a new company. Style 6 is tried in mode 3, the others in mode 1.
        newId = 0;
        screen.reset();
        FrmPurRetlPelor& w = open(style == 6 ? 3 : 1, style);
        EXPECT_EQ(w.Fg->TextMatrix(0, pcCode), style == 5 || style == 6 ? "Bar Code" : "Prod.Code")
            << style;
        EXPECT_EQ(w.Fg->TextMatrix(0, pcMargin), "Margin");
    }
}

TEST_F(PelorScreen, TheDefaultPrefixIsThatOfTheLatestDatedDocumentOfTheMode) {
    EXPECT_EQ(open(1).TxtDocPrefix->text(), "");
    // The rows are added out of date order: C is both the last one added and the highest letter of
    // its type, so only the date can explain A. X is dated after the test's today and still
    // counts, but just for its own type, 203.
    document("B", 1, "2024-05-01");
    document("A", 1, "2024-06-01");
    document("C", 1, "2024-04-10");
    document("X", 1, "2024-07-01", 203);
    EXPECT_EQ(LatestPrefix(newId, oldId, 134), "A");
    EXPECT_EQ(open(1).TxtDocPrefix->text(), "A");
    EXPECT_EQ(open(3).TxtDocPrefix->text(), "X");
    // Mode 2 has no documents here and falls back to an empty prefix, not to that of another type.
    EXPECT_EQ(open(2).TxtDocPrefix->text(), "");
}

TEST_F(PelorScreen, CancelOnANewDocumentWritesNothing) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    EXPECT_TRUE(w.NewDoc());
    // With no saved document in the series, numbering starts at 1.
    EXPECT_EQ(w.TxtDocNo->text(), "1");
    w.txtRmk->setText("first");
    w.CmdCancel->click();
    EXPECT_FALSE(w.NewDoc());
    EXPECT_EQ(w.lngTrnId, 0);
    EXPECT_EQ(w.Fg->TextMatrix(1, kSr), "1");
    // Two rows are the heading and one blank line, which already carries serial 1.
    EXPECT_EQ(w.Fg->Rows(), 2);
    EXPECT_TRUE(w.CmdNew->isEnabled());
    EXPECT_FALSE(w.CmdsavePrint->isEnabled());
    EXPECT_EQ(savedDocuments(), 0);
}

TEST_F(PelorScreen, F12WhileWaitingDoesNothingAndCloseAsksFirst) {
    FrmPurRetlPelor& w = open(1);
    w.TxtDocPrefix->setFocus();
    QTest::keyClick(w.TxtDocPrefix, Qt::Key_F12);
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(savedDocuments(), 0);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is still being handled.
    boxes.answer(platform::vbNo);
    w.CmdClose->click();
    EXPECT_EQ(boxes.last().prompt, "Are you sure to Quit?");
    EXPECT_TRUE(w.isVisible());
}

TEST_F(PelorScreen, AnUnknownModeHasNoDocumentTypeAndSavesNothing) {
    for (int mode : {4, 7}) {
        FrmPurRetlPelor& w = open(mode);
        // A mode without a document type gets id 0 yet keeps the purchase layout, so the refusal
        // to save shows neither in the layout nor in a message: both save buttons simply do
        // nothing.
        EXPECT_EQ(w.CurDocId(), 0);
        EXPECT_FALSE(w.CmbParty->isHidden()) << "the layout of a purchase";
        w.CmdNew->click();
        w.CmdsavePrint->click();
        w.CmdSave->click();
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_EQ(savedDocuments(), 0);
    }
}

TEST_F(PelorScreen, RegisteredByNameAsANewScreenEachTime) {
    // Sets up the company before the registered factory builds a form of its own.
    open(1);
    RegisterScreens();
    const core::ScreenEntry* entry = core::FindScreen("FrmPurRetlPelor");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->newInstanceEachTime);
    core::ScreenRequest request;
    // The request's intDecide takes the part of the mode: 2 must give the conversion's type, 200,
    // as opening in mode 2 does.
    request.intDecide = 2;
    // The factory hands over a plain widget, owned here by the pointer; the cast below yields null
    // if it is of another class.
    std::unique_ptr<QWidget> made(entry->factory(request));
    auto* pelor = qobject_cast<FrmPurRetlPelor*>(made.get());
    ASSERT_NE(pelor, nullptr);
    EXPECT_EQ(pelor->CurDocId(), 200);
}

// ---- Header ------------------------------------------------------------------

TEST_F(PelorScreen, NumbersRunWithinTheSeriesOfTheTrimmedCapitalPrefix) {
    FrmPurRetlPelor& w = open(1);
    // Leaves a gap at 3 in series A. The suggestion must be the highest number plus one, 7 + 1 =
    // 8, and not the gap, though 3 may still be typed by hand further down.
    for (int number = 1; number <= 7; ++number)
        if (number != 3) document("A", number, "2024-05-20");
    document("B", 20);
    document("", 4);
    struct Case {
        const char* prefix;
        const char* next;
    };
    w.TxtDocNo->setFocus();
    // The prefix "a " is trimmed and capitalised into series A. The empty prefix is a series of
    // its own, where 4 leads to 5, and Z has no documents and starts at 1. The 20 under B affects
    // none of them.
    for (const Case& c : {Case{"A", "8"}, Case{"a ", "8"}, Case{"", "5"}, Case{"Z", "1"}}) {
        w.TxtDocPrefix->setText(c.prefix);
        w.TxtDocPrefix_Validate();
        EXPECT_EQ(w.TxtDocNo->text(), c.next) << c.prefix;
    }
    w.TxtDocPrefix->setText("A");
    w.TxtDocNo->setText("3");  // free: a new document takes it
    w.TxtDocNo_Validate();
    EXPECT_TRUE(w.NewDoc());
    EXPECT_EQ(w.TxtDocNo->text(), "3");
    EXPECT_EQ(w.TxtDocPrefix->text(), "A");
    w.CmdCancel->click();
    // Q is discarded below: the default comes back as A, whose documents of 20 May are later than
    // those of the other two series.
    w.TxtDocPrefix->setText("Q");
    w.TxtDocNo->clear();  // emptied: the screen waits with the default prefix
    w.TxtDocNo_Validate();
    EXPECT_FALSE(w.NewDoc());
    EXPECT_EQ(w.TxtDocPrefix->text(), "A");
}

TEST_F(PelorScreen, ASavedNumberShowsItsDocumentAndF12ThenDoesNothing) {
    FrmPurRetlPelor& w = open(1);
    const qint32 supplier = account("Gupta Traders", "GT1");
    const SavedPurchase saved = AddSavedPurchase(newId, oldId, "A", 1, supplier, {"C1"});
    w.TxtDocNo->setFocus();
    w.TxtDocPrefix->setText("a ");
    w.TxtDocNo->setText("1");
    w.TxtDocNo_Validate();
    EXPECT_FALSE(w.NewDoc());
    EXPECT_EQ(w.lngTrnId, saved.spId);
    EXPECT_TRUE(w.CmdEdit->isEnabled());
    // The heading, the one saved line and a blank line after it.
    EXPECT_EQ(w.Fg->Rows(), 3);
    // F12 is tried from the grid and from a header box, since the key reaches whichever control
    // has the focus. The count stays at the one document saved in advance.
    for (QWidget* target : std::initializer_list<QWidget*>{w.Fg, w.TxtDocPrefix}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F12);
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(savedDocuments(), 1);
}

TEST_F(PelorScreen, DueDaysAndDueDateFollowEachOther) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    // The document date is the base for both directions: ten days after 1 April is 11 April, and a
    // due date of 29 March, three days before it, gives -3 rather than being refused.
    w.DTPDate->setDate(QDate(2024, 4, 1));
    w.txtDueDays->setText("10");
    EXPECT_EQ(w.DTPDueDate->date(), QDate(2024, 4, 11));
    w.DTPDueDate->setDate(QDate(2024, 3, 29));
    EXPECT_EQ(w.txtDueDays->text(), "-3");
}

TEST_F(PelorScreen, UnknownPartiesKeepTheFocusWithTheirMessages) {
    FrmPurRetlPelor& w = open(1);
    account("Sales", "SL1");
    // Moved to group 6, Sales still exists as an account but no longer passes as a party, so it
    // gets a different message from a name that is not found at all.
    CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                         "Update ActMst set ActGrpId = 6 where ActName = 'Sales'");
    w.CmdNew->click();
    struct Case {
        QString code, name, prompt, title;
    };
    const QList<Case> cases{
        {"ZZ9", "", "There is no party with this code.", ""},
        {"", "Nobody", "There is no account with this name!", "Search message"},
        {"", "Sales", "There is no party with this name.", ""},
    };
    for (const Case& c : cases) {
        // Emptying the record each round lets the size check prove that one refusal shows exactly
        // one message.
        boxes.clear();
        boxes.answer(platform::vbOK);
        if (!c.code.isEmpty()) {
            w.TxtParty->setText(c.code);
            EXPECT_FALSE(w.TxtParty_Validate());
        } else {
            w.CmbParty->setEditText(c.name);
            EXPECT_FALSE(w.CmbParty_Validate());
        }
        ASSERT_EQ(boxes.boxes().size(), 1) << c.prompt.toStdString();
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        // An empty title in the table means that the title is not checked for that case.
        if (!c.title.isEmpty()) EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(w.PartyId(), 0);
    }
}

TEST_F(PelorScreen, ASupplierChosenByNameNarrowsTheProductListByCodeItDoesNot) {
    FrmPurRetlPelor& w = open(1, 1, 2);
    const qint32 soap = product("Soap", "S1");
    product("Oil", "O1");
    const qint32 supplier = account("D'Souza Traders", "DS1");
    // Links Soap to the supplier. Oil has no such row and must drop out once the list is narrowed.
    AddRow(db::cnMst, "PrdSource", "PrdSourceId", {{"PrdId", soap}, {"ActId", supplier}});
    // The first screen served to create the company. The products and the account were added after
    // it opened, so a second screen is opened to load them, and w must not be used from here on.
    screen.reset();
    FrmPurRetlPelor& fresh = open(1, 1, 2);
    (void)w;
    ASSERT_EQ(fresh.cmbPrd->count(), 2);
    fresh.CmdNew->click();
    // The code is typed in small letters and still finds DS1. The apostrophe in the name also has
    // to survive both lookups.
    fresh.TxtParty->setText("ds1");
    EXPECT_TRUE(fresh.TxtParty_Validate());
    EXPECT_EQ(fresh.CmbParty->currentText(), "D'Souza Traders");
    EXPECT_EQ(fresh.cmbPrd->count(), 2) << "by code the list stays";
    fresh.CmbParty->setEditText("D'Souza Traders");
    EXPECT_TRUE(fresh.CmbParty_Validate());
    EXPECT_EQ(fresh.PartyId(), supplier);
    ASSERT_EQ(fresh.cmbPrd->count(), 1);
    EXPECT_EQ(fresh.cmbPrd->itemText(0), "Soap");
}

// ---- Grid --------------------------------------------------------------------

TEST_F(PelorScreen, CellsThatAreWorkedOutTakeNoKeysAndAQuantityComesFirst) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    showLines({{{kQty, "0"}, {kFreeQty, "0"}}});
    // Both quantities are zero here, yet these columns give no message: the key is ignored before
    // the quantity rule is applied. The unit column, which can be edited, does reach that rule.
    for (int col : {pcNet, pcLanding, pcMargin}) {
        at(1, col);
        QTest::keyClick(w.Fg, '5');
        EXPECT_FALSE(w.txtGrid->isVisible()) << col;
    }
    EXPECT_TRUE(boxes.boxes().isEmpty());
    boxes.answer(platform::vbOK);
    at(1, pcUnit);
    QTest::keyClick(w.Fg, 'p');
    EXPECT_EQ(boxes.last().prompt,
              "You had not entered Quantity and free Quantity. Quantity and free Quantity both "
              "should not be zero.");
    EXPECT_EQ(boxes.last().title, "Control Message");
}

TEST_F(PelorScreen, ASoldLineRefusesEveryColumnUnderCodeStyleTwoElseItsCodeAndName) {
    const QString refused = "Can't modify the product. Some transactions are using this entry.";
    for (int style : {2, 1}) {
        // A new company for each code style; the product, batch and sale below are then created
        // again inside it.
        newId = 0;
        screen.reset();
        FrmPurRetlPelor& w = open(1, style);
        w.CmdNew->click();
        const qint32 soap = product("Soap", "S1");
        const qint32 saved = batch(134, "2024-04-05", soap, "C1");
        // A later sale of the same code C1 is what makes the purchased line count as used. kDetId
        // ties the line on the grid to the saved batch.
        line(db::cnYear, 135, "2024-04-09", soap, {{"RetlCode", "C1"}});
        showLines({{{kName, "Soap"},
                    {kCode, "C1"},
                    {kDetId, QString::number(saved)},
                    {kQty, "1"},
                    {kAmount, "5.00"}}});
        for (int col : {pcCode, pcQty, pcRemark}) {
            const bool refusedHere = style == 2 || col == pcCode;
            boxes.clear();
            if (refusedHere) boxes.answer(platform::vbOK);
            at(1, col);
            QTest::keyClick(w.Fg, '3');
            // The emptiness test comes first because last() is read only when a box was shown.
            // Under style 1 the quantity and remark columns must not give this refusal.
            EXPECT_EQ(!boxes.boxes().isEmpty() && boxes.last().prompt == refused, refusedHere)
                << style << " " << col;
            // Closes an editor that an accepted key may have opened, so the next column starts
            // without one.
            w.txtGrid->Close();
        }
    }
}

TEST_F(PelorScreen, RemovingLineTwoOfFourAndUndoPutsItBack) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    const auto named = [](const char* name) {
        return QList<std::pair<int, QString>>{{kName, name}, {kQty, "1"}, {kAmount, "5.00"}};
    };
    showLines({named("A"), named("B"), named("C"), named("D")});
    at(2, pcName);
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.Fg, Qt::Key_Delete);
    // With B gone the lines are A, C, D, so row 3 is now D. Undo remembers a single removal: D
    // returns to its place, B stays lost, and the button is disabled again.
    at(3, pcName);
    boxes.answer(platform::vbYes);
    QTest::keyClick(w.Fg, Qt::Key_Delete);  // D goes: only it comes back
    w.CmdUnDo->click();
    QStringList lines;
    for (int row = 1; row < w.Fg->Rows(); ++row) lines << cell(row, pcSr) + ":" + cell(row, pcName);
    EXPECT_EQ(lines, QStringList({"1:A", "2:C", "3:D", "4:"}));
    EXPECT_FALSE(w.CmdUnDo->isEnabled());
}

TEST_F(PelorScreen, RateChecksRefuseTheirValuesWithTheirMessages) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    struct Case {
        const char* mrp;
        int col;
        const char* typed;
        const char* prompt;
        const char* title;
        const char* kept;
    };
    const QList<Case> cases{
        {"0.00", pcSaleRate, "60", "Selling rate is more than MRP... !", "Validation message",
         "120.00"},
        {"200.00", pcSaleRate, "80", "Your selling rate is less than your landing rate.",
         "Control message", "120.00"},
        {"200.00", 28, "90", "Your WS selling rate is less than your landing rate.",
         "Control message", "110.00"},
    };
    for (const Case& c : cases) {
        showLines({{{kQty, "1"},
                    {kAmount, "100.00"},
                    {kNet, "100.00"},
                    {kMRP, c.mrp},
                    {kLanding, "100.00"},
                    {kSaleRate, "120.00"},
                    {kWsQty, "5.00"},
                    {kWsRate, "110.00"}}});
        boxes.clear();
        boxes.answer(platform::vbOK);
        typeCell(1, c.col, c.typed);
        ASSERT_EQ(boxes.boxes().size(), 1) << c.prompt;
        EXPECT_EQ(boxes.last().prompt, c.prompt);
        EXPECT_EQ(boxes.last().title, c.title);
        // The mask keeps the icon part of the message box style and drops the button part in the
        // low four bits.
        EXPECT_EQ(boxes.last().style & 0xF0, platform::vbInformation) << c.prompt;
        // A refused value never reaches the line: the cell keeps its old figure while the editor
        // stays open for correction, which is why it is closed by hand before the next case.
        EXPECT_EQ(cell(1, c.col), c.kept) << c.prompt;
        EXPECT_TRUE(w.txtGrid->isVisible()) << c.prompt;
        w.txtGrid->Close();
    }
}

TEST_F(PelorScreen, ALineWithoutQuantityCannotBeLeftAndAnUnknownUnitKeepsItsList) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    showLines(
        {{{kQty, "0"}, {kFreeQty, "0"}, {kAmount, "5.00"}}, {{kQty, "1"}, {kAmount, "5.00"}}});
    at(1, pcQty);
    boxes.answer(platform::vbOK);
    // Changing the row is what triggers the check. The grid first shows the message and then
    // stands on row 1 again.
    w.Fg->setRow(2);
    EXPECT_EQ(boxes.last().prompt,
              "You had not entered in quantity and free quantity. Either quantity or free "
              "quantity should be more than zero.");
    EXPECT_EQ(w.Fg->Row(), 1);

    // The quantity is put right first, otherwise the unit column would refuse the key with the
    // quantity message and the list would not open.
    w.document().line(1).set(kQty, "1");
    w.ShowLines();
    at(1, pcUnit);
    // The key that opens the list also becomes its text, so Return submits the unit "B", which the
    // master does not hold.
    QTest::keyClick(w.Fg, 'B');
    ASSERT_TRUE(w.cmbUnit->isVisible());
    boxes.answer(platform::vbOK);
    QTest::keyClick(w.cmbUnit, Qt::Key_Return);
    EXPECT_EQ(boxes.last().prompt, "The following Unit not found in master.\nB");
    EXPECT_TRUE(w.cmbUnit->isVisible());
}

// The tax types are listed and shown as "VATE", "CST", "LST" and "RST"; the
// line keeps the type's number.
TEST_F(PelorScreen, TheFirstTaxTypeIsNamedVATE) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    QStringList items;
    for (int i = 0; i < w.CboTaxType->count(); ++i) items << w.CboTaxType->itemText(i);
    EXPECT_EQ(items, (QStringList{"VATE", "CST", "LST", "RST"}));
    showLines({{{kQty, "1"}, {kAmount, "5.00"}, {kTaxId, "2"}, {kTaxType, "CST"}}});
    // Lines and grid number their columns differently; PelorColOf translates a line column into
    // the grid column that shows it.
    const int taxCol = PelorColOf(kTaxType);
    EXPECT_EQ(w.Fg->TextMatrix(1, taxCol), "CST");
    at(1, taxCol);
    QTest::keyClick(w.Fg, 'V');
    ASSERT_TRUE(w.CboTaxType->isVisible());
    w.CboTaxType->setCurrentIndex(0);
    QTest::keyClick(w.CboTaxType, Qt::Key_Return);
    // The stored number is the list position plus one: VATE at index 0 is kept as 1, just as CST
    // at index 1 is the 2 given above.
    EXPECT_EQ(w.document().line(1).cell(kTaxId), "1");
    EXPECT_EQ(w.Fg->TextMatrix(1, taxCol), "VATE");
}

// ---- Values and totals ---------------------------------------------------------

// The methods of a line named: the company's default (option 31) when it
// has one, else the sale mark-up the name step writes and no wholesale one.
TEST_F(PelorScreen, ANamedProductTakesTheDefaultMethodOrElseMarkUp) {
    open(1);
    product("Cotton Shirt", "SH1");
    struct Case {
        const char *option, *method, *wsMethod;
    };
    for (const Case& c :
         {Case{"0", "MU", ""}, Case{"1", "MU", "MU"}, Case{"2", "DOMRP", "DOMRP"}}) {
        SCOPED_TRACE(c.option);
        // Replaces character 31 alone and leaves the others in place. The screen is then reopened
        // on the same company, so that the new option is in force when the product is named.
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "Update NewMst set NewRes1 = substr(NewRes1, 1, 30) || ? || "
                             "substr(NewRes1, 32) where NewId = ?",
                             {QString(c.option), newId});
        screen.reset();
        FrmPurRetlPelor& w = open(1);
        w.CmdNew->click();
        at(1, pcName);
        QTest::keyClick(w.Fg, 'C');
        ASSERT_TRUE(w.cmbPrd->isVisible());
        w.cmbPrd->setEditText("Cotton Shirt");
        QTest::keyClick(w.cmbPrd, Qt::Key_Return);
        ASSERT_EQ(cell(1, pcName), "Cotton Shirt");
        EXPECT_EQ(cell(1, pcSaleMethod), c.method);
        EXPECT_EQ(cell(1, pcWsMethod), c.wsMethod);
    }
}

// Mark-up is taken on the purchase rate, not on the landing rate that the
// footer's discount lowers.
TEST_F(PelorScreen, MarkUpIsOnThePurchaseRateEvenBelowItsLandingRate) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    PurDocument& doc = w.document();
    doc = DocumentWithLines({{{kQty, "1"},
                              {kRate, "100.00"},
                              {kAmount, "100.00"},
                              {kNet, "100.00"},
                              {kMRP, "150.00"},
                              {kSaleMethod, "MU"}}});
    doc.footer.text[ffDiscRate] = "10.00";
    CalTotal(doc, w.calcOptions(), 1);
    // Called explicitly, after the totals, so the footer discount is already in the landing rate
    // before anything is typed: 100.00 less 10 percent is 90.00.
    CalAllLandRate(doc);
    w.ShowLines();
    w.ShowTotals();
    ASSERT_EQ(cell(1, pcLanding), "90.00");
    // Column 21 takes the percentage and column 22 shows the amount. 20 percent of the rate 100.00
    // gives 20.00 and a price of 120.00; taken on the landing rate it would be 18.00.
    typeCell(1, 21, "20");
    EXPECT_EQ(cell(1, 22), "20.00");
    EXPECT_EQ(cell(1, pcSaleRate), "120.00");
    // Under mark-up the MRP has no part in the price, so raising it must leave 120.00 alone.
    typeCell(1, pcMRP, "160");
    EXPECT_EQ(cell(1, pcSaleRate), "120.00");
}

TEST_F(PelorScreen, SalePricesByMarkUpOrOffTheMRPAndTheLandingRate) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    showLines({{{kQty, "1"},
                {kRate, "100.00"},
                {kAmount, "100.00"},
                {kNet, "100.00"},
                {kMRP, "150.00"},
                {kSaleMethod, "MU"},
                {kLanding, "100.00"}}});
    typeCell(1, 21, "20");
    EXPECT_EQ(cell(1, 22), "20.00");
    EXPECT_EQ(cell(1, pcSaleRate), "120.00");
    // The same two columns now count downwards from the MRP: 10 percent of 150.00 is 15.00, and
    // 150.00 - 15.00 = 135.00.
    w.document().line(1).set(kSaleMethod, "DOMRP");
    w.ShowLines();
    typeCell(1, 21, "10");
    EXPECT_EQ(cell(1, 22), "15.00");
    EXPECT_EQ(cell(1, pcSaleRate), "135.00");

    // Free goods add to the quantity that bears the cost and wastage reduces it: 10 + 2 - 1 = 11.
    // With the 22.00 added in the footer, (550.00 + 22.00) / 11 = 52.00.
    showLines(
        {{{kQty, "10"}, {kFreeQty, "2"}, {kWasteQty, "1"}, {kAmount, "550.00"}, {kNet, "550.00"}}});
    w.TxtAOVal->setFocus();
    w.TxtAOVal->clear();
    QTest::keyClicks(w.TxtAOVal, "22");
    leave(w.TxtAOVal);
    EXPECT_EQ(w.TxtAOVal->text(), "22.00");
    EXPECT_EQ(cell(1, pcLanding), "52.00");
}

TEST_F(PelorScreen, FooterTotalsOnTheScreen) {
    FrmPurRetlPelor& w = open(1);
    w.CmdNew->click();
    showLines({{{kQty, "10"}, {kNet, "1000.00"}}});
    // The box is emptied first so the keys do not add to its old text, and leaving it is what sets
    // off the calculation and the two-decimal format.
    const auto typeBox = [&](QLineEdit* box, const char* text) {
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, text);
        leave(box);
    };
    // Each rate works on what the one before it left: 10 percent of 1000.00 is 100.00, 5 percent
    // of 900.00 is 45.00, and 2 percent of 945.00 is 18.90, which leaves 926.10.
    typeBox(w.TxtDiscRate, "10");
    typeBox(w.TxtAORate, "5");
    typeBox(w.TxtLORate, "2");
    EXPECT_EQ(w.TxtDiscRate->text(), "10.00");
    EXPECT_EQ(w.TxtDiscVal->text(), "100.00");
    EXPECT_EQ(w.TxtAOVal->text(), "45.00");
    EXPECT_EQ(w.TxtLOVal->text(), "18.90");
    EXPECT_EQ(w.LblNet->text(), "926.10");
    EXPECT_EQ(w.TxtRound->text(), "0.00");
    // The reverse direction: an amount typed into the value box works out its rate, 18.90 / 945.00
    // = 2.00 percent.
    typeBox(w.TxtLOVal, "18.90");
    EXPECT_EQ(w.TxtLORate->text(), "2.00");
}

}  // namespace
