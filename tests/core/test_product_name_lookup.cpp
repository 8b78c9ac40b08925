// A product is found by its name typed in any case, letters beyond ASCII too.
#include <gtest/gtest.h>

#include "core/product_lookups.h"
#include "platform/db.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"

namespace {

using testing_support::CompanyFixture;

// The typed names are folded, not just lowered: "STRASSE SALT" must reach "Straße Salt", where ß
// counts as ss. Accents still matter, so "Creme Brulee" finds nothing although "Crème Brûlée"
// exists, and blanks around the name are dropped.
TEST(ProductNameLookup, FindsNamesInAnyCase) {
    testing_support::ProgramFolder folder;
    CompanyFixture companies;
    const qint16 newId = companies.addCompany("Alpha Traders");
    const qint32 rice = companies.addProduct(newId, "Basmati Rice", "R01");
    const qint32 creme = companies.addProduct(newId, "Crème Brûlée", "C01");
    const qint32 strasse = companies.addProduct(newId, "Straße Salt", "S01");
    ASSERT_TRUE(platform::db::open(platform::db::cnMst, CompanyFixture::companyFile("M", newId)));
    const struct {
        const char* typed;
        qint32 prdId;
    } cases[] = {
        {" basmati RICE ", rice}, {"Crème Brûlée", creme},  {"CRÈME BRÛLÉE", creme},
        {"crème brûlée", creme},  {"straße salt", strasse}, {"STRASSE SALT", strasse},
        {"Creme Brulee", 0},
    };
    for (const auto& c : cases) {
        platform::db::Result result;
        EXPECT_EQ(core::FindProductByName(newId, QString::fromUtf8(c.typed), &result), c.prdId)
            << c.typed;
        // A name without a match is no failure: "Creme Brulee" gives id 0 while the result stays
        // true, which lets callers tell it from a read that went wrong.
        EXPECT_TRUE(result) << c.typed;
    }
}

}  // namespace
