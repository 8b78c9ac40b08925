#pragma once
// A company with one year selected as the working one, every connection
// open, for the routines a purchase save runs: the rows a test needs are
// written first, then the test opens the save's transactions on the year and
// masters connections and calls the routines inside them, as the save does.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariantMap>
#include <memory>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "purchase/purchase_fixture.h"
#include "support/db_assert.h"
#include "support/rate_fixture.h"

namespace purchase_testing {

class SaveTest : public PurchaseTest {
  protected:
    // The save's transactions; rolled back when the test ends.
    void beginSave() {
        year = std::make_unique<platform::db::Transaction>(QStringLiteral("cnYear"));
        masters = std::make_unique<platform::db::Transaction>(QStringLiteral("cnMst"));
        ASSERT_TRUE(testing_support::Succeeded(year->begun()));
        ASSERT_TRUE(testing_support::Succeeded(masters->begun()));
    }

    static qint32 insert(const QString& cn, const QString& table, const QString& key,
                         const QVariantMap& columns) {
        return testing_support::RateFixture::insertRow(cn, table, key, columns);
    }

    // A party of the sundry creditors with its user code.
    qint32 addParty(const QString& name, const QString& code = QString()) {
        return insert(
            QStringLiteral("cnMst"), QStringLiteral("ActMst"), QStringLiteral("ActId"),
            {{"NewId", newId}, {"ActName", name}, {"ActGrpId", 5}, {"ActUsrCode1", code}});
    }
    qint32 addProduct(const QString& name, const QString& code) {
        return insert(QStringLiteral("cnMst"), QStringLiteral("PrdMst"), QStringLiteral("PrdId"),
                      {{"NewID", newId},
                       {"PrdName", name},
                       {"PrdCode", code},
                       {"Prdtype", "1"},
                       {"PrdUnit1Id", 1},
                       {"LocId", 0}});
    }
    // A saved document of the working year; gives its SPId.
    qint32 addDocument(int docId, const QString& pref, int docNo, qint32 partyId,
                       const QString& date = QStringLiteral("2024-06-01")) {
        return insert(QStringLiteral("cnYear"), QStringLiteral("SP"), QStringLiteral("SPId"),
                      {{"NewId", newId},
                       {"OldId", oldId},
                       {"DocId", docId},
                       {"DocPref", pref},
                       {"DocNo", docNo},
                       {"DocDate", date},
                       {"Act1Id", partyId}});
    }
    // A saved line with its code and serial; gives its SPDetId.
    qint32 addLine(qint32 spId, qint32 prdId, double rate, double mrp, const QString& code,
                   const QString& serial = QString()) {
        return insert(QStringLiteral("cnYear"), QStringLiteral("SPDet"), QStringLiteral("SPDetId"),
                      {{"SPId", spId},
                       {"PrdId", prdId},
                       {"Qty", 1},
                       {"Rate", rate},
                       {"MRPRate", mrp},
                       {"RetlCode", code},
                       {"PrdExt4", serial}});
    }

    // The first column of the first row on a shared connection.
    static QVariant value(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        EXPECT_TRUE(testing_support::Succeeded(platform::db::select(cn, sql, values, &query)));
        return query.next() ? query.value(0) : QVariant();
    }
    static int count(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        return value(cn, sql, values).toInt();
    }

    std::unique_ptr<platform::db::Transaction> year;
    std::unique_ptr<platform::db::Transaction> masters;
};

}  // namespace purchase_testing
