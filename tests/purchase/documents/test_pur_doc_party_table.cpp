// The goods received note, the purchase return and the purchase order save
// the party their boxes show, whichever way he was named (the list with the
// mouse, the keys or the wheel, a typed code or name, the boxes passed as
// they were) and whichever way the save was asked with the focus still
// where the choice left it; of two parties whose names read alike, the one
// chosen. What the boxes show is held against SP.Act1Id and the posting's
// rows, for a new document and a saved one edited. Tab leaves the due days
// and the order's add-other rate; the due days take only a pasted number.

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "pur_screen_fixture.h"
#include "purchase/documents/frmPONew.h"
#include "purchase/documents/po_lines.h"
#include "purchase/party_ways.h"

namespace pur_doc_testing {
namespace {

using namespace purchase_testing;

enum Kind { Note, Return, Order };

class PurDocPartyTable : public PurScreenTest {
  protected:
    void SetUp() override {
        PurScreenTest::SetUp();
        codes[party] = QStringLiteral("P%1").arg(party);
        ASSERT_TRUE(db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = ? where ActId = ?",
                             {codes[party], party}));
        shah = addParty("Shah Stores", "SS");
        mehta = addParty("Mehta Agencies", "ME1");
        mehtaToo = addParty("Mehta Agencies ", "ME2");
    }
    qint32 addParty(const QString& name, const QString& code) {
        const qint32 id = companies.addAccount(newId, name, 5);
        EXPECT_TRUE(
            db::exec(db::cnMst, "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, id}));
        codes[id] = code;
        return id;
    }
    void open(Kind kind) {
        screen.reset();
        if (kind == Note) openNote();
        if (kind == Return) openReturn();
        if (kind == Order) show(std::make_unique<frmPONew>());
    }
    static const char* prefixOf(Kind kind) {
        const char* prefixes[] = {"GR", "PR", "PO"};
        return prefixes[kind];
    }
    void putLine(Kind kind) {
        using namespace purchase::documents::po;
        if (kind != Order) return typeLine(1, "SH1", "5", "10");
        typeCell(1, cCode, "SH1");
        typeCell(1, cQty, "10");
        typeCell(1, cRate, "80");
    }
    // The suppliers other than `actId` that the document's rows name.
    QString otherParties(qint32 spId, qint32 actId) {
        QStringList others;
        for (const qint32 id : {party, shah, mehta, mehtaToo}) {
            if (id == actId) continue;
            const int named = yearCount(
                "Select (Select count(*) from SP where SPId = ? and Act1Id = ?) + (Select "
                "count(*) from File2 join SP on SP.File1Id = File2.File1Id where SP.SPId = ? and "
                "File2.ActId = ?)",
                {spId, id, spId, id});
            if (named > 0) others << QString::number(id);
        }
        return others.join(' ');
    }

    QMap<qint32, QString> codes;
    qint32 shah = 0, mehta = 0, mehtaToo = 0;
};

TEST_F(PurDocPartyTable, ThePartyShownIsTheOneSaved) {
    struct Case {
        Kind kind;
        bool edited;
        Way way;
        SaveBy by;
        bool twin = false;  // the second of two alike names instead of Shah Stores
    };
    const std::vector<Case> cases = {
        {Note, false, Way::Mouse, SaveBy::Button},
        {Note, false, Way::Wheel, SaveBy::AltS},
        {Note, false, Way::Keys, SaveBy::Button},
        {Note, false, Way::Name, SaveBy::Button},
        {Note, false, Way::Mouse, SaveBy::Button, true},
        {Note, true, Way::Mouse, SaveBy::Button},
        {Note, true, Way::Passed, SaveBy::Button, true},
        {Return, false, Way::Mouse, SaveBy::Button},
        {Return, false, Way::Wheel, SaveBy::Button},
        {Return, false, Way::Name, SaveBy::AltS},
        {Return, false, Way::Keys, SaveBy::Button, true},
        {Return, true, Way::Keys, SaveBy::Button},
        {Return, true, Way::Passed, SaveBy::Button, true},
        {Order, false, Way::Mouse, SaveBy::Button},
        {Order, false, Way::Wheel, SaveBy::Button},
        {Order, false, Way::Name, SaveBy::Button},
        {Order, false, Way::Code, SaveBy::AltS},
        {Order, false, Way::Mouse, SaveBy::Button, true},
        {Order, true, Way::Wheel, SaveBy::Button},
        {Order, true, Way::Passed, SaveBy::Button, true},
    };
    const char* kinds[] = {"note", "return", "order"};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3 %4%5")
                         .arg(kinds[c.kind], c.edited ? "edited" : "new", NameOf(c.way),
                              NameOf(c.by), c.twin ? " twin" : "")
                         .toStdString());
        open(c.kind);
        const qint32 wanted = c.twin ? mehtaToo : shah;
        const qint32 first = c.way == Way::Passed ? wanted : party;
        startNew(prefixOf(c.kind));
        NameParty(screen->TxtParty, screen->CmbParty, first, codes[first], Way::Code);
        putLine(c.kind);
        if (c.edited) {
            screen->CmdSave->click();
            ASSERT_TRUE(screen->Saved());
            showSaved(screen->lngTemp);
            screen->CmdEdit->click();
            ASSERT_EQ(screen->state(), State::Edit);
        }
        NameParty(screen->TxtParty, screen->CmbParty, wanted, codes[wanted], c.way);
        // A typed name shows its code once it is checked (at the save).
        if (c.way != Way::Name) EXPECT_EQ(screen->TxtParty->text(), codes[wanted]);
        EXPECT_EQ(screen->CmbParty->currentText(),
                  screen->CmbParty->itemText(screen->CmbParty->findData(wanted)));
        const int count = yearCount("Select count(*) from SP");
        BoxRecorder boxes;
        AskSave(screen->CmdSave, c.by);
        ASSERT_TRUE(screen->Saved());
        EXPECT_TRUE(boxes.boxes().isEmpty());
        EXPECT_EQ(yearCount("Select count(*) from SP"), c.edited ? count : count + 1);
        const qint32 spId = screen->lngTemp;
        EXPECT_EQ(yearValue("Select Act1Id from SP where SPId = ?", {spId}).toInt(), wanted);
        EXPECT_EQ(otherParties(spId, wanted), "");
    }
}

// A keyboard user leaves the due days of the note and the return, and the
// order's add-other rate, with Tab.
TEST_F(PurDocPartyTable, TabLeavesTheFigureBoxes) {
    const struct {
        Kind kind;
        const char* box;
    } cases[] = {{Note, "TxtDueDays"}, {Return, "TxtDueDays"}, {Order, "TxtAORate"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        open(c.kind);
        startNew(prefixOf(c.kind));
        putLine(c.kind);
        auto* box = screen->findChild<QLineEdit*>(c.box);
        ASSERT_TRUE(box);
        box->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        testing_support::PressKey(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), box);
    }
}

// A text pasted (Shift+Insert or Ctrl+V) into the due days of the note and
// the return is taken only when it is a whole number of days, as the keys
// are; a lone minus pasted is no number: the row holds no days, as for the
// box left empty.
TEST_F(PurDocPartyTable, DueDaysTakeOnlyAPastedNumber) {
    const auto paste = [this](const QString& text, bool ctrlV) {
        QGuiApplication::clipboard()->setText(text);
        screen->TxtDueDays->setFocus();
        screen->TxtDueDays->selectAll();
        if (ctrlV)
            QTest::keyClick(screen->TxtDueDays, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(screen->TxtDueDays, Qt::Key_Insert, Qt::ShiftModifier);
    };
    for (const Kind kind : {Note, Return}) {
        SCOPED_TRACE(kind == Note ? "note" : "return");
        open(kind);
        startNew(prefixOf(kind));
        putLine(kind);
        for (const bool ctrlV : {false, true}) {
            screen->TxtDueDays->setText("7");
            for (const auto& [pasted, kept] :
                 {std::pair{"1x5", "7"}, {"15", "15"}, {"123456", "15"}, {"-", "-"}}) {
                paste(pasted, ctrlV);
                EXPECT_EQ(screen->TxtDueDays->text(), kept) << pasted << (ctrlV ? " Ctrl+V" : "");
            }
        }
        screen->CmdSave->click();
        ASSERT_TRUE(screen->Saved());
        EXPECT_EQ(
            yearValue("Select coalesce(DueDays, '') from SP where SPId = ?", {screen->lngTemp})
                .toString(),
            "");
    }
}

// A code of no party typed and Save clicked with the mouse: the refusal
// told as the press leaves the box is the save's own, told once; nothing is
// written and the focus stays in the box.
TEST_F(PurDocPartyTable, ACodeRefusedAtAClickOnSaveIsToldOnce) {
    for (const Kind kind : {Note, Return}) {
        SCOPED_TRACE(prefixOf(kind));
        open(kind);
        startNew(prefixOf(kind));
        putLine(kind);
        screen->TxtParty->setFocus();
        screen->TxtParty->selectAll();
        QTest::keyClicks(screen->TxtParty, "NOSUCH");
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
        EXPECT_FALSE(screen->Saved());
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_EQ(boxes.last().prompt, "There is no party with this code.");
        EXPECT_EQ(yearCount("Select count(*) from SP"), 0);
        EXPECT_EQ(QApplication::focusWidget(), screen->TxtParty);
    }
}

}  // namespace
}  // namespace pur_doc_testing
