// The look-ups by name of accounts, account groups and units find names with
// letters beyond ASCII when typed as written or in another case.
#include <gtest/gtest.h>

#include <functional>

#include "accounts/ledgers/account_lookup.h"
#include "core/context.h"
#include "platform/db.h"
#include "purchase/party_lookup.h"
#include "reports/sales/report_lookups.h"
#include "reports/stock/ledger_choices.h"
#include "sales/trade/trade_party.h"
#include "sales/trade/trade_store.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using testing_support::CompanyFixture;

class NamesBeyondAscii : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        cafe = companies.addAccount(newId, "Café Noël Traders", 4);
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, "
                             "NewId, OldId) values (41, 'Débiteurs Étrangers', 'DEB', 'PRTY', 1, "
                             "1)");
        metre = companies.addUnit(newId, "Mètre", "MÈT");
        core::ctx().intNewId = newId;
        ASSERT_TRUE(
            platform::db::open(platform::db::cnMst, CompanyFixture::companyFile("M", newId)));
    }

    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint32 cafe = 0;
    qint32 metre = 0;
};

TEST_F(NamesBeyondAscii, AreFoundAsTypedInAnyCase) {
    const std::pair<const char*, std::function<qint32(const QString&)>> accountLookUps[] = {
        {"purchase", [&](const QString& n) { return purchase::AccountByName(newId, n); }},
        {"trade", [&](const QString& n) { return sales::trade::AccountIdByName(newId, n); }},
        {"sales reports", [](const QString& n) { return reports::sales::AccountIdByName(n); }},
        {"ledgers",
         [&](const QString& n) { return accounts::ledgers::FindAccountByName(newId, n); }},
        {"stock reports", [](const QString& n) { return reports::stock::FindAccountByName(n).id; }},
    };
    for (const auto& [where, lookUp] : accountLookUps)
        for (const char* typed : {"Café Noël Traders", "CAFÉ NOËL TRADERS", "café noël traders"})
            EXPECT_EQ(lookUp(QString::fromUtf8(typed)), cafe) << where << ": " << typed;
    for (const char* typed : {"Débiteurs Étrangers", "DÉBITEURS ÉTRANGERS"})
        EXPECT_EQ(accounts::ledgers::FindGroupByName(QString::fromUtf8(typed)), 41) << typed;
    for (const char* typed : {"Mètre", "MÈTRE", "mèt"})
        EXPECT_EQ(sales::trade::FindUnit(QString::fromUtf8(typed)), metre) << typed;
}

}  // namespace
