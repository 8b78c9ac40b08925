#pragma once
// The shop of the bar-code-wise stock movement tests: SHREE TRADERS of Pune,
// one main group with one sub group and two shirts, each purchased lot
// labelled with a retail code, and the documents as the saves write them
// (SP/SPDet with the code on each line, CDMst with the code's rates).
//
//   GARMENTS / SHIRTS: COTTON SHIRT (CS0001 at purchase rate 210.00),
//                      LINEN SHIRT  (LS0001 at purchase rate 300.00)
//
//   10-04-2024 purchase 134 "PB 1": COTTON SHIRT 20, LINEN SHIRT 8
//   05-05-2024 counter cash bill 135: COTTON SHIRT 12
//   20-05-2024 counter sales return 142: COTTON SHIRT 1

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QRadioButton>
#include <QString>
#include <memory>

#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "reports/stock/stock_movement.h"
#include "reports/stock/ui/ProductTreePanel.h"
#include "reports/stock/ui/register_stock_screens.h"
#include "reports/stock/ui/rptStkMntTree.h"
#include "support/company_fixture.h"
#include "support/rate_fixture.h"

namespace testing_support {

class BarCodeShop {
  public:
    BarCodeShop() {
        namespace db = platform::db;
        using platform::files::inProgramFolder;
        EXPECT_TRUE(db::open(db::cnDef, inProgramFolder("VXDATSet1.mdb")));
        EXPECT_TRUE(db::open(db::cnWork, inProgramFolder("DataWork.mdb")));
        EXPECT_TRUE(db::open(db::cnCD, CompanyFixture::companyFile("C", f.newId)));
        EXPECT_TRUE(db::open(db::cnSet, CompanyFixture::companyFile("X", f.newId)));
        core::SetTodayForTests(QDate(2024, 6, 30));
        core::WorkingContext& c = core::ctx();
        c.strWorkDb = inProgramFolder("DataWork.mdb");
        c.strRecTypes = reports::stock::kDefaultRecTypes;
        c.strIssTypes = reports::stock::kDefaultIssTypes;
        c.strCompName = "SHREE TRADERS";
        c.strCompAdd1 = "12 MG ROAD";
        c.strCompAdd2 = "CAMP";
        c.strCompCity = "PUNE";
        c.strCompZip = "411001";
        c.strCompState = "MAHARASHTRA";
        c.strCompPhone = "2612345";
        c.strCompBlank1.clear();
        c.strCompBlank2.clear();
        garments = mainGroup("GARMENTS");
        shirts = subGroup(garments, "SHIRTS");
        cotton = product("COTTON SHIRT", shirts);
        linen = product("LINEN SHIRT", shirts);
        const qint32 pb = f.addDocument(134, "2024-04-10", {{"DocPref", "PB 1"}});
        f.addLine(pb, cotton, 20, 210, {{"RetlCode", "CS0001"}});
        f.addLine(pb, linen, 8, 300, {{"RetlCode", "LS0001"}});
        line(135, "2024-05-05", cotton, 12, "CS0001");
        line(142, "2024-05-20", cotton, 1, "CS0001");
        code(cotton, "COTTON SHIRT", "CS0001", 210);
        code(linen, "LINEN SHIRT", "LS0001", 300);
    }
    ~BarCodeShop() { core::SetTodayForTests(QDate()); }

    // A document of one line of a code.
    qint32 line(int docId, const QString& date, qint32 prdId, double qty, const QString& retlCode) {
        return f.addSale(docId, date, prdId, qty, 350, {{"RetlCode", retlCode}});
    }
    // A CDMst row of a code at a purchase rate (MRP and sale rate above it).
    qint32 code(qint32 prdId, const QString& name, const QString& retlCode, double purRate) {
        return RateFixture::insertRow(platform::db::cnCD, "CDMst", "CDId",
                                      {{"NewId", f.newId},
                                       {"DocId", 134},
                                       {"DocDate", "2024-04-10"},
                                       {"PrdId", prdId},
                                       {"PrdName", name},
                                       {"RetlCode", retlCode},
                                       {"PurRate", purRate},
                                       {"MRPRate", purRate + 100},
                                       {"SalRate", purRate + 50}});
    }
    qint32 mainGroup(const QString& name) {
        return RateFixture::insertRow(platform::db::cnMst, "PrdGrpMn", "PrdGrpMnId",
                                      {{"NewId", f.newId}, {"PrdGrpMnName", name}});
    }
    qint32 subGroup(qint32 mainId, const QString& name) {
        return RateFixture::insertRow(
            platform::db::cnMst, "PrdGrpMst", "PrdGrpId",
            {{"NewId", f.newId}, {"PrdGrpMnId", mainId}, {"PrdGrpName", name}});
    }
    qint32 product(const QString& name, qint32 subId) {
        return RateFixture::insertRow(platform::db::cnMst, "PrdMst", "PrdId",
                                      {{"NewId", f.newId},
                                       {"PrdName", name},
                                       {"PrdCode", name.left(3)},
                                       {"Prdtype", "1"},
                                       {"PrdGrpId", subId},
                                       {"LocId", 0}});
    }

    RateFixture f;
    qint32 garments = 0, shirts = 0, cotton = 0, linen = 0;
};

// The report window in bar-code mode, shown, over May and June with every
// sub group ticked, every product kept and valued at the purchase rate.
inline std::unique_ptr<reports::stock::rptStkMntTree> OpenBarCodeWindow() {
    reports::stock::RegisterStockScreens();
    auto window = std::make_unique<reports::stock::rptStkMntTree>();
    window->intDecideScrn = 1;
    window->show();
    window->dtpStartDate->setDate(QDate(2024, 5, 1));
    window->dtpEndDate->setDate(QDate(2024, 6, 30));
    window->panel->chSel->click();
    window->OptAll->click();
    window->OptVal[1]->click();
    return window;
}

}  // namespace testing_support
