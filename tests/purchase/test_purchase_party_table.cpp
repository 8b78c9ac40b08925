// The purchase window and the second purchase screen save the supplier
// their boxes show, whichever way he was named (the list with the mouse,
// the keys or the wheel, a typed code or name, the boxes passed as they
// were) and whichever way the save was asked with the focus still where the
// choice left it; of two suppliers whose names read alike, the one chosen.
// What the boxes show is held against SP (Act1Id, CNTId) and the posting's
// and bill-wise rows of the suppliers, for a new purchase and a saved one
// edited. A purchase made from an order keeps what was typed over the
// order's lines when the order box is passed again.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "party_ways.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/variants/pelor/FrmPurRetlPelor.h"
#include "purchase_save_fixture.h"
#include "support/box_recorder.h"

namespace {

using namespace purchase;
using namespace purchase_testing;
namespace db = platform::db;

enum Kind { Purchase, Second };

class PurchasePartyTable : public PurSaveTest {
  protected:
    void SetUp() override {
        openStyled();
        gupta = addParty("Gupta Traders", "GT");
        shah = addParty("Shah Stores", "SS");
        mehtaToo = addParty("Mehta Agencies ", "ME2");
        codes = {{supplier, "MEH"}, {gupta, "GT"}, {shah, "SS"}, {mehtaToo, "ME2"}};
    }
    void TearDown() override {
        window.reset();
        PurSaveTest::TearDown();
    }
    FrmPurRetl& open(Kind kind) {
        window.reset();
        if (kind == Purchase)
            window = std::make_unique<FrmPurRetl>(1);
        else
            window = std::make_unique<pelor::FrmPurRetlPelor>(1);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }
    // A new purchase P/number of the supplier, its lines put in as the grid
    // puts them.
    void startNew(int number, qint32 actId) {
        FrmPurRetl& w = *window;
        w.TxtDocPrefix->setText("P");
        w.TxtDocNo->setText(QString::number(number));
        w.TxtDocNo_Validate();
        ASSERT_TRUE(w.NewDoc());
        w.DTPDate->setDate(QDate(2024, 6, 1));
        w.DTPDueDate->setDate(QDate(2024, 6, 1));
        NameParty(w.TxtParty, w.CmbParty, actId, codes[actId], Way::Code);
        PurDocument lines = purchaseOf();
        takeLines(w.document(), lines);
        w.ShowLines();
        w.ShowTotals();
    }
    // The saved purchase shown as the staff find it (its prefix and number
    // typed, the number left with Enter), then Edit.
    void edit(int number) {
        FrmPurRetl& w = *window;
        w.TxtDocPrefix->setFocus();
        w.TxtDocPrefix->setText("P");
        w.TxtDocNo->setFocus();
        w.TxtDocNo->setText(QString::number(number));
        QTest::keyClick(w.TxtDocNo, Qt::Key_Return);
        ASSERT_TRUE(w.shownNotEdited());
        w.CmdEdit->click();
        ASSERT_TRUE(w.EditDoc());
    }
    // The suppliers other than `actId` the purchase's rows name.
    QString otherParties(qint32 spId, qint32 actId) {
        QStringList others;
        for (const qint32 id : {supplier, gupta, shah, mehtaToo}) {
            if (id == actId) continue;
            const int named = yearCount(
                "Select (Select count(*) from SP where SPId = ? and (Act1Id = ? or CNTId = ?)) + "
                "(Select count(*) from File2 join SP on SP.File1Id = File2.File1Id where "
                "SP.SPId = ? and File2.ActId = ?) + (Select count(*) from AgA1 join SP on "
                "SP.DocId = AgA1.DocId and SP.DocNo = AgA1.DocNo where SP.SPId = ? and "
                "AgA1.ActId = ?)",
                {spId, id, id, spId, id, spId, id});
            if (named > 0) others << QString::number(id);
        }
        return others.join(' ');
    }

    std::unique_ptr<FrmPurRetl> window;
    QMap<qint32, QString> codes;
    qint32 gupta = 0, shah = 0, mehtaToo = 0;
};

TEST_F(PurchasePartyTable, TheSupplierShownIsTheOneSaved) {
    struct Case {
        Kind kind;
        bool edited;
        Way way;
        SaveBy by;
        bool twin = false;  // the second of two alike names instead of Shah Stores
    };
    const std::vector<Case> cases = {
        {Purchase, false, Way::Mouse, SaveBy::F12},
        {Purchase, false, Way::Wheel, SaveBy::AltS},
        {Purchase, false, Way::Keys, SaveBy::Button},
        {Purchase, false, Way::Name, SaveBy::F12},
        {Purchase, false, Way::Code, SaveBy::Button},
        {Purchase, false, Way::Mouse, SaveBy::Button, true},
        {Purchase, true, Way::Wheel, SaveBy::F12},
        {Purchase, true, Way::Mouse, SaveBy::Button},
        {Purchase, true, Way::Passed, SaveBy::F12, true},
        {Second, false, Way::Mouse, SaveBy::F12},
        {Second, false, Way::Wheel, SaveBy::Button},
        {Second, false, Way::Name, SaveBy::Button},
        {Second, false, Way::Keys, SaveBy::F12, true},
        {Second, true, Way::Keys, SaveBy::Button},
        {Second, true, Way::Passed, SaveBy::Button, true},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3 %4%5")
                         .arg(c.kind == Purchase ? "purchase" : "second",
                              c.edited ? "edited" : "new", NameOf(c.way), NameOf(c.by),
                              c.twin ? " twin" : "")
                         .toStdString());
        FrmPurRetl& w = open(c.kind);
        const qint32 wanted = c.twin ? mehtaToo : shah;
        const qint32 first = c.way == Way::Passed ? wanted : gupta;
        startNew(++number, first);
        if (c.edited) {
            w.CmdsavePrint->click();
            ASSERT_TRUE(w.blnSaved);
            edit(number);
        }
        NameParty(w.TxtParty, w.CmbParty, wanted, codes[wanted], c.way);
        // A typed name shows its code once it is checked (at the save).
        if (c.way != Way::Name) EXPECT_EQ(w.TxtParty->text(), codes[wanted]);
        EXPECT_EQ(w.CmbParty->currentText(), w.CmbParty->itemText(w.CmbParty->findData(wanted)));
        const int count = yearCount("Select count(*) from SP");
        AskSave(c.by == SaveBy::Button ? w.CmdsavePrint : w.CmdSave, c.by);
        ASSERT_TRUE(w.blnSaved);
        EXPECT_EQ(yearCount("Select count(*) from SP"), c.edited ? count : count + 1);
        const qint32 spId = yearValue("Select SPId from SP where DocNo = ?", {number}).toInt();
        EXPECT_EQ(yearValue("Select Act1Id from SP where SPId = ?", {spId}).toInt(), wanted);
        EXPECT_EQ(otherParties(spId, wanted), "");
    }
}

// A purchase made from an order, its rate typed over the order's and saved:
// passing the order box under Edit copies nothing again; typing another
// order replaces the lines (the saved ones go at the save).
TEST_F(PurchasePartyTable, AnOrderPassedAgainLeavesWhatWasTyped) {
    const qint32 order = addDocument(143, "PO", 12, supplier, "2024-05-20");
    insert("cnYear", "SPDet", "SPDetId",
           {{"SPId", order}, {"PrdId", shirt}, {"Qty", 4}, {"UnitId", 1}, {"Rate", 75}});
    FrmPurRetl& w = open(Purchase);
    startNew(1, supplier);
    w.TxtOrderNo->setFocus();
    QTest::keyClicks(w.TxtOrderNo, "PO12");
    testing_support::PressKey(Qt::Key_Tab);
    ASSERT_EQ(w.document().FilledRows(), 1);
    ASSERT_EQ(w.document().line(1).cell(kRate), "75.00");
    w.Fg->setRow(1);
    w.Fg->setCol(w.GridColOf(kRate));
    w.Fg->setFocus();
    QTest::keyClicks(w.Fg, "7");
    QTest::keyClicks(w.txtGrid, "0");
    QTest::keyClick(w.txtGrid, Qt::Key_Return);
    ASSERT_EQ(w.document().line(1).num(kRate), 70);
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);

    edit(1);
    w.TxtOrderNo->setFocus();
    testing_support::PressKey(Qt::Key_Tab);
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(yearCount("Select count(*) from SPDet join SP on SP.SPId = SPDet.SPId where "
                        "SP.DocId = 134"),
              1);
    EXPECT_EQ(yearValue("Select SPDet.Rate from SPDet join SP on SP.SPId = SPDet.SPId where "
                        "SP.DocId = 134")
                  .toDouble(),
              70);

    // Typed again, the order's lines replace the purchase's.
    edit(1);
    w.TxtOrderNo->setFocus();
    w.TxtOrderNo->selectAll();
    QTest::keyClicks(w.TxtOrderNo, "PO12");
    testing_support::PressKey(Qt::Key_Tab);
    w.CmdsavePrint->click();
    ASSERT_TRUE(w.blnSaved);
    EXPECT_EQ(yearValue("Select group_concat(SPDet.Rate) from SPDet join SP on SP.SPId = "
                        "SPDet.SPId where SP.DocId = 134")
                  .toString(),
              "75.0");
}

// An order typed and the save asked with the focus still in its box (F12,
// Alt+S or the button, clicked with the mouse too, whose press leaves the
// box and so copies): the order is copied and the save stops there, so
// that the user sees its lines before they are saved; saved again, they are.
// The same on the second purchase.
TEST_F(PurchasePartyTable, AnOrderTypedAtTheSaveIsShownBeforeItIsSaved) {
    int number = 0;
    for (const Kind kind : {Purchase, Second})
        for (const SaveBy by : {SaveBy::F12, SaveBy::AltS, SaveBy::Button, SaveBy::Mouse}) {
            SCOPED_TRACE(std::string(kind == Purchase ? "purchase " : "second ") + NameOf(by));
            // An order of its own for each purchase: one makes one purchase.
            const qint32 order = addDocument(143, "PO", 12 + number, supplier, "2024-05-20");
            // (The second purchase asks for a line's MRP.)
            insert("cnYear", "SPDet", "SPDetId",
                   {{"SPId", order},
                    {"PrdId", shirt},
                    {"Qty", 4},
                    {"UnitId", 1},
                    {"Rate", 75},
                    {"MRPRate", 120}});
            FrmPurRetl& w = open(kind);
            startNew(++number, supplier);
            ASSERT_EQ(w.document().FilledRows(), 2);  // the lines typed at 80 and 20
            w.TxtOrderNo->setFocus();
            QTest::keyClicks(w.TxtOrderNo, QStringLiteral("PO%1").arg(12 + number - 1));
            const int count = yearCount("Select count(*) from SP where DocId = 134");
            // "&Save" of the purchase window tells of the save it did not make;
            // nothing else asks.
            testing_support::BoxRecorder boxes;
            const bool told = kind == Purchase && by != SaveBy::F12;
            if (told) boxes.answer(platform::vbOK);
            AskSave(w.CmdsavePrint, by);
            EXPECT_FALSE(w.blnSaved);
            ASSERT_EQ(boxes.boxes().size(), told ? 1 : 0);
            if (told) EXPECT_EQ(boxes.last().prompt, "This voucher not saved");
            EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 134"), count);
            ASSERT_EQ(w.document().FilledRows(), 1);
            EXPECT_EQ(w.document().line(1).cell(kRate), "75.00");
            AskSave(w.CmdsavePrint, by);
            ASSERT_TRUE(w.blnSaved);
            EXPECT_EQ(yearValue("Select group_concat(SPDet.Rate) from SPDet join SP on SP.SPId = "
                                "SPDet.SPId where SP.DocId = 134 and SP.DocNo = ?",
                                {number})
                          .toString(),
                      "75.0");
        }
}

// Another party's order typed and Save clicked with the mouse: the
// question its copy asks, answered by the user's key or mouse, is not his
// seeing the lines; that click stops the save, the next one saves.
TEST_F(PurchasePartyTable, AnOrderCopiedAfterAQuestionIsShownBeforeItIsSaved) {
    int number = 0;
    for (const Kind kind : {Purchase, Second})
        for (const bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(kind == Purchase ? "purchase " : "second ") +
                         (byKey ? "key" : "mouse"));
            const qint32 order = addDocument(143, "PO", 40 + number, supplier, "2024-05-20");
            insert("cnYear", "SPDet", "SPDetId",
                   {{"SPId", order},
                    {"PrdId", shirt},
                    {"Qty", 4},
                    {"UnitId", 1},
                    {"Rate", 75},
                    {"MRPRate", 120}});
            FrmPurRetl& w = open(kind);
            startNew(++number, gupta);
            w.TxtOrderNo->setFocus();
            QTest::keyClicks(w.TxtOrderNo, QStringLiteral("PO%1").arg(40 + number - 1));
            QWidget elsewhere;
            testing_support::BoxRecorder boxes;
            boxes.whileNextBoxIsOpen([&] {
                if (byKey)
                    QTest::keyClick(&elsewhere, Qt::Key_Return);
                else
                    QTest::mouseClick(&elsewhere, Qt::LeftButton);
            });
            boxes.answer(platform::vbYes);
            if (kind == Purchase) boxes.answer(platform::vbOK);  // "This voucher not saved"
            QTest::mouseClick(w.CmdsavePrint, Qt::LeftButton);
            EXPECT_FALSE(w.blnSaved);
            EXPECT_EQ(boxes.boxes()[0].prompt.left(31), "Selected party not matches with");
            EXPECT_EQ(w.document().line(1).cell(kRate), "75.00");
            QTest::mouseClick(w.CmdsavePrint, Qt::LeftButton);
            ASSERT_TRUE(w.blnSaved);
            EXPECT_EQ(yearValue("Select Act1Id from SP where DocId = 134 and DocNo = ?", {number})
                          .toInt(),
                      supplier);
        }
}

// A mouse press whose window closed under it before the release is over:
// an order the screen copies afterwards (as the order search's choice does)
// stops no click on Save.
TEST_F(PurchasePartyTable, APressLostWithItsWindowStopsNoLaterSave) {
    const qint32 order = addDocument(143, "PO", 60, supplier, "2024-05-20");
    insert("cnYear", "SPDet", "SPDetId",
           {{"SPId", order}, {"PrdId", shirt}, {"Qty", 4}, {"UnitId", 1}, {"Rate", 75}});
    FrmPurRetl& w = open(Purchase);
    startNew(1, supplier);
    {
        QWidget closed;
        closed.show();
        QTest::mousePress(&closed, Qt::LeftButton);
    }
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.TxtOrderNo->setText("PO60");
    ASSERT_TRUE(w.TxtOrderNo_Validate());
    ASSERT_EQ(w.document().line(1).cell(kRate), "75.00");
    testing_support::BoxRecorder boxes;
    QTest::mouseClick(w.CmdsavePrint, Qt::LeftButton);
    EXPECT_TRUE(w.blnSaved);
    EXPECT_EQ(boxes.boxes().size(), 0);
}

// An order already bought typed and Save clicked with the mouse: the
// refusal told as the press leaves the box is the save's own, told once
// and alone (the save was never asked, so "&Save" tells of no save it did
// not make); nothing is written and the focus stays in the box.
TEST_F(PurchasePartyTable, AnOrderRefusedAtAClickOnSaveIsToldOnce) {
    const qint32 order = addDocument(143, "PO", 70, supplier, "2024-05-20");
    const qint32 bought = addDocument(134, "P", 9, supplier);
    db::exec(db::cnYear, "Update SP set DCGRN = ? where SPId = ?", {order, bought});
    int number = 0;
    for (const Kind kind : {Purchase, Second}) {
        SCOPED_TRACE(kind == Purchase ? "purchase" : "second");
        FrmPurRetl& w = open(kind);
        startNew(++number, supplier);
        w.TxtOrderNo->setFocus();
        QTest::keyClicks(w.TxtOrderNo, "PO70");
        const QStringList told = {"Purchase Voucher of selected order already made."};
        testing_support::BoxRecorder boxes;
        for (int i = 0; i < told.size(); ++i) boxes.answer(platform::vbOK);
        QTest::mouseClick(w.CmdsavePrint, Qt::LeftButton);
        EXPECT_FALSE(w.blnSaved);
        QStringList shown;
        for (const platform::BoxRequest& box : boxes.boxes()) shown << box.prompt;
        EXPECT_EQ(shown, told);
        EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 134"), 1);
        EXPECT_EQ(QApplication::focusWidget(), w.TxtOrderNo);
    }
}

}  // namespace

namespace {

// A stock transfer-out saves the branch its list shows, chosen or typed,
// with the focus still in the list when F12 asks for the save.
TEST_F(PurchasePartyTable, ATransferOutSavesTheBranchShown) {
    // The shop's own location (LocPk 1) and two others.
    const qint32 north = 12, south = 13;
    for (const auto& [id, name] :
         {std::pair{11, "Head Office"}, {north, "North Branch"}, {south, "South Branch"}})
        insert("cnMst", "LocMst", "LocPk", {{"NewId", newId}, {"LocId", id}, {"LocName", name}});
    int number = 0;
    for (const Way way : {Way::Name, Way::Wheel, Way::Keys}) {
        SCOPED_TRACE(NameOf(way));
        window = std::make_unique<FrmPurRetl>(5);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        FrmPurRetl& w = *window;
        startNew(++number, supplier);
        NameParty(w.TxtParty, w.cmbToLoc, north, QString(), Way::Mouse);
        NameParty(w.TxtParty, w.cmbToLoc, south, QString(), way);
        EXPECT_EQ(w.cmbToLoc->currentText(), "South Branch");
        AskSave(w.CmdSave, SaveBy::F12);
        ASSERT_TRUE(w.blnSaved);
        EXPECT_EQ(
            yearValue("Select LocIdD from SP where DocId = 196 and DocNo = ?", {number}).toInt(),
            south);
    }
}

// A branch chosen and its name deleted from the list: the save, asked with
// the focus still in the list, is refused for want of a branch.
TEST_F(PurchasePartyTable, ATransferOutWithItsBranchDeletedIsRefused) {
    // The shop's own location (LocPk 1) and a branch.
    const qint32 north = 12;
    for (const auto& [id, name] : {std::pair{11, "Head Office"}, {north, "North Branch"}})
        insert("cnMst", "LocMst", "LocPk", {{"NewId", newId}, {"LocId", id}, {"LocName", name}});
    core::ctx().intLocId = 11;  // the shop works at its head office
    window = std::make_unique<FrmPurRetl>(5);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    FrmPurRetl& w = *window;
    startNew(1, supplier);
    NameParty(w.TxtParty, w.cmbToLoc, north, QString(), Way::Mouse);
    w.cmbToLoc->setFocus();
    w.cmbToLoc->lineEdit()->selectAll();
    QTest::keyClick(w.cmbToLoc->lineEdit(), Qt::Key_Delete);
    ASSERT_EQ(w.cmbToLoc->currentText(), "");
    testing_support::BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    AskSave(w.CmdSave, SaveBy::F12);
    EXPECT_FALSE(w.blnSaved);
    EXPECT_EQ(boxes.last().prompt, "Please select the destination location.");
    EXPECT_EQ(yearCount("Select count(*) from SP where DocId = 196"), 0);
}

}  // namespace
