/*
 * Changes rates in bulk through the screen's own boxes and button, then reads the rate table back
 * to see which rows were added or altered. The fixture holds a database helper and a screen whose
 * effective date is 1 August 2024, and the tests place rate rows before, on or after that date.
 * Message boxes are answered from a queue, so the answers must be lined up before the button is
 * clicked. The cases cover the choice of products, the values carried into a new row, refused
 * input, the undoing of a failed run, the starting date and the progress bar.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/clock.h"
#include "core/context.h"
#include "masters/products/stock_info/frmChngRate.h"
#include "platform/db.h"
#include "support/bar_steps.h"
#include "support/box_recorder.h"
#include "support/figure_texts.h"
#include "support/own_words.h"
#include "support/rate_fixture.h"

namespace {

namespace db = platform::db;
using stock_info::frmChngRate;
using testing_support::BoxRecorder;
using testing_support::RateFixture;

const QString kAsk =
    "This will change the given rates from the effective date of all products whose old value is "
    "as you entered. Do you want to proceed?";
const QString kDone = "Completed changing values.";

// The general rows of a product: date and the rates the change touches.
struct GeneralRow {
    // The date is kept as the stored text, so a row written with a time or in another format would
    // not compare equal.
    QString rateDate;
    double purRate, salRate, mrp, taxType, taxRate, markRate;
    // Exact comparison of the doubles works because the expected rates are plain figures that are
    // stored and read back, with no arithmetic in between.
    bool operator==(const GeneralRow&) const = default;
};

// GoogleTest prints a failed comparison through this operator, which it finds because it stands in
// the same namespace as the struct.
std::ostream& operator<<(std::ostream& os, const GeneralRow& r) {
    return os << r.rateDate.toStdString() << " pur " << r.purRate << " sal " << r.salRate << " mrp "
              << r.mrp << " tax " << r.taxType << "/" << r.taxRate << " mark " << r.markRate;
}

class BulkRateChange : public ::testing::Test {
  protected:
    void SetUp() override {
        // This user id must turn up in the UserId column of an added row.
        core::ctx().intUserId = 3;
        screen = std::make_unique<frmChngRate>();
        screen->DTPEffDt->setDate(QDate(2024, 8, 1));
    }
    void TearDown() override { core::SetTodayForTests(QDate()); }

    // The 0 is the account: a general rate belongs to no party, whereas the first test passes 77
    // for a party's own rate.
    qint32 general(qint32 prdId, const QString& date, const QVariantMap& rates) {
        return fx.addRate(prdId, date, 0, rates);
    }
    // Rows are picked by RateType and not by account, so a party's rate does not appear here.
    // Sorting by date and then by id puts the row of the effective date last unless a later one
    // exists.
    QList<GeneralRow> generalRows(qint32 prdId) {
        QList<GeneralRow> rows;
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnMst,
                               "Select RateDate, PurRate, SalRate, MRP, TaxType, TaxRate, MarkRate "
                               "from PrtyWRate where RateType = '1' and PrdId = ? "
                               "order by RateDate, PrtyWRateId",
                               {prdId}, &q));
        while (q.next())
            rows.append({q.value(0).toString(), q.value(1).toDouble(), q.value(2).toDouble(),
                         q.value(3).toDouble(), q.value(4).toDouble(), q.value(5).toDouble(),
                         q.value(6).toDouble()});
        return rows;
    }
    // Counts the rates of every product and party, so a row written in the wrong place is noticed
    // too; -1 marks a failed count.
    qint64 rateRows() {
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnMst, "Select count(*) from PrtyWRate", {}, &q));
        return q.next() ? q.value(0).toLongLong() : -1;
    }
    // Types the boxes (nullptr leaves a box empty) and replaces, answering Yes.
    void replace(const char* mrpOld, const char* mrpNew, const char* salOld = nullptr,
                 const char* salNew = nullptr, const char* taxOld = nullptr,
                 const char* taxNew = nullptr, int taxIndex = -1) {
        // A null pointer becomes a null QString, which empties the box, so nothing stays behind
        // from an earlier call.
        screen->txtMRPORat->setText(mrpOld);
        screen->txtMRPNRat->setText(mrpNew);
        screen->txtSalesORat->setText(salOld);
        screen->txtSalesNRat->setText(salNew);
        screen->txtTaxOPer->setText(taxOld);
        screen->txtTaxNPer->setText(taxNew);
        screen->cmbTaxType->setCurrentIndex(taxIndex);
        // The click runs through the question and the closing message before it returns, so both
        // answers must already be queued.
        screen->cmdReplace->click();
    }

    // Declared before the screen, so the screen is destroyed first, while the fixture still
    // exists.
    RateFixture fx;
    std::unique_ptr<frmChngRate> screen;
};

TEST_F(BulkRateChange, AProductThatOnceCarriedTheOldMrpGetsANewRowFromTheRowInForce) {
    const qint32 once = fx.addProduct("Once 100");
    general(once, "2024-04-01", {{"MRP", 100.0}, {"SalRate", 90.0}, {"PurRate", 70.0}});
    // The MRP of 100 was replaced by 120 in June, yet the product still qualifies through its
    // April row. The new row copies June's other rates, 72, 95 and 4, and sets the MRP to 110.5.
    general(once, "2024-06-01",
            {{"MRP", 120.0}, {"SalRate", 95.0}, {"PurRate", 72.0}, {"MarkRate", 4.0}});
    const qint32 partyOnly = fx.addProduct("Party 100");
    // A party's rate of 100 is enough to select the product, but its values are not copied into
    // the general row.
    fx.addRate(partyOnly, "2024-05-01", 77, {{"MRP", 100.0}});
    const qint32 never = fx.addProduct("Never 100");
    general(never, "2024-04-01", {{"MRP", 80.0}});
    general(never, "2024-09-01", {{"MRP", 100.0}});  // only after the effective date

    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    replace("100", "110.5");
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_EQ(boxes.boxes()[0].prompt, kAsk);
    EXPECT_EQ(boxes.boxes()[0].title, "Confirmation question");
    // The second button, No, is the default, so pressing Enter by habit changes nothing.
    EXPECT_EQ(boxes.boxes()[0].style,
              platform::vbYesNo + platform::vbQuestion + platform::vbDefaultButton2);
    EXPECT_EQ(boxes.last().prompt, kDone);
    EXPECT_EQ(boxes.last().title, "Information message");

    const auto rows = generalRows(once);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2], (GeneralRow{"2024-08-01", 72.0, 95.0, 110.5, 0, 0, 4.0}));
    // No general row in force: zeros but for the new value.
    EXPECT_EQ(generalRows(partyOnly), (QList<GeneralRow>{{"2024-08-01", 0, 0, 110.5, 0, 0, 0}}));
    EXPECT_EQ(generalRows(never).size(), 2);

    QSqlQuery added;
    ASSERT_TRUE(db::select(db::cnMst,
                           "Select NewId, ActId, UserId, DefType, WSMethod, EDT, MDT, LocId "
                           "from PrtyWRate where PrdId = ? and RateDate = '2024-08-01'",
                           {partyOnly}, &added));
    ASSERT_TRUE(added.next());
    EXPECT_EQ(added.value(0).toInt(), fx.newId);
    EXPECT_EQ(added.value(1).toInt(), 0);
    EXPECT_EQ(added.value(2).toInt(), 3);
    EXPECT_EQ(added.value(3).toString(), "1");
    EXPECT_EQ(added.value(4).toString(), "0");
    // Both EDT and MDT take the effective date.
    EXPECT_EQ(added.value(5).toString(), "2024-08-01");
    EXPECT_EQ(added.value(6).toString(), "2024-08-01");
    EXPECT_EQ(added.value(7).toInt(), 0);
}

TEST_F(BulkRateChange, AGeneralRowOfTheEffectiveDateChangesInThatValueOnly) {
    const qint32 product = fx.addProduct("Oil");
    general(product, "2024-04-01", {{"SalRate", 50.0}});
    // April's 50 selects the product, and the row already dated 1 August is then changed in place:
    // its 55 becomes 52 although it never was 50, and 60 and 40 stay.
    general(product, "2024-08-01", {{"SalRate", 55.0}, {"MRP", 60.0}, {"PurRate", 40.0}});
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    replace(nullptr, nullptr, "50", "52");
    EXPECT_EQ(generalRows(product), (QList<GeneralRow>{{"2024-04-01", 0, 50.0, 0, 0, 0, 0},
                                                       {"2024-08-01", 40.0, 52.0, 60.0, 0, 0, 0}}));
}

TEST_F(BulkRateChange, AllSixBoxesGiveOneGeneralRowWithTheThreeNewValues) {
    const qint32 product = fx.addProduct("Soap");
    general(product, "2024-04-01",
            {{"MRP", 100.0}, {"SalRate", 90.0}, {"TaxType", 2}, {"TaxRate", 5.0}});
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    // Index 1 of the tax type list is stored as TaxType 2. The three changes must share one row; a
    // row for each value would make the count 4.
    replace("100", "110", "90", "99", "5", "12.5", 1);  // CST
    EXPECT_EQ(boxes.last().prompt, kDone);
    const auto rows = generalRows(product);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1], (GeneralRow{"2024-08-01", 0, 99.0, 110.0, 2, 12.5, 0}));
}

TEST_F(BulkRateChange, NothingIsWrittenWithoutConsentOrAValueToReplace) {
    const qint32 product = fx.addProduct("Salt");
    // An MRP of 0 lets the old value "0" match, so in the first case it is the answer No alone
    // that prevents a change.
    general(product, "2024-04-01", {{"MRP", 0.0}, {"SalRate", 10.0}});
    const qint64 before = rateRows();
    struct Case {
        const char* what;
        const char *mrpOld, *mrpNew;
        int answer;
        qint64 added;
    } cases[] = {
        {"No to the question", "0", "5", platform::vbNo, 0},
        {"only a new value", nullptr, "5", platform::vbYes, 0},
        {"an old value that is no number searches 0", "abc", "5", platform::vbYes, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoxRecorder boxes;
        boxes.answer(c.answer);
        // After No there is no closing message to answer.
        if (c.answer == platform::vbYes) boxes.answer(platform::vbOK);
        // The cases share one database, so each is measured from its own start; just the last one
        // adds a row, reading "abc" as 0 and matching the MRP of 0.
        const qint64 start = rateRows();
        replace(c.mrpOld, c.mrpNew);
        EXPECT_EQ(rateRows() - start, c.added);
    }
    EXPECT_EQ(rateRows(), before + 1);
}

// A new value, stored as every changed product's rate, is read whole typed
// or pasted: a text refused shows the reader's box before the question,
// with the focus in its box and nothing written; one taken is the rate
// stored.
TEST_F(BulkRateChange, ANewValueIsReadWholeTypedOrPasted) {
    const qint32 product = fx.addProduct("Soap");
    general(product, "2024-04-01", {{"MRP", 100.0}});
    std::vector<testing_support::FigureText> refused = testing_support::RefusedFigureTexts();
    refused.push_back(testing_support::NegativeFigureText());
    screen->show();
    const qint64 before = rateRows();
    for (const bool pasted : {false, true})
        for (const testing_support::FigureText& t : refused) {
            SCOPED_TRACE(t.text.toStdString() + (pasted ? " pasted" : " typed"));
            screen->txtMRPORat->setText("100");
            testing_support::EnterIntoBox(screen->txtMRPNRat, t.text, pasted);
            // Created after the text is entered, so the single box counted below comes from the
            // click.
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            screen->cmdReplace->click();
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_EQ(boxes.last().prompt, t.box);
            EXPECT_EQ(screen->focusWidget(), screen->txtMRPNRat);
            EXPECT_EQ(rateRows(), before);
        }
    for (const bool pasted : {false, true})
        for (const testing_support::FigureText& t : testing_support::TakenFigureTexts()) {
            SCOPED_TRACE(t.text.toStdString() + (pasted ? " pasted" : " typed"));
            screen->txtMRPORat->setText("100");
            testing_support::EnterIntoBox(screen->txtMRPNRat, t.text, pasted);
            BoxRecorder boxes;
            boxes.answer(platform::vbYes).answer(platform::vbOK);
            screen->cmdReplace->click();
            EXPECT_EQ(boxes.last().prompt, kDone);
            // The April row keeps its 100, so the product matches in every round. The first round
            // adds the August row and the later ones overwrite it, which makes the last row the
            // one to check.
            EXPECT_EQ(generalRows(product).last().mrp, t.figure);
        }
}

TEST_F(BulkRateChange, TaxBoxesWithoutATaxTypeAreRefusedBeforeTheQuestion) {
    const qint32 product = fx.addProduct("Tea");
    general(product, "2024-04-01", {{"TaxType", 1}, {"TaxRate", 5.0}, {"MRP", 100.0}});
    const qint64 before = rateRows();
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    // The tax type is left unselected. The MRP pair would be valid by itself, but the whole change
    // is refused, with no question asked.
    replace("100", "110", nullptr, nullptr, "5", "12");
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.last().prompt, "Please select the tax type.");
    EXPECT_EQ(boxes.last().title, "Validation Message");
    EXPECT_EQ(rateRows(), before);
}

TEST_F(BulkRateChange, AFailureUndoesTheWholeRunAndNeverSaysCompleted) {
    const qint32 first = fx.addProduct("First");
    general(first, "2024-08-01", {{"MRP", 100.0}});  // changed in place
    const qint32 second = fx.addProduct("Second");
    general(second, "2024-04-01", {{"MRP", 100.0}});  // needs a new row
    // The trigger fires on inserts alone, so First can be updated while Second fails. SQLite's
    // Abort undoes just the failing statement; First returns to 100 only if the run is one
    // transaction. The id is joined into the text because a trigger cannot hold bound parameters.
    ASSERT_TRUE(
        db::exec(db::cnMst, "Create Trigger NoSecond Before Insert On PrtyWRate When NEW.PrdId = " +
                                QString::number(second) +
                                " Begin Select Raise(Abort, 'disk is full'); End"));
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    replace("100", "110");
    ASSERT_EQ(boxes.boxes().size(), 2);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Updating data "));
    EXPECT_TRUE(testing_support::ToldInOwnWords(
        boxes.last().prompt, "The data refused a value that does not fit.", "disk is full"));
    EXPECT_EQ(boxes.last().title, "Information Message");
    EXPECT_EQ(generalRows(first), (QList<GeneralRow>{{"2024-08-01", 0, 0, 100.0, 0, 0, 0}}));
    EXPECT_EQ(generalRows(second).size(), 1);
}

TEST_F(BulkRateChange, TheEffectiveDateStartsAsTodayPulledIntoTheYear) {
    const struct {
        QDate today, shown;
    } cases[] = {{{2024, 9, 9}, {2024, 9, 9}}, {{2025, 6, 1}, {2025, 3, 31}}};
    for (const auto& c : cases) {
        core::SetTodayForTests(c.today);
        // The date is set when a screen is built, so each case needs a new one. 1 June 2025 lies
        // past the end of the year and becomes 31 March 2025.
        frmChngRate fresh;
        EXPECT_EQ(fresh.DTPEffDt->date(), c.shown);
    }
}

// The bar moves one step per product of the company.
TEST_F(BulkRateChange, TheBarStepsThroughEveryProduct) {
    for (int i = 1; i <= 12; ++i)
        general(fx.addProduct(QString("Item %1").arg(i)), "2024-04-01", {{"MRP", 100.0}});
    // Attached before the click, so that it sees the steps while the change is running.
    testing_support::BarSteps steps(screen->PgbPro);
    BoxRecorder boxes;
    boxes.answer(platform::vbYes).answer(platform::vbOK);
    replace("100", "110");
    EXPECT_EQ(boxes.last().prompt, kDone);
    // At least 12, not exactly 12, leaves the screen free to count further steps, as long as the
    // bar ends full.
    EXPECT_GE(screen->PgbPro->maximum(), 12);
    EXPECT_EQ(screen->PgbPro->value(), screen->PgbPro->maximum());
    EXPECT_GE(steps.distinct(), 12u);
}

}  // namespace
