#pragma once
// Products, batches, stock and rate rows for the tests of purchase lines:
// a company whose code style and sale-rate method are given, a unit, and
// the rows a line is filled from.

#include <QDate>
#include <QVariantMap>

#include "purchase/line_entry.h"
#include "purchase_fixture.h"
#include "saved_purchase_fixture.h"
#include "support/box_recorder.h"

namespace purchase_testing {

class PurchaseLinesTest : public PurchaseTest {
  protected:
    // Code style (option 6) and sale-rate method (option 31: 1 mark-up).
    void openLines(int codeStyle, int saleMethod = 1) {
        QString res1(50, QLatin1Char('0'));
        res1[5] = QChar('0' + codeStyle);
        res1[30] = QChar('0' + saleMethod);
        openCompany(res1);
        options.intSalRateMethod = static_cast<qint16>(saleMethod);
        unitId = companies.addUnit(newId, QStringLiteral("Pieces"), QStringLiteral("PCS"));
        entry = std::make_unique<purchase::PurLineEntry>(doc, options);
        entry->context.newId = newId;
        entry->context.oldId = oldId;
        entry->context.docDate = QDate(2024, 6, 1);
        entry->context.codeStyle = codeStyle;
        entry->context.tempLanId = 7;
    }
    qint32 product(const QString& name, const QString& code, const QVariant& reOrder = {},
                   const QVariant& minLevel = {}) {
        const qint32 id = companies.addProduct(newId, name, code);
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update PrdMst set PrdUnit1Id = ?, PrdReOrd = ?, PrdMinLevel = ? "
                             "where PrdId = ?",
                             {unitId, reOrder, minLevel, id});
        return id;
    }
    // A document of the type on the date with one line of the product.
    qint32 line(const char* cn, qint16 docId, const QString& date, qint32 prdId,
                const QVariantMap& columns) {
        const qint32 spId = AddRow(cn, "SP", "SPId",
                                   {{"NewId", newId},
                                    {"OldId", oldId},
                                    {"DocId", docId},
                                    {"DocNo", 1},
                                    {"DocDate", date + " 00:00:00"}});
        QVariantMap det = columns;
        det.insert("SPId", spId);
        det.insert("SrNo", 1);
        det.insert("PrdId", prdId);
        return AddRow(cn, "SPDet", "SPDetId", det);
    }
    qint32 batch(qint16 docId, const QString& date, qint32 prdId, const QString& code,
                 QVariantMap columns = {}, const char* cn = platform::db::cnYear) {
        columns.insert("RetlCode", code);
        return line(cn, docId, date, prdId, columns);
    }
    // Soap's code R1, known this year only from a sales return at 40 and
    // from the code master.
    qint32 codeOnlyReturned() {
        const qint32 soap = product("Soap", "S1");
        batch(142, "2024-04-05", soap, "R1", {{"Rate", 40}, {"MRPRate", 40}});
        AddRow(platform::db::cnCD, "CDMst", "CDId",
               {{"NewId", newId}, {"RetlCode", "R1"}, {"PrdId", soap}, {"PrdName", "Soap"}});
        return soap;
    }
    // Stock received before the document date.
    void stock(qint32 prdId, double qty) {
        const qint32 sf1 = AddRow(platform::db::cnYear, "SF1", "SF1Id",
                                  {{"NewId", newId},
                                   {"OldId", oldId},
                                   {"DocId", 134},
                                   {"DocDate", "2024-04-02 00:00:00"}});
        AddRow(platform::db::cnYear, "SF2", "SF2Id",
               {{"SF1Id", sf1}, {"PrdId", prdId}, {"Qty", qty}});
    }
    // A party's purchase-rate row (RateType 2) and a general row (1).
    void rateRow(qint32 prdId, qint32 actId, const QString& type, const QVariantMap& columns) {
        QVariantMap row = columns;
        row.insert("NewId", newId);
        row.insert("PrdId", prdId);
        row.insert("ActId", actId);
        row.insert("RateType", type);
        if (!row.contains("RateDate")) row.insert("RateDate", "2024-05-01 00:00:00");
        AddRow(platform::db::cnMst, "PrtyWRate", "PrtyWRateId", row);
    }
    const purchase::PurLine& at(int row) const { return doc.line(row); }
    QString cell(int row, int col) const { return doc.line(row).cell(col); }

    testing_support::BoxRecorder boxes;
    purchase::PurDocument doc;
    std::unique_ptr<purchase::PurLineEntry> entry;
    qint32 unitId = 0;
};

}  // namespace purchase_testing
