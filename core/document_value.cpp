/*
 * Recomputes the net value of stored documents, one at a time or many in a grouped read, and works
 * out what one unit of a product cost on a document or order. CalDocVal adds up the lines in C++
 * and CalDocVals leaves the sums to the database, but both finish in documentNet, so the rounding
 * rule stands in one place. Both read the tax pick-up digit first, on the system connection, and
 * then the documents on the caller's connection. GetDocLineNetRate goes its own way: it uses
 * neither the digit nor documentNet and does not round its result.
 */
#include "core/document_value.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

#include "core/company_options.h"
#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

void showCalcError(const db::DbError& error) {
    platform::ErrorBox(QStringLiteral("Calculate Net Amount") + QString::number(error.number) +
                           QLatin1Char(' ') + error.description,
                       platform::vbInformation + platform::vbOKOnly,
                       QStringLiteral("Information Message"));
}

// The working company's tax pick-up digit; 0 without a row.
int taxPickup() {
    QSqlQuery query;
    if (const db::Result run =
            db::select(db::cnSys, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"),
                       {ctx().intNewId}, &query);
        !run) {
        // After the box the caller carries on with 0. Only the digit 3 changes the sums, so a
        // failed read has the same effect as a missing row: the taxes are added.
        showCalcError(run.error());
        return 0;
    }
    return query.next() ? OptionNumber(TaxPickupOption(TextVal(query.value(0)))) : 0;
}

// Reads the row the query stands on, so next() must have returned true first.
double num(const QSqlQuery& query, const char* field) {
    return NumVal(query.value(QLatin1String(field)));
}

double num(const QSqlRecord& record, const char* field) {
    return NumVal(record.value(QLatin1String(field)));
}

// The amount to the nearest whole rupee, a half going to the even rupee. The
// amount is first taken to millionths so that a sum stored as 1234.4999999...
// counts as the half it stands for.
double roundHalfEven(double amount) {
    // nearbyint follows the current rounding mode, by default a half to the even number.
    // 1235.4999999 first becomes 1235.500000 and then 1236; without the step to millionths it
    // would give 1235.
    return std::nearbyint(platform::vb::FixedDecimals(amount, 6).toDouble());
}

double toPaise(double amount) {
    return FmtAmt(amount, 2).toDouble();
}

// The document's net from its lines, charges and stored rounding, as
// CalDocVal gives it.
double documentNet(double lines, double charges, double roundUp) {
    double net = lines + charges + roundUp;
    // The exact comparison with 0.0 relies on both callers passing roundUp through toPaise, which
    // turns a stored 0.004 into 0. Lines of 100 and charges of 5.50 make 106 without an
    // adjustment; with a stored 0.25 they stay at 105.75.
    if (roundUp == 0.0) net = roundHalfEven(net);
    return toPaise(net);
}

}  // namespace

double CalDocVal(qint64 spId, const QString& cn) {
    const bool taxIncluded = taxPickup() == 3;

    QSqlQuery query;
    if (const db::Result run =
            db::select(cn,
                       QStringLiteral("select D.Qty, D.Rate, D.Disc1Val, D.STVal, S.DiscVal, "
                                      "S.STaxVal, S.AddOthVal, S.LessOthVal, S.TOTVal, S.RoundUp "
                                      "from SP as S, SPDet as D where S.SPId = D.SPId and "
                                      "S.SPId = ? order by D.SPDetId"),
                       {spId}, &query);
        !run) {
        showCalcError(run.error());
        return 0.0;
    }

    bool anyLine = false;
    double lines = 0.0;
    double charges = 0.0;
    double roundUp = 0.0;
    while (query.next()) {
        anyLine = true;
        // A line of 10 at 12.50 with 5 off adds 120; a line tax of 6 makes it 126 unless the rates
        // already include tax.
        lines += num(query, "Qty") * num(query, "Rate") - num(query, "Disc1Val");
        if (!taxIncluded) lines += num(query, "STVal");
        // Assigned, not added up: the join repeats the header's columns on each line row, so +=
        // would count the charges once per line.
        charges = num(query, "TOTVal") + num(query, "AddOthVal") - num(query, "DiscVal") -
                  num(query, "LessOthVal");
        if (!taxIncluded) charges += num(query, "STaxVal");
        roundUp = toPaise(num(query, "RoundUp"));
    }
    // The join gives no row for a header without lines, so such a document's charges and rounding
    // never count.
    if (!anyLine) return 0.0;
    return documentNet(lines, charges, roundUp);
}

QHash<qint64, double> CalDocVals(const QString& cn, const QString& headerFilter,
                                 const QVariantList& values) {
    const bool taxIncluded = taxPickup() == 3;
    // With tax included, the literal 0 takes the column's place and the statement keeps one shape
    // for both cases.
    const QString lineTax = taxIncluded ? QStringLiteral("0") : QStringLiteral("D.STVal");
    const QString billTax = taxIncluded ? QStringLiteral("0") : QStringLiteral("S.STaxVal");
    // The filter becomes part of the SQL text and only its values are bound. Passing all three
    // texts to a single arg() call fills the places in one pass, so a "%1" inside the filter would
    // be left alone. The header's charges stand outside sum() because a group is one SPId, while
    // sum() runs over its lines.
    const QString sql =
        QStringLiteral(
            "select S.SPId, sum(coalesce(D.Qty, 0) * coalesce(D.Rate, 0) - coalesce(D.Disc1Val, "
            "0) + coalesce(%1, 0)) as Lines, coalesce(S.TOTVal, 0) + coalesce(S.AddOthVal, 0) - "
            "coalesce(S.DiscVal, 0) - coalesce(S.LessOthVal, 0) + coalesce(%2, 0) as Charges, "
            "coalesce(S.RoundUp, 0) as RoundUp from SP as S join SPDet as D on S.SPId = D.SPId "
            "where %3 group by S.SPId")
            .arg(lineTax, billTax, headerFilter);
    QHash<qint64, double> values_;
    QSqlQuery query;
    if (const db::Result run = db::select(cn, sql, values, &query); !run) {
        showCalcError(run.error());
        return values_;
    }
    // The rounding is done here per document and not in the SQL, so that a document gets the same
    // figure as from CalDocVal.
    while (query.next())
        values_.insert(query.value(0).toLongLong(),
                       documentNet(num(query, "Lines"), num(query, "Charges"),
                                   toPaise(num(query, "RoundUp"))));
    return values_;
}

double GetDocLineNetRate(qint64 docId, qint32 prdId, const QString& cn, int kind) {
    // Any kind other than kDocLineOrder is read as a document.
    const bool order = kind == kDocLineOrder;
    const QString header = order ? QStringLiteral("SPOrd") : QStringLiteral("SP");
    const QString lines = order ? QStringLiteral("SPOrdDet") : QStringLiteral("SPDet");
    const QString key = order ? QStringLiteral("SPOrdId") : QStringLiteral("SPId");

    QSqlQuery head;
    // A failed read and a missing header both end in 0, without the box the net-value routines
    // show.
    if (!db::select(cn, QStringLiteral("Select * from %1 where %2 = ?").arg(header, key), {docId},
                    &head) ||
        !head.next())
        return 0.0;
    const QSqlRecord h = head.record();
    double charges =
        num(h, "STaxVal") + num(h, "AddOthVal") - num(h, "DiscVal") - num(h, "LessOthVal");
    // Orders and documents store different further charges, so each kind adds its own columns to
    // the four they share. The taxes count here whatever the tax pick-up digit is.
    if (order)
        charges += num(h, "PackChrgVal") + num(h, "ExcVal") + num(h, "ETVal") + num(h, "OctrVal") +
                   num(h, "AOVal2") - num(h, "LOVal2");
    else
        charges += num(h, "SurVal") + num(h, "TOTVal");

    // Each sum has its own Coalesce, since a null in one of them would make the whole total null.
    const QString totalSql = order
                                 ? QStringLiteral("Select Sum(Qty) from SPOrdDet where SPOrdId = ?")
                                 : QStringLiteral(
                                       "Select Coalesce(Sum(Qty), 0) + Coalesce(Sum(Qty3), 0) from "
                                       "SPDet where SPId = ?");
    const double totalQty = NumVal(GetScalar(cn, totalSql, {docId}));

    // Only the first row is used: a product entered on two lines is costed from the line with the
    // lower id.
    QSqlQuery line;
    if (!db::select(cn,
                    QStringLiteral("Select * from %1 where %2 = ? and PrdId = ? order by %1Id")
                        .arg(lines, key),
                    {docId, prdId}, &line) ||
        !line.next())
        return 0.0;
    const QSqlRecord l = line.record();
    const double value = num(l, "Qty") * num(l, "Rate") - num(l, "Disc1Val") - num(l, "Disc2Val") -
                         num(l, "LessVal1") + num(l, "STVal") + num(l, "AddVal1");
    const double lineQty = num(l, "Qty") + (order ? 0.0 : num(l, "Qty3"));

    // A line of 10 plus 2 in Qty3 at a rate of 12, with no other amounts, is worth 120, or 10 a
    // unit. Charges of 30 over a document quantity of 60 add 0.50, giving 10.50. A quantity of 0
    // makes its own part 0 instead of dividing by it.
    const double perUnit = lineQty != 0.0 ? value / lineQty : 0.0;
    const double chargesPerUnit = totalQty != 0.0 ? charges / totalQty : 0.0;
    return perUnit + chargesPerUnit;
}

}  // namespace core
