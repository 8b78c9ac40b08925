/*
 * Opens a company and year for the product tests, empties the group tables and offers helpers that
 * insert rows straight into the masters database. SetUp has to come first, since the helpers need
 * the open connection and the company id it stores in newId. A derived fixture that overrides
 * SetUp or TearDown must call the one here. Rows are inserted as given, so the test itself keeps
 * ids unique and links products to groups.
 */
#pragma once
// A company with its year open and a catalogue written row by row: main
// groups, sub groups and products with the ids a test gives. The groups the
// masters template ships are removed, so that a test sees only its own.

#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include "core/connections.h"
#include "core/context.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace products_testing {

class CatalogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders", QString(50, '0'));
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(newId, oldId));
        // The same dates as the year added above; keep the two in step.
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
        // Sub groups go first, because their rows refer to main groups.
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst, "Delete from PrdGrpMst"));
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst, "Delete from PrdGrpMn"));
    }
    void TearDown() override { core::lists().closeAll(); }

    // A company of 0 means the fixture's own. A failed ASSERT in these helpers marks the test as
    // failed but returns from the helper alone.
    void addMain(qint32 id, const QString& name, const QString& code, qint16 company = 0) {
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst,
                                       "Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, "
                                       "PrdGrpMnCode) values (?, ?, ?, ?)",
                                       {id, company ? company : newId, name, code}));
    }
    void addSub(qint32 id, qint32 mainId, const QString& name, const QString& code,
                qint16 company = 0) {
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst,
                                       "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, "
                                       "PrdGrpName, PrdGrpCode) values (?, ?, ?, ?, ?)",
                                       {id, company ? company : newId, mainId, name, code}));
    }
    // Products go to the fixture's company, with the type fixed at '3'. A test that needs one
    // elsewhere inserts it itself.
    void addProduct(qint32 id, qint32 subId, const QString& name, const QString& code = {},
                    qint32 unitId = 1, qint32 part1 = 0) {
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst,
                                       "Insert into PrdMst (PrdId, NewID, PrdName, PrdCode, "
                                       "Prdtype, PrdGrpId, PrdUnit1Id, PrdId1) "
                                       "values (?, ?, ?, ?, '3', ?, ?, ?)",
                                       {id, newId, name, code, subId, unitId, part1}));
    }
    // Returns -1 when the query fails or gives no row, so that an error is not taken for a count
    // of zero.
    static qint64 count(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        if (!platform::db::select(cn, sql, values, &query) || !query.next()) return -1;
        return query.value(0).toLongLong();
    }

    // Declared before companies, so it is built first and destroyed last.
    testing_support::ProgramFolder folder;
    testing_support::CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
};

}  // namespace products_testing
