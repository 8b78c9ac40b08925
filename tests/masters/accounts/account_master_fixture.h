#pragma once
// A company with one working year and a second year file, for the account
// and group masters: the shipped groups and accounts, the edit/delete
// password prompt answered with OK, and helpers that read rows back.

#include <gtest/gtest.h>

#include <QDate>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QVariantList>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "login/frmEdtDelPass.h"
#include "masters/accounts/SearchListDialog.h"
#include "masters/accounts/frmActMst.h"
#include "platform/db.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

namespace account_master_testing {

namespace db = platform::db;
using testing_support::BoxRecorder;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::Succeeded;

class AccountMasterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        lastYear = companies.addYear(newId, QDate(2023, 4, 1), QDate(2024, 3, 31));
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::SetTodayForTests(QDate(2024, 6, 15));
        login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& p) { p.cmdOK->click(); });
    }
    void TearDown() override {
        login::frmEdtDelPass::setResponder({});
        account_masters::SearchListDialog::setResponder({});
        account_masters::frmActMst::setProfitShareResponder({});
    }

    // Every row of a query, its columns joined by ':'.
    static QStringList rows(const QString& cn, const QString& sql,
                            const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(cn, sql, values, &q)));
        QStringList result;
        while (q.next()) {
            QStringList cells;
            for (int c = 0; c < q.record().count(); ++c) cells << q.value(c).toString();
            result << cells.join(':');
        }
        return result;
    }
    static QString one(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        const QStringList found = rows(cn, sql, values);
        return found.isEmpty() ? QString() : found.first();
    }
    static void exec(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        EXPECT_TRUE(Succeeded(db::exec(cn, sql, values)));
    }
    // Picks the row of the search list whose name is given and presses
    // Select, or presses Close when the name is empty.
    static void searchPicks(const QString& name) {
        account_masters::SearchListDialog::setResponder(
            [name](account_masters::SearchListDialog& d) {
                if (name.isEmpty()) {
                    d.cmdClose->click();
                    return;
                }
                const auto found = d.lvS->findItems(name, Qt::MatchExactly, 0);
                ASSERT_EQ(found.size(), 1) << name.toStdString();
                d.lvS->setCurrentItem(found.first());
                d.cmdSelect->click();
            });
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0, oldId = 0, lastYear = 0;
};

}  // namespace account_master_testing
