#pragma once
// The shop of the stock movement tests: two main groups with three sub
// groups, four products in PCS, a supplier of the two shirts, and the
// documents of one quarter as the saves write them (SP/SPDet for the rates,
// SF1/SF2 for the stock).
//
//   GARMENTS / SHIRTS:   COTTON SHIRT (CS01, opening 10 at 200),
//                        LINEN SHIRT (LS01)
//   GARMENTS / TROUSERS: FORMAL TROUSER (FT01, opening 5 at 400)
//   FOOTWEAR / SHOES:    SPORTS SHOE (SS01)
//
//   10-04-2024 purchase 134: COTTON SHIRT 20 at 210, LINEN SHIRT 8 at 300
//   05-05-2024 cash bill 135: COTTON SHIRT 12 at 350, FORMAL TROUSER 2 at 650
//   20-05-2024 sales return 142: COTTON SHIRT 1 at 350
//   15-06-2024 excess of stock 83: SPORTS SHOE 3
//   01-07-2024 shortage of stock 82: FORMAL TROUSER 1

#include <QDate>
#include <QDialog>
#include <QString>
#include <QTimer>
#include <tuple>

#include "core/context.h"
#include "core/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/files.h"
#include "reports/stock/stock_movement.h"
#include "support/rate_fixture.h"

namespace testing_support {

// Stands in for the multi-product search: it hands back *picked as chosen.
inline void RegisterProductSearchStandIn(const QString* picked) {
    core::RegisterScreen(
        QStringLiteral("frmSrchMultiPrd"),
        [picked](const core::ScreenRequest&) {
            auto* dialog = new QDialog;
            core::ctx().strSelPrdIds = *picked;
            QTimer::singleShot(0, dialog, &QDialog::accept);
            return dialog;
        },
        true);
}

class StockShop {
  public:
    StockShop() {
        namespace db = platform::db;
        EXPECT_TRUE(db::open(db::cnDef, platform::files::inProgramFolder("VXDATSet1.mdb")));
        EXPECT_TRUE(db::open(db::cnWork, platform::files::inProgramFolder("DataWork.mdb")));
        core::ctx().strWorkDb = platform::files::inProgramFolder("DataWork.mdb");
        core::ctx().strMstDb = CompanyFixture::companyFile("M", f.newId);
        core::ctx().strRecTypes.clear();
        core::ctx().strIssTypes.clear();
        core::ctx().blnNegStkVal = 0;
        pcs = row("UnitMst", "UnitId", {{"UnitName", "PIECES"}, {"UnitSName", "PCS"}});
        garments = mainGroup("GARMENTS");
        footwear = mainGroup("FOOTWEAR");
        shirts = subGroup(garments, "SHIRTS");
        trousers = subGroup(garments, "TROUSERS");
        shoes = subGroup(footwear, "SHOES");
        cotton = product("COTTON SHIRT", "CS01", shirts);
        linen = product("LINEN SHIRT", "LS01", shirts);
        trouser = product("FORMAL TROUSER", "FT01", trousers);
        shoe = product("SPORTS SHOE", "SS01", shoes);
        kaveri = row("ActMst", "ActId", {{"NewId", f.newId}, {"ActName", "KAVERI MILLS"}});
        row("PrdSource", "PrdSourceId", {{"PrdId", cotton}, {"ActId", kaveri}});
        row("PrdSource", "PrdSourceId", {{"PrdId", linen}, {"ActId", kaveri}});

        f.addOpeningStock(cotton, 10, 200);
        f.addOpeningStock(trouser, 5, 400);
        const qint32 pb = f.addDocument(134, "2024-04-10", {{"DocPref", "PB 1"}});
        f.addLine(pb, cotton, 20, 210);
        f.addLine(pb, linen, 8, 300);
        move(134, "2024-04-10", {{cotton, 20}, {linen, 8}});
        const qint32 cb = f.addDocument(135, "2024-05-05", {{"DocPref", "CB 1"}});
        f.addLine(cb, cotton, 12, 350);
        f.addLine(cb, trouser, 2, 650);
        move(135, "2024-05-05", {{cotton, 12}, {trouser, 2}});
        f.addSale(142, "2024-05-20", cotton, 1, 350);
        f.addMovement(142, "2024-05-20", cotton, 1);
        f.addMovement(83, "2024-06-15", shoe, 3);
        f.addMovement(82, "2024-07-01", trouser, 1);
    }

    // The quarter's run: May and June, every sub group of the shop, with the
    // last purchase rate and the default receipt and issue kinds.
    reports::stock::StkMntOptions QuarterOptions() const {
        reports::stock::StkMntOptions o;
        o.startDate = QDate(2024, 5, 1);
        o.endDate = QDate(2024, 6, 30);
        o.subGroupIds = {shirts, trousers, shoes};
        o.withRate = true;
        o.recTypes = reports::stock::kDefaultRecTypes;
        o.issTypes = reports::stock::kDefaultIssTypes;
        return o;
    }

    // What the ledgers show of the documents: numbers, parties (KAVERI MILLS
    // for the purchase, Cash for the bill and the return), line rates and
    // units, and the cotton shirt's opening stock entered as kind 85.
    void NameDocuments() {
        namespace db = platform::db;
        cash = row("ActMst", "ActId", {{"NewId", f.newId}, {"ActName", "Cash"}});
        for (const auto& [docId, prefix, partyId] :
             {std::tuple{134, "PB", kaveri}, std::tuple{135, "CB", cash},
              std::tuple{142, "SR", cash}})
            EXPECT_TRUE(db::exec(
                db::cnYear, "Update SF1 set DocPrefix = ?, DocNo = 1, PartyId = ? where DocId = ?",
                {prefix, partyId, docId}));
        for (const auto& [docId, prdId, rate] :
             {std::tuple{134, cotton, 210.0}, std::tuple{134, linen, 300.0},
              std::tuple{135, cotton, 350.0}, std::tuple{135, trouser, 650.0},
              std::tuple{142, cotton, 350.0}})
            EXPECT_TRUE(db::exec(db::cnYear,
                                 "Update SF2 set Rate = ?, UnitId = ? where PrdId = ? and SF1Id in "
                                 "(Select SF1Id from SF1 where DocId = ?)",
                                 {rate, pcs, prdId, docId}));
        EXPECT_TRUE(db::exec(db::cnYear, "Update OpStk set DocId = 85 where PrdId = ?", {cotton}));
    }

    // More shirts without documents, for runs long enough to show their
    // progress.
    void AddShirts(int count) {
        for (int i = 1; i <= count; ++i)
            product(QStringLiteral("SHIRT %1").arg(i, 2, 10, QLatin1Char('0')),
                    QStringLiteral("SH%1").arg(i), shirts);
    }

    qint32 row(const char* table, const char* key, const QVariantMap& columns) {
        return RateFixture::insertRow(platform::db::cnMst, table, key, columns);
    }
    qint32 mainGroup(const QString& name) {
        return row("PrdGrpMn", "PrdGrpMnId", {{"NewId", f.newId}, {"PrdGrpMnName", name}});
    }
    qint32 subGroup(qint32 mainId, const QString& name) {
        return row("PrdGrpMst", "PrdGrpId",
                   {{"NewId", f.newId}, {"PrdGrpMnId", mainId}, {"PrdGrpName", name}});
    }
    qint32 product(const QString& name, const QString& code, qint32 subId) {
        return row("PrdMst", "PrdId",
                   {{"NewId", f.newId},
                    {"PrdName", name},
                    {"PrdCode", code},
                    {"Prdtype", "1"},
                    {"PrdGrpId", subId},
                    {"PrdUnit1Id", pcs},
                    {"LocId", 0}});
    }
    // One stock document with a line per product.
    void move(int docId, const QString& date,
              std::initializer_list<std::pair<qint32, double>> lines) {
        const qint32 sf1 = RateFixture::insertRow(
            platform::db::cnYear, "SF1", "SF1Id",
            {{"NewId", f.newId}, {"OldId", f.oldId}, {"DocId", docId}, {"DocDate", date}});
        for (const auto& [prdId, qty] : lines)
            RateFixture::insertRow(platform::db::cnYear, "SF2", "SF2Id",
                                   {{"SF1Id", sf1}, {"PrdId", prdId}, {"Qty", qty}});
    }

    RateFixture f;
    qint32 pcs = 0, garments = 0, footwear = 0, shirts = 0, trousers = 0, shoes = 0;
    qint32 cotton = 0, linen = 0, trouser = 0, shoe = 0, kaveri = 0, cash = 0;
};

}  // namespace testing_support
