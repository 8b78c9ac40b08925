// What the book issue takes from the staff's typing and pasting: the issue's
// number read whole or refused with the reader's box.

#include <QSqlQuery>
#include <cmath>

#include "book_screen_fixture.h"
#include "platform/db.h"
#include "support/figure_texts.h"

namespace lending_testing {
namespace {

namespace db = platform::db;
using testing_support::FigureText;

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

}  // namespace
}  // namespace lending_testing
