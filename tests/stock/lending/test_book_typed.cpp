// What the book issue takes from the staff's typing and pasting: the issue's
// number read whole or refused with the reader's box, and the member chosen
// in the list the one saved, however the save is asked.

#include <QSqlQuery>
#include <cmath>

#include "book_screen_fixture.h"
#include "platform/db.h"
#include "support/figure_texts.h"
#include "support/party_choosing.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
using testing_support::FigureText;
using testing_support::PartyWay;

QVariant firstValue(const QString& sql) {
    QSqlQuery q;
    db::select(QLatin1String(db::cnYear), sql, {}, &q);
    return q.next() ? q.value(0) : QVariant();
}

// The number typed or pasted, then the box left: a text the reader refuses
// keeps the focus in the box with its box and asks nothing; a number read
// whole is shown as read, and the issue begun under it is saved under it.
TEST_F(BookScreenTest, TheIssuesNumberIsReadWholeOrRefused) {
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    texts.push_back(testing_support::NegativeFigureText());
    texts.push_back(
        {"0.005", false, 0, "\"0.005\" is not a whole number. Type a count without a fraction."});
    texts.push_back({"1e3", true, 1000, {}});
    for (const FigureText& t : testing_support::TakenFigureTexts())
        if (t.figure == std::trunc(t.figure)) texts.push_back(t);
    open();
    int saved = 0;
    for (const FigureText& t : texts)
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            screen->TxtDocPrefix->setText(QString("N%1").arg(saved));
            screen->TxtDocNo->setFocus();
            testing_support::EnterIntoBox(screen->TxtDocNo, t.text, pasted);
            boxes.clear();
            boxes.answer(t.taken ? platform::vbYes : platform::vbOK);
            screen->TxtDocNo_Validate();
            ASSERT_EQ(boxes.boxes().size(), 1);
            if (!t.taken) {
                EXPECT_EQ(boxes.last().prompt, t.box);
                EXPECT_EQ(screen->TxtDocNo->text(), t.text);
                EXPECT_FALSE(screen->NewIss());
                EXPECT_EQ(QApplication::focusWidget(), screen->TxtDocNo);
                continue;
            }
            const QString number = QString::number(static_cast<qint64>(t.figure));
            EXPECT_EQ(boxes.last().prompt, "Do you want to add new purchase voucher?");
            EXPECT_EQ(screen->TxtDocNo->text(), number);
            ASSERT_TRUE(screen->NewIss());
            chooseMember("M01");
            typeLine(1, "B1", 7);
            screen->CmdSave->click();
            ++saved;
            EXPECT_EQ(firstValue("Select DocNo || '/' || (Select count(*) from Book2 where "
                                 "Book2.Book1Id = Book1.Book1Id) from Book1 where Book1Id = "
                                 "(Select max(Book1Id) from Book1)")
                          .toString(),
                      number + "/1");
        }
    EXPECT_EQ(firstValue("Select count(*) from Book1").toInt(), saved);
}

// A member chosen again in the list, with the mouse, the keys or the wheel,
// and the issue saved with Alt+S while the focus is still in the list: the
// member the list shows is saved, with the books out shown for him.
TEST_F(BookScreenTest, AMemberChosenAgainIsSavedWithTheFocusInTheList) {
    const qint32 second = addMember(QStringLiteral("Bina Shah"), QStringLiteral("M03"), 4);
    open();
    int n = 0;
    for (const PartyWay way : {PartyWay::Mouse, PartyWay::Keys, PartyWay::Wheel}) {
        SCOPED_TRACE(testing_support::NameOf(way));
        begin("LB", QString::number(++n));
        testing_support::TypePartyCode(screen->TxtParty, "M01");
        ASSERT_EQ(platform::Tag(screen->TxtParty).toInt(), member);
        typeLine(1, "B1", 7);
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        testing_support::ChooseParty(screen->TxtParty, screen->CmbParty,
                                     screen->CmbParty->findData(second), "M03", way);
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        EXPECT_EQ(screen->TxtParty->text(), "M03");
        const int before = firstValue("Select count(*) from Book1").toInt();
        testing_support::PressSave(screen->CmdSave, testing_support::SaveWay::AltS, [&] {
            return firstValue("Select count(*) from Book1").toInt() != before;
        });
        EXPECT_EQ(firstValue("Select ActId from Book1 where DocNo = " + QString::number(n)).toInt(),
                  second);
    }
}

}  // namespace
}  // namespace lending_testing
