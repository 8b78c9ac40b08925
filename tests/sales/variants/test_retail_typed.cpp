// What the retail bill screens take from the staff's typing and pasting:
// the credit invoice's due days read whole and held to the last due date,
// its party chosen again in the list the one saved however the save is
// asked, and the footer printed as the bill keeps it.

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>

#include "printing/print_test_support.h"
#include "retail_save_fixture.h"
#include "support/figure_texts.h"
#include "support/party_choosing.h"

namespace {

using namespace retail_testing;
using testing_support::BoxRecorder;
using testing_support::FigureText;
using testing_support::PartyWay;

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

// A party chosen again in the list, with the mouse, the keys or the wheel,
// and the invoice saved with Alt+S while the focus is still in the list: the
// party the list shows is saved, on the bill and its posting.
TEST_F(RetailTyped, APartyChosenAgainIsSavedWithTheFocusInTheList) {
    addProduct("P1", 100);
    const qint32 kiran = account("KIRAN STORES", 5, "K1");
    int n = 0;
    for (const PartyWay way : {PartyWay::Mouse, PartyWay::Keys, PartyWay::Wheel}) {
        SCOPED_TRACE(testing_support::NameOf(way));
        startNew(RetailKind::CreditInvoice, QString("P%1X").arg(++n));
        screen->DTPDate->setDate(QDate(2024, 6, 1));
        screen->optCredit->click();
        testing_support::TypePartyCode(screen->TxtParty, "G1");
        ASSERT_EQ(tag(screen->TxtParty), QString::number(partyAct));
        typeName(1, "P1");
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        testing_support::ChooseParty(screen->TxtParty, screen->CmbParty,
                                     screen->CmbParty->findData(kiran), "K1", way);
        ASSERT_TRUE(testing_support::ActivateAgain(screen.get()));
        EXPECT_EQ(screen->TxtParty->text(), "K1");
        const qint64 before = rows("SP");
        testing_support::PressSave(screen->CmdSave, testing_support::SaveWay::AltS,
                                   [&] { return rows("SP") != before; });
        ASSERT_EQ(rows("SP"), before + 1);
        EXPECT_EQ(lastSaved("Act1Id").toInt(), kiran);
        // The posting the bill links to debits him.
        EXPECT_EQ(count(db::cnYear,
                        "Select ActId from File1 where File1Id = (Select EngnFrTrnId from "
                        "MdlsDefM where EngnId = 1 and MdlFrTrnId = (Select max(SPId) from SP))"),
                  kiran);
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

// Ctrl+V in a box, with the text on the clipboard.
void PasteByCtrlV(QLineEdit* box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Due days pasted by Ctrl+V go in as by Shift+Insert: read whole at the
// save, stored as the whole days shown, or refused with the reader's box.
TEST_F(RetailTyped, TheDueDaysTakeAPasteByCtrlV) {
    addProduct("P1", 100);
    const struct {
        const char* text;
        const char* stored;  // nullptr: refused
    } cases[] = {{"45", "45"}, {"1,000", "1000"}, {"12abc", nullptr}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        invoice(QString("V%1X").arg(++n));
        screen->TxtDueDays->setFocus();
        screen->TxtDueDays->selectAll();
        PasteByCtrlV(screen->TxtDueDays, c.text);
        EXPECT_EQ(screen->TxtDueDays->text(), c.text);
        const qint64 before = rows("SP");
        BoxRecorder boxes;
        if (!c.stored) boxes.answer(platform::vbOK);
        screen->CmdSave->click();
        if (!c.stored) {
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt, testing_support::NotANumberBox(c.text));
            EXPECT_EQ(rows("SP"), before);
            continue;
        }
        EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
        ASSERT_EQ(rows("SP"), before + 1);
        EXPECT_EQ(lastSaved("DueDays").toString(), c.stored);
    }
}

// The freight typed (where its keys take the text) or pasted by either key
// and saved with the focus still in its box: read whole and stored as the
// figure read, or refused with the reader's box and nothing saved.
TEST_F(RetailTyped, TheFreightIsReadWholeAtTheSave) {
    addProduct("P1", 100);
    std::vector<FigureText> texts = testing_support::RefusedFigureTexts();
    for (const FigureText& t : testing_support::TakenFigureTexts()) texts.push_back(t);
    texts.push_back(testing_support::NegativeFigureText());
    texts.push_back({"250.50", true, 250.5, {}});
    enum class Way { Typed, ShiftInsert, CtrlV };
    int n = 0;
    for (const FigureText& t : texts)
        for (const Way way : {Way::Typed, Way::ShiftInsert, Way::CtrlV}) {
            // The keys take digits, the point and "/" only.
            if (way == Way::Typed && !QRegularExpression("^[./0-9]+$").match(t.text).hasMatch())
                continue;
            SCOPED_TRACE(QString("%1 %2").arg(t.text).arg(static_cast<int>(way)).toStdString());
            invoice(QString("R%1X").arg(++n));
            QLineEdit* freight = screen->TxtFrieghtValue;
            freight->setFocus();
            freight->selectAll();
            if (way == Way::Typed)
                QTest::keyClicks(freight, t.text);
            else if (way == Way::ShiftInsert)
                testing_support::PasteInto(freight, t.text);
            else
                PasteByCtrlV(freight, t.text);
            ASSERT_EQ(freight->text(), t.text);
            const qint64 before = rows("SP");
            BoxRecorder boxes;
            if (!t.taken) boxes.answer(platform::vbOK);
            screen->CmdSave->click();
            if (!t.taken) {
                ASSERT_EQ(boxes.boxes().size(), 1);
                EXPECT_EQ(boxes.last().prompt, t.box);
                EXPECT_EQ(rows("SP"), before);
                EXPECT_EQ(QApplication::focusWidget(), freight);
                continue;
            }
            EXPECT_TRUE(boxes.boxes().isEmpty()) << boxes.last().prompt.toStdString();
            ASSERT_EQ(rows("SP"), before + 1);
            EXPECT_DOUBLE_EQ(lastSaved("FreightVal").toDouble(), t.figure);
        }
}

// A quantity typed over a line's and left open in its cell when Save is
// clicked, on the credit invoice and the counter bill: the bill and its
// posting are saved with the quantity the cell shows.
TEST_F(RetailTyped, AQuantityLeftOpenInItsCellIsTheOneSaved) {
    for (const RetailKind kind : {RetailKind::CreditInvoice, RetailKind::Counter}) {
        SCOPED_TRACE(static_cast<int>(kind));
        bill(kind, {100});
        const int qty =
            sales::retail::ColOf(sales::retail::RetailProfileOf(kind), sales::trade::fQty);
        ASSERT_EQ(cell(1, qty).toDouble(), 1);
        const qint64 before = rows("SP");
        testing_support::TypeOverLeftOpen(screen->Fg, screen->txtGrid, 1, qty, "5");
        const BoxRecorder noBox;
        testing_support::ClickWithMouse(screen->CmdSave);
        ASSERT_EQ(rows("SP"), before + 1);
        const auto last = [](const char* sql) {
            QSqlQuery q;
            db::select(db::cnYear, sql, {}, &q);
            return q.next() ? q.value(0).toDouble() : -1;
        };
        EXPECT_EQ(last("Select Qty from SPDet where SPId = (Select max(SPId) from SP)"), 5);
        EXPECT_EQ(last("Select DocAmt from File1 where File1Id = (Select max(File1Id) from File1)"),
                  500);
    }
}

}  // namespace
