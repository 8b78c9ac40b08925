#pragma once
// A company ready to send and receive stock transfers: exchange files made
// from the template with the rows a test gives, and the rows the component
// that delivers documents in transit would write (DocId 230 documents and
// the other location's copies of its masters).

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariantMap>

#include "core/transfer_export.h"
#include "platform/db.h"
#include "purchase/purchase_save_fixture.h"
#include "support/db_assert.h"

namespace transfer_testing {

namespace db = platform::db;

class TransferTest : public purchase_testing::PurSaveTest {
  protected:
    void SetUp() override { openStyled(); }

    // A fresh exchange file holding the rows (column name → value).
    QString exchangeFile(const QString& name, const QList<QVariantMap>& rows) {
        const QString path = core::TransferFilePath(target.path(), name);
        EXPECT_TRUE(testing_support::Succeeded(core::CopyTransferTemplate(path)));
        db::PrivateConnection file(path);
        qint64 tfrId = 0;
        for (QVariantMap row : rows) {
            row.insert("TfrId", ++tfrId);
            const QStringList names = row.keys();
            EXPECT_TRUE(testing_support::Succeeded(
                db::exec(file.name(),
                         "Insert into Transfer (" + names.join(", ") + ") values (" +
                             QStringList(names.size(), "?").join(", ") + ")",
                         row.values())));
        }
        return path;
    }
    // The values of one expression over the rows of a file, joined by ';'.
    static QString fileRows(const QString& path, const QString& expression) {
        db::PrivateConnection file(path);
        QSqlQuery q;
        EXPECT_TRUE(testing_support::Succeeded(db::select(
            file.name(), "Select " + expression + " from Transfer order by TfrId", {}, &q)));
        QStringList out;
        while (q.next()) out << q.value(0).toString();
        return out.join(';');
    }
    static QString mastersText(const QString& sql, const QVariantList& values = {}) {
        return value("cnMst", sql, values).toString();
    }
    static int mastersCount(const QString& sql, const QVariantList& values = {}) {
        return count("cnMst", sql, values);
    }

    // A line of the file for a product "name" of group "Rice" under "Grocery".
    static QVariantMap fileLine(const QString& name, const QVariantMap& more = {}) {
        QVariantMap row{{"ProdCode", "C-" + name},
                        {"ProdName", name},
                        {"ProdName1", name.left(40)},
                        {"ProdName2", ""},
                        {"ProdName3", ""},
                        {"ProdName4", ""},
                        {"ProdName5", ""},
                        {"ProdSubGrp", "Rice"},
                        {"ProdGrp", "Grocery"},
                        {"Qty", 2},
                        {"UnitName", "BAG"},
                        {"Rate", 100},
                        {"MRP", 120},
                        {"RateMethod", "DOMRP"},
                        {"RatePercent", 10},
                        {"TaxType", "VAT"},
                        {"TaxRate", 5},
                        {"Remarks", "from the main shop"}};
        for (auto it = more.begin(); it != more.end(); ++it) row.insert(it.key(), it.value());
        return row;
    }

    // ---- documents in transit, as the delivering component writes them ----

    static constexpr qint16 kOtherLoc = 7;
    // A product of the other location with its group, main group and first
    // name part copied.
    void addWorldProduct(qint32 prdIdOL, const QString& name, const QString& group = "Pulses",
                         const QString& mainGroup = "Grains") {
        insertOL("PrdGrpMnOL", {{"PrdGrpMnId", 100 + prdIdOL},
                                {"PrdGrpMnIdOL", 60 + prdIdOL},
                                {"LocId", kOtherLoc},
                                {"PrdGrpMnName", mainGroup},
                                {"PrdGrpMnCode", "GR"}});
        insertOL("PrdGrpMstOL", {{"PrdGrpId", 200 + prdIdOL},
                                 {"PrdGrpIdOL", 70 + prdIdOL},
                                 {"LocId", kOtherLoc},
                                 {"PrdGrpMnId", 60 + prdIdOL},
                                 {"PrdGrpName", group}});
        insertOL("PrdMst1OL", {{"PrdId1", 80 + prdIdOL},
                               {"LocId", kOtherLoc},
                               {"PrdName1", name.left(40)},
                               {"PrdId1OL", 80 + prdIdOL}});
        insertOL("PrdMstOL1", {{"PrdIdOL", prdIdOL},
                               {"LocId", kOtherLoc},
                               {"PrdName", name},
                               {"PrdCode", "W" + QString::number(prdIdOL)},
                               {"Prdtype", "1"},
                               {"PrdGrpId", 70 + prdIdOL},
                               {"PrdId1", 80 + prdIdOL},
                               {"PrdId2", 0}});
    }
    void addWorldUnit(qint32 unitIdOL, const QString& name) {
        insertOL("UnitMstOL", {{"UnitIdOL", unitIdOL}, {"LocId", kOtherLoc}, {"UnitName", name}});
    }
    static void insertOL(const QString& table, const QVariantMap& row) {
        const QStringList names = row.keys();
        EXPECT_TRUE(testing_support::Succeeded(
            db::exec("cnMst",
                     "Insert into " + table + " (" + names.join(", ") + ") values (" +
                         QStringList(names.size(), "?").join(", ") + ")",
                     row.values())));
    }
    // A document in transit from location 2, its lines carrying location 7's
    // ids (product, unit) and figures.
    qint32 addTransit(const QList<std::pair<qint32, qint32>>& lines, qint32 spIdOL = 55) {
        const qint32 spId = insert("cnYear", "SP", "SPId",
                                   {{"NewId", newId},
                                    {"OldId", oldId},
                                    {"DocId", 230},
                                    {"DocDate", "2024-06-03"},
                                    {"LocIdS", 2},
                                    {"LocId", kOtherLoc},
                                    {"SPidOL", spIdOL}});
        int sr = 0;
        for (const auto& [prdIdOL, unitIdOL] : lines)
            insert("cnYear", "SPDet", "SPDetId",
                   {{"SPId", spId},
                    {"SrNo", ++sr},
                    {"PrdId", prdIdOL},
                    {"UnitId", unitIdOL},
                    {"Qty", 4},
                    {"Rate", 50},
                    {"MRPRate", 60},
                    {"PrdExt5", "2"}});
        return spId;
    }

    QTemporaryDir target;
};

}  // namespace transfer_testing
