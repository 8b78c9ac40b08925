/*
 * Counts the bills each shop of an account group got in a period, and builds the texts around that
 * list. ReadShopsVisited reads twice: the year database gives counts and first dates by party into
 * a hash, the master database gives the group's accounts in name order. The two are joined in
 * memory by account id, so a shop without bills still gets a row. The group list and the headings
 * are worked out independently of that.
 */
#include "reports/sales/shops_visited.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <QVariantList>

#include "core/context.h"

namespace reports::sales {

namespace db = platform::db;

namespace {

// The kinds of document that count as a bill of a shop.
constexpr const char* kBillKinds =
    "2, 5, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, 142, 146, 148, "
    "162, 163, 165, 186, 210, 224, 228";

// The defaults stand for a shop that the bill query did not return: count 0 and an invalid date,
// which both become empty cells.
struct ShopBills {
    qint64 count = 0;
    QDate first;
};

// The C locale gives English month names whatever the user's locale, as in 05-Apr-2024.
QString dayText(const QDate& date) {
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

// The period's bills of every party by party: count and first date.
db::Result readBills(const ShopsVisitedChoice& c, QHash<qint32, ShopBills>* bills) {
    const core::WorkingContext& ctx = core::ctx();
    // Values are bound by position, so their order must follow the question marks, with the
    // optional salesman last. The end is the day after the period, compared with "<": for a period
    // to 2024-04-30 it is 2024-05-01, so a DocDate carrying a time on the 30th still counts.
    QVariantList values{ctx.intNewId, ctx.intOldId, c.from.toString(Qt::ISODate),
                        c.to.addDays(1).toString(Qt::ISODate)};
    if (c.salesman > 0) values << c.salesman;
    QSqlQuery query;
    const db::Result run = db::select(
        QString::fromLatin1(db::cnYear),
        QStringLiteral("Select Act1Id, count(SPId), min(DocDate) from SP where NewId = ? and "
                       "OldId = ? and DocDate >= ? and DocDate < ?%1 and DocId in (%2) "
                       "group by Act1Id")
            .arg(c.salesman > 0 ? QStringLiteral(" and SManId = ?") : QString(),
                 QLatin1String(kBillKinds)),
        values, &query);
    if (!run) return run;
    // left(10) keeps the yyyy-MM-dd part, so a date with a time after it still parses.
    while (query.next())
        bills->insert(query.value(0).toInt(),
                      {query.value(1).toLongLong(),
                       QDate::fromString(query.value(2).toString().left(10), Qt::ISODate)});
    return run;
}

// The shops: the group's accounts of the company by name.
db::Result readShops(qint32 groupId, EntryList* shops) {
    QSqlQuery query;
    const db::Result run = db::select(QString::fromLatin1(db::cnMst),
                                      QStringLiteral("Select ActId, ActName from ActMst where "
                                                     "NewId = ? and ActGrpId = ? order by ActName"),
                                      {core::ctx().intNewId, groupId}, &query);
    if (!run) return run;
    while (query.next()) shops->append({query.value(1).toString(), query.value(0).toLongLong()});
    return run;
}

}  // namespace

db::Result ReadShopsVisited(const ShopsVisitedChoice& choice, QList<ShopsVisitedRow>* rows,
                            const core::RowProgress& progress) {
    // Clearing first means that a failed read leaves an empty list, not the rows of an earlier
    // call.
    rows->clear();
    QHash<qint32, ShopBills> bills;
    const db::Result read = readBills(choice, &bills);
    if (!read) return read;
    EntryList shops;
    const db::Result run = readShops(choice.groupId, &shops);
    if (!run) return run;
    qint64 total = 0, visited = 0;
    core::ProgressSteps steps(progress, int(shops.size()));
    for (const core::ListEntry& shopEntry : shops) {
        const ShopBills shop = bills.value(qint32(shopEntry.id));
        // Only the listed shops add to the total, though the hash can hold parties of other
        // groups. Shops with 4, 0 and 2 bills give a total of 6 and 2 visited.
        total += shop.count;
        if (shop.count > 0) ++visited;
        rows->append({shopEntry.text + QLatin1Char(' '),
                      shop.count > 0 ? QString::number(shop.count) : QString(),
                      shop.first.isValid() ? dayText(shop.first) : QString()});
        steps.Step();
    }
    rows->append({QStringLiteral("Total "), QString::number(total), {}});
    rows->append({QStringLiteral(" "), {}, {}});
    rows->append({QStringLiteral("Numbers of shops visited"), QString::number(visited), {}});
    rows->append({QStringLiteral(" "), {}, {}});
    return run;
}

db::Result ReadAccountGroups(EntryList* out) {
    out->clear();
    QSqlQuery query;
    const db::Result run = db::select(
        QString::fromLatin1(db::cnMst),
        QStringLiteral(
            "Select ActGrpId, ifnull(ActGrpName, '') from ActGrpMst order by ActGrpName"),
        {}, &query);
    if (!run) return run;
    while (query.next()) out->append({query.value(1).toString(), query.value(0).toLongLong()});
    return run;
}

QString ShopsVisitedHeading(const QDate& from, const QDate& to) {
    return QStringLiteral("Group wise Salesman wise shops visited From :") +
           from.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(" To:") +
           to.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(". ");
}

QString ShopsVisitedGroupHeading(const QString& group, const QString& salesman) {
    // An empty name is what selects "All" here; no salesman id is looked at.
    if (salesman.isEmpty())
        return QStringLiteral("Group :") + group + QStringLiteral(" Salesman : All");
    return QStringLiteral("Group :") + group + QStringLiteral(" Salesman :") + salesman;
}

}  // namespace reports::sales
