/*
 * Gives opening balance tests a company with one open year, two accounts that can be found by
 * code, and a scope naming that company and year. Tests build input with line(), add stock rows
 * with addOpStk() and compare what was stored through opBalRows() or scalar(). Account codes live
 * behind the master connection, while stock and balances are on the year connection, so scalar()
 * has to be told which one to read.
 */
#pragma once
// A company and year with a few coded accounts, for the opening balances.

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "core/connections.h"
#include "masters/accounts/opening_balances.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

namespace opening_balances_testing {

namespace db = platform::db;
using account_masters::OpBalLine;
using account_masters::OpBalScope;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::Succeeded;

class OpeningBalancesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        kiran = companies.addAccount(newId, "Kiran Stores", 4);
        mehta = companies.addAccount(newId, "Mehta Agencies", 5);
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        // One code is in capitals and the other in small letters, so lookups that ignore case can
        // be tried from both directions, as when "kir" is typed for KIR.
        setCode(kiran, "KIR");
        setCode(mehta, "meh");
        // The scope starts on the first day of the year created above; the two dates have to stay
        // equal if either is changed.
        scope = {newId, oldId, QDate(2024, 4, 1), "1", 1};
    }
    void TearDown() override { core::lists().closeAll(); }

    static void setCode(qint32 actId, const QString& code) {
        EXPECT_TRUE(Succeeded(db::exec(
            db::cnMst, "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, actId})));
    }
    void addOpStk(double qty, double rate) {
        // The next id is worked out inside the insert itself, starting from 1 in an empty table.
        EXPECT_TRUE(
            Succeeded(db::exec(db::cnYear,
                               "Insert into OpStk (OpStkId, NewId, OldId, Qty, Rate) values "
                               "((Select coalesce(Max(OpStkId), 0) + 1 from OpStk), ?, ?, ?, ?)",
                               {newId, oldId, qty, rate})));
    }
    static QVariant scalar(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(cn, sql, values, &q)));
        return q.next() ? q.value(0) : QVariant();
    }
    // The year's rows as "ActId:OpAmt:OpRmk", in id order.
    QStringList opBalRows() const {
        // Amounts use the default number format of six significant digits: 1500.5 stays "1500.5",
        // but 1234567 becomes "1.23457e+06". A row without a remark still ends in a colon, as in
        // "12:500:".
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(
            db::cnYear,
            "Select ActId, OpAmt, OpRmk from OpBal where NewId = ? and OldId = ? order by OpBalId",
            {newId, oldId}, &q)));
        QStringList rows;
        while (q.next())
            rows << q.value(0).toString() + ":" + QString::number(q.value(1).toDouble()) + ":" +
                        q.value(2).toString();
        return rows;
    }
    static OpBalLine line(qint32 actId, double amount, bool credit, const QString& remark = {}) {
        // The side is carried by the credit flag alone; the amount is passed on as given, without
        // a change of sign.
        OpBalLine l;
        l.actId = actId;
        l.amount = amount;
        l.credit = credit;
        l.remark = remark;
        return l;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0, oldId = 0;
    qint32 kiran = 0, mehta = 0;
    OpBalScope scope;
};

}  // namespace opening_balances_testing
