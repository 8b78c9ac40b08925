#pragma once
// A company and year (RateFixture) for the opening stock tests, with
// products of a code, a unit and stock levels, and the settings and
// document the entry rules work on.

#include <QSqlQuery>
#include <QVariantMap>

#include "platform/db.h"
#include "stock/opening/opening_document.h"
#include "stock/opening/opening_entry.h"
#include "stock/opening/opening_settings.h"
#include "support/rate_fixture.h"

namespace opening_testing {

class OpeningFixture {
  public:
    explicit OpeningFixture(const QString& newRes1 = QString(50, QLatin1Char('0')))
        : year(newRes1) {}

    // A product with its code and unit (a unit of that short name is made
    // when none has it) and further PrdMst columns.
    qint32 addProduct(const QString& name, const QString& code, const QString& unit = "NOS",
                      const QVariantMap& columns = {}) {
        const qint32 id = year.addProduct(name);
        const QVariant unitId = unitIdOf(unit);
        QVariantMap row = columns;
        row.insert("PrdCode", code);
        row.insert("PrdUnit1Id", unitId);
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            platform::db::exec(
                platform::db::cnMst,
                QStringLiteral("Update PrdMst set %1 = ? where PrdId = ?").arg(it.key()),
                {it.value(), id});
        return id;
    }

    QVariant unitIdOf(const QString& shortName) {
        QSqlQuery q;
        platform::db::select(platform::db::cnMst,
                             QStringLiteral("Select UnitId from UnitMst where UnitSName = ?"),
                             {shortName}, &q);
        if (q.next()) return q.value(0);
        return testing_support::RateFixture::insertRow(
            platform::db::cnMst, "UnitMst", "UnitId",
            {{"UnitName", shortName}, {"UnitSName", shortName}});
    }

    stock::opening::OpStkSettings settings() const { return stock::opening::ReadOpStkSet(); }

    testing_support::RateFixture year;
};

// The company options with the product-code style at its place.
inline QString CodeStyleOptions(QChar style) {
    QString o(50, QLatin1Char('0'));
    o[5] = style;
    return o;
}

}  // namespace opening_testing
