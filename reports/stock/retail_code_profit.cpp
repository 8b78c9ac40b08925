#include "reports/stock/retail_code_profit.h"

#include <QHash>
#include <QSqlQuery>

#include "core/context.h"
#include "core/document_rates.h"
#include "core/formatting.h"
#include "core/product_lookups.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/vb_format.h"

namespace reports::stock {

namespace db = platform::db;

namespace {

constexpr int kCodeLength = 14;
constexpr int kPurchaseDocId = 134;
constexpr int kCashBillDocId = 135;

QString ShownDate(const QVariant& stored) {
    return platform::vb::ParseStoredDate(stored.toString())
        .date()
        .toString(QStringLiteral("dd/MM/yyyy"));
}

// The net rate of the bill's line of the product with the code, every bill
// percentage on the line value; a quantity of 0 or less divides by 1, and
// no such line gives 0.
db::Result NetRateOfCode(qint32 spId, qint32 prdId, const QString& code, double* rate) {
    *rate = 0;
    // The bill's few lines are compared row by row.
    const db::FoldedMatch ofBill = db::MatchFolded(QStringLiteral("d.RetlCode"), code);
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select %1 from SPDet d inner join SP s on s.SPId = d.SPId where "
                           "d.SPId = ? and d.PrdId = ? and %2 order by d.SPDetId")
                .arg(QLatin1String(core::kNetLineColumns), ofBill.condition),
            QVariantList{spId, prdId} + ofBill.values, &query);
        !read)
        return read;
    if (query.next())
        *rate = core::DocNetRateOf(
            core::NetLineOf([&query](int i) { return core::NumVal(query.value(i)); }));
    return {};
}

// The product of the code's first 7 characters; its name.
db::Result ReadProduct(const QString& code, qint32* prdId, QString* name) {
    db::Result read;
    *prdId = core::FindProductByCode(core::ctx().intNewId, code.left(7), &read);
    if (read && *prdId > 0) *name = core::ProductName(*prdId);
    return read;
}

// The purchase bill of the line with the line's rate and MRP; false in
// *found when the bill is gone.
db::Result ReadPurchase(qint32 lineId, qint32 prdId, const QString& code, RetailPurchase* purchase,
                        bool* found) {
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select s.SPId, s.DocPref, s.DocNo, s.DocDate, s.Act1Id, d.Rate, "
                           "d.MRPRate from SPDet d inner join SP s on s.SPId = d.SPId where "
                           "d.SPDetId = ? and s.DocId = ?"),
            {lineId, kPurchaseDocId}, &query);
        !read)
        return read;
    *found = query.next();
    if (!*found) return {};
    double revised = 0;
    if (db::Result read = NetRateOfCode(query.value(0).toInt(), prdId, code, &revised); !read)
        return read;
    purchase->docNo = query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString();
    purchase->docDate = ShownDate(query.value(3));
    purchase->partyName =
        core::GetScalar(db::cnMst, QStringLiteral("Select ActName from ActMst where ActId = ?"),
                        {query.value(4)})
            .toString();
    purchase->rate = core::FmtAmt(core::NumVal(query.value(5)));
    purchase->mrp = core::FmtAmt(core::NumVal(query.value(6)));
    purchase->revisedRate = core::FmtAmt(revised);
    return {};
}

QString CustomerName(qint32 cntId) {
    return core::GetScalar(db::cnCnt,
                           QStringLiteral("Select ifnull(FName, '') || ' ' || ifnull(MName, "
                                          "'') || ' ' || ifnull(LName, '') from CNTMst "
                                          "where CNTId = ?"),
                           {cntId})
        .toString();
}

// The cash bills' lines of the code in the order read, each with the bill's
// first line of the product and the code (d) that its net rate is taken
// from, priced against the purchase's net rate as shown. That line is sought
// among the bill's own lines: "+" and "|| ''" keep the planner off the
// indexes of the product and of the code, each of which would walk all the
// code's or the product's lines for every sale.
db::Result ReadSales(qint32 prdId, const QString& code, RetailCodeProfit* profit) {
    const db::FoldedMatch sold = db::MatchFoldedOnIndex(QStringLiteral("l.RetlCode"), code);
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral(
                "Select s.DocPref, s.DocNo, s.DocDate, s.CNTId, l.Rate, %1 from SP s inner join "
                "SPDet l on l.SPId = s.SPId left join SPDet d on d.SPDetId = (Select "
                "min(x.SPDetId) from SPDet x where x.SPId = s.SPId and +x.PrdId = ? and "
                "upper(trim(x.RetlCode)) || '' in (upper(?), ?)) where s.DocId = ? and %2 "
                "order by s.SPId, l.SPDetId")
                .arg(QLatin1String(core::kNetLineColumns), sold.condition),
            QVariantList{prdId} + sold.values + QVariantList{kCashBillDocId} + sold.values, &query);
        !read)
        return read;
    const double bought = profit->purchase.revisedRate.toDouble();
    double total = 0;
    // A customer buys the code again and again, on few days.
    QHash<qint32, QString> customers;
    QHash<QString, QString> days;
    while (query.next()) {
        const QString stored = query.value(2).toString();
        auto day = days.constFind(stored);
        if (day == days.constEnd()) day = days.insert(stored, ShownDate(stored));
        const qint32 cntId = query.value(3).toInt();
        auto customer = customers.constFind(cntId);
        if (customer == customers.constEnd())
            customer = customers.insert(cntId, CustomerName(cntId));
        const double revised = core::DocNetRateOf(
            core::NetLineOf([&query](int i) { return core::NumVal(query.value(5 + i)); }));
        const double each = core::FmtAmt(revised).toDouble() - bought;
        total += each;
        profit->sales.push_back({QString::number(profit->sales.size() + 1),
                                 query.value(0).toString() + query.value(1).toString(), *day,
                                 *customer, core::FmtAmt(core::NumVal(query.value(4))),
                                 core::FmtAmt(revised), core::FmtAmt(each)});
    }
    profit->netProfit = core::FmtAmt(total);
    return {};
}

}  // namespace

db::Result ReadRetailCodeProfit(const QString& typed, RetailCodeProfit* profit) {
    *profit = RetailCodeProfit();
    if (typed.isEmpty()) return {};
    if (typed.size() != kCodeLength) {
        profit->outcome = ProfitLookup::WrongLength;
        return {};
    }
    const QString code = typed.trimmed();
    const auto lineId = qint32(platform::vb::Val(typed.right(6)));
    db::Result ok;
    const QVariant line = core::GetScalar(
        db::cnYear, QStringLiteral("Select SPDetId from SPDet where SPDetId = ?"), {lineId}, &ok);
    if (!ok) return ok;
    if (line.toString().isEmpty()) {
        profit->outcome = ProfitLookup::CodeNotFound;
        return {};
    }
    qint32 prdId = 0;
    if (db::Result read = ReadProduct(typed, &prdId, &profit->productName); !read) return read;
    bool found = false;
    if (db::Result read = ReadPurchase(lineId, prdId, code, &profit->purchase, &found); !read)
        return read;
    if (!found) {
        profit->outcome = ProfitLookup::PurchaseDeleted;
        return {};
    }
    if (db::Result read = ReadSales(prdId, code, profit); !read) return read;
    profit->outcome = profit->sales.empty() ? ProfitLookup::SaleNotFound : ProfitLookup::Found;
    return {};
}

}  // namespace reports::stock
