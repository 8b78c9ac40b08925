/*
 * Computes and stores the income or expense summary, one row per account with its opening amount,
 * debits and credits. ReadSummary takes the accounts of the group type from the master database,
 * then sums their openings and vouchers in the year database with one query, and joins the two by
 * account id. WriteSummary puts the finished rows into JVTempReg under a run id. Vouchers without
 * lines add no amounts, but their ids are returned so that the caller can report them.
 */
#include "accounts/registers/income_summary.h"

#include <QHash>
#include <QSqlQuery>

#include "accounts/registers/value_marks.h"
#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace accounts::registers {

namespace db = platform::db;

namespace {

// Sums of one account over the period. ownDr and ownCr hold the vouchers' own amounts by the side
// of the header account; linesOfDebited and linesOfCredited hold the line sums of those same
// vouchers.
struct AccountTotals {
    double opAmt = 0;
    // Tells an opening of zero from having none, which opAmt alone cannot.
    bool hasOpening = false;
    double ownDr = 0, ownCr = 0, linesOfDebited = 0, linesOfCredited = 0;
    // Counts vouchers with at least one line.
    int vouchers = 0;
};

db::Result ReadAccounts(const QString& cnMst, const SummaryRequest& r,
                        QList<QPair<qint32, QString>>* accounts) {
    QSqlQuery q;
    const db::Result read = db::select(
        cnMst,
        QStringLiteral("Select ActMst.ActId, ActMst.ActName from ActMst inner join ActGrpMst on "
                       "ActMst.ActGrpId = ActGrpMst.ActGrpId where ActGrpMst.ActGrpType = ? "
                       "and ActMst.NewId = ? order by ActMst.ActId"),
        {r.groupType, r.newId}, &q);
    if (!read) return read;
    while (q.next()) accounts->append({q.value(0).toInt(), core::TextVal(q.value(1))});
    return {};
}

// Per account: the opening rows dated in the period, and the vouchers it
// heads with their own amount and the sum of their lines, each voucher
// without lines named in the last column.
QString TotalsSql(int kinds, int accounts) {
    // The left join keeps headers without lines: their line count is 0, so they add no amounts and
    // just their id reaches Lineless. Headers are grouped before the outer sum, so DocAmt counts
    // once however many lines it has: effect '1', DocAmt 100 and lines of 60 and 40 give OwnDr 100
    // and LinesDr 100. union all matters, because a plain union would merge two vouchers with
    // equal figures.
    return QStringLiteral(
               "Select ActId, Sum(Op), Max(HasOp), Sum(OwnDr), Sum(OwnCr), Sum(LinesDr), "
               "Sum(LinesCr), Sum(Vouchers), group_concat(Lineless) from ("
               "Select ActId, OpAmt as Op, case when OpAmt is null then 0 else 1 end as HasOp, 0 "
               "as OwnDr, 0 as OwnCr, 0 as LinesDr, 0 as LinesCr, 0 as Vouchers, null as "
               "Lineless from OpBal where DocDate >= ? and DocDate < ? and NewId = ? and OldId = "
               "? and ActId in (%2) "
               "union all Select ActId, 0, 0, case when Eff = '1' and Lines > 0 then DocAmt else "
               "0 end, case when Eff = '2' and Lines > 0 then DocAmt else 0 end, case when Eff "
               "= '1' then LineAmt else 0 end, case when Eff = '2' then LineAmt else 0 end, "
               "case when Lines > 0 then 1 else 0 end, case when Lines = 0 then File1Id end "
               "from (Select h.File1Id, h.ActId, trim(h.ActEffect) as Eff, h.DocAmt, "
               "coalesce(Sum(l.Amt), 0) as LineAmt, Count(l.File2Id) as Lines from File1 h "
               "left join File2 l on l.File1Id = h.File1Id where h.DocDate >= ? and h.DocDate "
               "< ? and h.DocId in (%1) and h.NewId = ? and h.OldId = ? and h.SttsId = ? and "
               "h.ActId in (%2) group by h.File1Id)) group by ActId")
        .arg(Placeholders(kinds), Placeholders(accounts));
}

db::Result ReadTotals(const QString& cnYear, const SummaryRequest& r,
                      const QList<QPair<qint32, QString>>& accounts,
                      QHash<qint32, AccountTotals>* totals, QList<qint32>* withoutLines) {
    QVariantList ids;
    for (const auto& account : accounts) ids << account.first;
    const QString from = platform::vb::StoredDate(r.from);
    // The end is the day after the last one and is excluded by "<", so a DocDate with a time on
    // the last day still counts. A period up to 31/03 ends before 01/04.
    const QString until = platform::vb::StoredDate(r.to.addDays(1));
    // The values must follow the order of the question marks in TotalsSql: first the opening part
    // with its account ids, then the voucher part with dates, kinds, ids, status and the account
    // ids again.
    QVariantList values{from, until, r.newId, r.oldId};
    values += ids;
    values << from << until;
    for (const QString& kind : r.docIds) values << kind;
    values << r.newId << r.oldId << r.sttsId;
    values += ids;
    QSqlQuery q;
    const db::Result read = db::select(
        cnYear, TotalsSql(static_cast<int>(r.docIds.size()), static_cast<int>(ids.size())), values,
        &q);
    if (!read) return read;
    while (q.next()) {
        AccountTotals t;
        t.opAmt = core::NumVal(q.value(1));
        t.hasOpening = q.value(2).toInt() > 0;
        t.ownDr = core::NumVal(q.value(3));
        t.ownCr = core::NumVal(q.value(4));
        t.linesOfDebited = core::NumVal(q.value(5));
        t.linesOfCredited = core::NumVal(q.value(6));
        t.vouchers = q.value(7).toInt();
        // The ids arrive as one text such as "12,15". Skipping empty parts matters, since
        // splitting an empty text would otherwise give one id of 0.
        for (const QString& id :
             core::TextVal(q.value(8)).split(QLatin1Char(','), Qt::SkipEmptyParts))
            withoutLines->append(id.toInt());
        totals->insert(q.value(0).toInt(), t);
    }
    return {};
}

}  // namespace

db::Result ReadSummary(const QString& cnYear, const QString& cnMst, const SummaryRequest& r,
                       SummaryRows* out) {
    *out = {};
    QList<QPair<qint32, QString>> accounts;
    if (const db::Result read = ReadAccounts(cnMst, r, &accounts); !read) return read;
    out->accounts = !accounts.isEmpty();
    if (accounts.isEmpty()) return {};
    QHash<qint32, AccountTotals> totals;
    if (const db::Result read = ReadTotals(cnYear, r, accounts, &totals, &out->withoutLines); !read)
        return read;
    // Walking the account list rather than the hash keeps the rows in the order of the account
    // ids, since QHash has no fixed order.
    for (const auto& [actId, name] : accounts) {
        const auto t = totals.constFind(actId);
        if (t == totals.constEnd()) continue;
        // Set before the skip below, so an account with just an opening counts as found though it
        // gets no row.
        if (t->hasOpening || t->vouchers > 0) out->found = true;
        // An account without vouchers of the period gets no row.
        if (t->vouchers == 0) continue;
        // Lines are taken to the side opposite their header. A voucher with effect '2', amount 500
        // and lines of 300 and 200 adds 500 to the credits as its own amount and 500 to the debits
        // through its lines.
        out->rows.append(
            {actId, name, t->opAmt, t->ownDr + t->linesOfCredited, t->ownCr + t->linesOfDebited});
    }
    // Vouchers without lines count as found even when no row came out, so the caller does not also
    // say that there are no records.
    if (!out->withoutLines.isEmpty()) out->found = true;
    return {};
}

db::Result WriteSummary(const QString& cnWork, qint32 runId, const QVector<SummaryRow>& rows) {
    // The table is shared with the voucher registers; here its File1Id column holds the account
    // id.
    db::RowStatement insert(cnWork, QStringLiteral("Insert into JVTempReg (TempId, File1Id, "
                                                   "Particuler, OpAmt, DrAmt, CrAmt) values (?, "
                                                   "?, ?, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    // Stops at the first failure and returns it. Rows inserted before it are not removed here, so
    // undoing them is up to the caller.
    for (const SummaryRow& row : rows)
        if (const db::Result done =
                insert.run({runId, row.actId, row.name, row.opAmt, row.drAmt, row.crAmt});
            !done)
            return done;
    return {};
}

}  // namespace accounts::registers
