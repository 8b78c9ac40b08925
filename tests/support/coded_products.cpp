/*
 * Writes products, their batches and one purchase straight into the databases of the working
 * company. The product number is the only link a test needs: code, name and prices are all worked
 * out from it, so the rows agree without any shared state. The working context must be set and its
 * connections open, and products must be added before the purchase that lists them.
 */
#include "support/coded_products.h"

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "support/rate_fixture.h"

namespace testing_support {

namespace db = platform::db;

// The number plus one is padded to ten digits after the prefix: product 0 gives 89010000000001 and
// product 11 gives 89010000000012.
QString CodeOf(int product) {
    return QStringLiteral("8901%1").arg(product + 1, 10, 10, QLatin1Char('0'));
}

// Two digits are a minimum: product 0 is ITEM 01, product 99 is ITEM 100.
QString NameOf(int product) {
    return QStringLiteral("ITEM %1").arg(product + 1, 2, 10, QLatin1Char('0'));
}

// The master row goes in first because the batch stores its id. Prices rise with the number:
// product 3 has MRP 15 and sells at 13.
qint32 AddCodedProduct(int product) {
    const qint16 newId = core::ctx().intNewId;
    const qint32 prdId = RateFixture::insertRow(
        db::cnMst, "PrdMst", "PrdId",
        {{"NewID", newId}, {"PrdName", NameOf(product)}, {"PrdUnit1Id", 1}, {"LocId", 0}});
    RateFixture::insertRow(db::cnCD, "CDMst", "CDId",
                           {{"NewId", newId},
                            {"DocId", 134},
                            {"DocDate", "2010-04-01"},
                            {"PrdId", prdId},
                            {"PrdName", NameOf(product)},
                            {"RetlCode", CodeOf(product)},
                            {"UnitId", 1},
                            {"UnitName", "NOS"},
                            {"PurRate", 8},
                            {"MRPRate", 12 + product},
                            {"SalRate", 10 + product}});
    return prdId;
}

// Covers products 0 to count - 1; a count of 0 leaves a header without lines.
void AddPurchaseOfCodedProducts(int count) {
    const core::WorkingContext& c = core::ctx();
    const qint32 spId = RateFixture::insertRow(db::cnYear, "SP", "SPId",
                                               {{"NewId", c.intNewId},
                                                {"OldId", c.intOldId},
                                                {"DocId", 134},
                                                {"DocNo", 1},
                                                {"DocDate", "2010-04-01 00:00:00"}});
    // The id is looked up by name, so each product must already be in the master under the name
    // NameOf gives. The code and MRP repeat those of the batch, and a change to either formula has
    // to be made in both places.
    for (int product = 0; product < count; ++product) {
        const QVariant prdId = core::GetScalar(
            db::cnMst, "Select PrdId from PrdMst where PrdName = ?", {NameOf(product)});
        RateFixture::insertRow(db::cnYear, "SPDet", "SPDetId",
                               {{"SPId", spId},
                                {"SrNo", product + 1},
                                {"PrdId", prdId},
                                {"RetlCode", CodeOf(product)},
                                {"Qty", 10},
                                {"Rate", 8},
                                {"MRPRate", 12 + product}});
    }
}

}  // namespace testing_support
