// The challan's due days: a party chosen brings its credit days, and
// passing the party boxes again, on a new challan or a saved one edited,
// keeps the days typed or saved.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include "support/typing.h"
#include "trade_entry_fixture.h"

namespace {

using namespace sales::trade;
using testing_support::ChooseBy;
using testing_support::PressKey;
namespace db = platform::db;

class ChallanDueDays : public trade_testing::TradeEntryTest {
  protected:
    void SetUp() override {
        TradeEntryTest::SetUp();
        ram = account("RAM DAS", 4, "RD1");
        sita = account("SITA RAM", 4, "SR1");
        creditDays(ram, 30);
        creditDays(sita, 15);
    }
    void creditDays(qint32 actId, const QVariant& days) {
        ASSERT_TRUE(db::exec(db::cnMst,
                             "insert into ActLimit (ActLimitId, NewId, ActLimitDays, ActId) values "
                             "((select coalesce(max(ActLimitId), 0) + 1 from ActLimit), ?, ?, ?)",
                             {newId, days, actId}));
    }

    enum class Way { ListByMouse, ListByKeys, CodeTyped };
    // The party taken in its boxes as the user does, each box then left
    // with Tab (a list the Tab opened closed with Escape first).
    void takeParty(qint32 actId, const QString& code, Way way) {
        if (way == Way::CodeTyped) {
            screen->TxtParty->setFocus();
            screen->TxtParty->selectAll();
            QTest::keyClicks(screen->TxtParty, code);
            PressKey(Qt::Key_Tab);
            leaveOpenList();
            return;
        }
        testing_support::ChooseInList(screen->CmbParty, screen->CmbParty->findData(actId),
                                      way == Way::ListByMouse ? ChooseBy::Mouse : ChooseBy::Keys);
        PressKey(Qt::Key_Tab);
    }
    // Through the code box and the name list with Tab, changing nothing.
    void passPartyBoxes() {
        screen->TxtParty->setFocus();
        PressKey(Qt::Key_Tab);
        leaveOpenList();
    }
    void leaveOpenList() {
        if (screen->CmbParty->view()->isVisible()) PressKey(Qt::Key_Escape);
        ASSERT_TRUE(screen->CmbParty->hasFocus());
        PressKey(Qt::Key_Tab);
    }
    void typeDueDays(const QString& days) {
        screen->TxtDueDays->setFocus();
        screen->TxtDueDays->selectAll();
        QTest::keyClicks(screen->TxtDueDays, days);
    }
    // The column of the challans of the prefix.
    QString savedChallan(const QString& prefix, const char* column) {
        QSqlQuery q;
        platform::db::select(
            db::cnYear,
            QStringLiteral("select %1 from SP where DocId = 10 and DocPref = ?").arg(column),
            {prefix}, &q);
        QStringList values;
        while (q.next()) values << q.value(0).toString();
        return values.join('|');
    }
    qint32 ram = 0;
    qint32 sita = 0;
    testing_support::BoxRecorder boxes;
};

TEST_F(ChallanDueDays, PassingThePartyAgainKeepsTheDaysTypedAndSaved) {
    const struct {
        Way way;
        const char* prefix;
    } ways[] = {{Way::ListByMouse, "M"}, {Way::ListByKeys, "K"}, {Way::CodeTyped, "C"}};
    for (const auto& [way, prefix] : ways) {
        SCOPED_TRACE(prefix);
        startNew(TradeKind::Challan, prefix);
        screen->DTPDate->setDate(QDate(2024, 6, 10));
        takeParty(ram, "RD1", way);
        EXPECT_EQ(platform::Tag(screen->TxtParty), QString::number(ram));
        EXPECT_EQ(screen->TxtDueDays->text(), "30");
        typeDueDays("7");
        passPartyBoxes();
        EXPECT_EQ(screen->TxtDueDays->text(), "7");
        EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 6, 17));
        putLines({{1, 100}});
        screen->CmdSave->click();
        EXPECT_EQ(savedChallan(prefix, "DueDays || '/' || Act1Id"), "7/" + QString::number(ram));

        showAndEdit(prefix);
        EXPECT_EQ(screen->TxtDueDays->text(), "7");
        passPartyBoxes();
        EXPECT_EQ(screen->TxtDueDays->text(), "7");
        EXPECT_EQ(screen->CmbParty->currentText(), "RAM DAS");
        screen->CmdSave->click();
        EXPECT_EQ(savedChallan(prefix, "DueDays || '/' || Act1Id"), "7/" + QString::number(ram));
    }
}

// Another party chosen on an edited challan brings its own days.
TEST_F(ChallanDueDays, AnotherPartyBringsItsCreditDays) {
    startNew(TradeKind::Challan);
    screen->DTPDate->setDate(QDate(2024, 6, 10));
    takeParty(ram, "RD1", Way::ListByKeys);
    typeDueDays("7");
    putLines({{1, 100}});
    screen->CmdSave->click();
    showAndEdit("A");
    takeParty(sita, "SR1", Way::ListByKeys);
    EXPECT_EQ(screen->TxtDueDays->text(), "15");
    screen->CmdSave->click();
    EXPECT_EQ(savedChallan("A", "DueDays || '/' || Act1Id"), "15/" + QString::number(sita));
}

// The credit days a party brings are the whole days of its limit, a count
// its column holds: a limit kept otherwise in a file from elsewhere is
// never refused at the save as if the user had typed it.
TEST_F(ChallanDueDays, APartysLimitKeptOtherwiseBringsItsWholeDays) {
    const struct {
        QVariant limit;
        const char* days;
    } cases[] = {{7.5, "7"}, {-3, "0"}, {99999999, "32767"}, {"12abc", "12"}};
    const char* prefixes[] = {"P", "Q", "R", "S"};
    for (int i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.days);
        ASSERT_TRUE(db::exec(db::cnMst, "update ActLimit set ActLimitDays = ? where ActId = ?",
                             {c.limit, ram}));
        startNew(TradeKind::Challan, prefixes[i]);
        screen->DTPDate->setDate(QDate(2024, 6, 10));
        takeParty(ram, "RD1", Way::ListByKeys);
        EXPECT_EQ(screen->TxtDueDays->text(), c.days);
        EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 6, 10).addDays(QString(c.days).toInt()));
        putLines({{1, 100}});
        screen->CmdSave->click();  // no box: none is answered
        EXPECT_EQ(savedChallan(prefixes[i], "DueDays"), c.days);
    }
}

}  // namespace

// A document an older save left with days that are no whole count shows
// their whole days, as a party's limit brings them, and is saved again
// unchanged by the button or by Alt+S with the focus in the days box.
TEST_F(ChallanDueDays, DaysSavedOtherwiseShowAsWholeDaysAndSaveAgain) {
    const struct {
        const char* prefix;
        const char* stored;
        const char* days;
        bool byKey;
    } cases[] = {{"P", "7.5", "7", false},
                 {"Q", "7.5", "7", true},
                 {"R", " 9.99 ", "9", true},
                 {"S", "-3", "0", false},
                 {"T", "99999999", "2913012", false}};  // to 31/12/9999
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + (c.byKey ? " Alt+S" : " Save"));
        startNew(TradeKind::Challan, c.prefix);
        screen->DTPDate->setDate(QDate(2024, 6, 10));
        takeParty(ram, "RD1", Way::ListByKeys);
        putLines({{1, 100}});
        screen->CmdSave->click();
        ASSERT_TRUE(db::exec(db::cnYear,
                             "update SP set DueDays = ? where DocId = 10 and DocPref = ?",
                             {QString(c.stored), QString(c.prefix)}));

        showAndEdit(c.prefix);
        EXPECT_EQ(screen->TxtDueDays->text(), c.days);
        EXPECT_EQ(screen->DTPDueDate->date(), QDate(2024, 6, 10).addDays(QString(c.days).toInt()));
        if (c.byKey) {
            screen->TxtDueDays->setFocus();
            PressKey(Qt::Key_S, Qt::AltModifier);
            QTest::qWait(150);  // the button's shortcut clicks a moment later
        } else {
            screen->CmdSave->click();
        }
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        EXPECT_NE(screen->state(), TradeDocScreen::State::Edit);
        EXPECT_EQ(savedChallan(c.prefix, "DueDays"), c.days);
    }
}
