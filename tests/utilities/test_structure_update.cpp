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
        while (columns.next())
            schema.insert("column " + table + "." + columns.value(0).toString(),
                          columns.value(1).toString() + " " + columns.value(2).toString());
    }
    return schema;
}

QMap<QString, QString> freshSchema(const QString& script) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("fresh.db");
    EXPECT_TRUE(Succeeded(platform::files::createDatabaseFromScript(path, script)));
    return schemaOf(path);
}

class StructureUpdate : public ::testing::Test {
  protected:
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
    ASSERT_NE(schemaOf(yearFile), freshSchema("template_year.sql"));
    const QList<utilities::FileFailure> failures = utilities::RunDatabaseUpdate();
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
    QMap<QString, QMap<QString, QString>> after;
    for (const auto& file : files) {
        after[file.path] = schemaOf(file.path);
        EXPECT_EQ(after[file.path], freshSchema(file.script)) << file.script;
    }
    EXPECT_TRUE(utilities::RunDatabaseUpdate().isEmpty());
    core::lists().closeAll();
    for (const auto& file : files) EXPECT_EQ(schemaOf(file.path), after[file.path]) << file.script;
    EXPECT_EQ(core::GetScalar(db::cnMst, "Select count(*) from NoteMst").toInt(), 7);
}

}  // namespace
