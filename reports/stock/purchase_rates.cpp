/*
 * Builds the purchase rate rows from two reads of separate databases: the product texts from the
 * masters and the purchase lines from the year. ComputePurchaseRates joins them by product id and
 * keeps the product order of the first read, so lines of a product missing there give no row.
 * RunPurchaseRates stores the rows in TmpPurRate, which has to happen before the report described
 * by PurchaseRatesReportRun is opened.
 */
#include "reports/stock/purchase_rates.h"

#include <QHash>
#include <QSqlQuery>

#include "core/context.h"
#include "core/movement_quantities.h"
#include "core/stock_engine.h"
#include "platform/files.h"
#include "reports/stock/company_formulas.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

struct ProductText {
    qint32 prdId = 0;
    QString text;
};

// The company's products under its groups, each with its name and, when it
// has one, its `PrdSpec` in brackets.
db::Result ReadProducts(qint32 prdId, std::vector<ProductText>* products) {
    // The inner match on the group leaves out a product that has no group or whose group belongs
    // to another company.
    QString sql = QStringLiteral(
        "Select p.PrdId, p.PrdName, p.PrdSpec from PrdMst p cross join PrdGrpMst g where "
        "g.PrdGrpId = p.PrdGrpId and g.NewId = ? and p.NewId = ?");
    // The company is bound twice, once for the group and once for the product.
    QVariantList values{ctx().intNewId, ctx().intNewId};
    if (prdId > 0) {
        sql += QStringLiteral(" and p.PrdId = ?");
        values << prdId;
    }
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnMst, sql + QStringLiteral(" order by g.PrdGrpId, p.PrdId"), values, &query);
        !read)
        return read;
    while (query.next()) {
        QString text = query.value(1).toString();
        // A name "Shirt" with the spec "XL" gives "Shirt   ( XL )"; a null or empty spec adds no
        // brackets.
        if (const QString prdSpec = query.value(2).toString(); !prdSpec.isEmpty())
            text += QStringLiteral("   ( ") + prdSpec + QStringLiteral(" )");
        products->push_back({query.value(0).toInt(), text});
    }
    return {};
}

// The line's product text by the kind of its document.
QString LineProduct(const QString& product, int docId, const QString& entNo,
                    const QString& pageNo) {
    // With the text "Shirt", document 13 and entry "Red" give "Shirt Color : Red"; document 92
    // with entry "12" and page "4" gives "Shirt  : 12  : 4". The labels are added even when the
    // entry or page is empty.
    switch (docId) {
        case 13:
        case 113:
        case 115:
            return product + QStringLiteral(" Color : ") + entNo;
        case 92:
        case 117:
        case 119:
            return product + QStringLiteral("  : ") + entNo + QStringLiteral("  : ") + pageNo;
        default:
            return product;
    }
}

struct PurchaseLine {
    QDate date;
    QString docNo, entNo, pageNo;
    int docId = 0;
    double rate = 0, netRate = 0;
};

// Every purchase line of the year by product, in date and line order, with
// the net rate of the product's first line of its document: the line value
// less its discounts, every bill percentage taken of that value, divided by
// the quantity (by 1 for a quantity of 0 or less).
db::Result ReadLines(qint32 prdId, QHash<qint32, std::vector<PurchaseLine>>* lines) {
    // The inner select works out v, the line value after its own discounts, and Net from it; the
    // window then gives the lines of one product in one bill the Net of the lowest SPDetId, while
    // Rate stays the line's own. Quantity 10 at 50 with a Disc1Val of 20 gives v = 480; a DiscRate
    // of 5 and an STaxRate of 10 are both taken of 480, so Net is (480 - 24 + 48) / 10 = 50.4.
    QString sql = QStringLiteral(
        "Select PrdId, DocDate, DocPref, DocNo, DocId, Rate, RgEntNo, RgPgNo, first_value(Net) "
        "over (partition by SPId, PrdId order by SPDetId) from (Select d.PrdId, d.SPId, "
        "d.SPDetId, d.SrNo, s.DocDate, s.DocPref, s.DocNo, s.DocId, d.Rate, d.RgEntNo, d.RgPgNo, "
        "(v - v * ifnull(s.DiscRate, 0) / 100 + v * ifnull(s.STaxRate, 0) / 100 + v * "
        "ifnull(s.AddOthRate, 0) / 100 - v * ifnull(s.LessOthRate, 0) / 100) / (Case when "
        "ifnull(d.Qty, 0) > 0 then d.Qty else 1 end) as Net from SP s cross join (Select *, "
        "ifnull(Qty, 0) * ifnull(Rate, 0) - ifnull(Disc1Val, 0) - ifnull(Disc2Val, 0) as v from "
        "SPDet) d where d.SPId = s.SPId and s.NewId = ? and s.OldId = ? and s.DocId in (%1)%2) "
        "order by PrdId, DocDate, SPId, SrNo, SPDetId");
    QVariantList values{ctx().intNewId, ctx().intOldId};
    QString condition;
    if (prdId > 0) {
        // Goes in at %2, behind the company and OldId marks, so its value is appended last.
        // Narrowing to one product leaves the net rates unchanged, since the window is already
        // split by product.
        condition = QStringLiteral(" and d.PrdId = ?");
        values << prdId;
    }
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear, sql.arg(core::SqlIdList(core::kPurDocIds), condition), values, &query);
        !read)
        return read;
    while (query.next()) {
        // Trimming drops the joining space when there is no prefix: "PB" and "15" give "PB 15", an
        // empty prefix gives "15". For the date, the first ten characters are parsed, which cuts
        // off a time of day; a text that is no ISO date gives an invalid QDate.
        const QString docNo =
            (query.value(2).toString() + u' ' + query.value(3).toString()).trimmed();
        (*lines)[query.value(0).toInt()].push_back(
            {QDate::fromString(query.value(1).toString().left(10), Qt::ISODate), docNo,
             query.value(6).toString(), query.value(7).toString(), query.value(4).toInt(),
             query.value(5).toDouble(), query.value(8).toDouble()});
    }
    return {};
}

}  // namespace

db::Result ComputePurchaseRates(qint32 prdId, std::vector<PurRateRow>* rows,
                                const core::RowProgress& progress) {
    rows->clear();
    std::vector<ProductText> products;
    QHash<qint32, std::vector<PurchaseLine>> lines;
    if (db::Result read = ReadProducts(prdId, &products); !read) return read;
    if (db::Result read = ReadLines(prdId, &lines); !read) return read;
    core::ProgressSteps steps(progress, int(products.size()));
    for (const ProductText& p : products) {
        // A product without purchases yields an empty vector here: it adds no row but still counts
        // as a step.
        for (const PurchaseLine& l : lines.value(p.prdId)) {
            // The MRP and sale rates are not set, so they stay null QVariants and are written as
            // null.
            PurRateRow row;
            row.docDate = l.date;
            row.docNo = l.docNo;
            row.prdId = p.prdId;
            row.product = LineProduct(p.text, l.docId, l.entNo, l.pageNo);
            row.purRate = l.rate;
            row.finalRate = l.netRate;
            rows->push_back(row);
        }
        steps.Step();
    }
    return {};
}

db::Result RunPurchaseRates(qint32 prdId, const core::RowProgress& progress) {
    std::vector<PurRateRow> rows;
    // A failed computation returns before the table is touched, so TmpPurRate keeps its former
    // rows.
    if (db::Result computed = ComputePurchaseRates(prdId, &rows, progress); !computed)
        return computed;
    return ReplacePurRateRows(rows);
}

platform::reports::ReportRun PurchaseRatesReportRun(platform::reports::Destination destination,
                                                    const QString& fileName) {
    const core::WorkingContext& c = ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptPrdPurRate.rpt"));
    run.formulas = CompanyFormulas();
    run.dataFiles.insert(0, c.strWorkDb);
    run.dataFiles.insert(1, c.strMstDb);
    run.dataFiles.insert(2, c.strMstDb);
    run.windowTitle = QStringLiteral("Product Purchase Rate Report");
    run.destination = destination;
    // For the other destinations fileName is ignored and the print file fields keep their
    // defaults.
    if (destination == platform::reports::Destination::File) {
        run.printFileType = platform::reports::kFileTypeHtml;
        run.printFileName = platform::files::inProgramFolder(fileName);
    }
    return run;
}

}  // namespace reports::stock
