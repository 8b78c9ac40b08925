/*
 * Lists retail codes from CDMst in one of several ways and puts the result into TempTbl, which the
 * report template then reads. ReadCodes sorts the rows to suit the chosen list, and the row
 * builders rely on that order because they only compare neighbouring rows. RunCodeStock must
 * therefore have filled the table before the run from CodeStockReportRun is shown. Quantities are
 * read only for the lists that use them; the same-code and latest-code lists carry 0.
 */
#include "reports/stock/code_stock.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <array>

#include "core/context.h"
#include "platform/files.h"
#include "reports/stock/company_formulas.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

// The kinds of document whose codes carry rates the report shows.
constexpr std::array<int, 8> kRatedDocIds = {134, 258, 203, 142, 147, 135, 141, 85};

// The rates stay QVariant so that a Null in CDMst reaches TempTbl as Null and does not turn into
// 0.
struct CodeRow {
    qint32 prdId = 0, docId = 0;
    QString code;
    QVariant purRate, salRate, mrpRate;
};

// The order is part of each list's logic: equal codes must be adjacent for SameCodeRows, and a
// product's rows must be together for LatestCodeRows. CDId comes last to settle ties in a fixed
// way.
QString OrderOf(CodeStockList list) {
    switch (list) {
        case CodeStockList::SameCode:
            return QStringLiteral(" order by RetlCode, CDId");
        case CodeStockList::LatestCode:
            return QStringLiteral(" order by PrdId, RetlCode, CDId");
        default:
            return QStringLiteral(" order by PrdId, DocDate, RetlCode, CDId");
    }
}

db::Result ReadCodes(const CodeStockOptions& o, std::vector<CodeRow>* codes) {
    QString sql = QStringLiteral(
        "Select PrdId, DocId, RetlCode, PurRate, SalRate, MRPRate from CDMst where NewId = ?");
    QVariantList values{ctx().intNewId};
    if (const QString code = o.code.trimmed(); !code.isEmpty()) {
        // The typed code is tried in two upper-case forms, the database's and Qt's, because the
        // two can differ for letters outside ASCII. Hence it is bound twice, ahead of the product
        // id.
        sql += QStringLiteral(" and upper(trim(RetlCode)) in (upper(?), ?)");
        values << code << code.toUpper();
    }
    if (o.prdId > 0) {
        sql += QStringLiteral(" and PrdId = ?");
        values << o.prdId;
    }
    QSqlQuery query;
    if (db::Result read = db::select(db::cnCD, sql + OrderOf(o.list), values, &query); !read)
        return read;
    while (query.next())
        codes->push_back({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toString(),
                          query.value(3), query.value(4), query.value(5)});
    return {};
}

// The opening quantity of the year of every code, by the code in upper case.
db::Result ReadCodeQuantities(QHash<QString, double>* quantities) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select PrdExt1, Sum(Qty) from OpStk where NewId = ? and OldId = ? and "
                           "PrdExt1 is not null group by PrdExt1"),
            {ctx().intNewId, ctx().intOldId}, &query);
        !read)
        return read;
    // The query may return one code in several spellings, so the sums are added up under the
    // upper-case key: "ab" with 3 and "AB" with 2 give 5 for AB.
    while (query.next())
        (*quantities)[query.value(0).toString().toUpper()] += query.value(1).toDouble();
    return {};
}

TempTblRow RowOf(const CodeRow& c, double quantity) {
    const bool rated =
        std::find(kRatedDocIds.begin(), kRatedDocIds.end(), c.docId) != kRatedDocIds.end();
    // A code from another kind of document is still listed, but with its three rates left Null.
    if (!rated) return {c.prdId, quantity, QVariant(), QVariant(), QVariant(), c.code};
    return {c.prdId, quantity, c.purRate, c.salRate, c.mrpRate, c.code};
}

bool SameCode(const CodeRow& a, const CodeRow& b) {
    return a.code.compare(b.code, Qt::CaseInsensitive) == 0;
}

void SameCodeRows(const std::vector<CodeRow>& codes, std::vector<TempTblRow>* rows,
                  core::ProgressSteps& steps) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        steps.Step();
        // A code counts as shared when either neighbour has it, so the first and last row of a
        // group are kept too: of A, B, B, C both B rows are listed. The bounds are tested first to
        // keep the index inside the vector.
        const bool withPrevious = i > 0 && SameCode(codes[i - 1], codes[i]);
        const bool withNext = i + 1 < codes.size() && SameCode(codes[i], codes[i + 1]);
        if (withPrevious || withNext) rows->push_back(RowOf(codes[i], 0));
    }
}

void LatestCodeRows(const std::vector<CodeRow>& codes, std::vector<TempTblRow>* rows,
                    core::ProgressSteps& steps) {
    for (std::size_t i = 0; i < codes.size(); ++i) {
        steps.Step();
        // Keeps the last row of each product in the order PrdId, RetlCode, CDId. A product with
        // codes B1 and B2 is listed with B2, and CDId decides only between rows of the same code.
        if (i + 1 == codes.size() || codes[i + 1].prdId != codes[i].prdId)
            rows->push_back(RowOf(codes[i], 0));
    }
}

db::Result QuantityRows(const std::vector<CodeRow>& codes, bool inStockOnly,
                        std::vector<TempTblRow>* rows, core::ProgressSteps& steps) {
    QHash<QString, double> quantities;
    if (db::Result read = ReadCodeQuantities(&quantities); !read) return read;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        steps.Step();
        // The last row of each run of one code stands for the code.
        if (i + 1 < codes.size() && SameCode(codes[i], codes[i + 1])) continue;
        // The key must be upper-cased just as in ReadCodeQuantities. A code without opening stock
        // gives 0, so it is dropped when only codes in stock are wanted and listed with 0
        // otherwise.
        const double quantity = quantities.value(codes[i].code.toUpper());
        if (!inStockOnly || quantity > 0) rows->push_back(RowOf(codes[i], quantity));
    }
    return {};
}

}  // namespace

db::Result ComputeCodeStock(const CodeStockOptions& o, std::vector<TempTblRow>* rows) {
    rows->clear();
    if (o.list == CodeStockList::DifferentRates) return {};
    std::vector<CodeRow> codes;
    if (db::Result read = ReadCodes(o, &codes); !read) return read;
    // The total is the number of codes read, so the row builders step once for each code,
    // including those they leave out.
    core::ProgressSteps steps(o.progress, int(codes.size()));
    switch (o.list) {
        case CodeStockList::SameCode:
            SameCodeRows(codes, rows, steps);
            return {};
        case CodeStockList::LatestCode:
            LatestCodeRows(codes, rows, steps);
            return {};
        default:
            return QuantityRows(codes, o.list == CodeStockList::InStock, rows, steps);
    }
}

db::Result RunCodeStock(const CodeStockOptions& options) {
    std::vector<TempTblRow> rows;
    // The table is replaced only after the rows are complete, so a failed read returns before
    // TempTbl is touched.
    if (db::Result computed = ComputeCodeStock(options, &rows); !computed) return computed;
    return ReplaceTempTbl(rows);
}

platform::reports::ReportRun CodeStockReportRun(const CodeStockReport& r) {
    const core::WorkingContext& c = ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(
        r.productWise ? QStringLiteral("RptRetlStk.rpt") : QStringLiteral("RptRetlStkCode.rpt"));
    // With one product chosen the table holds that product's codes alone.
    run.selectionFormula = QStringLiteral("{TempTbl.PrdId} = {PrdMst.PrdId}");
    run.formulas =
        CompanyFormulas() +
        QStringList{
            QStringLiteral("FrDate= '%1'").arg(r.asOn.toString(QStringLiteral("dd/MM/yyyy")))};
    // The master database goes in first and the work database, which holds TempTbl, second; the
    // selection formula joins the two by product id.
    run.dataFiles.insert(0, c.strMstDb);
    run.dataFiles.insert(1, c.strWorkDb);
    run.windowTitle = QStringLiteral("Product Wise Stock Report");
    run.destination = r.destination;
    if (r.destination == platform::reports::Destination::File) run.printFileName = r.fileName;
    return run;
}

}  // namespace reports::stock
