/*
 * Exercises the routines that create products and units by name, and checks the rows they leave,
 * the shared lists they refresh and the boxes they show. The fixture builds a company, fills the
 * working context, opens the connections and lists, and replaces the group picker and today's date
 * with fixed answers. The routines then work on the master connection, and the tests read the
 * result back from it with small SQL helpers. Failures are provoked by triggers that refuse
 * inserts, and the last test passes forbidden names through product, unit and customer savers
 * alike.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QSqlQuery>
#include <QWidget>
#include <functional>
#include <utility>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/product_creation.h"
#include "core/query_helpers.h"
#include "core/ui/product_combos.h"
#include "platform/db.h"
#include "platform/files.h"
#include "sales/customer_records.h"
#include "sales/party_lookup.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using namespace core;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// Gives the first value of the first row on the master connection, or an invalid QVariant when
// there is no row, which reads as 0 or an empty text. A check for 0 therefore cannot tell a stored
// 0 from a missing row.
QVariant mst(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query;
    EXPECT_TRUE(db::select(db::cnMst, sql, values, &query)) << sql.toStdString();
    return query.next() ? query.value(0) : QVariant();
}

// The column name is joined into the SQL because a placeholder can stand for a value but not for a
// name; the product id is bound.
QVariant productColumn(qint32 prdId, const QString& column) {
    return mst("Select " + column + " from PrdMst where PrdId = ?", {prdId});
}

// Follows the product's link to its part k: for k = 1 it joins PrdMst1 and PrdMst on PrdId1. A
// product without that part matches no row, so the result is an empty text.
QString partText(qint32 prdId, int k) {
    const QString n = QString::number(k);
    return mst(QString("Select PrdName%1 from PrdMst%1, PrdMst where PrdMst%1.PrdId%1 = "
                       "PrdMst.PrdId%1 and PrdMst.PrdId = ?")
                   .arg(n),
               {prdId})
        .toString();
}

// A company (product-number control on) with its year selected: every
// connection and the shared lists open, two product groups, location 7.
class ProductCreation : public ::testing::Test {
  protected:
    // The order matters: the context gets its ids and file paths first, then the system database
    // is opened, and OpenPubRec() follows, taking no arguments. The extra product group can be
    // inserted only afterwards, when the master connection is open.
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders", QString("01") + QString(48, '0'));
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        using platform::files::inProgramFolder;
        WorkingContext& c = ctx();
        c.intNewId = newId;
        c.intOldId = oldId;
        c.intLocId = 7;
        c.strSysDb = CompanyFixture::systemFile();
        c.strWorkDb = inProgramFolder("DataWork.mdb");
        c.strCntDb = inProgramFolder("CNTDat1.mdb");
        c.strChgDb = inProgramFolder("Changes.mdb");
        c.strMstDb = CompanyFixture::companyFile("M", newId);
        c.strSetDb = CompanyFixture::companyFile("X", newId);
        c.strSecDb = CompanyFixture::companyFile("S", newId);
        c.strFrmtDb = CompanyFixture::companyFile("F", newId);
        c.strCDDb = CompanyFixture::companyFile("C", newId);
        c.strYrDb = CompanyFixture::yearFile(newId, oldId);
        ASSERT_TRUE(db::open(db::cnSys, c.strSysDb));
        ASSERT_TRUE(OpenPubRec());
        ASSERT_TRUE(db::exec(db::cnMst,
                             "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName) "
                             "values (2, ?, 1, 'ZETA')",
                             {newId}));
        // With the day fixed, the EDT stamps can be compared with 2024-06-01 whatever day the
        // tests run.
        SetTodayForTests(QDate(2024, 6, 1));
        // Stands in for the user's choice of a group. It reads chosenGroup when it is called, so a
        // test may change the answer after SetUp().
        SetProductGroupPicker([this](qint16 company, const QString&) {
            EXPECT_EQ(company, newId);
            return chosenGroup;
        });
    }
    // The picker holds a pointer to this fixture and must be removed before the fixture is
    // destroyed, or a later call would use a dead object.
    void TearDown() override {
        SetProductGroupPicker({});
        SetTodayForTests({});
        lists().closeAll();
    }

    // Makes every later insert into the table fail with the text 'disk full', while reads and
    // other tables go on working. That lets a multi-step save fail at a chosen step.
    void failInsertsInto(const QString& table) {
        ASSERT_TRUE(db::exec(db::cnMst, "Create trigger Fail" + table + " before insert on " +
                                            table +
                                            " begin select raise(abort, 'disk full'); end"));
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
    qint32 chosenGroup = 2;
};

TEST_F(ProductCreation, NewProductHasItsPartsGroupUnitAndStampsAndIsListedAtOnce) {
    const qint32 prdId = AddNewPrd("Blue Pen", newId, oldId, db::cnMst);
    ASSERT_GT(prdId, 0);
    EXPECT_EQ(productColumn(prdId, "PrdName").toString(), "Blue Pen");
    EXPECT_EQ(productColumn(prdId, "NewId").toInt(), newId);
    EXPECT_EQ(productColumn(prdId, "Prdtype").toString(), "3");
    // The picker's answer, 2, and not the first group, which is what AddPrdQuick uses.
    EXPECT_EQ(productColumn(prdId, "PrdGrpId").toInt(), 2);
    EXPECT_EQ(productColumn(prdId, "PrdUnit1Id").toInt(), 1);
    EXPECT_EQ(productColumn(prdId, "PrdNoCtrl").toString(), "1");
    EXPECT_EQ(productColumn(prdId, "EDT").toString(), "2024-06-01");
    EXPECT_EQ(productColumn(prdId, "LocId").toInt(), 7);
    EXPECT_EQ(productColumn(prdId, "MOut").toInt(), 0);
    EXPECT_EQ(partText(prdId, 1), "Blue Pen");
    EXPECT_EQ(productColumn(prdId, "PrdId2").toInt(), 0);
    EXPECT_EQ(mst("Select LocId from PrdMst1 where PrdName1 = 'Blue Pen'").toInt(), 7);

    // No requery is made here, so the routine itself must have brought the new row into all three
    // lists. They give the name in capitals, although the table keeps it as typed.
    for (Recordset* rs : {&lists().rsPrd, &lists().rsPrdTrim, &lists().rsPrd2})
        EXPECT_EQ(GetData(*rs, QString("PrdId = %1").arg(prdId), "PrdName"), "BLUE PEN");
}

TEST_F(ProductCreation, NameIsCutIntoPartsOfFortyCharacters) {
    // The last character differs from the rest, so a cut made one place too early would show in
    // part 1.
    const QString forty = QString("A").repeated(39) + "B";
    // Five parts of 40 hold 200 characters, so the last 50 of these 250 are dropped, from the
    // parts and from the stored name alike.
    const QString long250 = QString("0123456789").repeated(25);
    const struct {
        QString name;
        QStringList parts;  // expected texts of parts 1..5, empty = no part
        QString stored;
    } cases[] = {
        {forty, {forty, "", "", "", ""}, forty},
        {forty + "C", {forty, "C", "", "", ""}, forty + "C"},
        {long250,
         {long250.mid(0, 40), long250.mid(40, 40), long250.mid(80, 40), long250.mid(120, 40),
          long250.mid(160, 40)},
         long250.left(200)},
    };
    for (const auto& c : cases) {
        const qint32 prdId = AddNewPrd(c.name, newId, oldId, db::cnMst);
        ASSERT_GT(prdId, 0);
        EXPECT_EQ(productColumn(prdId, "PrdName").toString(), c.stored);
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ(partText(prdId, k), c.parts[k - 1]) << c.name.size() << " part " << k;
            // An empty text from partText() could also come from a link to a missing part row, so
            // the link itself must be 0.
            if (c.parts[k - 1].isEmpty())
                EXPECT_EQ(productColumn(prdId, "PrdId" + QString::number(k)).toInt(), 0);
        }
    }
    // The first two names share part 1.
    EXPECT_EQ(mst("Select count(*) from PrdMst1 where PrdName1 = ?", {forty}).toInt(), 1);
}

TEST_F(ProductCreation, ExistingPartIsReusedWithoutRegardToCaseAndBlanks) {
    ASSERT_TRUE(db::exec(db::cnMst,
                         "Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (5, ?, "
                         "'BLUE PEN ')",
                         {newId}));
    // The stored part is in capitals with a trailing blank, yet it is matched and its id 5 is
    // reused. The product's own name keeps the spelling that was typed.
    const qint32 prdId = AddNewPrd("blue pen", newId, oldId, db::cnMst);
    EXPECT_EQ(productColumn(prdId, "PrdId1").toInt(), 5);
    EXPECT_EQ(productColumn(prdId, "PrdName").toString(), "blue pen");
    EXPECT_EQ(mst("Select count(*) from PrdMst1").toInt(), 1);
}

TEST_F(ProductCreation, NameWithAnApostropheIsStoredAndFound) {
    const qint32 prdId = AddNewPrd("O'Brien's Tea", newId, oldId, db::cnMst);
    ASSERT_GT(prdId, 0);
    EXPECT_EQ(productColumn(prdId, "PrdName").toString(), "O'Brien's Tea");
    // AddNewPrd does not look for an existing product: the same name in other letters makes a
    // second one with the next id. Both share one part row, so PrdMst1 still counts 1.
    EXPECT_EQ(AddNewPrd("o'brien's tea", newId, oldId, db::cnMst), prdId + 1);
    EXPECT_EQ(mst("Select count(*) from PrdMst1").toInt(), 1);
    // Found by name: no question, nothing added.
    EXPECT_EQ(AskAddPrd(db::cnMst, newId, "X1", "  o'BRIEN'S TEA "), prdId);
    EXPECT_EQ(mst("Select count(*) from PrdMst").toInt(), 2);
}

TEST_F(ProductCreation, FailedInsertReturnsZeroAndLeavesNoRow) {
    // The trigger is on PrdMst alone, so the part in PrdMst1 is inserted before the product fails.
    // Without a transaction around both steps an unused part would stay behind.
    failInsertsInto("PrdMst");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_EQ(AddNewPrd("Red Pen", newId, oldId, db::cnMst), 0);
    EXPECT_TRUE(boxes.last().prompt.startsWith("Adding product in master: "))
        << boxes.last().prompt.toStdString();
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, "The data refused a value that does not fit.",
                               "disk full"));
    EXPECT_EQ(boxes.last().title, "Informtive message");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation + platform::vbOKOnly);
    EXPECT_EQ(mst("Select count(*) from PrdMst").toInt(), 0);
    EXPECT_EQ(mst("Select count(*) from PrdMst1").toInt(), 0);  // the part was rolled back
    // Reads the list again from the table, so that the count shows what is stored and not what the
    // list held earlier.
    lists().rsPrd.requery();
    EXPECT_EQ(lists().rsPrd.recordCount(), 0);

    boxes.answer(platform::vbOK);
    // The quick routine meets the same trigger and must undo its part in the same way; its box
    // differs in the opening words.
    EXPECT_EQ(AddPrdQuick("Red Pen", newId, oldId, db::cnMst), 0);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Util-01/05) "));
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, "The data refused a value that does not fit.",
                               "disk full"));
    EXPECT_EQ(mst("Select count(*) from PrdMst1").toInt(), 0);
}

TEST_F(ProductCreation, QuickProductTakesTheFirstGroupAndOnePart) {
    const qint32 prdId = AddPrdQuick("Green Ink", newId, oldId, db::cnMst);
    ASSERT_GT(prdId, 0);
    // Group 1 although the picker would answer 2, so the quick routine does not ask. It also
    // leaves the user at 0 and the date null, unlike the stamped product from AddNewPrd.
    EXPECT_EQ(productColumn(prdId, "PrdGrpId").toInt(), 1);
    EXPECT_EQ(productColumn(prdId, "PrdNoCtrl").toString(), "0");
    EXPECT_EQ(productColumn(prdId, "UserId").toInt(), 0);
    EXPECT_TRUE(productColumn(prdId, "EDT").isNull());
    EXPECT_EQ(partText(prdId, 1), "Green Ink");
    EXPECT_EQ(GetData(lists().rsPrd, QString("PrdId = %1").arg(prdId), "PrdName"), "GREEN INK");
}

// The descriptive columns of every product made by name are empty texts, so
// that a search for '' finds them as it finds products saved by the screens.
TEST_F(ProductCreation, DescriptiveColumnsAreEmptyTextsNotNull) {
    BoxRecorder boxes;
    boxes.answer(platform::vbYes);
    bool added = false;
    // The three products are created while this array is being initialised, in the order written,
    // so the answer to the question of AskAddPrd has to be set before it.
    const struct {
        const char* routine;
        qint32 prdId;
        const char* code;
    } cases[] = {
        {"AddNewPrd", AddNewPrd("Blue Pen", newId, oldId, db::cnMst), ""},
        {"AddPrdQuick", AddPrdQuick("Green Ink", newId, oldId, db::cnMst), ""},
        {"AskAddPrd", AskAddPrd(db::cnMst, newId, "C7", "Chalk", &added), "C7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        ASSERT_GT(c.prdId, 0);
        // In SQL a comparison with null is not true, so a single null among these columns would
        // bring the count down to 0.
        EXPECT_EQ(mst("Select count(*) from PrdMst where PrdId = ? and PrdSpec = '' and "
                      "PrdTerifCls = '' and PrdIdMark = '' and PrdChaptHead = '' and "
                      "PrdExt1 = '' and PrdExt2 = '' and PrdCode = ?",
                      {c.prdId, QString(c.code)})
                      .toInt(),
                  1);
    }
}

TEST_F(ProductCreation, AskAddPrdAddsOnlyWhenTheUserAgrees) {
    QComboBox combo;
    BoxRecorder boxes;
    boxes.answer(platform::vbNo);
    // A refusal returns 0, the same value as a failure, and leaves the master without a new row.
    EXPECT_EQ(AskAddPrd(db::cnMst, newId, "C7", "Chalk", &combo), 0);
    EXPECT_EQ(boxes.last().prompt,
              "Product not found in the master.\nDo you want to add new product?");
    EXPECT_EQ(boxes.last().style, platform::vbQuestion + platform::vbYesNo);
    EXPECT_EQ(mst("Select count(*) from PrdMst").toInt(), 0);

    boxes.answer(platform::vbYes);
    const qint32 prdId = AskAddPrd(db::cnMst, newId, "C7", "Chalk", &combo);
    ASSERT_GT(prdId, 0);
    // The code is stored along with the name here. The type is "1", where AddNewPrd gives "3", and
    // the group is the first one without the picker being asked.
    EXPECT_EQ(productColumn(prdId, "PrdCode").toString(), "C7");
    EXPECT_EQ(productColumn(prdId, "Prdtype").toString(), "1");
    EXPECT_EQ(productColumn(prdId, "PrdGrpId").toInt(), 1);
    EXPECT_EQ(productColumn(prdId, "PrdUnit1Id").toInt(), 1);
    EXPECT_EQ(combo.count(), 1);
    // The combo box shows the name as typed, while the shared list below gives it in capitals.
    EXPECT_EQ(combo.itemText(0), "Chalk");
    EXPECT_EQ(GetData(lists().rsPrd, QString("PrdId = %1").arg(prdId), "PrdName"), "CHALK");
}

TEST_F(ProductCreation, NewProductIsOfferedByEveryProductComboBox) {
    QWidget screen;
    auto* cboPrd = new QComboBox(&screen);
    cboPrd->setObjectName("CboPrd");
    auto* cmbPrd = new QComboBox(&screen);
    cmbPrd->setObjectName("cmbPRD");
    auto* other = new QComboBox(&screen);
    other->setObjectName("CboParty");
    // The screen's combo boxes have to be registered before AddPrdToCbo runs. Boxes are chosen by
    // object name: CboPrd and cmbPRD both receive the product, with its id as item data, and
    // CboParty does not.
    OfferNewProductsIn(&screen);
    AddPrdToCbo(42, "Blue Pen");
    for (QComboBox* combo : {cboPrd, cmbPrd}) {
        ASSERT_EQ(combo->count(), 1);
        EXPECT_EQ(combo->itemText(0), "Blue Pen");
        EXPECT_EQ(combo->itemData(0).toInt(), 42);
    }
    EXPECT_EQ(other->count(), 0);
}

TEST_F(ProductCreation, UnitIsCreatedOnceUnderOneName) {
    const struct {
        const char* name;
        qint16 expectedId;
    } cases[] = {{"Dozen", 2}, {"  dozen ", 2}, {"DOZEN", 2}, {"nos", 1}, {"NOS", 1}, {"Box", 3}};
    // The cases build on each other in one database. Unit 1 is there from the start and answers to
    // "nos" in any case; "Dozen" creates unit 2, which its other spellings find again, and "Box"
    // then gets 3. Six calls thus leave three rows.
    for (const auto& c : cases)
        EXPECT_EQ(AddUnit(db::cnMst, c.name, newId, oldId), c.expectedId) << c.name;
    EXPECT_EQ(mst("Select count(*) from UnitMst").toInt(), 3);
    EXPECT_EQ(mst("Select UnitSName from UnitMst where UnitId = 2").toString(), "Dozen");
    EXPECT_EQ(mst("Select EDT from UnitMst where UnitId = 2").toString(), "2024-06-01");
    EXPECT_EQ(mst("Select LocId from UnitMst where UnitId = 2").toInt(), 7);
    // The unit list keeps the name as typed, unlike the product lists, which give capitals.
    EXPECT_EQ(GetData(lists().rsUnit, "UnitId = 3", "UnitName"), "Box");
}

TEST_F(ProductCreation, FailedUnitInsertReturnsZero) {
    failInsertsInto("UnitMst");
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);
    EXPECT_EQ(AddUnit(db::cnMst, "Dozen", newId, oldId), 0);
    EXPECT_TRUE(boxes.last().prompt.startsWith("(Adding unit in master) "));
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, "The data refused a value that does not fit.",
                               "disk full"));
    EXPECT_EQ(boxes.last().title, "Informaiton message");
    // The one row left is the unit that the company had before the call.
    EXPECT_EQ(mst("Select count(*) from UnitMst").toInt(), 1);
}

// A name or code holding a control character, typed into a grid or the
// counter's customer box, is refused by every saver of names as the masters
// refuse it, and nothing is stored: the savers that show their own boxes
// show the masters' box, those that hand their failure back hand it back.
TEST_F(ProductCreation, NamesHoldingAControlCharacterAreRefusedByEverySaver) {
    // Counts the rows of four master tables and of the counter's customer table. Comparing the
    // lists taken before and after shows a row left behind in any of them.
    const auto stored = [] {
        QStringList counts;
        for (const char* table : {"PrdMst", "PrdMst1", "UnitMst", "ActMst"})
            counts << mst(QString("Select count(*) from ") + table).toString();
        QSqlQuery q;
        EXPECT_TRUE(db::select(db::cnCnt, "Select count(*) from CNTMst", {}, &q));
        counts << (q.next() ? q.value(0).toString() : QString());
        return counts;
    };
    using Boxed = std::function<qint32(const QString&)>;
    // Wraps savers with different parameters in one signature so that a single loop can run them.
    // For "by code" the name is a plain one, so the refusal can come from the code alone.
    const std::pair<const char*, Boxed> boxed[] = {
        {"AddNewPrd", [&](const QString& t) { return AddNewPrd(t, newId, oldId, db::cnMst); }},
        {"AddPrdQuick", [&](const QString& t) { return AddPrdQuick(t, newId, oldId, db::cnMst); }},
        {"AskAddPrd by name", [&](const QString& t) { return AskAddPrd(db::cnMst, newId, "", t); }},
        {"AskAddPrd by code",
         [&](const QString& t) { return AskAddPrd(db::cnMst, newId, t, "Plain Name"); }},
        {"AddUnit", [&](const QString& t) { return qint32(AddUnit(db::cnMst, t, newId, oldId)); }},
    };
    using Handed = std::function<db::Result(const QString&)>;
    // These savers report through a db::Result instead of a box. The first two also return an id,
    // which is checked for 0 inside the wrapper because the loop sees just the result.
    const std::pair<const char*, Handed> handed[] = {
        {"SrchAddAct",
         [&](const QString& t) {
             db::Result r;
             EXPECT_EQ(sales::SrchAddAct(99, t, newId, oldId, &r), 0);
             return r;
         }},
        {"AddCntAct",
         [&](const QString& t) {
             db::Result r;
             EXPECT_EQ(sales::AddCntAct(99, t, QString(), newId, oldId, 1, QDate(2024, 6, 1), &r),
                       0);
             return r;
         }},
        {"the customer master",
         [&](const QString& t) {
             sales::CustomerRecord customer;
             customer.fName = t;
             return sales::SaveCustomerRecord(customer, true, newId, oldId, 1, QDate(2024, 6, 1))
                 .result;
         }},
    };
    const QStringList before = stored();
    // The line and paragraph separators break a line as a line feed does.
    for (const QString& typed :
         {QString("Nul") + QChar(0) + "X", QString("Tab\tX"), QString("Line") + QChar(0x2028) + "X",
          QString("Para") + QChar(0x2029) + "X"}) {
        for (const auto& [saver, save] : boxed) {
            SCOPED_TRACE(saver);
            // A new recorder for each saver, so that the count of one box below belongs to that
            // saver alone and an earlier box cannot satisfy the check.
            BoxRecorder boxes;
            boxes.answer(platform::vbOK);
            EXPECT_EQ(save(typed), 0);
            ASSERT_EQ(boxes.boxes().size(), 1);
            EXPECT_TRUE(boxes.last().prompt.contains(" holds a control character "))
                << boxes.last().prompt.toStdString();
            EXPECT_EQ(boxes.last().title, "Validation message");
        }
        for (const auto& [saver, save] : handed) {
            SCOPED_TRACE(saver);
            const db::Result refused = save(typed);
            EXPECT_FALSE(refused.ok());
            EXPECT_TRUE(refused.error().description.contains(" holds a control character "))
                << refused.error().description.toStdString();
        }
    }
    // Compared once after all savers and texts, so a row stored by any of these calls makes it
    // fail; the traces above do not say which one.
    EXPECT_EQ(stored(), before);
}

}  // namespace
