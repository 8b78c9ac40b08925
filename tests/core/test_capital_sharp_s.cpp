// Names and codes stored with the capital sharp s ("STRAẞE") are found, and
// counted as taken, whichever way the user types the sharp s: "Straße",
// "STRAẞE" or "STRASSE". SQL's Ucase() folds the stored text; the typed text
// must be folded the same way, or the capital sharp s typed meets nothing.
#include <gtest/gtest.h>

#include <QVariantList>
#include <functional>

#include "core/context.h"
#include "masters/accounts/account_groups.h"
#include "masters/accounts/account_records.h"
#include "masters/accounts/opening_balances.h"
#include "masters/products/extra_fields.h"
#include "masters/products/group_records.h"
#include "masters/products/part_lists.h"
#include "masters/products/product_entry.h"
#include "masters/products/product_grids.h"
#include "masters/products/product_rates.h"
#include "masters/products/product_record.h"
#include "masters/products/product_selection.h"
#include "masters/products/search/code_entries.h"
#include "masters/products/search/product_search.h"
#include "masters/products/search/product_selection.h"
#include "masters/products/stock_info/quick_stock.h"
#include "masters/products/unit_records.h"
#include "platform/db.h"
#include "purchase/documents/po_explorer.h"
#include "purchase/transfer/transfer_file.h"
#include "purchase/transfer/transfer_masters.h"
#include "reports/stock/product_selection.h"
#include "reports/vat/register/register_lists.h"
#include "sales/counter_lists.h"
#include "sales/pay_split.h"
#include "sales/trade/commission.h"
#include "sales/trade/term_records.h"
#include "sales/trade/trade_store.h"
#include "schemes/incentives.h"
#include "schemes/product_lists.h"
#include "settings/form_def.h"
#include "settings/location_master.h"
#include "settings/payment_accounts.h"
#include "stock/opening/opening_entry.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "utilities/data_management.h"

namespace {

namespace db = platform::db;
using testing_support::CompanyFixture;

// The stored texts, and the three ways of typing each.
const QString kName = QString::fromUtf8("STRAẞE MART");
// Its typed forms are "Straße4", "STRAẞE4" and "STRASSE4". The last is one character longer than
// the stored code, so a comparison that maps one character to one character cannot match all
// three.
const QString kCode = QString::fromUtf8("STRAẞE4");
// A cash bill's prefix and number.
const QString kBillNo = QString::fromUtf8("ẞ7");
// Gives the spellings in a fixed order: small sharp s, the stored text itself, and SS. "STRAẞE
// MART" yields "Straße mart", "STRAẞE MART" and "STRASSE MART". The first form also changes the
// case of what follows its first character, so a lookup that heeds case fails too.
QStringList typedForms(const QString& stored) {
    // The capital sharp s is exchanged here and not left to toLower(), because the first character
    // is not lowered below. The bill number "ẞ7" would otherwise keep its capital, and its first
    // form would equal its second.
    const QString small = QString(stored).replace(QChar(0x1E9E), QChar(0xDF));
    return {small.left(1) + small.mid(1).toLower(), stored,
            QString(stored).replace(QChar(0x1E9E), QStringLiteral("SS"))};
}

// Builds one company and year whose masters and documents carry kName or kCode. Rows added through
// the company fixture keep the ids it returns, while most rows inserted by hand take the id 41.
// The test tells a right answer from a wrong one by comparing with these ids.
class CapitalSharpS : public ::testing::Test {
  protected:
    // The order counts: the year and the masters need newId, and the working year is opened before
    // the statements that go straight to the connections. A failed ASSERT here ends SetUp, and
    // gtest then skips the test body.
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        // Group 4 is given again by the account master's checks and by the transfer's party
        // lookup. The bank account has a name of its own, so that kName stands for a single
        // account.
        account = companies.addAccount(newId, kName, 4);
        bank = companies.addAccount(newId, QString::fromUtf8("STRAẞE BANK"), 3);
        product = companies.addProduct(newId, kName, kCode);
        // The unit's second text differs from its name, so a lookup given kName can only meet the
        // unit through the name.
        unit = companies.addUnit(newId, kName, QString::fromUtf8("STRẞ"));
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        // addAccount is given a name and a group but no code, so the code is set afterwards on the
        // finished row.
        mst("Update ActMst set ActUsrCode1 = ? where ActId = ?", {kCode, account});
        mst("Insert into PrdSource (PrdSourceId, PrdId, ActId) values (1, ?, ?)",
            {product, account});
        mst("Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, NewId, OldId) "
            "values (41, ?, ?, 'PRTY', ?, ?)",
            {kName, kCode, newId, oldId});
        mst("Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values (41, ?, "
            "?, ?)",
            {newId, kName, kCode});
        // The sub group hangs under main group 41 from the statement before. The sub group check
        // further down passes the same 41 as its main group.
        mst("Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, PrdGrpCode) values "
            "(41, ?, 41, ?, ?)",
            {newId, kName, kCode});
        mst("Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (41, ?, ?)", {newId, kName});
        mst("Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values (41, ?, ?, 'Y')",
            {newId, kName});
        // The value belongs to extra field 41, stored just before it; the field value check asks
        // for the same field.
        mst("Insert into PrdFldValMst (PrdFldValId, PrdFldId, PrdFldVal) values (41, 41, ?)",
            {kName});
        // The amount 25 is what the counter's incentive lookup must return, since that lookup
        // gives back an amount and no id.
        mst("Insert into ComMst (CommId, CommCode, CommAmt) values (41, ?, 25)", {kCode});
        mst("Insert into TermMst (TermId, TermName) values (41, ?)", {kName});
        // The city's code is the plain 'STRA', which equals none of the typed forms, so a match
        // has to come from the name.
        mst("Insert into CityMst (CityId, CityCode, CityName) values (41, 'STRA', ?)", {kName});
        mst("Insert into LocMst (LocPk, LocId, NewId, LocCode, LocName) values (41, 41, ?, ?, ?)",
            {newId, kCode, kName});
        // Retail code entries are searched through cnCD, not through the masters, so the code is
        // stored there once more.
        ASSERT_TRUE(db::exec(db::cnCD,
                             "Insert into CDMst (CDId, NewId, DocId, DocDate, PrdId, PrdName, "
                             "RetlCode) values (41, ?, 134, '2024-04-01', ?, ?, ?)",
                             {newId, product, kName, kCode}));
        // The prefix and the number go into separate columns, while kBillNo holds them joined as
        // the user types them.
        ASSERT_TRUE(db::exec(db::cnYear,
                             "Insert into SP (SPId, NewId, OldId, DocId, DocPref, DocNo, DocDate) "
                             "values (41, ?, ?, 135, ?, 7, '2024-05-10')",
                             {newId, oldId, QString::fromUtf8("ẞ")}));
        // This changes a menu row that must already be there. An update that meets no row is no
        // error in SQL, so without row 2 only the menu lookups of the test would show it.
        ASSERT_TRUE(db::exec(db::cnDef, "Update MenuList set MenuUsrName = ? where MenuListId = 2",
                             {kName}));
        // The description is compared word for word in the form description lookup, so the two
        // texts must be changed together.
        ASSERT_TRUE(db::exec(db::cnDef,
                             "Insert into FormList (FormListId, DocId, DocType, FormName, "
                             "FormUsrName, FormDesc) values (941, 1, 'SALE', 'frmTest', ?, 'A "
                             "form named with a capital sharp s')",
                             {kName}));
    }

    // The ASSERT leaves only this helper, so SetUp goes on with its next statement after a
    // failure. The failure is still fatal to the test, and the message names the statement and the
    // database's description.
    static void mst(const QString& sql, const QVariantList& values) {
        const db::Result r = db::exec(db::cnMst, sql, values);
        ASSERT_TRUE(r) << sql.toStdString() << ": " << r.error().description.toStdString();
    }

    // Declared ahead of companies, so it is constructed first and destroyed last; the folder
    // outlasts the company fixture.
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    // These are filled in SetUp. The test's lambdas capture the fixture by reference and read them
    // only when a lookup runs.
    qint16 newId = 0, oldId = 0;
    qint32 account = 0, bank = 0, product = 0, unit = 0;
};

// Each row of the table pairs one lookup with the stored text it should find, and the loop at the
// end tries the row with every typed form. To cover another lookup, add a row whose lambda returns
// true only for the expected id or verdict, and store its record in SetUp.
TEST_F(CapitalSharpS, TypedAnyWayTheStoredNameIsFound) {
    using Finds = std::function<bool(const QString& typed)>;
    // Adapts checks that return a Result and write their answer through a pointer. The call comes
    // first in the &&, so the flag is read after it was written. A check that fails counts as "not
    // taken", which fails the test.
    const auto taken = [](const std::function<db::Result(bool*)>& check) {
        bool is = false;
        return check(&is) && is;
    };
    const struct {
        const char* where;
        // A reference is enough, because the rows bind to constants at namespace scope that
        // outlive the table.
        const QString& stored;
        Finds finds;
    } lookUps[] = {
        // Accounts.
        {"payment accounts", kName,
         [&](auto& t) { return settings::AccountIdByName(newId, t) == account; }},
        {"payment accounts", kCode,
         [&](auto& t) { return settings::AccountIdByCode(newId, t) == account; }},
        {"bank of a payment", kName,
         [&](auto& t) {
             // Turns the typed account name into the bank's name. The exchange ignores case
             // because the first form ends in "mart": "Straße mart" becomes "Straße BANK". The
             // copy is needed since replace() changes its string and t is const.
             return sales::BankAccountByName(
                        QString(t).replace("MART", "BANK", Qt::CaseInsensitive), newId) == bank;
         }},
        {"vat register", kName,
         [&](auto& t) { return reports::vat::reg::AccountIdByName(t, newId) == account; }},
        {"opening balances", kName,
         [&](auto& t) {
             // Three things must agree: the call succeeded, it reported a match, and the match is
             // the account from SetUp. A query that merely ran without error is not enough.
             account_masters::OpBalAccount found;
             bool is = false;
             return account_masters::FindAccountByName(newId, t, &found, &is) && is &&
                    found.actId == account;
         }},
        {"opening balances", kCode,
         [&](auto& t) {
             account_masters::OpBalAccount found;
             bool is = false;
             return account_masters::FindAccountByCode(newId, t, &found, &is) && is &&
                    found.actId == account;
         }},
        {"account master's name check", kName,
         [&](auto& t) {
             // No code is set, so that the verdict can only come from the name.
             account_masters::AccountRecord a;
             a.name = t;
             a.grpId = 4;
             return account_masters::CheckAccount(a, newId) ==
                    account_masters::AccountCheck::NameTaken;
         }},
        {"account master's code check", kCode,
         [&](auto& t) {
             // The name is one that SetUp never stores. With kName here the check could answer
             // NameTaken and say nothing about the code.
             account_masters::AccountRecord a;
             a.name = QStringLiteral("Another");
             a.code = t;
             a.grpId = 4;
             return account_masters::CheckAccount(a, newId) ==
                    account_masters::AccountCheck::CodeTaken;
         }},
        {"account groups' name check", kName,
         [&](auto& t) {
             account_masters::GroupRecord g;
             g.name = t;
             return account_masters::CheckGroup(g, newId) == account_masters::GroupCheck::NameTaken;
         }},
        {"account groups' code check", kCode,
         [&](auto& t) {
             // As with accounts, an unused name leaves the code as the only thing that can clash.
             account_masters::GroupRecord g;
             g.name = QStringLiteral("Another");
             g.code = t;
             return account_masters::CheckGroup(g, newId) == account_masters::GroupCheck::CodeTaken;
         }},
        {"data management", kName,
         [&](auto& t) { return utilities::AccountIdByName(t) == account; }},
        {"data management", kCode,
         [&](auto& t) { return utilities::AccountIdByCode(t) == account; }},
        {"product search's source", kName,
         [&](auto& t) { return products::search::FindAccountByName(t, newId) == account; }},
        {"product search's source", kCode,
         [&](auto& t) { return products::search::FindAccountByCode(t, newId) == account; }},
        {"party rates", kName,
         [&](auto& t) { return products::FindPartyByName(t, newId).actId == account; }},
        {"party rates", kCode,
         [&](auto& t) { return products::FindPartyByCode(t, newId).actId == account; }},
        {"product's suppliers", kName,
         [&](auto& t) {
             // The function also reports whether the account supplies the product. That answer is
             // received but not judged, as only the finding matters here.
             products::SupplierAccount found;
             bool is = false, supplies = false;
             products::FindAccountByName(newId, t, &found, &is, &supplies);
             return is && found.actId == account;
         }},
        {"product's suppliers", kCode,
         [&](auto& t) {
             products::SupplierAccount found;
             bool is = false, supplies = false;
             products::FindAccountByCode(newId, t, &found, &is, &supplies);
             return is && found.actId == account;
         }},
        {"order explorer's source", kName,
         [&](auto& t) { return purchase::documents::po::FindProductSource(t).id == account; }},
        {"stock reports' source", kName,
         [&](auto& t) {
             QString stored;
             return reports::stock::FindProductSource(t, &stored) == account;
         }},
        {"transfer's party", kName,
         [&](auto& t) {
             // A new object is made for each typed form, so nothing it may hold from one spelling
             // can answer for the next.
             purchase::TransferMasters masters(newId, oldId);
             return masters.Party(t, 4) == account;
         }},
        {"transfer's party group", kName,
         [&](auto& t) {
             purchase::TransferMasters masters(newId, oldId);
             return masters.PartyGroup(t) == 41;
         }},
        // Products and their groups, parts, fields and codes.
        {"transfer's product", kName,
         [&](auto& t) {
             // Only the product name is filled in the row; the unit from SetUp goes along as a
             // separate argument.
             purchase::TransferMasters masters(newId, oldId);
             purchase::TransferRow row;
             row.prodName = t;
             return masters.Product(row, unit) == product;
         }},
        {"schemes", kName, [&](auto& t) { return schemes::ProductIdByName(t) == product; }},
        {"schemes' main group", kName,
         [&](auto& t) { return schemes::MainGroupIdByName(t) == 41; }},
        {"schemes' sub group", kName, [&](auto& t) { return schemes::SubGroupIdByName(t) == 41; }},
        {"product selection", kName,
         [&](auto& t) { return products::ProductIdByName(t, newId) == product; }},
        {"product selection's main group", kName,
         [&](auto& t) { return products::MainGroupIdByName(t, newId) == 41; }},
        {"product selection's sub group", kName,
         [&](auto& t) { return products::SubGroupIdByName(t, newId) == 41; }},
        {"product master's name check", kName,
         [&](auto& t) { return products::PrdNameExists(t, newId); }},
        {"product master's code check", kCode,
         [&](auto& t) { return products::PrdCodeExists(t, newId); }},
        {"main group's name check", kName,
         [&](auto& t) {
             // The last two texts stay empty, so the fault can only be due to the name.
             return products::CheckMainGroup({0, t, QString(), QString()}, newId) ==
                    products::GroupFault::NameUsed;
         }},
        {"sub group's code check", kCode,
         [&](auto& t) {
             // Main group 41 is the one that holds the stored sub group, and the unused name keeps
             // NameUsed from hiding the expected CodeUsed.
             return products::CheckSubGroup({0, 41, QStringLiteral("Another"), t, QString()},
                                            newId) == products::GroupFault::CodeUsed;
         }},
        {"quick stock", kName,
         [&](auto& t) { return stock_info::PrdIdOfName(newId, t) == product; }},
        {"quick stock", kCode,
         [&](auto& t) { return stock_info::PrdIdOfCode(newId, t) == product; }},
        {"opening stock", kName,
         [&](auto& t) { return stock::opening::PrdIdOfName(newId, t) == product; }},
        {"data management", kName,
         [&](auto& t) { return utilities::ProductIdByName(t) == product; }},
        {"data management", kCode,
         [&](auto& t) { return utilities::ProductIdByCode(t) == product; }},
        {"product search by name", kName,
         [&](auto& t) {
             // Exactly one hit is asked for, so a folding that matched too much would fail as
             // well. The size is tested first because hits[0] must not be read from an empty list.
             QList<products::search::SearchHit> hits;
             products::search::FindProducts(t, products::search::SearchField::Name, newId, &hits);
             return hits.size() == 1 && hits[0].prdId == product;
         }},
        {"product search by code", kCode,
         [&](auto& t) {
             QList<products::search::SearchHit> hits;
             products::search::FindProducts(t, products::search::SearchField::Code, newId, &hits);
             return hits.size() == 1 && hits[0].prdId == product;
         }},
        {"name part", kName,
         [&](auto& t) {
             // The leading 1 is the part number and goes with the row SetUp puts in PrdMst1.
             qint32 id = 0;
             QString stored;
             return products::FindPart(1, newId, t, &id, &stored) && id == 41;
         }},
        {"name part's check", kName,
         [&](auto& t) {
             return taken([&](bool* is) { return products::IsPartNameTaken(1, t, newId, 0, is); });
         }},
        {"selection's name part", kName,
         [&](auto& t) { return products::search::FindSelectionPart(1, newId, t) == 41; }},
        {"extra field's check", kName,
         [&](auto& t) {
             return taken([&](bool* is) { return products::IsExtraFieldNameTaken(t, 0, is); });
         }},
        {"extra field's value", kName,
         [&](auto& t) {
             return taken([&](bool* is) { return products::IsFieldValueListed(41, t, is); });
         }},
        {"retail code entries", kCode,
         [&](auto& t) {
             // A successful call with an empty list is still a failure here: the one CDMst row has
             // to be listed.
             QList<products::search::CodeEntry> entries;
             return products::search::ListCodeEntries(t, &entries) && entries.size() == 1;
         }},
        // Units, terms, incentives, places, menus and documents.
        {"unit master's check", kName,
         [&](auto& t) {
             return taken([&](bool* is) {
                 return products::IsUnitNameTaken(products::UnitField::Name, t, 0, is);
             });
         }},
        {"trade unit", kName, [&](auto& t) { return sales::trade::FindUnit(t) == unit; }},
        {"transfer's unit", kName,
         [&](auto& t) {
             purchase::TransferMasters masters(newId, oldId);
             return masters.Unit(t) == unit;
         }},
        {"terms", kName,
         [&](auto& t) {
             qint32 id = 0;
             return sales::trade::FindTermId(t, &id) && id == 41;
         }},
        {"term's check", kName,
         [&](auto& t) {
             return taken([&](bool* is) { return sales::trade::IsTermNameTaken(t, 0, is); });
         }},
        {"counter's incentive", kCode, [&](auto& t) { return sales::CommissionAmount(t) == 25; }},
        {"incentive's check", kCode,
         [&](auto& t) {
             // The amount 30 differs from the stored 25, so the stored and the new incentive agree
             // in nothing but the code.
             return schemes::CheckIncentive({0, t, 30}) == schemes::IncentiveFault::CodeTaken;
         }},
        {"city", kName,
         [&](auto& t) { return settings::LookupIdByName(settings::LookupList::City, t) == 41; }},
        {"location's check", kName,
         [&](auto& t) {
             // The stored location carries kCode, so "OTHER" rules out a clash of codes and leaves
             // only the name.
             settings::LocationRow row;
             row.name = t;
             row.code = QStringLiteral("OTHER");
             return settings::CheckLocation(newId, row, 0) == settings::LocationCheck::NameTaken;
         }},
        {"menu caption", kName,
         [&](auto& t) {
             // The result is tested before it is dereferenced, since a caption that matches no
             // menu gives nothing to read.
             bool failed = false;
             const auto menu = settings::ReadMenuByCaption(t, &failed);
             return menu && menu->menuListId == 2;
         }},
        {"menu of a setting saved", kName,
         [&](auto& t) {
             settings::FormDefChoice choice;
             return settings::ReadMenuForSave(t, &choice) && choice.MenuListId == 2;
         }},
        {"form description", kName,
         [&](auto& t) {
             return settings::ReadFormDescription(t) ==
                    QStringLiteral("A form named with a capital sharp s");
         }},
        {"cash bill of a commission", kBillNo,
         [&](auto& t) {
             // The typed forms are "ß7", "ẞ7" and "SS7", each to be matched against the prefix ẞ
             // and the number 7. The date passed is later than the bill's 10 May, so the two need
             // not be equal.
             qint32 spId = 0;
             return sales::trade::FindCashBill(t, QDate(2024, 5, 31), newId, oldId, &spId) &&
                    spId == 41;
         }},
    };
    // Several lookups, such as those of schemes and utilities, are given only the typed text and
    // no company. The context is therefore set before the loop; building the table earlier does no
    // harm, as its lambdas have not run yet.
    core::ctx().intNewId = newId;
    core::ctx().intOldId = oldId;
    // EXPECT lets the remaining spellings and lookups run after a failure, so one run lists every
    // lookup that does not fold, with its label and the text typed.
    for (const auto& l : lookUps)
        for (const QString& typed : typedForms(l.stored))
            EXPECT_TRUE(l.finds(typed)) << l.where << ": " << typed.toStdString();
}

}  // namespace
