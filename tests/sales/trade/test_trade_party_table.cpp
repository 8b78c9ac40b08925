// Every trade document saves the party its screen shows, whichever way the
// party was chosen (the list with the mouse, the keys or the wheel, a typed
// code or name, or the boxes passed unchanged with Tab and Enter) and
// whichever way the save is pressed (the button, Alt+S with the focus still
// in the box), for a new document and for a saved one edited. Two parties
// whose names differ only by a trailing blank are told apart by the item
// chosen. What the boxes show is held against the rows saved (SP, and the
// posting and bill-wise rows where the kind makes them).

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <functional>

#include "masters/accounts/FrmBilAdjDoc.h"
#include "support/party_choosing.h"
#include "support/typing.h"
#include "trade_entry_fixture.h"

namespace {

using namespace sales::trade;
namespace db = platform::db;

using testing_support::PartyWay;
using testing_support::SaveWay;

class TradePartyTable : public trade_testing::TradeEntryTest {
  protected:
    void SetUp() override {
        TradeEntryTest::SetUp();
        mehta = account("MEHTA AGENCIES", 4, "MA1");
        mehtaBlank = account("MEHTA AGENCIES ", 4, "MA2");  // saved before names were trimmed
        kiran = account("KIRAN STORES", 4, "KS1");
        account_masters::FrmBilAdjDoc::setResponder(
            [](account_masters::FrmBilAdjDoc& dialog) { dialog.CmdSaveClose->click(); });
    }
    void TearDown() override {
        account_masters::FrmBilAdjDoc::setResponder({});
        account_masters::FrmBilAdjDoc::Unload();
        TradeEntryTest::TearDown();
    }

    QString codeOf(qint32 actId) const {
        return actId == mehta ? "MA1" : actId == mehtaBlank ? "MA2" : "KS1";
    }

    qint64 spCount() const { return count(db::cnYear, "select count(*) from SP"); }

    // The document's party as every row of it holds it: SP.Act1Id (and
    // CNTId on the invoice), the posting's party lines, the bill-wise
    // records; "" when a row disagrees or none was saved.
    QString savedParty(TradeKind kind, qint16 docId, const QString& prefix) {
        QSqlQuery q;
        db::select(db::cnYear, "select SPId, Act1Id, CNTId from SP where DocId = ? and DocPref = ?",
                   {docId, prefix}, &q);
        if (!q.next()) return "none";
        const qint32 spId = q.value(0).toInt();
        const QString party = q.value(1).toString();
        if (kind == TradeKind::Invoice && q.value(2).toString() != party) return "CNTId differs";
        if (q.next()) return "two documents";
        const qint64 otherLines = count(
            db::cnYear,
            "select count(*) from File2 where File1Id = (select File1Id from SP where SPId = ?) "
            "and ActId not in (2, ?)",
            {spId, party.toInt()});
        if (otherLines != 0) return "a posting line of another party";
        const qint64 otherBillWise = count(
            db::cnYear, "select count(*) from AgA1 where DocId = ? and DocPref = ? and ActId <> ?",
            {docId, prefix, party.toInt()});
        if (otherBillWise != 0) return "a bill-wise record of another party";
        return party;
    }

    // Kiran chosen the way given, the list left for Close answered No, and
    // the save pressed while the focus is still on Close.
    void chooseKiranLeaveForCloseAndSave(PartyWay way, SaveWay by) {
        testing_support::ChooseParty(screen->TxtParty, screen->CmbParty,
                                     screen->CmbParty->findData(kiran), "KS1", way);
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        boxes.answer(platform::vbNo);
        QTest::mouseClick(screen->CmdClose, Qt::LeftButton);
        ASSERT_EQ(boxes.last().prompt, "Are you sure to Quit?");
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        screen->CmdClose->setFocus(Qt::OtherFocusReason);
        const qint64 before = spCount();
        testing_support::PressSave(screen->CmdSave, by, [&] { return spCount() != before; });
    }

    qint32 mehta = 0, mehtaBlank = 0, kiran = 0;
    testing_support::BoxRecorder boxes;
};

TEST_F(TradePartyTable, TheSavedPartyIsTheOneShown) {
    const struct {
        TradeKind kind;
        qint16 docId;
    } kinds[] = {{TradeKind::Invoice, 7},
                 {TradeKind::Return, 11},
                 {TradeKind::Challan, 10},
                 {TradeKind::Quotation, 77}};
    int n = 0;
    for (const auto& k : kinds)
        for (bool edited : {false, true})
            for (PartyWay way : testing_support::kEveryPartyWay)
                for (SaveWay by : {SaveWay::Button, SaveWay::AltS}) {
                    const QString prefix = QString("T%1X").arg(++n);
                    SCOPED_TRACE(QString("%1 %2 %3 %4 %5")
                                     .arg(k.docId)
                                     .arg(edited ? "edited" : "new")
                                     .arg(testing_support::NameOf(way))
                                     .arg(by == SaveWay::Button ? "button" : "Alt+S")
                                     .arg(prefix)
                                     .toStdString());
                    const qint32 first = way == PartyWay::Pass ? mehtaBlank : mehta;
                    const qint32 target = way == PartyWay::Name ? kiran : mehtaBlank;
                    startNew(k.kind, prefix);
                    testing_support::TypePartyCode(screen->TxtParty, codeOf(first));
                    putLines({{2, 50}});
                    if (edited) {
                        screen->CmdSave->click();
                        ASSERT_EQ(savedParty(k.kind, k.docId, prefix), QString::number(first));
                        showAndEdit(prefix);
                    }
                    // The bill-wise dialog of a save may have taken the window's place.
                    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
                    testing_support::ChooseParty(screen->TxtParty, screen->CmbParty,
                                                 screen->CmbParty->findData(target), codeOf(target),
                                                 way);
                    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
                    ASSERT_EQ(screen->state(),
                              edited ? TradeDocScreen::State::Edit : TradeDocScreen::State::New);
                    const qint64 before = spCount();
                    const qint32 shown = screen->lngTrnId;
                    testing_support::PressSave(screen->CmdSave, by, [&] {
                        return spCount() != before || screen->lngTrnId != shown;
                    });
                    EXPECT_EQ(savedParty(k.kind, k.docId, prefix), QString::number(target));
                    screen.reset();
                }
}

// A name the check refuses when Save is pressed stops the save with one
// refusal per press, whichever way Save is pressed: a click that takes the
// focus from the box has told it, the save it starts asks nothing more.
TEST_F(TradePartyTable, ANameRefusedAtTheSaveStopsItWithOneBoxPerPress) {
    startNew(TradeKind::Invoice, "R");
    testing_support::TypePartyCode(screen->TxtParty, "MA1");
    putLines({{2, 50}});
    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
    screen->CmbParty->setFocus(Qt::OtherFocusReason);
    screen->CmbParty->lineEdit()->selectAll();
    testing_support::TypeAtScannerSpeed("nobody");
    for (SaveWay by : {SaveWay::Button, SaveWay::AltS, SaveWay::AltS, SaveWay::Button}) {
        SCOPED_TRACE(by == SaveWay::Button ? "button" : "Alt+S");
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        testing_support::BoxRecorder refusal;
        refusal.answer(platform::vbNo);
        testing_support::PressSave(screen->CmdSave, by, [&] { return !refusal.boxes().isEmpty(); });
        ASSERT_EQ(refusal.boxes().size(), 1);
        EXPECT_EQ(refusal.last().prompt,
                  "There is no party with this name.\n Do you want to add new one?");
        EXPECT_EQ(spCount(), 0);
        EXPECT_EQ(screen->state(), TradeDocScreen::State::New);
    }
}

// A party changed in its boxes and left for Close, answered No, is taken by
// the save that follows, clicked or pressed with Alt+S while the focus is
// still on Close: the leave for Close checked nothing, the save does.
TEST_F(TradePartyTable, APartyLeftForCloseAnsweredNoIsSaved) {
    int n = 0;
    for (SaveWay by : {SaveWay::Button, SaveWay::AltS})
        for (PartyWay way : {PartyWay::Code, PartyWay::Mouse, PartyWay::Name}) {
            const QString prefix = QString("C%1X").arg(++n);
            SCOPED_TRACE(
                QString("%1 %2")
                    .arg(testing_support::NameOf(way), by == SaveWay::Button ? "button" : "Alt+S")
                    .toStdString());
            startNew(TradeKind::Invoice, prefix);
            testing_support::TypePartyCode(screen->TxtParty, "MA1");
            putLines({{2, 50}});
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            chooseKiranLeaveForCloseAndSave(way, by);
            EXPECT_EQ(savedParty(TradeKind::Invoice, 7, prefix), QString::number(kiran));
            screen.reset();
        }
}

// A code typed back to the one shown, pasted, refused and then corrected,
// or a name the list completes, each saved by the button or Alt+S with the
// focus still in its box, saves the party the boxes show and asks nothing
// more than the refusal typed.
TEST_F(TradePartyTable, ACodeOrNameTypedAnyWaySavesThePartyShown) {
    const auto typeIn = [](QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        testing_support::TypeAtScannerSpeed(text);
    };
    const struct {
        const char* name;
        std::function<void(TradeDocScreen&)> take;
        qint32 party;
        int boxesAsked;
    } cases[] = {
        {"code typed back", [&](TradeDocScreen& s) { typeIn(s.TxtParty, "MA2"); }, mehtaBlank, 0},
        {"code pasted",
         [&](TradeDocScreen& s) {
             QApplication::clipboard()->setText("KS1");
             s.TxtParty->setFocus(Qt::OtherFocusReason);
             s.TxtParty->selectAll();
             QTest::keyClick(s.TxtParty, Qt::Key_V, Qt::ControlModifier);
         },
         kiran, 0},
        {"code refused, then corrected",
         [&](TradeDocScreen& s) {
             typeIn(s.TxtParty, "ZZ9");
             QTest::keyClick(s.TxtParty, Qt::Key_Tab);
             typeIn(s.TxtParty, "KS1");
         },
         kiran, 1},
        {"name completed", [&](TradeDocScreen& s) { typeIn(s.CmbParty->lineEdit(), "kir"); }, kiran,
         0},
    };
    int n = 0;
    for (const auto& c : cases)
        for (SaveWay by : {SaveWay::Button, SaveWay::AltS}) {
            const QString prefix = QString("W%1X").arg(++n);
            SCOPED_TRACE(QString("%1 %2")
                             .arg(c.name, by == SaveWay::Button ? "button" : "Alt+S")
                             .toStdString());
            startNew(TradeKind::Invoice, prefix);
            testing_support::TypePartyCode(screen->TxtParty, "MA2");
            putLines({{2, 50}});
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            testing_support::BoxRecorder asked;
            if (c.boxesAsked > 0) asked.answer(platform::vbOK);
            c.take(*screen);
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            const qint64 before = spCount();
            testing_support::PressSave(screen->CmdSave, by, [&] { return spCount() != before; });
            EXPECT_EQ(savedParty(TradeKind::Invoice, 7, prefix), QString::number(c.party));
            EXPECT_EQ(asked.boxes().size(), c.boxesAsked);
            screen.reset();
        }
}

// The name of an account that is no party, refused (answered No: no new
// party), empties the code box; a party
// chosen next in the list and left for Close, answered No, is still the one
// the save takes: the code box the screen emptied is no change of the user's
// that would settle the list unchecked.
TEST_F(TradePartyTable, APartyChosenAfterARefusedNameAndLeftForCloseIsSaved) {
    account("SHOP RENT", 8, "RENT");
    int n = 0;
    for (SaveWay by : {SaveWay::Button, SaveWay::AltS})
        for (PartyWay way : {PartyWay::Mouse, PartyWay::Keys, PartyWay::Name}) {
            const QString prefix = QString("Q%1X").arg(++n);
            SCOPED_TRACE(
                QString("%1 %2")
                    .arg(testing_support::NameOf(way), by == SaveWay::Button ? "button" : "Alt+S")
                    .toStdString());
            startNew(TradeKind::Invoice, prefix);
            testing_support::TypePartyCode(screen->TxtParty, "MA1");
            putLines({{2, 50}});
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            screen->CmbParty->setFocus(Qt::OtherFocusReason);
            screen->CmbParty->lineEdit()->selectAll();
            testing_support::TypeAtScannerSpeed("shop rent");
            boxes.answer(platform::vbNo);
            QTest::keyClick(screen->CmbParty, Qt::Key_Tab);
            ASSERT_EQ(boxes.last().prompt,
                      "There is no party with this name.\n Do you want to add new one?");
            ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
            chooseKiranLeaveForCloseAndSave(way, by);
            EXPECT_EQ(savedParty(TradeKind::Invoice, 7, prefix), QString::number(kiran));
            screen.reset();
        }
}

// A press on Save refused by the box it left and released off the button
// saves nothing; the next Alt+S checks the box again and says so.
TEST_F(TradePartyTable, APressOnSaveReleasedOffItLeavesNoRefusalBehind) {
    startNew(TradeKind::Invoice, "R");
    testing_support::TypePartyCode(screen->TxtParty, "MA1");
    putLines({{2, 50}});
    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
    screen->CmbParty->setFocus(Qt::OtherFocusReason);
    screen->CmbParty->lineEdit()->selectAll();
    testing_support::TypeAtScannerSpeed("nobody");
    {
        testing_support::BoxRecorder refusal;
        refusal.answer(platform::vbNo);
        QTest::mousePress(screen->CmdSave, Qt::LeftButton);
        QTest::mouseRelease(screen->CmdSave, Qt::LeftButton, {}, QPoint(-20, -20));
        QCoreApplication::processEvents();
        ASSERT_EQ(refusal.boxes().size(), 1);
    }
    ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
    testing_support::BoxRecorder refusal;
    refusal.answer(platform::vbNo);
    testing_support::PressSave(screen->CmdSave, SaveWay::AltS,
                               [&] { return !refusal.boxes().isEmpty(); });
    ASSERT_EQ(refusal.boxes().size(), 1);
    EXPECT_EQ(refusal.last().prompt,
              "There is no party with this name.\n Do you want to add new one?");
    EXPECT_EQ(spCount(), 0);
}

}  // namespace
