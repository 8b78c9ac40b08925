// What the retail bill screens take from the staff's typing and pasting:
// the credit invoice's due days read whole and held to the last due date,
// and the footer printed as the bill keeps it.

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>

#include "printing/print_test_support.h"
#include "retail_save_fixture.h"
#include "support/figure_texts.h"

namespace {

using namespace retail_testing;
using testing_support::BoxRecorder;
using testing_support::FigureText;

const QString kPastLastDate = "\"%1\" days would make the document due after 31/Dec/9999.";

class RetailTyped : public RetailSaveTest {
  protected:
    // A new credit invoice on credit for Gopal Stores with a line of P1.
    void invoice(const QString& prefix) {
        startNew(RetailKind::CreditInvoice, prefix);
        screen->DTPDate->setDate(QDate(2024, 6, 1));
        screen->optCredit->click();
        screen->TxtParty->setText("G1");
        ASSERT_TRUE(screen->TxtParty_Validate());
        typeName(1, "P1");
    }
    QVariant lastSaved(const char* column) {
        QSqlQuery q;
        db::select(db::cnYear,
                   QString("Select %1 from SP where SPId = (Select max(SPId) from SP)").arg(column),
                   {}, &q);
        return q.next() ? q.value(0) : QVariant();
    }
};

// The due days pasted (and, where the keys take them, typed): read whole as
// a count, refused with the reader's box, or with the due date's when it
// would pass the last date the picker holds; days taken are stored as the
// whole days the box then shows.
TEST_F(RetailTyped, TheDueDaysAreReadWholeAndHeldToTheLastDueDate) {
    addProduct("P1", 100);
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    texts.back() = {"0.005", false, 0,
                    "\"0.005\" is not a whole number. Type a count without a fraction."};
    texts.push_back({"99999999", false, 0, kPastLastDate.arg("99999999")});
    // Taken as a count, and refused as a due date before the bill's.
    texts.push_back(
        {"-5", false, 0, "The due date should be greather than or equal to document date"});
    texts.push_back({"1e3", true, 1000, {}});
    texts.push_back({"45", true, 45, {}});
    int n = 0;
    for (const FigureText& t : texts)
        for (const bool pasted : {true, false}) {
            const bool digits = QRegularExpression("^\\d+$").match(t.text).hasMatch();
            if (!pasted && !digits) continue;  // the keys take digits only
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(pasted).toStdString());
            invoice(QString("D%1X").arg(++n));
            screen->TxtDueDays->setFocus();
            screen->TxtDueDays->selectAll();
            if (pasted)
                testing_support::PasteInto(screen->TxtDueDays, t.text);
            else
                QTest::keyClicks(screen->TxtDueDays, t.text);
            const qint64 before = rows("SP");
            BoxRecorder boxes;
            if (!t.taken) boxes.answer(platform::vbOK);
            screen->CmdSave->click();
            if (!t.taken) {
                ASSERT_EQ(boxes.boxes().size(), 1);
                EXPECT_EQ(boxes.last().prompt, t.box);
                EXPECT_EQ(rows("SP"), before);
                EXPECT_EQ(screen->state(), State::New);
                continue;
            }
            EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
            ASSERT_EQ(rows("SP"), before + 1);
            EXPECT_EQ(lastSaved("DueDays").toString(),
                      QString::number(static_cast<qint64>(t.figure)));
        }
}

// A discount pasted as it is written here ("1,00,000") and the invoice
// saved and printed with the focus still in its box: the printed discount
// is the one the bill stores.
TEST_F(RetailTyped, TheFooterIsPrintedAsTheBillKeepsIt) {
    addProduct("P1", 500000);
    RecordedHandOvers handOvers;
    testing_support::DocumentFixture(newId, oldId).setMargins(141, 0, 0);
    invoice("F");
    screen->TxtDiscVal->setFocus();
    screen->TxtDiscVal->selectAll();
    testing_support::PasteInto(screen->TxtDiscVal, "1,00,000");
    screen->CmdsavePrint->click();
    ASSERT_EQ(rows("SP"), 1);
    EXPECT_DOUBLE_EQ(lastSaved("DiscVal").toDouble(), 100000);
    const QStringList out = print_tests::ReadPrintFile(folder.file("SalesBill99.txt"));
    const auto discount = std::find_if(
        out.cbegin(), out.cend(), [](const QString& line) { return line.contains("Discount : "); });
    ASSERT_NE(discount, out.cend()) << out.join("\n").toStdString();
    EXPECT_TRUE(discount->contains("Discount : 100000.00")) << discount->toStdString();
    EXPECT_TRUE(discount->endsWith("400000.00")) << discount->toStdString();
}

}  // namespace
