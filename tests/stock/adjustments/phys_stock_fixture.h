#pragma once
// A company and year for the physical stock tests: products with codes,
// units and groups, the code database open, and helpers that build a taking
// and read back what a save wrote.

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QVariantMap>

#include "core/context.h"
#include "platform/db.h"
#include "stock/adjustments/phys_stock_document.h"
#include "stock/adjustments/phys_stock_save.h"
#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/rate_fixture.h"

namespace phys_testing {

using namespace stock::adjustments;
namespace db = platform::db;
using testing_support::RateFixture;

inline QString OptionsWithCodeStyle(QChar style) {
    QString o(50, QLatin1Char('0'));
    o[5] = style;
    return o;
}

// The day of the tests' takings.
const QDate kCountDay{2024, 6, 15};

class PhysFixture {
  public:
    explicit PhysFixture(QChar codeStyle = QLatin1Char('1'))
        : f(OptionsWithCodeStyle(codeStyle)), style(codeStyle) {
        EXPECT_TRUE(db::open(
            db::cnCD, testing_support::CompanyFixture::companyFile(QStringLiteral("C"), f.newId)));
    }

    qint32 addUnit(const QString& shortName) {
        return RateFixture::insertRow(db::cnMst, "UnitMst", "UnitId",
                                      {{"UnitName", shortName}, {"UnitSName", shortName}});
    }

    // A product of a group, with its unit.
    qint32 addProduct(const QString& name, qint32 grpId = 0, qint32 unitId = 0) {
        const qint32 id = f.addProduct(name, grpId);
        if (unitId > 0)
            db::exec(db::cnMst, QStringLiteral("Update PrdMst set PrdUnit1Id = ? where PrdId = ?"),
                     {unitId, id});
        return id;
    }

    // A taking of the count day: lines of (product, quantity) with further
    // cells by column, the entry row last.
    static PhysStkDocument takingOf(std::initializer_list<std::pair<qint32, double>> lines,
                                    const QDate& date = kCountDay) {
        PhysStkDocument doc;
        doc.date = date;
        for (const auto& [prdId, qty] : lines) {
            const int row = doc.EntryRow();
            if (prdId > 0) doc.setCell(row, psPrdId, QString::number(prdId));
            doc.setCell(row, psQty, PhysPlain(qty));
            doc.AddEntryRow();
        }
        return doc;
    }

    PhysStkSaveResult save(const PhysStkDocument& doc) const {
        PhysStkSaveRequest r;
        r.newId = f.newId;
        r.oldId = f.oldId;
        r.codeStyle = QString(style);
        r.doc = &doc;
        return SavePhysStk(r);
    }

    static QVariant value(const QString& cn, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        if (!db::select(cn, sql, values, &q) || !q.next()) return {};
        return q.value(0);
    }
    static QVariant yearValue(const QString& sql, const QVariantList& values = {}) {
        return value(db::cnYear, sql, values);
    }
    static int yearCount(const QString& sql, const QVariantList& values = {}) {
        return yearValue(sql, values).toInt();
    }

    // A coded line of a document of the type.
    void addCodedLine(int docId, const QString& date, qint32 prdId, const QString& code,
                      double rate, double mrp, double exRate) {
        f.addSale(docId, date, prdId, 1, rate,
                  {{"RetlCode", code}, {"MRPRate", mrp}, {"ExRate", exRate}});
    }

    RateFixture f;
    QChar style;
    testing_support::BoxRecorder boxes;
};

}  // namespace phys_testing
