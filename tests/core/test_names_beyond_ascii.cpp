// The look-ups by name of accounts, account groups and units find names with
// letters beyond ASCII when typed as written or in another case.
#include <gtest/gtest.h>

#include <functional>

#include "accounts/ledgers/account_lookup.h"
#include "core/context.h"
#include "core/product_creation.h"
#include "core/product_lookups.h"
#include "platform/db.h"
#include "purchase/line_lookup.h"
#include "purchase/party_lookup.h"
#include "reports/sales/report_lookups.h"
#include "reports/stock/ledger_choices.h"
#include "sales/party_lookup.h"
#include "sales/product_fill.h"
#include "sales/trade/trade_party.h"
#include "sales/trade/trade_store.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using testing_support::CompanyFixture;

// Every test starts from one company whose own file holds an account, an account group and a unit
// with accented letters. The ids kept in the members are what the look-ups must return, so a test
// compares ids and never has to read the rows back.
class NamesBeyondAscii : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        cafe = companies.addAccount(newId, "Café Noël Traders", 4);
        // The group is written straight into the company's file with a fixed id, 41, which the
        // group check below expects as a plain number.
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, "
                             "NewId, OldId) values (41, 'Débiteurs Étrangers', 'DEB', 'PRTY', 1, "
                             "1)");
        metre = companies.addUnit(newId, "Mètre", "MÈT");
        // Several look-ups under test are handed only the text, with no company id. For them the
        // current company and the open cnMst connection have to be in place before a test body
        // runs.
        core::ctx().intNewId = newId;
        // A failed assertion in SetUp keeps the test body from running, so a file that does not
        // open is not reported as a row of failed look-ups.
        ASSERT_TRUE(
            platform::db::open(platform::db::cnMst, CompanyFixture::companyFile("M", newId)));
    }

    // Members are built in this order and destroyed in reverse, so the program folder is there
    // before the company files are made and outlasts them.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint32 cafe = 0;
    qint32 metre = 0;
};

TEST_F(NamesBeyondAscii, AreFoundAsTypedInAnyCase) {
    // The lambdas bring look-ups of different shapes to one form, text in and id out: some need
    // the company id, and the stock one returns a record whose id is taken.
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
    // "mèt" is the small-letter form of the second text given to addUnit, not of the name, so the
    // unit has to be found by either text.
    for (const char* typed : {"Mètre", "MÈTRE", "mèt"})
        EXPECT_EQ(sales::trade::FindUnit(QString::fromUtf8(typed)), metre) << typed;
}

// The text in capitals with the capital sharp s where it has a sharp s
// ("STRAẞE"), and in capitals with "SS" for either ("STRASSE").
QString withCapitalSharpS(const QString& text) {
    // The replacement must come before toUpper, which would turn the small sharp s into "SS":
    // "straße2" becomes "straẞe2", then "STRAẞE2".
    return QString(text).replace(QChar(0xDF), QChar(0x1E9E)).toUpper();
}
QString withDoubleS(const QString& text) {
    // toUpper leaves a capital sharp s as it is, so it is first made small: "STRAẞE4" becomes
    // "STRAßE4", then "STRASSE4".
    return QString(text).replace(QChar(0x1E9E), QChar(0xDF)).toUpper();
}

// Every look-up of an account, a product or a contact by a typed name or
// code finds one whose name or code has letters beyond ASCII (or none with
// case at all), typed as written, in capitals (also with the capital sharp
// s, "STRAẞE", or "SS" for it) or in small letters.
TEST_F(NamesBeyondAscii, EveryLookUpByTypedNameOrCodeFindsThem) {
    ASSERT_TRUE(platform::db::open(platform::db::cnCnt, folder.file("CNTDat1.mdb")));
    // The values index the ids array filled for each name below, so their order must match it:
    // account 0, product 1, contact 2.
    enum Kind { Account, Product, Contact };
    // The second and fourth codes differ only in their digit once case and the sharp s are set
    // aside, so a look-up must still tell them apart.
    const struct {
        const char* name;
        const char* code;
    } named[] = {
        {"Café Noël Traders", "café1"},
        {"Straße Stores", "straße2"},
        {"शर्मा किराना भंडार", "शर्मा3"},
        {"STRAẞE MART", "STRAẞE4"},
    };
    using LookUp = std::function<qint32(const QString&)>;
    // For each look-up, kind picks the id expected and byCode whether the code or the name is
    // typed.
    const struct {
        const char* where;
        Kind kind;
        bool byCode;
        LookUp lookUp;
    } lookUps[] = {
        {"purchase", Account, false, [&](auto& t) { return purchase::AccountByName(newId, t); }},
        {"purchase", Account, true, [&](auto& t) { return purchase::AccountByCode(newId, t); }},
        {"trade", Account, false, [&](auto& t) { return sales::trade::AccountIdByName(newId, t); }},
        {"trade", Account, true, [&](auto& t) { return sales::trade::AccountIdByCode(newId, t); }},
        {"sales reports", Account, false,
         [](auto& t) { return reports::sales::AccountIdByName(t); }},
        {"ledgers", Account, false,
         [&](auto& t) { return accounts::ledgers::FindAccountByName(newId, t); }},
        {"ledgers", Account, true,
         [&](auto& t) { return accounts::ledgers::FindAccountByCode(newId, t); }},
        {"stock reports", Account, false,
         [](auto& t) { return reports::stock::FindAccountByName(t).id; }},
        {"stock reports", Account, true,
         [](auto& t) { return reports::stock::FindAccountByCode(t).id; }},
        {"products", Product, false, [&](auto& t) { return core::FindProductByName(newId, t); }},
        {"products", Product, true, [&](auto& t) { return core::FindProductByCode(newId, t); }},
        {"product entry by name", Product, false,
         [](auto& t) { return core::AskAddPrd(platform::db::cnMst, 0, "", t); }},
        {"purchase", Product, false, [&](auto& t) { return purchase::PrdIdByName(newId, t); }},
        {"purchase", Product, true, [&](auto& t) { return purchase::PrdIdByCode(newId, t); }},
        {"conversion", Product, true, [](auto& t) { return purchase::PrdIdByCodeInAnyCompany(t); }},
        {"counter", Product, false,
         [&](auto& t) { return sales::FindProductNamed(t, newId, nullptr); }},
        {"stock reports", Product, false,
         [](auto& t) { return reports::stock::FindProductByName(t).id; }},
        {"stock reports", Product, true,
         [](auto& t) { return reports::stock::FindProductByCode(t).id; }},
        {"counter", Contact, false, [](auto& t) { return sales::FindCustomerByName(t); }},
        {"counter", Contact, true, [](auto& t) { return sales::FindCustomerByCode(t).cntId; }},
        {"mrp bill", Contact, true,
         [&](auto& t) { return sales::FindContactByCode(t, newId).cntId; }},
    };
    // 40 marks the first round, in which the fixture's account is reused. The increment inside ids
    // then gives the contacts 41, 42, 43 and 44.
    qint32 cntId = 40;
    for (const auto& n : named) {
        const QString name = QString::fromUtf8(n.name);
        const QString code = QString::fromUtf8(n.code);
        // The company's own account holds the first name already.
        const qint32 account = cntId == 40 ? cafe : companies.addAccount(newId, name, 4);
        const qint32 ids[] = {account, companies.addProduct(newId, name, code), ++cntId};
        // addAccount is given no code, so the code is set here, for the reused account as well.
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, ids[0]});
        ASSERT_TRUE(platform::db::exec(platform::db::cnCnt,
                                       "Insert into CNTMst (CNTId, NewId, CNTCode, FName, MName, "
                                       "LName, ActId) values (?, ?, ?, ?, '', '', ?)",
                                       {cntId, newId, code, name, ids[0]}));
        // Rows of earlier rounds stay in place, so by the last round each look-up has to pick the
        // right one among all four names.
        for (const auto& l : lookUps) {
            const QString stored = l.byCode ? code : name;
            // For "straße2" the forms are "straße2", "STRASSE2", "straße2", "STRAẞE2" and
            // "STRASSE2". The Devanagari name has no case, so its five forms are the same text.
            const QStringList typedForms{stored, stored.toUpper(), stored.toLower(),
                                         withCapitalSharpS(stored), withDoubleS(stored)};
            for (const QString& typed : typedForms)
                EXPECT_EQ(l.lookUp(typed), ids[l.kind]) << l.where << ": " << typed.toStdString();
        }
    }
}

// A name saved before control characters were refused, holding a NUL, is
// found by its whole name and not by the part before the NUL.
TEST_F(NamesBeyondAscii, ANameHoldingANulIsFoundWholeOnly) {
    // The NUL is joined in as a QChar because a conversion from a plain literal would end at it
    // and leave only "Nul".
    const QString whole = "Nul" + QString(QChar(0)) + "Hidden";
    const qint32 nul = companies.addAccount(newId, whole, 4);
    EXPECT_EQ(purchase::AccountByName(newId, whole), nul);
    EXPECT_EQ(accounts::ledgers::FindAccountByName(newId, whole.toUpper()), nul);
    // 0 means nothing was found. A comparison that stopped at the NUL would return the account
    // here.
    EXPECT_EQ(purchase::AccountByName(newId, "Nul"), 0);
    EXPECT_EQ(accounts::ledgers::FindAccountByName(newId, "NUL"), 0);
}

}  // namespace
