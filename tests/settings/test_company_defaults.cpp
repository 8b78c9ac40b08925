/*
 * Checks what SetCompDefaults writes for one company: the option string in NewMst through
 * db::cnSys, and the standard rows of FormDef, EntFrmDef and PrnFrmt through db::cnSet. The
 * fixture makes two companies and opens the system file; each test then opens one company's
 * settings file, prepares it, runs the routine and compares what it reads back. Runs that should
 * succeed go through runDefaults, which also expects the closing message, while the two failure
 * tests call the routine directly. Both connections are shared by name, so openSettings must come
 * before any helper that reads the settings tables.
 */
#include <gtest/gtest.h>

#include <QMap>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/company_options.h"
#include "platform/db.h"
#include "settings/company_defaults.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/own_words.h"
#include "support/program_folder.h"

using settings::SetCompDefaults;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::ToldInOwnWords;
namespace db = platform::db;

namespace {

// One character per option, 48 in all. It is compared with the stored NewMst value and with
// core::CompanyDefaultsNewRes1(), so a change to the defaults has to be made here too.
const QString kOptions = "001626122111012105101201111112200020000000010101";
// The box of a settings write that meets a table the file lacks.
const QString kMissingTableBox =
    "The data file lacks a table or field this work needs; update the database structure. 1 SQLite";
// Continues a row after Ext2: the 22 bars open the empty columns CapQty1 to CapCol3, and the last
// two each open a column holding one blank. A whole row has 6 + 22 + 2 = 30 columns, as many as
// formDefRows selects.
const QString kCaptions = QString("|").repeated(22) + "| | ";  // 22 empty, CapRmk1 and 2 " "

const QStringList kFormDefRows = {
    "2|mnuSales1|22|frmSalBilNew|112221222221000020020|0" + kCaptions,
    "6|mnuDC1|1|frmDC|112221222221000020020|0" + kCaptions,
    "8|mnuPurch1|24|FrmPurNew|112221222221000020020|0" + kCaptions,
};
// The rows begin at DocId, because entFrmDefRows drops the two columns before it.
const QStringList kEntFrmDefRows = {
    "7|1|0|1|0|0|0|1|1|1|0|1|1|0|0|1|1|0|0|1|0|0|1|0|0",
    "8|1|0|0|1|0|1|1|1|1|1|1|1|0|0|1|1|0|0|1|0|0|1|0|0",
    "10|1|0|0|0|0|0|1|1|1|1|1|1|0|0|1|1|0|0|1|1|1|1|1|0",
};
// The columns are those prnFrmtRows selects, from OldId to RptHdng. The bar that ends each row
// stands before an empty heading, so it must stay.
const QStringList kPrnFrmtRows = {
    "1|5|RptSLStdVatPrd8X6.rpt|101|23|", "1|7|RptSALStdVatPrd.rpt|95|2|",
    "1|8|RptPurBill.rpt|136|24|",        "1|10|RptDCBill.rpt|1|1|",
    "1|11|RptSlsRetBill.rpt|3|3|",       "1|12|RptPurBill.rpt|37|7|",
    "1|62|RptCashDep.rpt|76|10|",        "1|63|RptCashWi.rpt|100|11|",
    "1|67|RptRctVchrWP.rpt|71|8|",       "1|68|RptPayVchrWP.rpt|72|9|",
    "1|69|RptJVWP.rpt|73|12|",           "1|70|RptDrNoteWP.rpt|74|13|",
    "1|71|RptCrNoteWP.rpt|75|14|",       "1|77|RptQuatationSR.rpt|4|4|",
};

// GoogleTest prints std::string legibly and can show which lines differ, which it cannot do for
// Qt's types by itself.
std::string text(const QStringList& rows) {
    return rows.join('\n').toStdString();
}
std::string text(const QString& value) {
    return value.toStdString();
}

// Two companies: the first owns the settings template's rows (they carry
// company 1), the second has none of its own yet.
class CompanyDefaults : public ::testing::Test {
  protected:
    void SetUp() override {
        first = companies.addCompany("Alpha Traders");
        firstYear = companies.addYear(first, QDate(2010, 4, 1), QDate(2011, 3, 31));
        second = companies.addCompany("Beta Stores");
        secondYear = companies.addYear(second, QDate(2010, 4, 1), QDate(2011, 3, 31));
        ASSERT_EQ(first, 1);
        ASSERT_EQ(firstYear, 1);  // the template rows carry company 1 and year 1
        ASSERT_TRUE(db::open(db::cnSys, CompanyFixture::systemFile()));
    }
    // A failed ASSERT in a helper leaves only the helper; the calling test would still go on.
    void openSettings(qint16 company) {
        ASSERT_TRUE(db::open(db::cnSet, CompanyFixture::companyFile("X", company)));
    }
    // Runs the routine and expects its closing message.
    void runDefaults(qint16 company, qint16 year) {
        // The recorder must exist, with its answer queued, before the call, because the message
        // comes up while the routine runs.
        BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        EXPECT_TRUE(SetCompDefaults(company, year, db::cnSys, db::cnSet));
        EXPECT_EQ(text(boxes.last().prompt), "Default setting has been performed.");
        EXPECT_EQ(text(boxes.last().title), "Informtive message");
        EXPECT_EQ(boxes.last().style, platform::vbInformation);
    }
    // Every row as its columns joined by "|", from the column given on.
    static QStringList rows(const QString& cn, const QString& sql, const QVariantList& values,
                            int fromColumn = 0) {
        QSqlQuery query;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; the SQL
        // is added to the failure text.
        EXPECT_TRUE(db::select(cn, sql, values, &query)) << sql.toStdString();
        QStringList result;
        while (query.next()) {
            QStringList columns;
            // Null and empty text both become nothing between two bars here, so these rows cannot
            // tell them apart; kindsOfValues can.
            for (int i = fromColumn; i < query.record().count(); ++i)
                columns << query.value(i).toString();
            result << columns.join('|');
        }
        return result;
    }
    // Reads just the three menus listed in kFormDefRows. FormDefId settles the order when a menu
    // has more than one row.
    QStringList formDefRows(qint16 company, qint16 year) {
        return rows(db::cnSet,
                    "Select MenuListId, MenuName, FormListId, FormName, Ext1, Ext2, CapQty1, "
                    "CapQty2, CapQty3, CapQty4, CapQty5, CapUnit, CapRate, CapAmt, CapDisc1Rate, "
                    "CapDisc1Val, CapDisc2Rate, CapDisc2Val, CapEXRate, CapEXVal, CapECRate, "
                    "CapECVal, CapTaxType, CapTaxRate, CapTaxVal, CapCol1, CapCol2, CapCol3, "
                    "CapRmk1, CapRmk2 from FormDef where NewId = ? and OldId = ? and "
                    "MenuListId in (2, 6, 8) order by MenuListId, FormDefId",
                    {company, year});
    }
    // 3 - 1 is the zero-based index of the third column, DocId.
    QStringList entFrmDefRows(qint16 company) {
        return rows(db::cnSet, "Select * from EntFrmDef where NewId = ? order by DocId", {company},
                    3 - 1);
    }
    QStringList prnFrmtRows(qint16 company) {
        return rows(db::cnSet,
                    "Select OldId, DocId, FrmtName, FrmtListId, FormListId, RptHdng from PrnFrmt "
                    "where NewId = ? order by DocId",
                    {company});
    }
    // Every row of the three tables, keys included.
    QStringList allRows() {
        QStringList all;
        for (const char* table : {"FormDef", "EntFrmDef", "PrnFrmt"})
            all += rows(db::cnSet, QString("Select * from %1 order by 1").arg(table), {});
        return all;
    }
    // The kinds of value ("integer|text|null|...") each row of the table holds,
    // column by column; each distinct combination once.
    static QStringList kindsOfValues(const char* table) {
        // Applies SQLite's typeof to each column and joins the results in SQL, as in typeof(A) ||
        // '|' || typeof(B) for columns A and B. The names come from the open file, so the check
        // follows the table's actual layout.
        const QSqlRecord record = db::database(db::cnSet).record(table);
        QStringList kinds;
        for (int i = 0; i < record.count(); ++i) kinds << "typeof(" + record.fieldName(i) + ")";
        return rows(db::cnSet,
                    QString("Select distinct %1 from %2").arg(kinds.join(" || '|' || "), table),
                    {});
    }
    // Gives an empty text when NewRes1 is null or empty, which is how a company without options
    // shows.
    QString options(qint16 company) {
        return rows(db::cnSys, "Select NewRes1 from NewMst where NewId = ?", {company}).join(',');
    }

    // Members are constructed in this order and destroyed in reverse, so the folder outlives the
    // companies.
    ProgramFolder folder;
    CompanyFixture companies;
    qint16 first = 0, firstYear = 0, second = 0, secondYear = 0;
};

TEST_F(CompanyDefaults, GivesACompanyWithoutRowsTheStandardRowsAndOptions) {
    openSettings(second);
    const QStringList templateRows = allRows();

    runDefaults(second, secondYear);

    EXPECT_EQ(text(options(second)), text(kOptions));
    EXPECT_EQ(options(first), "");  // another company is not touched
    EXPECT_EQ(core::CompanyDefaultsNewRes1(), kOptions);
    EXPECT_EQ(text(formDefRows(second, secondYear)), text(kFormDefRows));
    EXPECT_EQ(text(entFrmDefRows(second)), text(kEntFrmDefRows));
    EXPECT_EQ(text(prnFrmtRows(second)), text(kPrnFrmtRows));
    // 3 + 3 + 14 rows added, the template's rows of company 1 kept.
    const QStringList after = allRows();
    EXPECT_EQ(after.size(), templateRows.size() + 20);
    for (const QString& row : templateRows) EXPECT_TRUE(after.contains(row)) << row.toStdString();
}

TEST_F(CompanyDefaults, EmptyCaptionsAndHeadingsAreEmptyTextsAsInTheTemplateNotNull) {
    openSettings(second);
    const char* const tables[] = {"FormDef", "EntFrmDef", "PrnFrmt"};
    QMap<QString, QStringList> templateKinds;
    for (const char* table : tables) {
        // The template rows of a table must share one combination of kinds, or there would be no
        // single pattern to compare with. Deleting them afterwards leaves the table to the rows
        // the run adds.
        templateKinds[table] = kindsOfValues(table);
        ASSERT_EQ(templateKinds[table].size(), 1) << table;
        ASSERT_TRUE(db::exec(db::cnSet, QString("Delete from %1").arg(table)));
    }

    runDefaults(second, secondYear);

    for (const char* table : tables)
        EXPECT_EQ(text(kindsOfValues(table)), text(templateKinds[table])) << table;
    // In SQL a null does not equal '', so a null caption would bring the count below the 3 rows
    // added.
    EXPECT_EQ(rows(db::cnSet,
                   "Select count(*) from FormDef where CapQty1 = '' and CapCol3 = '' and "
                   "CapTaxVal = ''",
                   {}),
              QStringList{"3"});
    EXPECT_EQ(rows(db::cnSet, "Select count(*) from PrnFrmt where RptHdng = ''", {}),
              QStringList{"14"});
}

TEST_F(CompanyDefaults, RunningTwiceLeavesTheSameRows) {
    openSettings(second);
    runDefaults(second, secondYear);
    // The snapshot holds the keys too, so rows deleted and inserted again under new ids would fail
    // just as duplicates would.
    const QStringList once = allRows();
    runDefaults(second, secondYear);
    EXPECT_EQ(text(allRows()), text(once));
}

// Uses the first company, whose rows are already there. Comparing the whole tables shows both that
// the changed values are restored and that no row is added beside them.
TEST_F(CompanyDefaults, ChangedStandardRowsAreSetBackInPlace) {
    openSettings(first);
    const QStringList templateRows = allRows();
    ASSERT_TRUE(db::exec(db::cnSet, "Update EntFrmDef set SMan = 1, DcNo = 0 where DocId = 7"));
    ASSERT_TRUE(db::exec(
        db::cnSet, "Update PrnFrmt set FrmtName = 'Mine.rpt', RptHdng = 'X' where DocId = 8"));
    ASSERT_TRUE(
        db::exec(db::cnSet, "Update FormDef set Ext1 = '9', CapQty1 = 'Pcs' where FormDefId = 11"));

    runDefaults(first, firstYear);

    EXPECT_EQ(text(allRows()), text(templateRows));
}

// A FormDef row stands for a menu together with its form. Menu 2 already has form 5, so the row
// for form 22 is added and the company's own one, with Ext1 'own', stays as it is. The added row
// takes key 101, following the 100 inserted here.
TEST_F(CompanyDefaults, AMenuSetToAnotherFormGetsASecondRow) {
    openSettings(second);
    ASSERT_TRUE(db::exec(db::cnSet,
                         "Insert into FormDef (FormDefId, NewId, OldId, MenuListId, MenuName, "
                         "FormListId, FormName, Ext1) values (100, ?, ?, 2, 'mnuSales1', 5, "
                         "'FrmSalCounterTP', 'own')",
                         {second, secondYear}));

    runDefaults(second, secondYear);

    EXPECT_EQ(rows(db::cnSet,
                   "Select FormDefId, FormListId, Ext1 from FormDef where NewId = ? and OldId = ? "
                   "and MenuName = 'mnuSales1' order by FormDefId",
                   {second, secondYear}),
              QStringList({"100|5|own", "101|22|112221222221000020020"}));
}

TEST_F(CompanyDefaults, AFailureUndoesTheSettingRowsAndSaysSo) {
    openSettings(second);
    // With PrnFrmt gone the run cannot finish, while the other two tables still exist; their zero
    // counts below show that no row written to them outlives the failure.
    ASSERT_TRUE(db::exec(db::cnSet, "Drop table PrnFrmt"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);

    EXPECT_FALSE(SetCompDefaults(second, secondYear, db::cnSys, db::cnSet));

    // One box in all: the error message takes the place of the closing message.
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(text(boxes.last().prompt), text(kMissingTableBox));
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, kMissingTableBox, "PrnFrmt"));
    EXPECT_EQ(boxes.last().title, "Informative message");
    EXPECT_EQ(boxes.last().style, platform::vbExclamation);
    EXPECT_EQ(rows(db::cnSet, "Select count(*) from FormDef where NewId = ?", {second}),
              QStringList{"0"});
    EXPECT_EQ(rows(db::cnSet, "Select count(*) from EntFrmDef where NewId = ?", {second}),
              QStringList{"0"});
}

TEST_F(CompanyDefaults, AFailingOptionWriteStopsBeforeTheSettingRows) {
    openSettings(second);
    // Only the system file is disturbed. The settings tables are intact, so a run that carried on
    // would leave rows in EntFrmDef.
    ASSERT_TRUE(db::exec(db::cnSys, "Alter table NewMst rename to OldNewMst"));
    BoxRecorder boxes;
    boxes.answer(platform::vbOK);

    EXPECT_FALSE(SetCompDefaults(second, secondYear, db::cnSys, db::cnSet));

    EXPECT_EQ(text(boxes.last().prompt), text(kMissingTableBox));
    EXPECT_TRUE(ToldInOwnWords(boxes.last().prompt, kMissingTableBox, "NewMst"));
    EXPECT_EQ(rows(db::cnSet, "Select count(*) from EntFrmDef where NewId = ?", {second}),
              QStringList{"0"});
}

}  // namespace
