// The incentive master: keys from 1, amounts read whole or refused,
// codes stored trimmed, Edit keeping the key, refusals of an empty code and
// of a code or an amount that another row holds, and the text-mode print.

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

#include "core/connections.h"
#include "core/context.h"
#include "platform/text_print.h"
#include "schemes/ui/FrmIncenMst.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/figure_texts.h"
#include "support/program_folder.h"

namespace {

using schemes::ui::FrmIncenMst;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
namespace db = platform::db;

// Drives the incentive screen through its own buttons and boxes and compares what it shows with
// the ComMst rows. SetUp opens a working year before the screen is built, add() enters one row as
// a user would, and table() reads the stored rows without going through the screen. A test that
// expects a message box puts a BoxRecorder with its answer in place before the click that raises
// the box. Text handed to the printer is collected in handOvers instead.
class IncentiveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const qint16 newId = companies.addCompany("Alpha Traders");
        const qint16 oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().strCompName = "Alpha Traders";
        // The callback holds this and appends to handOvers, so it may not outlive the fixture;
        // TearDown replaces it with an empty one.
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return platform::HandOverResult{};
        });
        screen = std::make_unique<FrmIncenMst>();
    }
    void TearDown() override { platform::setPrinterHandOver({}); }

    // Saves without checking the outcome. After a refusal the entry stays open with its texts, so
    // a test can correct one box and click Save again without another New.
    void add(const QString& amount, const QString& code) {
        screen->cmdNew->click();
        screen->txtAmount->setText(amount);
        screen->txtCode->setText(code);
        screen->cmdSave->click();
    }
    // Gives each row as key, code and amount in key order, such as "2|B2|25.5". The select is
    // checked with EXPECT because a fatal ASSERT can't be used in a function that returns a value.
    QStringList table() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(
            db::cnMst, "Select CommId, CommCode, CommAmt from ComMst Order by CommId", {}, &q));
        QStringList out;
        while (q.next())
            out << q.value(0).toString() + "|" + q.value(1).toString() + "|" +
                       q.value(2).toString();
        return out;
    }

    // Members are destroyed in reverse order, so the screen goes before the companies and the
    // program folder it was built upon. Keep this order when adding a member.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    std::unique_ptr<FrmIncenMst> screen;
    QList<platform::PrinterHandOver> handOvers;
};

TEST_F(IncentiveTest, CodesAreKeyedFromOneTrimmedAndTheirAmountsRead) {
    EXPECT_EQ(screen->windowTitle(), "Form1");
    EXPECT_FALSE(screen->cmdEdit->isEnabled());
    EXPECT_FALSE(screen->cmdPrint->isEnabled());
    {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        // The text starts with a valid number, yet the whole of it is refused rather than read as
        // 12. The code box keeps its text, so only the amount is typed again below.
        add("12abc", "  A1 ");
        EXPECT_TRUE(boxes.last().prompt.startsWith("\"12abc\" is not a number"));
        screen->txtAmount->setText("12");
        screen->cmdSave->click();
    }
    add("25.5", "B2");
    // The refused attempt used up no key: the first row stored has key 1. The blanks around "  A1
    // " are gone.
    EXPECT_EQ(table(), QStringList({"1|A1|12", "2|B2|25.5"}));
    ASSERT_EQ(screen->LvwInc->topLevelItemCount(), 2);
    // The list has the amount in column 0 and the code in column 1, the reverse of their order in
    // table().
    EXPECT_EQ(screen->LvwInc->topLevelItem(0)->text(0), "12");
    EXPECT_EQ(screen->LvwInc->topLevelItem(0)->text(1), "A1");
    EXPECT_EQ(screen->txtCode->text(), "A1");  // the first row after a refill
    EXPECT_FALSE(screen->txtCode->isEnabled());
}

TEST_F(IncentiveTest, EditKeepsTheKey) {
    add("10", "A1");
    add("20", "B2");
    // Making the row current is enough to fill the boxes; no click is sent.
    screen->LvwInc->setCurrentItem(screen->LvwInc->topLevelItem(1));
    EXPECT_EQ(screen->txtCode->text(), "B2");
    screen->cmdEdit->click();
    // The list is locked during an edit, so the current row can't change before Save.
    EXPECT_FALSE(screen->LvwInc->isEnabled());
    screen->txtAmount->setText("30");
    screen->txtCode->setText("b2x");
    screen->cmdSave->click();
    EXPECT_EQ(table(), QStringList({"1|A1|10", "2|b2x|30"}));
}

TEST_F(IncentiveTest, EmptyRepeatedCodeAndRepeatedAmountAreRefused) {
    add("10", "A1");
    struct Case {
        QString amount, code, message;
    };
    // Each case breaks one rule only. The amount 15 is free, so the first two fail on the code:
    // three blanks trim to nothing, and " a1 " trims to a1, which equals A1 when case is ignored.
    // C3 is a free code, but 10.00 equals the stored 10 because amounts are compared as numbers,
    // not as text.
    const Case cases[] = {
        {"15", "   ", "Please enter the Code."},
        {"15", " a1 ", "This Code is already in the list."},
        {"10.00", "C3", "This Amount is already given to another Code."},
    };
    for (const Case& c : cases) {
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        add(c.amount, c.code);
        EXPECT_EQ(boxes.last().prompt, c.message);
        EXPECT_EQ(boxes.last().title, "Validation");
        EXPECT_TRUE(screen->cmdSave->isEnabled());  // the entry stays for a change
        screen->txtCode->clear();
    }
    EXPECT_EQ(table(), QStringList({"1|A1|10"}));
    // A row keeps its own code and amount when edited.
    screen = std::make_unique<FrmIncenMst>();
    // A new screen opens on its first row, so Edit applies to A1 without a selection. Saving the
    // same code and amount passes only if the row being edited is left out of the search for
    // repeats.
    screen->cmdEdit->click();
    screen->txtCode->setText("A1");
    screen->cmdSave->click();
    EXPECT_EQ(table(), QStringList({"1|A1|10"}));
}

TEST_F(IncentiveTest, ACodeHoldingAControlCharacterIsRefusedAndNothingWritten) {
    // A tab, a carriage return, and the Unicode line and paragraph separators. Each is put between
    // A and 1, where trimming can't remove it.
    const QString refused[] = {"\t", "\r", QString(QChar(0x2028)), QString(QChar(0x2029))};
    for (const QString& character : refused) {
        SCOPED_TRACE(QString::number(character[0].unicode(), 16).toStdString());
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        add("10", "A" + character + "1");
        EXPECT_TRUE(boxes.last().prompt.startsWith("Incentive code holds a control character"))
            << boxes.last().prompt.toStdString();
        EXPECT_EQ(boxes.last().title, "Validation message");
        EXPECT_EQ(screen->txtCode->text(), "A" + character + "1");  // kept for a change
        EXPECT_TRUE(table().isEmpty());
        screen->txtCode->clear();
    }
    // An ordinary space inside a code is allowed and stored as typed.
    add("10", "A 1");
    EXPECT_EQ(table(), QStringList({"1|A 1|10"}));
}

// The amount, typed or pasted, is read whole or refused with its box; what
// the list then shows is what the table holds.
TEST_F(IncentiveTest, AnAmountTypedOrPastedIsReadWholeOrRefused) {
    // What the list shows of the texts taken; any other is refused.
    const QMap<QString, QString> taken{
        {"1,000", "1000"}, {"1,00,000", "100000"}, {"0.005", "0.005"}};
    // Counts on through all passes, so that no refusal can come from a repeated code.
    int code = 0;
    for (const QString& text : testing_support::FigureTexts()) {
        for (const bool pasted : {false, true}) {
            SCOPED_TRACE(text.toStdString() + (pasted ? " pasted" : " typed"));
            // The table is emptied before the screen is built, so the new list starts empty and
            // its item 0 can only be the row of this pass.
            db::exec(db::cnMst, "Delete from ComMst");
            screen = std::make_unique<FrmIncenMst>();
            screen->cmdNew->click();
            testing_support::EnterIntoBox(screen->txtAmount, text, pasted);
            screen->txtCode->setText(QStringLiteral("C%1").arg(++code));
            // A text that is not in the map gives an empty string, which marks it below as one to
            // be refused.
            const QString shown = taken.value(text);
            BoxRecorder boxes;
            if (shown.isEmpty()) boxes.answer(platform::vbOK);
            screen->cmdSave->click();
            if (shown.isEmpty()) {
                EXPECT_EQ(boxes.last().title, "Validation message");
                EXPECT_TRUE(table().isEmpty());
                continue;
            }
            const QStringList stored = table().value(0).split('|');
            EXPECT_EQ(stored.value(1), QStringLiteral("C%1").arg(code));
            // Compared as numbers, so the way the database writes the figure doesn't matter; the
            // next check is the one on the shown text. For "1,00,000" both come to 100000.
            EXPECT_EQ(stored.value(2).toDouble(), shown.toDouble());
            EXPECT_EQ(screen->LvwInc->topLevelItem(0)->text(0), shown);
        }
    }
}

TEST_F(IncentiveTest, DeleteAnsweredNoKeepsTheRow) {
    add("10", "A1");
    {
        // The inner block ends this recorder before the one for the Yes answer is made.
        BoxRecorder boxes;
        boxes.answer(platform::vbNo);
        screen->cmdDelete->click();
        EXPECT_EQ(boxes.last().prompt, "Do you want to Delete Record");
    }
    EXPECT_EQ(table().size(), 1);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    // The row is still the current one after the No, so it needs no new selection.
    screen->cmdDelete->click();
    EXPECT_TRUE(table().isEmpty());
    EXPECT_FALSE(screen->cmdDelete->isEnabled());
}

TEST_F(IncentiveTest, TextModePrintsAmountCodeAndABlankIdColumn) {
    add("12", "A1");
    ASSERT_TRUE(screen->optTxtMod->isChecked());
    screen->cmdPrint->click();
    QFile file(folder.file("LvwPrint.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split("\r\n");
    // 3000 twips: 20 characters; 2600 twips: 17; the hidden id: none.
    const QString c18(QChar(18));
    // "Amount" and 14 blanks fill 20 characters; after one separating blank, "Code" and 13 blanks
    // fill 17. The data line below is made up the same way: 2 + 18 and 2 + 15.
    EXPECT_TRUE(
        lines.contains(c18 + "Amount" + QString(14, ' ') + " Code" + QString(13, ' ') + "  "))
        << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains(c18 + "12" + QString(18, ' ') + " A1" + QString(15, ' ') + "  "));
    EXPECT_EQ(handOvers.size(), 1);
}

}  // namespace
