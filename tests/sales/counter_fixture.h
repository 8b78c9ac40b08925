#pragma once
// A program folder with one company and its year (1 April 2024 to 31 March
// 2025) open as the working ones, today fixed inside the year, and bills of
// the counter kinds written straight into SP.

#include <gtest/gtest.h>

#include <QDate>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/flexgrid.h"
#include "platform/vb_format.h"
#include "sales/counter/FrmSalCounterTP.h"
#include "sales/counter/register_screens.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace counter_testing {

namespace db = platform::db;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;

class CounterTest : public ::testing::Test {
  protected:
    void SetUp() override { openCompany(QString(), QString()); }
    void TearDown() override { core::SetTodayForTests(QDate()); }

    // (Re)makes the company with its option strings and opens its year.
    void openCompany(const QString& newRes1, const QString& newRes2) {
        newId = companies.addCompany("Counter Shop", newRes1);
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        CompanyFixture::exec(CompanyFixture::systemFile(),
                             "UPDATE NewMst SET NewRes2 = ? WHERE NewId = ?", {newRes2, newId});
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
        core::SetTodayForTests(QDate(2024, 6, 15));
    }

    // A saved bill; its id (the maximum plus one).
    qint32 addBill(int docId, const QString& prefix, qint64 docNo, const QDate& date,
                   double cash = 0, qint16 company = 0) {
        QSqlQuery q(db::database(db::cnYear));
        q.exec("SELECT coalesce(max(SPId), 0) + 1 FROM SP");
        q.next();
        const qint32 spId = q.value(0).toInt();
        EXPECT_TRUE(db::exec(db::cnYear,
                             "INSERT INTO SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, "
                             "PayCash) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                             {spId, prefix, docNo, company ? company : newId, oldId, docId,
                              platform::vb::StoredDate(date), cash}));
        return spId;
    }

    QVariant scalar(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q(db::database(cn));
        q.prepare(sql);
        for (const QVariant& v : values) q.addBindValue(v);
        if (!q.exec() || !q.next()) return {};
        return q.value(0);
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
};

// The fixture with one counter window, opened through the screen registry as
// the menu opens it.
class OneCounterWindow : public CounterTest {
  protected:
    void SetUp() override {
        CounterTest::SetUp();
        sales::counter::RegisterScreens();
    }
    void TearDown() override {
        window.reset();
        CounterTest::TearDown();
    }
    sales::counter::FrmSalCounterTP& open(int intDecide = 1) {
        const core::ScreenEntry* entry = core::FindScreen("FrmSalCounterTP");
        window.reset(static_cast<sales::counter::FrmSalCounterTP*>(
            entry->factory({intDecide, QString(), {}})));
        window->show();
        return *window;
    }

    // One line of the product worth the amount on the window's bill, and
    // the totals after it.
    static void putProductLine(sales::counter::FrmSalCounterTP& w, qint32 prdId,
                               const QString& amount) {
        w.Fg->setRows(3);
        const QList<QPair<int, QString>> cells = {{sales::colPrdId, QString::number(prdId)},
                                                  {sales::colQty, "1"},
                                                  {sales::colRate, amount},
                                                  {sales::colMRP, amount},
                                                  {sales::colAmount, amount},
                                                  {sales::colUnitId, "1"},
                                                  {sales::colTaxType, "1"}};
        for (const auto& [col, text] : cells) w.Fg->setTextMatrix(1, col, text);
        w.LineChanged();
    }

    std::unique_ptr<sales::counter::FrmSalCounterTP> window;
};

}  // namespace counter_testing
