/*
 * Checks how the closing balances and stock of one year become the opening rows, OpBal and OpStk,
 * of the next. YearCarry builds a small year and selects it; its helpers write documents to
 * db::cnYear and accounts and products to db::cnMst, then read the next year from its own file. A
 * carry is started from frmGenYear, from frmUpBalStk, or directly through CarryAccountBalances()
 * and CarryProductStock() with a CarryForm. The old year's data must be written before the carry,
 * and the next year must exist before next(), rows() or snapshot() can read it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/balance_engine.h"
#include "core/context.h"
#include "core/stock_engine.h"
#include "core/ui/screen_registry.h"
#include "login/SubMainOrvane24.h"
#include "login/frmGenYear.h"
#include "login/frmUpBalStk.h"
#include "login/register_screens.h"
#include "login/year_carry.h"
#include "login/year_generation.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/own_words.h"
#include "support/program_folder.h"
#include "support/rate_fixture.h"
#include "support/year_fixture.h"

namespace {

namespace db = platform::db;
using login::CarryForm;
using login::CarryRate;
using login::frmGenYear;
using login::frmUpBalStk;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::RateFixture;
using testing_support::Succeeded;
using testing_support::ToldInOwnWords;
using testing_support::YearFixture;

// The first two are used as ActGrpId and the other two as DocId; all must agree with the ids the
// program and the built year use.
constexpr int kSupplierGroup = 5;
constexpr int kIndirectExpenses = 8;
constexpr int kPurchase = 134;
constexpr int kCashBill = 135;

// Supplies a selected year that begins on 1 April 2010. The default dates in the helpers, from
// December 2010 to 31 March 2011, lie inside it and have to move with it.
class YearCarry : public ::testing::Test {
  protected:
    void SetUp() override {
        year = YearFixture::build(testing_support::YearSizes::small(), QDate(2010, 4, 1));
        ASSERT_TRUE(year.ok) << year.error.toStdString();
        ASSERT_TRUE(YearFixture::select(year));
        ASSERT_TRUE(login::ReadCompRec(year.newId, db::cnSys));
        // The account carry of the update form takes the capital from StkSet and StkSet1, which
        // are written through db::cnSet.
        ASSERT_TRUE(Succeeded(
            db::open(db::cnSet, CompanyFixture::companyFile(QStringLiteral("X"), year.newId))));
    }

    qint32 addAccount(const QString& name, int group) {
        return RateFixture::insertRow(
            db::cnMst, "ActMst", "ActId",
            {{"NewId", year.newId}, {"ActName", name}, {"ActGrpId", group}});
    }
    // A posting of the account on its own (a File1 header): side "1" debit,
    // "2" credit.
    void post(qint32 actId, int group, const char* side, double amount,
              const QString& date = "2011-03-31") {
        // Debits count as plus and credits as minus: a side "2" posting of 5000 makes a closing
        // balance of -5000 in the tests below.
        RateFixture::insertRow(db::cnYear, "File1", "File1Id",
                               {{"DocId", "68"},
                                {"NewId", year.newId},
                                {"OldId", year.oldId},
                                {"SttsId", "1"},
                                {"DocDate", date},
                                {"GrpId", group},
                                {"ActId", actId},
                                {"ActEffect", side},
                                {"DocAmt", amount}});
    }
    // Type "1" is a product that is carried; a later test switches one to "4" to have it left out.
    // Unit 1 is the value expected later in UnitId of OpStk.
    qint32 addProduct(const QString& name) {
        return RateFixture::insertRow(db::cnMst, "PrdMst", "PrdId",
                                      {{"NewID", year.newId},
                                       {"PrdName", name},
                                       {"PrdCode", name},
                                       {"Prdtype", "1"},
                                       {"PrdUnit1Id", 1},
                                       {"LocId", 0}});
    }
    // Writes a header and one line of stock movement. The quantity is given without a sign, as
    // docId decides the direction: kPurchase adds to the stock and kCashBill takes from it.
    void move(int docId, qint32 prdId, double qty, const QString& date = "2010-12-01") {
        const qint32 sf1Id = RateFixture::insertRow(
            db::cnYear, "SF1", "SF1Id",
            {{"NewId", year.newId}, {"OldId", year.oldId}, {"DocId", docId}, {"DocDate", date}});
        RateFixture::insertRow(db::cnYear, "SF2", "SF2Id",
                               {{"SF1Id", sf1Id}, {"PrdId", prdId}, {"Qty", qty}});
    }
    // A purchase of one line, received into stock.
    void purchase(qint32 prdId, double qty, double rate, const QVariantMap& line = {},
                  const QVariantMap& header = {}, const QString& date = "2011-02-01") {
        // The caller's values go in first and the fixed ones after them, so ids, date, quantity
        // and rate win if a map names the same column.
        QVariantMap doc = header;
        doc.insert("NewId", year.newId);
        doc.insert("OldId", year.oldId);
        doc.insert("DocId", kPurchase);
        doc.insert("DocDate", date);
        // The header is inserted before its line, which needs the new SPId.
        const qint32 spId = RateFixture::insertRow(db::cnYear, "SP", "SPId", doc);
        QVariantMap row = line;
        row.insert("SPId", spId);
        row.insert("PrdId", prdId);
        row.insert("Qty", qty);
        row.insert("Rate", rate);
        RateFixture::insertRow(db::cnYear, "SPDet", "SPDetId", row);
        // The document alone does not change the stock. Closing quantities come from the SF1 and
        // SF2 rows, while the SP and SPDet rows supply the rate.
        move(kPurchase, prdId, qty, date);
    }
    // The rate given here is also what the purchase options fall back on when a product has no
    // usable purchase.
    void openingStock(qint32 prdId, double qty, double rate) {
        RateFixture::insertRow(db::cnYear, "OpStk", "OpStkId",
                               {{"NewId", year.newId},
                                {"OldId", year.oldId},
                                {"DocId", 85},
                                {"PrdId", prdId},
                                {"Qty", qty},
                                {"Rate", rate}});
    }

    // Generates the next year on the screen with the carries checked.
    QList<platform::BoxRequest> generate(bool balances, bool stock, int rateOption = 0,
                                         int answers = 1) {
        // The screen lives for this one call. rateOption is the index of the rate button to press,
        // and answers is the number of boxes prepared.
        frmGenYear screen;
        screen.chActBal->setChecked(balances);
        screen.chPrdStk->setChecked(stock);
        screen.OptVal[rateOption]->click();
        BoxRecorder boxes;
        for (int i = 0; i < answers; ++i) boxes.answer(platform::vbOK);
        screen.cmdGenerate->click();
        // Holds for failed carries too, since the test of failures at generation also runs through
        // this helper.
        EXPECT_TRUE(screen.PicPrg->isHidden());
        EXPECT_TRUE(screen.PrgBar->isHidden());
        return boxes.boxes();
    }
    // Generates the next year without carrying anything.
    void makeNextYear() {
        const auto made = login::GenerateYear(year.newId, login::NextYearPeriod(year.yearEnd),
                                              false, [] { return login::ExistingFile::KeepIt; });
        // ASSERT_* needs a function returning void and leaves just this helper, so the calling
        // test continues even if it fails.
        ASSERT_EQ(made.outcome, login::YearGeneration::Generated);
    }
    // Looked up anew on each call, so the result follows a year that a test generates, adds a
    // second time or takes away.
    login::NextYear nextYear() const { return login::FindNextYear(year.newId, year.yearEnd); }
    QString nextFile() const { return nextYear().path; }
    QVariant next(const QString& sql, const QVariantList& values = {}) const {
        return CompanyFixture::scalar(nextFile(), sql, values);
    }
    int rows(const char* table) const {
        return next(QStringLiteral("Select count(*) from %1").arg(table)).toInt();
    }
    // Every row of a table of the next year, in key order, as text.
    QString snapshot(const QString& sql) const {
        // A separate connection leaves db::cnYear on the old year. The query is declared after it
        // and is therefore destroyed before it.
        db::PrivateConnection file(nextFile());
        QSqlQuery query;
        // The word keeps a failed read apart from an empty table, which gives an empty text.
        if (!db::select(file.name(), sql, {}, &query)) return "failed";
        QStringList lines;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) values << query.value(i).toString();
            lines << values.join('|');
        }
        return lines.join('\n');
    }
    // Blocks just the insert whose column equals id; other rows and updates pass. The trigger's
    // name is fixed, so a file can hold one of these at a time.
    void addTrigger(const QString& path, const char* table, const char* column, qint32 id) {
        ASSERT_TRUE(CompanyFixture::exec(
            path, QStringLiteral("Create trigger Refuse before insert on %1 when new.%2 = %3 "
                                 "begin select raise(abort, 'carry blocked'); end")
                      .arg(table, column)
                      .arg(id)));
    }
    // Asks the balance engine for the closing figure of the selected year, which the tests use as
    // the expected opening.
    double balance(qint32 actId) const {
        const core::WorkingContext& c = core::ctx();
        return core::GetActBal(actId, c.dtYrEnd, "CL", db::cnYear, db::cnMst, c.intNewId,
                               c.intOldId, c.strSttsId);
    }
    // The stock counterpart of balance(): the closing quantity over the selected year, taken from
    // the stock engine.
    double stock(qint32 prdId) const {
        const core::WorkingContext& c = core::ctx();
        return core::GetPrdStk(c.dtYrStart, c.dtYrEnd, prdId, db::cnYear, "CL", c.intNewId,
                               c.intOldId);
    }

    // Declared before the year, so the folder is in place when SetUp() builds databases and is
    // removed last.
    ProgramFolder folder;
    testing_support::BuiltYear year;
};

TEST_F(YearCarry, UpdateScreenIsRegisteredUnderTheMenuTablesName) {
    login::RegisterScreens();
    EXPECT_TRUE(core::IsScreenRegistered("frmUpBalStk"));
    frmUpBalStk screen;
    EXPECT_EQ(screen.windowTitle(), "Update Next Year Balances");
    // The first rate is preselected, but neither carry is, so pressing update at once does not ask
    // for any.
    EXPECT_TRUE(screen.OptVal[0]->isChecked());
    EXPECT_FALSE(screen.chActBal->isChecked());
    EXPECT_FALSE(screen.chPrdStk->isChecked());
}

TEST_F(YearCarry, WithoutTheNextYearOrItsFileNothingIsCarried) {
    struct Case {
        const char* what;
        bool generated;
        const char* prompt;
        const char* title;
    };
    // The text is compared by its beginning. %1 stands for the file's name, which is known after
    // generation; the first prompt has no %1, so the empty dbName changes nothing there.
    const Case cases[] = {
        {"not generated", false,
         "You had not yet generated next year.\nGo to menu 'Main\\Generate Year' and generate "
         "next year & proceed",
         "Validation Message"},
        {"its file removed", true, "File Name %1 not found.\nFile has been deleted",
         "File search message"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString dbName;
        if (c.generated) {
            makeNextYear();
            dbName = nextYear().dbName;
            // The year's record stays in the system file, so the next year is still found while
            // its file is not.
            ASSERT_TRUE(QFile::remove(folder.file(dbName)));
        }
        frmUpBalStk screen;
        screen.chActBal->setChecked(true);
        screen.chPrdStk->setChecked(true);
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen.cmdUpdate->click();
        ASSERT_EQ(boxes.boxes().size(), 1);
        EXPECT_TRUE(boxes.last().prompt.startsWith(QString(c.prompt).replace("%1", dbName)))
            << boxes.last().prompt.toStdString();
        EXPECT_EQ(boxes.last().title, c.title);
        EXPECT_EQ(platform::iconOf(boxes.last().style), platform::vbExclamation);
        EXPECT_TRUE(screen.lblMessage->isHidden());
        // Opening a missing SQLite file for writing would create an empty one, so the screen has
        // to look for the file first.
        if (c.generated) EXPECT_FALSE(QFile::exists(folder.file(dbName)));
    }
}

TEST_F(YearCarry, GenerationCarriesTheClosingBalanceOfEveryBalanceSheetAccount) {
    // One account of each kind: the supplier closes at -5000 and is carried, while the rent closes
    // at 700 but belongs to an expense group and is left out.
    const qint32 supplier = addAccount("SUPPLIER CARRIED", kSupplierGroup);
    post(supplier, kSupplierGroup, "2", 5000);
    const qint32 expense = addAccount("SHOP RENT", kIndirectExpenses);
    post(expense, kIndirectExpenses, "1", 700);

    const auto boxes = generate(true, false);
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last().prompt, "Completed Process.");
    const login::NextYear nextYr = nextYear();
    const QVariantList row{supplier};
    EXPECT_EQ(next("Select OpAmt from OpBal where ActId = ?", row).toDouble(), -5000);
    EXPECT_EQ(next("Select DocPref from OpBal where ActId = ?", row), "Auto");
    // The opening is dated the first day of the next year, one day after the selected year ends.
    EXPECT_EQ(next("Select DocDate from OpBal where ActId = ?", row), "2011-04-01");
    EXPECT_EQ(next("Select SttsId from OpBal where ActId = ?", row), "1");
    EXPECT_EQ(next("Select NewId from OpBal where ActId = ?", row).toInt(), year.newId);
    EXPECT_EQ(next("Select OldId from OpBal where ActId = ?", row).toInt(), nextYr.oldId);

    // Every account is carried at its closing balance, but those of the
    // income, expense, sales and purchase groups and those at 0.
    QSqlQuery accounts;
    ASSERT_TRUE(Succeeded(db::select(db::cnMst,
                                     "Select ActMst.ActId, ActGrpType from ActMst, ActGrpMst where "
                                     "ActMst.ActGrpId = ActGrpMst.ActGrpId",
                                     {}, &accounts)));
    int carried = 0, leftOut = 0;
    while (accounts.next()) {
        const qint32 actId = accounts.value(0).toInt();
        const QString type = accounts.value(1).toString();
        const double closing = balance(actId);
        // The expected rule, worked out here apart from the carry: the group's type decides first,
        // then a closing balance other than 0.
        const bool carries =
            !QStringList{"INCO", "EXPN", "SALE", "PURC"}.contains(type) && closing != 0;
        SCOPED_TRACE(actId);
        ASSERT_EQ(next("Select count(*) from OpBal where ActId = ?", {actId}).toInt(),
                  carries ? 1 : 0);
        if (carries) {
            EXPECT_DOUBLE_EQ(next("Select OpAmt from OpBal where ActId = ?", {actId}).toDouble(),
                             closing);
            ++carried;
        } else if (closing != 0) {
            // Counts accounts left out because of their group; those at 0 would have been skipped
            // in any case.
            ++leftOut;
        }
    }
    // Without these lower bounds the loop would also pass on a year with hardly any balances.
    EXPECT_GT(carried, 10);
    EXPECT_GT(leftOut, 2);  // sales, purchase and the rent at least
    // The rows are numbered as automatic ones, one after the other.
    EXPECT_EQ(next("Select count(distinct DocNo) from OpBal").toInt(), carried);
    // As many different numbers as rows, and the highest equal to that count: with 10 rows the
    // numbers run from 1 to 10 without a gap.
    EXPECT_EQ(next("Select max(DocNo) from OpBal").toInt(), carried);
    // The stock box was not checked, so that table must stay empty.
    EXPECT_EQ(rows("OpStk"), 0);
}

TEST_F(YearCarry, BalancesAreDatedTheFirstDayOfTheNextYearAfterAShortYear) {
    // The selected year closed early, on 30 September 2010: the next year
    // begins on 1 October, not a year after the selected one began.
    const QDate closed(2010, 9, 30);
    ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                     "Update OldMst set OldToDt = '2010-09-30' where OldId = ?",
                                     {year.oldId}));
    // The context and the fixture's copy must follow the system file. The carry is to close the
    // year on this date, and nextYear() searches by year.yearEnd.
    core::ctx().dtYrEnd = year.yearEnd = closed;
    const qint32 supplier = addAccount("SUPPLIER CARRIED", kSupplierGroup);
    // Dated on the new last day; the helper's default of 31 March 2011 would fall after the closed
    // year.
    post(supplier, kSupplierGroup, "2", 5000, "2010-09-30");
    ASSERT_EQ(login::GenerateYear(year.newId, login::NextYearPeriod(closed, QDate(2011, 3, 31)),
                                  false, [] { return login::ExistingFile::KeepIt; })
                  .outcome,
              login::YearGeneration::Generated);
    ASSERT_TRUE(Succeeded(login::CarryAccountBalances(CarryForm::Generation, nextYear())));
    // Adding a year to the old start would give 2011-04-01 here, so this date shows that the
    // opening follows the closing date.
    EXPECT_EQ(next("Select DocDate from OpBal where ActId = ?", {supplier}), "2010-10-01");
    EXPECT_EQ(next("Select OpAmt from OpBal where ActId = ?", {supplier}).toDouble(), -5000);
}

TEST_F(YearCarry, GenerationCarriesStockAboveZeroAtTheLastRevisedPurchaseRate) {
    struct Case {
        const char* what;
        QVariantMap line;
        QVariantMap header;
        double qty;
        // In the second case both taxes are worked out on the gross 480: 5% is 24 and 2% is 9.6,
        // which gives 513.6, or 51.36 for each of 10. Had the turnover tax been laid on the net
        // 504, the rate would be 51.408, and TOTVal of 999 would throw it far off.
        double expectedRate;
    };
    // 10 at 50, 20 off, 5% tax: gross 480, net 504, rate 50.4.
    const Case cases[] = {
        {"discount and tax", {{"Disc1Val", 20}}, {{"STaxRate", 5}}, 10, 50.4},
        // The turnover tax is the rate on the bill, not its amount.
        {"turnover tax",
         {{"Disc1Val", 20}},
         {{"STaxRate", 5}, {"TOTRate", 2}, {"TOTVal", 999}},
         10,
         51.36},
    };
    // Pairs each product's id with the rate it should be carried at; the product of quantity 0
    // joins the list below.
    QList<QPair<qint32, double>> expected;
    int n = 0;
    for (const Case& c : cases) {
        const qint32 prdId = addProduct(QStringLiteral("CARRY %1").arg(++n));
        purchase(prdId, c.qty, 50, c.line, c.header);
        expected.append({prdId, c.expectedRate});
    }
    // A last purchase line of quantity 0 has no rate: the opening stock's.
    const qint32 zeroLine = addProduct("ZERO LINE");
    // Closing stock is 5 from the opening row, so the product is carried; its rate is then 33, not
    // the 40 on the empty purchase line.
    openingStock(zeroLine, 5, 33);
    purchase(zeroLine, 0, 40);
    expected.append({zeroLine, 33});
    // Closes at -3. Generation carries stock above zero only, so no row may appear for it.
    const qint32 negative = addProduct("NEGATIVE");
    move(kCashBill, negative, 3);

    // Button 4 is the last revised purchase rate; the balances are left unchecked.
    const auto boxes = generate(false, true, 4);
    EXPECT_EQ(boxes.last().prompt, "Completed Process.");
    for (const auto& [prdId, rate] : expected) {
        SCOPED_TRACE(prdId);
        const QVariantList row{prdId};
        // Compared with a tolerance, as the rate is the result of a division in floating point.
        EXPECT_NEAR(next("Select Rate from OpStk where PrdId = ?", row).toDouble(), rate, 1e-9);
        EXPECT_EQ(next("Select DocId from OpStk where PrdId = ?", row).toInt(), 85);
        EXPECT_EQ(next("Select UnitId from OpStk where PrdId = ?", row).toInt(), 1);
        EXPECT_EQ(next("Select RefId from OpStk where PrdId = ?", row).toInt(), 1);
        EXPECT_EQ(next("Select PrdExt1 from OpStk where PrdId = ?", row), "");
    }
    EXPECT_EQ(next("Select count(*) from OpStk where PrdId = ?", {negative}).toInt(), 0);
    // Every product in stock is carried with its closing quantity, once.
    int inStock = 0;
    // Product ids run on without a gap, and the negative product was added last, so the loop
    // covers the built products and those added here.
    for (qint32 prdId = year.firstPrdId; prdId <= negative; ++prdId) {
        const double qty = stock(prdId);
        SCOPED_TRACE(prdId);
        ASSERT_EQ(next("Select count(*) from OpStk where PrdId = ?", {prdId}).toInt(),
                  qty > 0 ? 1 : 0);
        if (qty <= 0) continue;
        ++inStock;
        EXPECT_DOUBLE_EQ(next("Select Qty from OpStk where PrdId = ?", {prdId}).toDouble(), qty);
    }
    // Each carried product must have a serial number of its own.
    EXPECT_EQ(next("Select count(distinct SrNo) from OpStk").toInt(), inStock);
    EXPECT_EQ(rows("OpBal"), 0);
}

TEST_F(YearCarry, EachRateOptionWithItsFallBack) {
    // Bought at 50 (sold on at 60), sold at 70, master rates 45 and 65,
    // opening stock at 40.
    const qint32 traded = addProduct("TRADED");
    // The closing stock of this product is 2 + 10 - 2 = 10, so each option carries it and just the
    // rate changes.
    openingStock(traded, 2, 40);
    purchase(traded, 10, 50, {{"SalesRate", 60}});
    // The sale has its own rate of 70, different from the 60 noted on the purchase line, so the
    // two sources cannot be confused.
    const qint32 sale = RateFixture::insertRow(db::cnYear, "SP", "SPId",
                                               {{"NewId", year.newId},
                                                {"OldId", year.oldId},
                                                {"DocId", kCashBill},
                                                {"DocDate", "2011-03-01"}});
    RateFixture::insertRow(db::cnYear, "SPDet", "SPDetId",
                           {{"SPId", sale}, {"PrdId", traded}, {"Qty", 2}, {"Rate", 70}});
    move(kCashBill, traded, 2, "2011-03-01");
    RateFixture::insertRow(db::cnMst, "PrtyWRate", "PrtyWRateId",
                           {{"NewId", year.newId},
                            {"PrdId", traded},
                            {"RateDate", "2010-04-01"},
                            {"RateType", "1"},
                            {"ActId", 0},
                            {"PurRate", 45},
                            {"SalRate", 65}});
    // Only opening stock, at 33, and no rate of its own anywhere.
    const qint32 opening = addProduct("OPENING ONLY");
    // Its rate of 33 shows which options fall back on the opening stock.
    openingStock(opening, 5, 33);
    // Received without a document line or an opening rate.
    const qint32 bare = addProduct("BARE");
    move(kPurchase, bare, 4);
    makeNextYear();

    // The three purchase options fall back on the opening rate of 33, while both sales options
    // give 0 for the same product. A product with neither source has the rate 0 throughout. The 60
    // on the purchase line is not expected for any option.
    struct Case {
        CarryRate rate;
        double traded, opening, bare;
    };
    const Case cases[] = {
        {CarryRate::LastPurchase, 50, 33, 0},        {CarryRate::LastSales, 70, 0, 0},
        {CarryRate::MasterPurchase, 45, 33, 0},      {CarryRate::MasterSales, 65, 0, 0},
        {CarryRate::LastRevisedPurchase, 50, 33, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rate));
        BoxRecorder noBoxes;
        // The passes run on the same next year, so each must replace the rate the one before it
        // wrote: 50 first, then 70, 45, 65 and 50 again.
        ASSERT_TRUE(Succeeded(login::CarryProductStock(CarryForm::Generation, c.rate, nextYear())));
        const char* sql = "Select Rate from OpStk where PrdId = ?";
        EXPECT_DOUBLE_EQ(next(sql, {traded}).toDouble(), c.traded);
        EXPECT_DOUBLE_EQ(next(sql, {opening}).toDouble(), c.opening);
        EXPECT_DOUBLE_EQ(next(sql, {bare}).toDouble(), c.bare);
    }
}

TEST_F(YearCarry, ProductsKeptOutOfStockAreLeftOut) {
    const qint32 service = addProduct("SERVICE");
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnMst, "Update PrdMst set Prdtype = '4' where PrdId = ?", {service})));
    const qint32 uncontrolled = addProduct("UNCONTROLLED");
    ASSERT_TRUE(Succeeded(
        db::exec(db::cnMst, "Update PrdMst set PrdNoCtrl = '1' where PrdId = ?", {uncontrolled})));
    // Both products hold 5 in stock, so a missing row is due to their settings and not to their
    // quantity.
    for (const qint32 prdId : {service, uncontrolled}) move(kPurchase, prdId, 5);
    makeNextYear();
    const char* count = "Select count(*) from OpStk where PrdId = ?";
    BoxRecorder noBoxes;
    ASSERT_TRUE(Succeeded(
        login::CarryProductStock(CarryForm::Update, CarryRate::LastPurchase, nextYear())));
    EXPECT_EQ(next(count, {service}).toInt(), 0);
    EXPECT_EQ(next(count, {uncontrolled}).toInt(), 0);
    // Shows that this run did carry other products, which gives the two zero counts above their
    // meaning.
    EXPECT_GT(rows("OpStk"), 0);
    // Generation carries a product without stock control, never a service.
    ASSERT_TRUE(Succeeded(
        login::CarryProductStock(CarryForm::Generation, CarryRate::LastPurchase, nextYear())));
    EXPECT_EQ(next(count, {service}).toInt(), 0);
    EXPECT_EQ(next(count, {uncontrolled}).toInt(), 1);
}

TEST_F(YearCarry, OfTwoNextYearsTheOneAddedLastIsCarriedInto) {
    // The third argument is true here, unlike in makeNextYear(), and a second year for the same
    // period is generated beside the first.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(login::GenerateYear(year.newId, login::NextYearPeriod(year.yearEnd), true,
                                      [] { return login::ExistingFile::KeepIt; })
                      .outcome,
                  login::YearGeneration::Generated);
    // The year added last has the highest OldId.
    const int newest =
        CompanyFixture::scalar(CompanyFixture::systemFile(), "Select max(OldId) from OldMst")
            .toInt();
    EXPECT_EQ(nextYear().oldId, newest);
    ASSERT_TRUE(Succeeded(login::CarryAccountBalances(CarryForm::Generation, nextYear())));
    // Rows must bear the newest year's own id, since the carry was given that year.
    EXPECT_GT(next("Select count(*) from OpBal where OldId = ?", {newest}).toInt(), 0);
}

TEST(CarriedRates, AreShortAndFilledToTwelveCharacters) {
    // Two rates take 12 characters each and replace the first 24 of the old text; what follows,
    // here TAIL, is kept.
    EXPECT_EQ(login::CarriedRatesText(12.5, 15, "XXXXXXXXXXXXXXXXXXXXXXXXTAIL"),
              "0000000012.5000000000015TAIL");
    // Rates are rounded to two decimals and lose trailing zeros: 12.499 becomes 12.50 and is
    // written as 12.5.
    EXPECT_EQ(login::CarriedRatesText(12.499, 0, ""), "0000000012.5000000000000");
    // An old text of fewer than 24 characters has no tail to keep and is replaced as a whole;
    // 1234.567 is rounded to 1234.57.
    EXPECT_EQ(login::CarriedRatesText(7.25, 1234.567, "short"), "000000007.25000001234.57");
}

TEST(RevisedPurchaseRate, OfALineOfQuantityZeroIsZero) {
    core::DocLine line;
    line.rate = 50;
    line.disc1Val = 20;
    line.sTaxRate = 5;
    // The revised rate is the net amount divided by the quantity, so a quantity of 0 needs its own
    // answer.
    EXPECT_EQ(login::RevisedPurchaseRate(line), 0);
    line.qty = 10;
    // 10 * 50 = 500, less 20 is 480, plus 5% is 504, and divided by 10 it is 50.4.
    EXPECT_DOUBLE_EQ(login::RevisedPurchaseRate(line), 50.4);
}

// The group balances of the next year read the group from the opening rows:
// a group of one carried party shows that party's opening, also after a
// carry that ran before the rows had their group.
TEST_F(YearCarry, TheNextYearsGroupBalanceHoldsTheCarriedOpening) {
    // A group of its own, so that its balance can come from this single party.
    const qint32 group = RateFixture::insertRow(
        db::cnMst, "ActGrpMst", "ActGrpId",
        {{"ActGrpName", "SOLE CREDITORS"}, {"ActGrpType", "LIAB"}, {"NewId", year.newId}});
    const qint32 party = addAccount("SOLE PARTY", group);
    post(party, group, "2", 5000);
    const auto boxes = generate(true, false);
    ASSERT_FALSE(boxes.isEmpty());
    ASSERT_EQ(boxes.last().prompt, "Completed Process.");
    const login::NextYear nextYr = nextYear();
    // Opens the next year's file afresh on each call, so it reads what the latest carry or update
    // wrote.
    const auto groupBalance = [&] {
        db::PrivateConnection file(nextFile());
        db::Result read;
        // The balance is taken at the last day of the next year: 2011-04-01 plus a year less a day
        // is 2012-03-31.
        const double amount =
            core::GetGrpBal(group, nextYr.firstDate.addYears(1).addDays(-1), "CL", file.name(),
                            db::cnMst, year.newId, nextYr.oldId, "1", &read);
        EXPECT_TRUE(Succeeded(read));
        return amount;
    };
    EXPECT_EQ(next("Select ActGrpId from OpBal where ActId = ?", {party}).toInt(), group);
    EXPECT_DOUBLE_EQ(groupBalance(), -5000);

    // Rows an earlier carry left without their group are put right by the
    // next run of either form.
    for (CarryForm form : {CarryForm::Generation, CarryForm::Update}) {
        ASSERT_TRUE(CompanyFixture::exec(nextFile(), "Update OpBal set ActGrpId = NULL"));
        // The amounts are still in the rows; the balance drops to 0 because their group is gone,
        // which shows that the engine goes by ActGrpId of the opening rows.
        EXPECT_DOUBLE_EQ(groupBalance(), 0);
        // Runs on rows that already exist with the right amount, so the carry has to fill in the
        // group even where the balance has not changed.
        ASSERT_TRUE(Succeeded(login::CarryAccountBalances(form, nextYr)));
        EXPECT_EQ(next("Select ActGrpId from OpBal where ActId = ?", {party}).toInt(), group);
        EXPECT_EQ(next("Select count(*) from OpBal where ActGrpId is null").toInt(), 0);
        EXPECT_DOUBLE_EQ(groupBalance(), -5000);
    }
}

// Prepares a next year that already exists and holds one stock row, so that the update form can be
// tested for adding, changing and removing rows.
class UpdateCarry : public YearCarry {
  protected:
    void SetUp() override {
        YearCarry::SetUp();
        // A failed ASSERT in the base SetUp() returns from that function alone; without this check
        // the lines below would work on a year that was not built.
        if (HasFatalFailure()) return;
        supplier = addAccount("SUPPLIER CARRIED", kSupplierGroup);
        post(supplier, kSupplierGroup, "2", 5000);
        capital = CompanyFixture::scalar(CompanyFixture::companyFile("M", year.newId),
                                         "Select ActId from ActMst where ActName = 'CAPITAL'")
                      .toInt();
        ASSERT_GT(capital, 0);
        // The capital of an earlier year's balance sheet comes first in
        // StkSet1; the carry takes the one of the year being closed.
        const qint32 earlier = RateFixture::insertRow(
            db::cnSet, "StkSet", "StkSetId", {{"NewId", year.newId}, {"OldId", year.oldId + 100}});
        const qint32 closed = RateFixture::insertRow(
            db::cnSet, "StkSet", "StkSetId", {{"NewId", year.newId}, {"OldId", year.oldId}});
        RateFixture::insertRow(db::cnSet, "StkSet1", "StkSet1Id",
                               {{"StkSetId", earlier}, {"ActId", capital}, {"Amt", 9999}});
        RateFixture::insertRow(db::cnSet, "StkSet1", "StkSet1Id",
                               {{"StkSetId", closed}, {"ActId", capital}, {"Amt", 12000}});
        bought = addProduct("BOUGHT");
        // 4 at 12.5, sold on at 15: these figures return as Qty, Rate and the two numbers at the
        // start of PrdExt1.
        purchase(bought, 4, 12.5, {{"SalesRate", 15}});
        negative = addProduct("NEGATIVE");
        // Closes at -3, which the update form carries and generation does not.
        move(kCashBill, negative, 3);
        // Must come before the insert below, which writes into the new year's file and needs its
        // OldId.
        makeNextYear();
        // A row of the next year entered before, with its own tail of text.
        ASSERT_TRUE(CompanyFixture::exec(
            nextFile(),
            "Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, PrdExt1) values "
            "(1, ?, ?, 84, 1, ?, 1, 'XXXXXXXXXXXXXXXXXXXXXXXXTAIL')",
            {year.newId, nextYear().oldId, bought}));
    }

    // Runs the update screen with both carries checked and keeps its boxes in recorded.
    // expectedBoxes is the number of answers prepared; callers that expect a box compare the count
    // themselves.
    void update(int expectedBoxes = 0) {
        frmUpBalStk screen;
        screen.chActBal->setChecked(true);
        screen.chPrdStk->setChecked(true);
        BoxRecorder boxes;
        for (int i = 0; i < expectedBoxes; ++i) boxes.answer(platform::vbOK);
        screen.cmdUpdate->click();
        recorded = boxes.boxes();
        EXPECT_TRUE(screen.lblMessage->isHidden());
        EXPECT_TRUE(screen.PrgBar->isHidden());
    }
    // Includes the key and DocNo, so rows deleted and written again under new numbers would show
    // up as a difference.
    QString balances() const {
        return snapshot(
            "Select OpBalId, NewId, OldId, DocPref, DocNo, DocDate, ActId, OpAmt "
            "from OpBal order by OpBalId");
    }
    // Also takes in the key, serial number and PrdExt1, so a second run that appended to the text
    // or renumbered rows would be noticed.
    QString stockRows() const {
        return snapshot(
            "Select OpStkId, DocId, SrNo, PrdId, UnitId, Qty, Rate, PrdExt1 from "
            "OpStk order by OpStkId");
    }

    qint32 supplier = 0, capital = 0, bought = 0, negative = 0;
    QList<platform::BoxRequest> recorded;
};

TEST_F(UpdateCarry, RunTwiceLeavesTheSameRows) {
    // Amounts are carried to the paisa: less than half a paisa is nothing.
    const qint32 tiny = addAccount("TINY BALANCE", 4);
    // 0.004 rounds to 0.00, so the account counts as having no balance and gets no row.
    post(tiny, 4, "1", 0.004);
    update();
    EXPECT_EQ(next("Select count(*) from OpBal where ActId = ?", {tiny}).toInt(), 0);
    const QString firstBalances = balances();
    const QString firstStock = stockRows();
    EXPECT_EQ(next("Select OpAmt from OpBal where ActId = ?", {supplier}).toDouble(), -5000);
    // The capital is the balance sheet's amount, whatever its ledger says.
    EXPECT_EQ(next("Select OpAmt from OpBal where ActId = ?", {capital}).toDouble(), -12000);
    // Here stock below zero is carried with its sign, unlike at generation.
    EXPECT_EQ(next("Select Qty from OpStk where PrdId = ?", {negative}).toDouble(), -3);
    // The row entered before is found and brought up to date.
    EXPECT_EQ(next("Select count(*) from OpStk where PrdId = ?", {bought}).toInt(), 1);
    // The row keeps its key 1, so it was changed in place; its quantity went from 1 to 4.
    EXPECT_EQ(next("Select OpStkId from OpStk where PrdId = ?", {bought}).toInt(), 1);
    EXPECT_EQ(next("Select Qty from OpStk where PrdId = ?", {bought}).toDouble(), 4);
    EXPECT_EQ(next("Select Rate from OpStk where PrdId = ?", {bought}).toDouble(), 12.5);
    EXPECT_EQ(next("Select PrdExt1 from OpStk where PrdId = ?", {bought}),
              "0000000012.5000000000015TAIL");

    update();
    // Nothing changed in the old year between the runs, so the second must find its own rows and
    // neither add to them nor renumber them.
    EXPECT_EQ(balances(), firstBalances);
    EXPECT_EQ(stockRows(), firstStock);
}

TEST_F(UpdateCarry, RemovesRowsWhoseBalanceOrStockFellToZero) {
    update();
    const int balanceRows = rows("OpBal");
    const int stockRowCount = rows("OpStk");
    // The debit of 5000 meets the credit of 5000 from SetUp(), which brings the supplier to 0; the
    // next line takes out the 4 bought.
    post(supplier, kSupplierGroup, "1", 5000);
    move(kCashBill, bought, 4, "2011-03-20");
    update();
    EXPECT_EQ(next("Select count(*) from OpBal where ActId = ?", {supplier}).toInt(), 0);
    EXPECT_EQ(next("Select count(*) from OpStk where PrdId = ?", {bought}).toInt(), 0);
    // Exactly one row fewer in each table: the other rows must survive the removal.
    EXPECT_EQ(rows("OpBal"), balanceRows - 1);
    EXPECT_EQ(rows("OpStk"), stockRowCount - 1);
}

TEST_F(UpdateCarry, AFailedStockStepIsSaidAndTheOthersAreCarried) {
    // Blocks one product in the next year's file; the row of the bought product is an update and
    // is not touched by an insert trigger.
    addTrigger(nextFile(), "OpStk", "PrdId", negative);
    update(1);
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_TRUE(recorded.first().prompt.startsWith("(Updating stock) "));
    EXPECT_TRUE(ToldInOwnWords(recorded.first().prompt,
                               "The data refused a value that does not fit.", "carry blocked"));
    EXPECT_EQ(recorded.first().title, "Informative message");
    EXPECT_EQ(platform::iconOf(recorded.first().style), platform::vbExclamation);
    EXPECT_EQ(next("Select count(*) from OpStk where PrdId = ?", {negative}).toInt(), 0);
    // The row entered before had quantity 1, so 4 shows that the other product was written in
    // spite of the failure: stock is carried product by product, not all or nothing.
    EXPECT_EQ(next("Select Qty from OpStk where PrdId = ?", {bought}).toDouble(), 4);
}

TEST_F(UpdateCarry, AFailedAccountCarryChangesNothing) {
    // A first, successful run gives the next year rows whose later change can be undone.
    update();
    const QString before = balances();
    // A new account cannot be added: the carry stops and undoes its rows,
    // the changed balance of the supplier with them.
    const qint32 late = addAccount("LATE CUSTOMER", 4);
    post(late, 4, "1", 300);
    // Brings the supplier to -5100, a change to an existing row that the trigger does not block.
    post(supplier, kSupplierGroup, "2", 100);
    addTrigger(nextFile(), "OpBal", "ActId", late);
    update(1);
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_TRUE(recorded.first().prompt.startsWith(
        "The account balances could not be carried into the next year. Nothing of this carry "
        "was written."));
    EXPECT_EQ(recorded.first().title, "Critical error");
    // The supplier must be back at -5000: one refused account undoes the whole account carry,
    // unlike the stock, which goes on with the other products.
    EXPECT_EQ(balances(), before);
}

TEST_F(YearCarry, AFailedCarryAtGenerationUndoesItselfAndSaysSo) {
    struct Case {
        const char* table;
        const char* column;
        const char* prompt;
        int balanceRowsKept;  // -1: some
    };
    // When balances are refused, neither table gets rows, so the stock is not carried after them.
    // When stock is refused, the balances carried before it stay: each carry is undone by itself.
    const Case cases[] = {
        {"OpBal", "ActId", "The account balances could not be carried", 0},
        {"OpStk", "PrdId", "The product stock could not be carried", -1},
    };
    const qint32 supplier = addAccount("SUPPLIER CARRIED", kSupplierGroup);
    post(supplier, kSupplierGroup, "2", 5000);
    const qint32 product = addProduct("LAST PRODUCT");
    move(kPurchase, product, 6);
    // The next year's file is a copy of this template, so a trigger placed here is already in
    // force when the carry at generation starts.
    const QString yearTemplate = folder.file("VXDATF.MDB");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The template the next year is copied from refuses the row of the
        // account or product carried last.
        ASSERT_TRUE(CompanyFixture::exec(yearTemplate, "Drop trigger if exists Refuse"));
        addTrigger(yearTemplate, c.table, c.column,
                   QString(c.column) == "ActId" ? supplier : product);
        // The next year of the case before is taken away again.
        if (const login::NextYear made = nextYear(); made.outcome == login::NextYear::Found) {
            // File and OldMst record go together; a leftover of either would make the next pass
            // meet an existing year and not a fresh copy of the template.
            ASSERT_TRUE(QFile::remove(made.path));
            ASSERT_TRUE(CompanyFixture::exec(CompanyFixture::systemFile(),
                                             "Delete from OldMst where OldId = ?", {made.oldId}));
        }
        // One box is expected, the failure itself, and no "Completed Process." after it.
        const auto boxes = generate(true, true, 0, 1);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.first().prompt.startsWith(c.prompt))
            << boxes.first().prompt.toStdString();
        EXPECT_EQ(boxes.first().title, "Critical error");
        // Holds in both cases: the stock carry was either not reached or undone.
        EXPECT_EQ(rows("OpStk"), 0);
        if (c.balanceRowsKept == 0)
            EXPECT_EQ(rows("OpBal"), 0);
        else
            EXPECT_GT(rows("OpBal"), 0);
    }
}

}  // namespace
