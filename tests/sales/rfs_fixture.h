#pragma once
// The return-from-sale window on the counter test company: a bill that opens
// it (the opener's side of the contract), contacts, saved returns (SP,
// SPDet) and scratch returns (SPT, SPDetT) written straight into their
// tables, and the window opened for a bill and shown (not modally).

#include <gtest/gtest.h>

#include <QVariantMap>
#include <memory>

#include "counter_fixture.h"
#include "sales/return_opener.h"
#include "sales/returns/FrmRFS.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

namespace rfs_testing {

namespace db = platform::db;
using counter_testing::CounterTest;
using sales::returns::FrmRFS;
using testing_support::BoxRecorder;
using testing_support::RateFixture;

// The bill's side: what the window reads and writes on its opener.
class FakeBill : public sales::ReturnOpener {
  public:
    QString prefix;
    qint32 lngRFSId = 0;
    bool IsVisitedChild = false;
    QString labReturn = QStringLiteral("0.00");
    qint32 lngCNTId = 0;

    QString returnPrefix() const override { return prefix; }
    qint32 returnScratchId() const override { return lngRFSId; }
    void setReturnedGoods(qint32 rfsId, const QString& amount) override {
        lngRFSId = rfsId;
        IsVisitedChild = true;
        labReturn = amount;
    }
    void clearReturnedGoods() override {
        lngRFSId = 0;
        IsVisitedChild = false;
        labReturn = QStringLiteral("0.0");
    }
    void setReturnCustomer(qint32 cntId) override { lngCNTId = cntId; }
    qint16 newCustomerAdded() const override { return 0; }
    QString newCustomerName() const override { return {}; }
};

class RfsTest : public CounterTest {
  protected:
    // A new cash bill's opening.
    sales::ReturnOpening newBill(qint32 rfsId = 0) {
        sales::ReturnOpening o;
        o.lngRFSId = rfsId;
        o.party = QStringLiteral("Walk In(CUST)");
        o.salescode = QStringLiteral("S1");
        o.date1 = QDate(2024, 6, 10);
        o.blnNew = true;
        o.frmParant = &bill;
        return o;
    }
    FrmRFS& open(const sales::ReturnOpening& opening) {
        window = FrmRFS::Open(opening);
        window->show();
        return *window;
    }

    qint32 addContact(const QString& code, const QString& first, const QString& middle,
                      const QString& last) {
        return RateFixture::insertRow(db::cnCnt, "CNTMst", "CNTId",
                                      {{"NewId", newId},
                                       {"CNTCode", code},
                                       {"FName", first},
                                       {"MName", middle},
                                       {"LName", last}});
    }
    qint32 addProduct(const QString& name) {
        return companies.addProduct(newId, name, name.left(3).toUpper());
    }
    // A header row of a return in SP (year) or SPT (work).
    qint32 addReturnHead(const QString& cn, const QString& table, const QVariantMap& columns) {
        QVariantMap row = columns;
        row.insert("NewId", newId);
        row.insert("OldId", oldId);
        row.insert("DocId", 142);
        if (!row.contains("DocDate")) row.insert("DocDate", "2024-06-10");
        return RateFixture::insertRow(cn, table, "SPId", row);
    }
    void addReturnLine(const QString& cn, const QString& table, qint32 spId, int srNo, qint32 prdId,
                       double qty, double rate, const QVariantMap& columns = {}) {
        QVariantMap row = columns;
        row.insert("SPId", spId);
        row.insert("SrNo", srNo);
        row.insert("PrdId", prdId);
        row.insert("Qty", qty);
        row.insert("Rate", rate);
        RateFixture::insertRow(cn, table, "SPDetId", row);
    }
    // A scratch return of one line per (quantity, rate) pair.
    qint32 addScratch(const QList<std::pair<double, double>>& lines, const QVariantMap& head = {}) {
        const qint32 rfsId = addReturnHead(db::cnWork, "SPT", head);
        const qint32 prdId = addProduct("Soap");
        int srNo = 1;
        for (const auto& [qty, rate] : lines)
            addReturnLine(db::cnWork, "SPDetT", rfsId, srNo++, prdId, qty, rate);
        return rfsId;
    }

    FakeBill bill;
    BoxRecorder boxes;
    std::unique_ptr<FrmRFS> window;
};

}  // namespace rfs_testing
