// Every trade document saves the party its screen shows, whichever way the
// party was chosen (the list with the mouse, the keys or the wheel, a typed
// code or name, or the boxes passed unchanged with Tab and Enter) and
// whichever way the save is pressed (the button, Alt+S with the focus still
// in the box), for a new document and for a saved one edited. Two parties
// whose names differ only by a trailing blank are told apart by the item
// chosen. What the boxes show is held against the rows saved (SP, and the
// posting and bill-wise rows where the kind makes them).

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QWheelEvent>

#include "masters/accounts/FrmBilAdjDoc.h"
#include "support/typing.h"
#include "trade_entry_fixture.h"

namespace {

using namespace sales::trade;
using testing_support::ChooseBy;
using testing_support::PressKey;
namespace db = platform::db;

enum class Way { Mouse, Keys, Wheel, Code, Name, Pass };
enum class SaveBy { Button, AltS };

const char* nameOf(Way way) {
    const char* names[] = {"mouse", "keys", "wheel", "code", "name", "pass"};
    return names[static_cast<int>(way)];
}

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

    // A code typed and Tab pressed; the list the Tab opened closed unchosen.
    void takeByCode(qint32 actId) {
        screen->TxtParty->setFocus(Qt::TabFocusReason);
        screen->TxtParty->selectAll();
        testing_support::TypeAtScannerSpeed(codeOf(actId));
        PressKey(Qt::Key_Tab);
        if (QApplication::activePopupWidget()) PressKey(Qt::Key_Escape);
    }

    // The party taken as the user does; the focus stays where it ends.
    // The screen's window active again, as on a desktop after a list's
    // popup or a dialog closed (the offscreen platform leaves them active).
    void activate() {
        screen->activateWindow();
        QTest::qWaitForWindowActive(screen.get(), 500);
        QCoreApplication::processEvents();
        ASSERT_TRUE(screen->isActiveWindow());
    }

    void choose(qint32 actId, Way way) {
        activate();
        QComboBox* list = screen->CmbParty;
        switch (way) {
            case Way::Mouse:
            case Way::Keys:
                testing_support::ChooseInList(list, list->findData(actId),
                                              way == Way::Mouse ? ChooseBy::Mouse : ChooseBy::Keys);
                return;
            case Way::Wheel: {
                list->setFocus(Qt::OtherFocusReason);
                const int row = list->findData(actId);
                for (int steps = list->count(); steps > 0 && list->currentIndex() != row; --steps) {
                    const QPoint delta(0, list->currentIndex() < row ? -120 : 120);
                    const QPointF at(list->rect().center());
                    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), delta, Qt::NoButton,
                                      Qt::NoModifier, Qt::NoScrollPhase, false);
                    QApplication::sendEvent(list, &wheel);
                    QCoreApplication::processEvents();
                }
                return;
            }
            case Way::Code:
                screen->TxtParty->setFocus(Qt::OtherFocusReason);
                screen->TxtParty->selectAll();
                testing_support::TypeAtScannerSpeed(codeOf(actId));
                return;
            case Way::Name:
                list->setFocus(Qt::OtherFocusReason);
                list->lineEdit()->selectAll();
                testing_support::TypeAtScannerSpeed("kiran stores");
                return;
            case Way::Pass:
                // Tab into the list, which drops open on the party held, and
                // Enter on it.
                screen->TxtParty->setFocus(Qt::TabFocusReason);
                PressKey(Qt::Key_Tab);
                PressKey(Qt::Key_Return);
                return;
        }
    }

    qint64 spCount() const { return count(db::cnYear, "select count(*) from SP"); }

    void save(SaveBy by) {
        const qint64 before = spCount();
        const qint32 shown = screen->lngTrnId;
        if (by == SaveBy::Button) {
            QTest::mouseClick(screen->CmdSave, Qt::LeftButton);
        } else {
            PressKey(Qt::Key_S, Qt::AltModifier);
            // The button's shortcut clicks it a moment later.
            QTest::qWaitFor([&] { return spCount() != before || screen->lngTrnId != shown; }, 2000);
        }
        QCoreApplication::processEvents();
    }

    void showAndEdit(const QString& prefix) {
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText("1");
        screen->TxtDocNo_Validate();
        ASSERT_EQ(screen->state(), TradeDocScreen::State::Shown);
        screen->CmdEdit->click();
        ASSERT_EQ(screen->state(), TradeDocScreen::State::Edit);
    }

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
            for (Way way : {Way::Mouse, Way::Keys, Way::Wheel, Way::Code, Way::Name, Way::Pass})
                for (SaveBy by : {SaveBy::Button, SaveBy::AltS}) {
                    const QString prefix = QString("T%1X").arg(++n);
                    SCOPED_TRACE(QString("%1 %2 %3 %4 %5")
                                     .arg(k.docId)
                                     .arg(edited ? "edited" : "new")
                                     .arg(nameOf(way))
                                     .arg(by == SaveBy::Button ? "button" : "Alt+S")
                                     .arg(prefix)
                                     .toStdString());
                    const qint32 first = way == Way::Pass ? mehtaBlank : mehta;
                    const qint32 target = way == Way::Name ? kiran : mehtaBlank;
                    startNew(k.kind, prefix);
                    takeByCode(first);
                    putLines({{2, 50}});
                    if (edited) {
                        screen->CmdSave->click();
                        ASSERT_EQ(savedParty(k.kind, k.docId, prefix), QString::number(first));
                        showAndEdit(prefix);
                    }
                    choose(target, way);
                    activate();
                    ASSERT_EQ(screen->state(),
                              edited ? TradeDocScreen::State::Edit : TradeDocScreen::State::New);
                    save(by);
                    EXPECT_EQ(savedParty(k.kind, k.docId, prefix), QString::number(target));
                    screen.reset();
                }
}

}  // namespace
