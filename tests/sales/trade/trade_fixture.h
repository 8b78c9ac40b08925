/*
 * Each test gets its own company and 2024-25 accounting year here, and the year is opened before
 * the context receives its dates and location. Derived fixtures run this SetUp before their own
 * steps and this TearDown after them, because their helpers need newId, oldId and the open
 * connections.
 */
#pragma once
// A company with its year open, for the trade sales tests: the masters and
// the year's file of the templates, the working context set.

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>
#include <QString>

#include "core/connections.h"
#include "core/context.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace trade_testing {

class TradeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders", QString(50, '0'));
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
        core::ctx().intLocId = 1;
    }
    void TearDown() override { core::lists().closeAll(); }

    // Gives the first column of the first row as a whole number. A failed query and one without
    // rows both give -1, so 0 means the query did run.
    static qint64 count(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        if (!platform::db::select(cn, sql, values, &query) || !query.next()) return -1;
        return query.value(0).toLongLong();
    }
    void addTerm(qint32 id, const QString& name) {
        ASSERT_TRUE(platform::db::exec(platform::db::cnMst,
                                       "insert into TermMst (TermId, TermName) values (?, ?)",
                                       {id, name}));
    }

    testing_support::ProgramFolder folder;
    testing_support::CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
};

}  // namespace trade_testing
