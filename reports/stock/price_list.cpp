/*
 * Builds the price list by reading the chosen products and their rates in two separate queries and
 * joining them in memory by product key. RunPriceList lets ComputePriceList fill a local list
 * first and hands it to ReplacePurRateRows only when both reads succeeded. PriceListReportRun
 * reads no rates itself: it only describes the template run, so RunPriceList has to come before it
 * with the same options for the printed rows and the formulas to agree.
 */
#include "reports/stock/price_list.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>

#include "core/clock.h"
#include "core/context.h"
#include "core/document_rates.h"
#include "core/stock_figures.h"
#include "platform/files.h"
#include "reports/stock/company_formulas.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

struct Product {
    qint32 prdId = 0;
    QString name;
};

// The products of the choice, in key order; the picked ones in their order.
db::Result ReadProducts(const PriceListOptions& o, std::vector<Product>* products) {
    QString sql = QStringLiteral("Select PrdId, PrdName from PrdMst where NewId = ?");
    QVariantList values{ctx().intNewId};
    // A branch that adds a "?" also appends its value, which keeps placeholders and values in
    // step; a picked list brings its ids in through the condition text and appends nothing.
    if (!o.picked.empty()) {
        sql += core::ProductSet(o.picked).condition("PrdId");
    } else if (o.groupId > 0) {
        sql += QStringLiteral(" and PrdGrpId = ?");
        values << o.groupId;
    } else if (o.mainGroupId > 0) {
        sql += QStringLiteral(
            " and PrdGrpId in (Select PrdGrpId from PrdGrpMst where "
            "PrdGrpMnId = ?)");
        values << o.mainGroupId;
    }
    QSqlQuery query;
    if (db::Result read =
            db::select(db::cnMst, sql + QStringLiteral(" order by PrdId"), values, &query);
        !read)
        return read;
    QHash<qint32, QString> names;
    std::vector<qint32> order;
    while (query.next()) {
        names.insert(query.value(0).toInt(), query.value(1).toString());
        order.push_back(query.value(0).toInt());
    }
    // The query returns key order, so a picked list of 9, 4 is read as 4, 9 and put back to 9, 4
    // here. An id the query did not find is dropped by the test below, and an id picked twice
    // gives two rows.
    if (!o.picked.empty()) order = o.picked;
    for (const qint32 id : order)
        if (names.contains(id)) products->push_back({id, names.value(id)});
    return {};
}

struct RateRow {
    double pur = 0, sal = 0, mrp = 0;
    double extra[5] = {0, 0, 0, 0, 0};
};

// Each product's latest general rate row on or before the date: the last by
// date, then by key.
db::Result ReadRates(const QDate& asOn, QHash<qint32, RateRow>* rates) {
    QSqlQuery query;
    // Ranking starts at 1 within each product, so Latest = 1 leaves at most one row per product
    // and the insert below replaces nothing. The bound is the following day with a strict "less
    // than", which keeps rows dated on asOn itself.
    if (db::Result read = db::select(
            db::cnMst,
            QStringLiteral("Select PrdId, PurRate, SalRate, MRP, RateA, RateB, RateC, RateD, "
                           "RateE from (Select *, row_number() over (partition by PrdId order by "
                           "RateDate desc, PrtyWRateId desc) as Latest from PrtyWRate where "
                           "RateType = '1' and NewId = ? and RateDate < ?) where Latest = 1"),
            {ctx().intNewId, core::StoredDayAfter(asOn)}, &query);
        !read)
        return read;
    while (query.next()) {
        RateRow r{query.value(1).toDouble(), query.value(2).toDouble(), query.value(3).toDouble()};
        // Column 0 is the key and 1 to 3 the main rates, so RateA is column 4 and RateE column 8.
        for (int i = 0; i < 5; ++i) r.extra[i] = query.value(4 + i).toDouble();
        rates->insert(query.value(0).toInt(), r);
    }
    return {};
}

PurRateRow RowOf(const PriceListOptions& o, const Product& p, const RateRow& r) {
    PurRateRow row;
    // The row carries the day of the run; the date the rates were taken for reaches the template
    // through the OnDate formula instead.
    row.docDate = core::Today();
    row.docNo = QStringLiteral("");
    row.prdId = p.prdId;
    row.product = p.name;
    // A rate that was not asked for is written as 0, while the MRP below goes in whatever the
    // options say.
    row.purRate = o.purchaseRate ? r.pur : 0;
    row.finalRate = o.saleRate ? r.sal : 0;
    row.mrp = r.mrp;
    // A picked list leaves the further rates empty.
    if (o.picked.empty()) {
        row.saleRateA = r.extra[0];
        row.saleRateB = r.extra[1];
        row.saleRateC = r.extra[2];
        row.saleRateD = r.extra[3];
        row.saleRateE = r.extra[4];
    }
    return row;
}

}  // namespace

db::Result ComputePriceList(const PriceListOptions& o, std::vector<PurRateRow>* rows) {
    rows->clear();
    std::vector<Product> products;
    QHash<qint32, RateRow> rates;
    if (db::Result read = ReadProducts(o, &products); !read) return read;
    if (db::Result read = ReadRates(o.asOn, &rates); !read) return read;
    core::ProgressSteps steps(o.progress, int(products.size()));
    for (const Product& p : products) {
        steps.Step();
        // A product without a rate row still gets its line: value() then gives a default RateRow,
        // whose rates are all 0.
        rows->push_back(RowOf(o, p, rates.value(p.prdId)));
    }
    return {};
}

db::Result RunPriceList(const PriceListOptions& options) {
    std::vector<PurRateRow> rows;
    if (db::Result computed = ComputePriceList(options, &rows); !computed) return computed;
    return ReplacePurRateRows(rows);
}

platform::reports::ReportRun PriceListReportRun(const PriceListOptions& o,
                                                platform::reports::Destination destination,
                                                const QString& fileName) {
    const core::WorkingContext& c = ctx();
    // Purchase and sale together give "3", purchase alone "1"; sale alone gives "2", and so does
    // neither.
    const char* rateType = o.purchaseRate && o.saleRate ? "3" : o.purchaseRate ? "1" : "2";
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptPriceList.rpt"));
    run.formulas =
        CompanyFormulas() +
        QStringList{QStringLiteral("CompState = '%1'").arg(c.strCompState),
                    QStringLiteral("CompPhone= '%1'").arg(c.strCompPhone),
                    QStringLiteral("RateType= '%1'").arg(QLatin1String(rateType)),
                    QStringLiteral("OnDate = '%1'")
                        .arg(QLocale::c().toString(o.asOn, QStringLiteral("dd-MMM-yyyy")))};
    run.dataFiles.insert(0, c.strWorkDb);
    run.dataFiles.insert(1, c.strMstDb);
    run.windowTitle = QStringLiteral("Product Price List");
    run.destination = destination;
    if (destination == platform::reports::Destination::File) run.printFileName = fileName;
    return run;
}

}  // namespace reports::stock
