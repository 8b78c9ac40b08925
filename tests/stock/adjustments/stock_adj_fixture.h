#pragma once
// A company and year selected with two products, a rate row and an opening
// stock, and small helpers to build adjustment documents and read back what
// a save wrote.

#include <gtest/gtest.h>

#include <QSqlQuery>

#include "core/context.h"
#include "platform/db.h"
#include "stock/adjustments/stock_adj_document.h"
#include "stock/adjustments/stock_adj_store.h"
#include "support/box_recorder.h"
#include "support/rate_fixture.h"

namespace stkadj_testing {

using namespace stock::adjustments;
namespace db = platform::db;

class StkAdjTest : public ::testing::Test {
  protected:
    testing_support::RateFixture f;
    qint32 pen = 0, ink = 0;

    void SetUp() override {
        pen = f.addProduct(QStringLiteral("PEN"));
        ink = f.addProduct(QStringLiteral("INK"));
        f.addOpeningStock(pen, 10, 5);
    }

    // A document of lines (product, quantity, rate), the entry row last.
    static StkAdjDocument linesOf(std::initializer_list<std::tuple<qint32, double, double>> lines) {
        StkAdjDocument doc;
        for (const auto& [prdId, qty, rate] : lines) {
            const int row = doc.LastRow();
            doc.setCell(row, cPrdId, QString::number(prdId));
            doc.setCell(row, cQty, QString::number(qty));
            doc.setCell(row, cRate, QString::number(rate));
            doc.setCell(row, cUnitId, QStringLiteral("1"));
            doc.appendEntryRow();
        }
        return doc;
    }

    StkAdjSaveOutcome save(const StkAdjKind& kind, const StkAdjDocument& doc, const QString& prefix,
                           qint64 number, const QDate& date, qint32 editId = 0) {
        StkAdjSaveRequest r;
        r.kind = &kind;
        r.newId = f.newId;
        r.oldId = f.oldId;
        r.newDoc = editId == 0;
        r.sf1Id = editId;
        r.header = {prefix, number, date};
        r.doc = &doc;
        return SaveStkAdj(r);
    }

    static QVariant yearValue(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        if (!db::select(db::cnYear, sql, values, &q) || !q.next()) return {};
        return q.value(0);
    }
    static int yearCount(const QString& sql, const QVariantList& values = {}) {
        return yearValue(sql, values).toInt();
    }
};

// The date the documents of the tests are saved on.
const QDate kJune{2024, 6, 1};

}  // namespace stkadj_testing
