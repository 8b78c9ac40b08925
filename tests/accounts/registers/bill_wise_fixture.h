#pragma once
// The accounts fixture with Mohan's bill-wise record as the adjustment
// dialog writes it: the credit invoice of 6000.00 of 20-06-2024 due
// 20-07-2024 as an item on his debit side, the receipt of 4000.00 of
// 15-07-2024 that settled it, and further items and adjustments a test adds.
#include <gtest/gtest.h>

#include <QDate>
#include <QString>

#include "accounts/registers/register_screens.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "support/accounts_fixture.h"
#include "support/program_folder.h"

namespace bill_wise_test {

// Makes the fixture's year the working one on 31-03-2025 and opens a
// dialog by its menu name, shown; null when it is not registered.
template <typename Screen>
Screen* OpenScreen(const char* name) {
    core::WorkingContext& c = core::ctx();
    c.dtYrStart = testing_support::AccountsFixture::kYearStart;
    c.dtYrEnd = testing_support::AccountsFixture::kYearEnd;
    c.strCompName = "Asha Traders";
    core::SetTodayForTests(QDate(2025, 3, 31));
    accounts::registers::RegisterScreens();
    const core::ScreenEntry* entry = core::FindScreen(name);
    auto* screen = entry ? qobject_cast<Screen*>(entry->factory({})) : nullptr;
    if (screen) screen->show();
    return screen;
}

struct Item {
    int docId = 0;
    QString docPref;
    qint32 docNo = 0;
    QDate docDate;
    QDate dueDate;
    qint32 actId = testing_support::AccountsFixture::kMohan;
    QString effect = QStringLiteral("1");
    double docAmt = 0;
};

class BillWiseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(company.open());
        invoiceItem = addItem({141,
                               "CI",
                               1,
                               {2024, 6, 20},
                               {2024, 7, 20},
                               testing_support::AccountsFixture::kMohan,
                               "1",
                               6000});
        addAdjustment(invoiceItem,
                      {67,
                       "RV",
                       1,
                       {2024, 7, 15},
                       {2024, 7, 15},
                       testing_support::AccountsFixture::kMohan,
                       "2",
                       4000},
                      4000);
    }

    qint32 addItem(const Item& item) {
        const qint32 id = ++lastItem;
        EXPECT_TRUE(platform::db::exec(
            platform::db::cnYear,
            "Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
            "DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, DocRmk, AgA1Ext) values "
            "(?,?,?,?,?,?,?,?,?,0,4,?,?,?,'','')",
            {id, company.newId, company.oldId, core::ctx().intLocId, item.docId, item.docPref,
             item.docNo, platform::vb::StoredDate(item.docDate),
             platform::vb::StoredDate(item.dueDate), item.actId, item.effect, item.docAmt}));
        return id;
    }

    // An adjustment by the document against the item; the document's whole
    // amount is its own docAmt.
    void addAdjustment(qint32 itemId, const Item& by, double amount) {
        EXPECT_TRUE(platform::db::exec(
            platform::db::cnYear,
            "Insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, "
            "DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, AdjAmt, DocRmk, "
            "AgA2Ext) values (?,?,?,?,?,?,?,?,?,?,0,4,?,?,?,?,'','')",
            {++lastAdjustment, itemId, company.newId, company.oldId, core::ctx().intLocId, by.docId,
             by.docPref, by.docNo, platform::vb::StoredDate(by.docDate),
             platform::vb::StoredDate(by.dueDate), by.actId, by.effect, by.docAmt, amount}));
    }

    testing_support::ProgramFolder folder;
    testing_support::AccountsFixture company;
    qint32 invoiceItem = 0;
    qint32 lastItem = 0;
    qint32 lastAdjustment = 0;
};

}  // namespace bill_wise_test
