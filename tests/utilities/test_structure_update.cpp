/*
 * Checks that the database update brings old files to the structure that the creation scripts give
 * new ones. The fixture makes a company with a year, turns its files into old ones and opens the
 * year. The tests run the update, close the shared lists and read the files back over private
 * connections. One test compares whole schemas and runs the update twice to show that the second
 * run changes nothing; the other takes single indexes, columns and planner figures away and looks
 * for their return.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QMap>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "old_files.h"
#include "platform/db.h"
#include "platform/files.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"
#include "utilities/database_update.h"
#include "utilities/structure_update.h"

using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

// Every table's columns (name, type) and every index (name, its SQL).
QMap<QString, QString> schemaOf(const QString& path) {
    db::PrivateConnection cn(path);
    QMap<QString, QString> schema;
    QSqlQuery objects;
    // Indexes that SQLite makes by itself for keys have no SQL text and are left out, as are its
    // internal tables such as sqlite_stat1. Whatever is not a table is entered with its SQL as the
    // value, so a difference in wording counts as a difference.
    EXPECT_TRUE(Succeeded(db::select(cn.name(),
                                     "Select type, name, sql from sqlite_master where sql is not "
                                     "null and name not like 'sqlite%'",
                                     {}, &objects)));
    QStringList tables;
    while (objects.next()) {
        if (objects.value(0).toString() == "table")
            tables << objects.value(1).toString();
        else
            schema.insert("index " + objects.value(1).toString(), objects.value(2).toString());
    }
    for (const QString& table : tables) {
        QSqlQuery columns;
        EXPECT_TRUE(Succeeded(db::select(
            cn.name(), "Select name, type, pk from pragma_table_info(?)", {table}, &columns)));
        // The value joins the type and the place in the primary key, 0 for a column outside it.
        // The map sorts by name, so a column added at the end of an old table equals one that
        // stands in the middle of a new table.
        while (columns.next())
            schema.insert("column " + table + "." + columns.value(0).toString(),
                          columns.value(1).toString() + " " + columns.value(2).toString());
    }
    return schema;
}

QMap<QString, QString> freshSchema(const QString& script) {
    // The folder and the database in it are removed when this goes out of scope, so the schema is
    // read before returning.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("fresh.db");
    EXPECT_TRUE(Succeeded(platform::files::createDatabaseFromScript(path, script)));
    return schemaOf(path);
}

class StructureUpdate : public ::testing::Test {
  protected:
    // The files are made old before the working year is opened, so the connections under test meet
    // the old structure from the start.
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        yearFile = CompanyFixture::yearFile(newId, oldId);
        mastersFile = CompanyFixture::companyFile("M", newId);
        contactsFile = folder.file("CNTDat1.mdb");
        MakeFilesOld(folder, newId, oldId);
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().intLocId = 2;
    }
    void TearDown() override { core::lists().closeAll(); }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    testing_support::BoxRecorder boxes;
    qint16 newId = 0, oldId = 0;
    QString yearFile, mastersFile, contactsFile;
};

TEST_F(StructureUpdate, OldFilesEndEqualToFreshOnesAndASecondRunChangesNothing) {
    // Guards the comparison below: if the year file already equalled a new one, the test would
    // pass without the update doing anything.
    ASSERT_NE(schemaOf(yearFile), freshSchema("template_year.sql"));
    const QList<utilities::FileFailure> failures = utilities::RunDatabaseUpdate();
    // Names each file that failed with its error, which says more than a bare count would when the
    // schemas differ afterwards.
    for (const auto& failure : failures)
        ADD_FAILURE() << failure.file.toStdString() << ": "
                      << failure.error.description.toStdString();
    core::lists().closeAll();
    const struct {
        QString path;
        const char* script;
    } files[] = {{yearFile, "template_year.sql"},
                 {mastersFile, "template_masters.sql"},
                 {contactsFile, "contacts.sql"},
                 {CompanyFixture::systemFile(), "system.sql"},
                 {folder.file("DataWork.mdb"), "work.sql"}};
    // Keeps the schemas by path after the first run, as the measure for the second.
    QMap<QString, QMap<QString, QString>> after;
    for (const auto& file : files) {
        after[file.path] = schemaOf(file.path);
        EXPECT_EQ(after[file.path], freshSchema(file.script)) << file.script;
    }
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    core::lists().closeAll();
    for (const auto& file : files) EXPECT_EQ(schemaOf(file.path), after[file.path]) << file.script;
    // Counted after two runs, so rows seeded again by the second would show here.
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select count(*) from NoteMst").toInt(), 7);
}

// Files of a version before the add-other and less-other captions, the index
// of the document a challan or note was made into and the product entry
// lines' indexes gain them, and with them the planner's figures that keep a
// search of one document's lines off the index of the whole company.
TEST_F(StructureUpdate, OlderFilesGainTheCaptionsAndTheIndexesWithTheirFigures) {
    // The figures in sqlite_stat1 go as well, so the update has to write them again and not merely
    // create the indexes.
    for (const char* sql :
         {"Drop index SP_DCGRN", "Drop index PrdEntDet_SPId", "Drop index PrdEntDet_NewId_OldId",
          "Delete from sqlite_stat1 where tbl = 'PrdEntDet'"})
        ASSERT_TRUE(CompanyFixture::exec(yearFile, sql)) << sql;
    const QString settingsFile = CompanyFixture::companyFile("X", newId);
    for (const char* sql :
         {"Alter table CapSet drop column FldCap4", "Alter table CapSet drop column FldCap3"})
        ASSERT_TRUE(CompanyFixture::exec(settingsFile, sql)) << sql;
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    core::lists().closeAll();

    // The columns come back with their captions filled in for a row that was there before, not
    // with nulls.
    EXPECT_EQ(CompanyFixture::scalar(settingsFile,
                                     "Select FldCap3 || '/' || FldCap4 from CapSet where DocId = 7")
                  .toString(),
              "Add Other/Less Other");
    EXPECT_TRUE(CompanyFixture::exec(settingsFile, "Update CapSet set FldCap3 = 'FREIGHT'"));
    EXPECT_EQ(CompanyFixture::scalar(yearFile,
                                     "Select count(*) from sqlite_master where name in "
                                     "('SP_DCGRN', 'PrdEntDet_SPId', 'PrdEntDet_NewId_OldId')")
                  .toInt(),
              3);
    // The first figure is the number of rows, the next two the average number of rows that share
    // NewId, and NewId with OldId. All three being a million tells the planner that this index
    // narrows nothing down.
    EXPECT_EQ(CompanyFixture::scalar(
                  yearFile, "Select stat from sqlite_stat1 where idx = 'PrdEntDet_NewId_OldId'")
                  .toString(),
              "1000000 1000000 1000000");
    // A new connection reads the stored figures as it loads the schema, so the plan below is made
    // with what the update wrote.
    db::PrivateConnection cn(yearFile);
    QSqlQuery plan;
    // All three columns of the search could use either index, so the plan shows which one the
    // figures lead to.
    ASSERT_TRUE(Succeeded(db::select(cn.name(),
                                     "EXPLAIN QUERY PLAN Select PrdEntDetId from PrdEntDet where "
                                     "NewId = 1 and OldId = 1 and SPId = 5",
                                     {}, &plan)));
    ASSERT_TRUE(plan.next());
    // The fourth column of a query plan row is its text, which names the index used.
    EXPECT_TRUE(plan.value(3).toString().contains("PrdEntDet_SPId"))
        << plan.value(3).toString().toStdString();
}

}  // namespace
