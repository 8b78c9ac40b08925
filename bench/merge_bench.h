#pragma once
// The merge from another company on the shop-sized year: its masters (the
// products with their groups, parts, rates and sources, the accounts) and
// its opening stock merged from the bench's folder into a new company of
// another folder, beside the same rows written bare by INSERT ... SELECT
// statements over the attached files, in one transaction. Both leave the
// same rows (compared by name). A merge with the opening balances as well,
// run once, gives the merged company the source's opening stock value and
// every account's opening balance, compared by account name.

#include <QCryptographicHash>
#include <QDir>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "bench/bench_setup.h"
#include "bench/verdict.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "purchase/documents/pur_doc_save.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "utilities/merge_run.h"

namespace merge_bench {

namespace db = platform::db;

struct Ids {
    int n, o, sn, so;  // destination and source company and year
    QString start, today;
};

inline bool Run(const QString& sql) {
    const db::Result done = db::exec(db::cnYear, sql);
    if (!done)
        std::fprintf(stderr, "%s: %s\n", qPrintable(sql), qPrintable(done.error().description));
    return done;
}

inline QString Fill(QString sql, const Ids& ids) {
    return sql.replace(QLatin1String(":N"), QString::number(ids.n))
        .replace(QLatin1String(":O"), QString::number(ids.o))
        .replace(QLatin1String(":SN"), QString::number(ids.sn))
        .replace(QLatin1String(":SO"), QString::number(ids.so))
        .replace(QLatin1String(":START"), ids.start)
        .replace(QLatin1String(":TODAY"), ids.today);
}

inline bool RunAll(const QStringList& statements, const Ids& ids) {
    for (const QString& sql : statements)
        if (!Run(Fill(sql, ids))) return false;
    return true;
}

// The destination as the new company stood before a run.
inline bool Clean(const Ids& ids) {
    return RunAll({"Delete from dm.ActGrpMst where ActGrpId > 30",
                   "Delete from dm.ActMst where ActId > 30",
                   "Delete from dm.ActDet",
                   "Delete from dm.TermMst",
                   "Delete from dm.UnitMst where UnitId > 1",
                   "Delete from dm.PrdFld",
                   "Delete from dm.PrdGrpMn where PrdGrpMnId > 1",
                   "Delete from dm.PrdGrpMst where PrdGrpId > 1",
                   "Delete from dm.PrdMst1",
                   "Delete from dm.PrdMst2",
                   "Delete from dm.PrdMst3",
                   "Delete from dm.PrdMst4",
                   "Delete from dm.PrdMst5",
                   "Delete from dm.PrdMst",
                   "Delete from dm.PrdSource",
                   "Delete from dm.PrtyWRate",
                   "Delete from dm.PrdDetFld",
                   "Delete from OpStk",
                   "Delete from OpBal",
                   "Delete from AgA1",
                   "Delete from AgA2",
                   "Delete from dc.CDMst"},
                  ids);
}

// A destination id by the name of a source row: a temporary table of the
// destination's names (the first id of each) and one of source id and
// destination id.
inline QString NameMap(const char* map, const char* table, const char* id, const char* name,
                       bool byCompany, const char* zeroAs = "0") {
    const QString company = byCompany ? QStringLiteral(" where NewId = :N") : QString();
    return QStringLiteral(
               "Create temp table %1k (k TEXT PRIMARY KEY, id INTEGER); Insert or "
               "ignore into %1k Select upper(trim(%4)), %3 from dm.%2%5 order by %3; "
               "Create temp table %1 (src INTEGER PRIMARY KEY, dst INTEGER); Insert "
               "into %1 Select s.%3, coalesce((Select id from %1k where k = "
               "upper(trim(s.%4))), %6) from s.%2 s")
        .arg(QLatin1String(map), QLatin1String(table), QLatin1String(id), QLatin1String(name),
             company, QLatin1String(zeroAs));
}

// The rows of a master table that have no namesake, under new ids.
inline QString NewRows(const char* table, const char* id, const char* name, const QString& columns,
                       const QString& values, const QString& where, bool byCompany, int floor = 0) {
    const QString company = byCompany ? QStringLiteral(" where NewId = :N") : QString();
    return QStringLiteral(
               "Insert into dm.%1 (%2, %3) Select (Select max(%4, coalesce(max(%2), 0)) "
               "from dm.%1) + row_number() over (order by x.%2), %5 from s.%1 x where "
               "%6 and upper(trim(x.%7)) not in (Select upper(trim(%7)) from dm.%1%8)")
        .arg(QLatin1String(table), QLatin1String(id), columns, QString::number(floor), values,
             where, QLatin1String(name), company);
}

inline QStringList MasterStatements() {
    QStringList s;
    s << NewRows("ActGrpMst", "ActGrpId", "ActGrpName",
                 "NewId, OldId, ActGrpName, ActGrpType, ActGrpCode",
                 ":N, :O, coalesce(x.ActGrpName, ''), coalesce(x.ActGrpType, ''), "
                 "coalesce(x.ActGrpCode, '')",
                 "x.ActGrpId > 30 and x.NewId = :SN", true, 30);
    s << NameMap("kg", "ActGrpMst", "ActGrpId", "ActGrpName", true);
    s << NewRows("ActMst", "ActId", "ActName",
                 "NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1, ActUsrCode2, Mstts, "
                 "UserId, CNTId",
                 ":N, :O, coalesce(x.ActName, ''), coalesce(x.ActType, ''), (Select dst from kg "
                 "where src = x.ActGrpId), coalesce(x.ActUsrCode1, ''), coalesce(x.ActUsrCode2, "
                 "''), coalesce(x.Mstts, ''), x.UserId, x.CNTId",
                 "x.ActId > 30 and x.NewId = :SN", true, 30);
    s << NameMap("ka", "ActMst", "ActId", "ActName", true);
    s << "Insert into dm.ActDet (ActId, MName, MAdd1, MAdd2, MAdd3, MCity, MCityId, MPin, "
         "MStateId, MCountryId, MPhoneO, MMobile, MEmail, CSTNo, BSTNo, MType) Select ka.dst, "
         "coalesce(d.MName, ''), coalesce(d.MAdd1, ''), coalesce(d.MAdd2, ''), coalesce(d.MAdd3, "
         "''), coalesce(d.MCity, ''), d.MCityId, coalesce(d.MPin, ''), d.MStateId, d.MCountryId, "
         "coalesce(d.MPhoneO, ''), coalesce(d.MMobile, ''), coalesce(d.MEmail, ''), "
         "coalesce(d.CSTNo, ''), coalesce(d.BSTNo, ''), d.MType from s.ActDet d join ka on ka.src "
         "= d.ActId join s.ActMst a on a.ActId = d.ActId where a.ActId > 30 and a.NewId = :SN and "
         "ka.dst > 0 and ka.dst not in (Select ActId from dm.ActDet) group by d.ActId";
    s << NewRows("TermMst", "TermId", "TermName", "TermName", "coalesce(x.TermName, '')", "1",
                 false);
    s << NewRows("UnitMst", "UnitId", "UnitName", "UnitName, UnitSName",
                 "coalesce(x.UnitName, ''), coalesce(x.UnitSName, '')", "1", false);
    s << NameMap("ku", "UnitMst", "UnitId", "UnitName", false, "1");
    s << NewRows("PrdFld", "PrdFldId", "PrdFldName", "NewId, PrdFldName, PrdFldValId",
                 ":N, coalesce(x.PrdFldName, ''), coalesce(x.PrdFldValId, '')", "x.NewId = :SN",
                 true);
    s << NameMap("kf", "PrdFld", "PrdFldId", "PrdFldName", true);
    s << NewRows("PrdGrpMn", "PrdGrpMnId", "PrdGrpMnName",
                 "NewId, PrdGrpMnName, PrdGrpMnCode, PrdGrpMnRmk",
                 ":N, x.PrdGrpMnName, coalesce(x.PrdGrpMnCode, ''), ''",
                 "x.PrdGrpMnId in (Select g.PrdGrpMnId from s.PrdGrpMst g where g.PrdGrpId in "
                 "(Select PrdGrpId from s.PrdMst where NewId = :SN) and upper(trim(g.PrdGrpName)) "
                 "not in (Select upper(trim(PrdGrpName)) from dm.PrdGrpMst where NewId = :N))",
                 true);
    s << NameMap("km", "PrdGrpMn", "PrdGrpMnId", "PrdGrpMnName", true);
    s << NewRows("PrdGrpMst", "PrdGrpId", "PrdGrpName",
                 "NewId, PrdGrpName, PrdGrpMnId, PrdGrpCode, PrdGrpRmk",
                 ":N, x.PrdGrpName, coalesce((Select dst from km where src = x.PrdGrpMnId), 0), "
                 "coalesce(x.PrdGrpCode, ''), coalesce(x.PrdGrpRmk, '')",
                 "x.PrdGrpId in (Select PrdGrpId from s.PrdMst where NewId = :SN)", true);
    s << NameMap("kgr", "PrdGrpMst", "PrdGrpId", "PrdGrpName", true);
    for (int k = 1; k <= 5; ++k) {
        const QByteArray t = "PrdMst" + QByteArray::number(k), id = "PrdId" + QByteArray::number(k),
                         name = "PrdName" + QByteArray::number(k);
        s << NewRows(t.constData(), id.constData(), name.constData(),
                     QStringLiteral("%1, NewId").arg(QLatin1String(name)),
                     QStringLiteral("x.%1, :N").arg(QLatin1String(name)),
                     QStringLiteral("x.%1 in (Select %1 from s.PrdMst where NewId = :SN)")
                         .arg(QLatin1String(id)),
                     true);
        s << NameMap(("kp" + QByteArray::number(k)).constData(), t.constData(), id.constData(),
                     name.constData(), true);
    }
    s << "Create temp table kp (src INTEGER PRIMARY KEY, dst INTEGER); Insert into kp Select "
         "x.PrdId, (Select coalesce(max(PrdId), 0) from dm.PrdMst) + row_number() over (order by "
         "x.PrdId) from s.PrdMst x where x.NewId = :SN and upper(trim(x.PrdName)) not in (Select "
         "upper(trim(PrdName)) from dm.PrdMst where NewId = :N)";
    s << "Insert into dm.PrdMst (PrdId, NewID, PrdName, PrdSpec, PrdCode, Prdtype, PrdUnit1Id, "
         "PrdGrpId, PrdMinLevel, PrdMaxLevel, PrdReOrd, PrdTerifCls, PrdIdMark, PrdChaptHead, "
         "PrdNoCtrl, PrdExt1, PrdExt2, PrdId1, PrdId2, PrdId3, PrdId4, PrdId5) Select kp.dst, :N, "
         "coalesce(p.PrdName, ''), coalesce(p.PrdSpec, ''), coalesce(p.PrdCode, ''), "
         "coalesce(p.Prdtype, ''), coalesce((Select dst from ku where src = p.PrdUnit1Id), 1), "
         "coalesce((Select dst from kgr where src = p.PrdGrpId), 0), p.PrdMinLevel, "
         "p.PrdMaxLevel, p.PrdReOrd, coalesce(p.PrdTerifCls, ''), coalesce(p.PrdIdMark, ''), "
         "coalesce(p.PrdChaptHead, ''), coalesce(p.PrdNoCtrl, ''), coalesce(p.PrdExt1, ''), "
         "coalesce(p.PrdExt2, ''), coalesce((Select dst from kp1 where src = p.PrdId1), 0), "
         "coalesce((Select dst from kp2 where src = p.PrdId2), 0), coalesce((Select dst from kp3 "
         "where src = p.PrdId3), 0), coalesce((Select dst from kp4 where src = p.PrdId4), 0), "
         "coalesce((Select dst from kp5 where src = p.PrdId5), 0) from kp join s.PrdMst p on "
         "p.PrdId = kp.src";
    s << "Insert into dm.PrdSource (PrdSourceId, PrdSourceDt, PrdId, ActId, SupplCode) Select "
         "(Select coalesce(max(PrdSourceId), 0) from dm.PrdSource) + row_number() over (order by "
         "x.PrdId, x.PrdSourceId), x.PrdSourceDt, kp.dst, ka.dst, coalesce(x.SupplCode, '') from "
         "s.PrdSource x join kp on kp.src = x.PrdId join ka on ka.src = x.ActId where ka.dst > 0";
    s << "Insert into dm.PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, "
         "PurRate, SalRate) Select (Select coalesce(max(PrtyWRateId), 0) from dm.PrtyWRate) + "
         "row_number() over (order by x.PrdId, x.PrtyWRateId), :N, kp.dst, coalesce(x.RateType, "
         "''), x.RateDate, case when x.ActId > 0 then ka.dst else 0 end, x.PurRate, x.SalRate from "
         "s.PrtyWRate x join kp on kp.src = x.PrdId left join ka on ka.src = x.ActId where "
         "coalesce(x.DefType, '1') = '1' and (coalesce(x.ActId, 0) <= 0 or ka.dst > 0)";
    s << "Insert into dm.PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) Select (Select "
         "coalesce(max(PrdDetFldId), 0) from dm.PrdDetFld) + row_number() over (order by x.PrdId, "
         "x.PrdDetFldId), kp.dst, coalesce((Select dst from kf where src = x.PrdFldId), 0), "
         "coalesce(x.PrdFldVal, '') from s.PrdDetFld x join kp on kp.src = x.PrdId";
    return s;
}

inline QStringList OpeningStockStatements() {
    return {
        "Drop table if exists ku; Drop table if exists kuk",
        NameMap("ku", "UnitMst", "UnitId", "UnitName", false),
        "Create temp table kn (k TEXT PRIMARY KEY, id INTEGER); Insert or ignore into kn Select "
        "upper(trim(PrdName)), PrdId from dm.PrdMst where NewId = :N order by PrdId",
        "Create temp table kall (src INTEGER PRIMARY KEY, dst INTEGER); Insert into kall Select "
        "p.PrdId, kn.id from s.PrdMst p join kn on kn.k = upper(trim(p.PrdName))",
        "Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, UnitId, Rate, "
        "MRPRate, SalRate, WSQty, WSRate, PackDate, ExpDate, RefId, Rmk, PrdExt1, PrdExt2, "
        "PrdExt3, PrdExt4, PrdExt5) Select (Select coalesce(max(OpStkId), 0) from OpStk) + o.rn, "
        ":N, :O, 85, (Select coalesce(max(SrNo), 0) from OpStk) + o.rn, o.dst, o.Qty, "
        "coalesce((Select dst from ku where src = o.UnitId), 0), o.Rate, o.MRPRate, o.SalRate, "
        "o.WSQty, o.WSRate, o.PackDate, o.ExpDate, 1, coalesce(o.Rmk, ''), printf('%-20s', '1' || "
        "printf('%06d', o.rn)), coalesce(o.PrdExt2, ''), coalesce(o.PrdExt3, ''), printf('%04d', "
        "o.rn), coalesce(o.PrdExt5, '') from (Select x.*, kall.dst, row_number() over (order by "
        "x.OpStkId) rn from sy.OpStk x join kall on kall.src = x.PrdId where x.NewId = :SN and "
        "x.OldId = :SO and x.DocId = 85) o",
        "Insert into dc.CDMst (CDId, NewID, DocId, DocDate, DocPref, DocNo, PrdId, PrdName, "
        "RetlCode, UnitId, UnitName, PurRate, MRPRate, SalRate, WSQty, WSRate, TaxType, TaxRate) "
        "Select (Select coalesce(max(CDId), 0) from dc.CDMst) + row_number() over (order by "
        "o.OpStkId), :N, 85, ':START', '', 0, o.PrdId, p.PrdName, trim(o.PrdExt1), o.UnitId, "
        "u.UnitName, o.Rate, o.MRPRate, o.SalRate, o.WSQty, o.WSRate, ' ', 0 from OpStk o join "
        "dm.PrdMst p on p.PrdId = o.PrdId left join dm.UnitMst u on u.UnitId = o.UnitId where "
        "o.NewId = :N and o.OldId = :O",
    };
}

inline bool DropTemps() {
    for (const char* t : {"kg", "ka", "ku", "kf", "km", "kgr", "kp1", "kp2", "kp3", "kp4", "kp5"})
        if (!Run(QStringLiteral("Drop table if exists temp.%1").arg(QLatin1String(t))) ||
            !Run(QStringLiteral("Drop table if exists temp.%1k").arg(QLatin1String(t))))
            return false;
    for (const char* t : {"kp", "kn", "kall"})
        if (!Run(QStringLiteral("Drop table if exists temp.%1").arg(QLatin1String(t))))
            return false;
    return true;
}

inline bool RunScript(const QStringList& statements, const Ids& ids) {
    for (const QString& sql : statements)
        for (const QString& one : Fill(sql, ids).split(QStringLiteral("; ")))
            if (!Run(one)) return false;
    return true;
}

inline bool BareWrites(const Ids& ids) {
    const db::Result done = db::inTransaction(db::cnYear, [&]() -> db::Result {
        if (!DropTemps() || !RunScript(MasterStatements(), ids) ||
            !RunScript(OpeningStockStatements(), ids) || !DropTemps())
            return db::DbError{1, QStringLiteral("bare writes failed")};
        return {};
    });
    return done;
}

// The merged rows by name, the same whatever ids they took.
inline QByteArray Fingerprint(const Ids& ids) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const char* reads[] = {
        "Select a.ActName, g.ActGrpName from dm.ActMst a left join dm.ActGrpMst g on g.ActGrpId "
        "= a.ActGrpId where a.NewId = :N order by a.ActName, a.ActId",
        "Select p.PrdName, p.PrdCode, g.PrdGrpName, m.PrdGrpMnName, u.UnitName, p1.PrdName1 from "
        "dm.PrdMst p left join dm.PrdGrpMst g on g.PrdGrpId = p.PrdGrpId left join dm.PrdGrpMn m "
        "on m.PrdGrpMnId = g.PrdGrpMnId left join dm.UnitMst u on u.UnitId = p.PrdUnit1Id left "
        "join dm.PrdMst1 p1 on p1.PrdId1 = p.PrdId1 order by p.PrdName, p.PrdId",
        "Select p.PrdName, r.RateType, r.RateDate, r.ActId > 0, r.PurRate, r.SalRate from "
        "dm.PrtyWRate r join dm.PrdMst p on p.PrdId = r.PrdId order by p.PrdName, r.RateDate, "
        "r.PurRate, r.SalRate",
        "Select p.PrdName, a.ActName, s.SupplCode from dm.PrdSource s join dm.PrdMst p on p.PrdId "
        "= s.PrdId join dm.ActMst a on a.ActId = s.ActId order by p.PrdName, a.ActName",
        "Select p.PrdName, o.Qty, o.Rate, o.PrdExt4, o.PrdExt1 from OpStk o join dm.PrdMst p on "
        "p.PrdId = o.PrdId order by o.OpStkId",
        "Select RetlCode, PrdName, PurRate, DocDate from dc.CDMst order by RetlCode",
    };
    for (const char* read : reads) {
        QSqlQuery q;
        if (!db::select(db::cnYear, Fill(QLatin1String(read), ids), {}, &q)) return {};
        const int columns = q.record().count();
        while (q.next())
            for (int c = 0; c < columns; ++c) hash.addData(q.value(c).toString().toUtf8() + '|');
    }
    return hash.result();
}

// Each account's opening balance by account name (the merge adds the rows
// of one name together), from the source's year or the merged company's.
inline QStringList OpeningBalances(const Ids& ids, bool source) {
    const char* sql =
        source ? "Select upper(trim(a.ActName)), round(sum(b.OpAmt), 2) from sy.OpBal b join "
                 "s.ActMst a on a.ActId = b.ActId where b.NewId = :SN and b.OldId = :SO group by 1 "
                 "having round(sum(b.OpAmt), 2) <> 0 order by 1"
               : "Select upper(trim(a.ActName)), round(sum(b.OpAmt), 2) from OpBal b join "
                 "dm.ActMst a on a.ActId = b.ActId where b.NewId = :N and b.OldId = :O group by 1 "
                 "having round(sum(b.OpAmt), 2) <> 0 order by 1";
    QStringList rows;
    QSqlQuery q;
    if (db::select(db::cnYear, Fill(QLatin1String(sql), ids), {}, &q))
        while (q.next())
            rows << q.value(0).toString() + QLatin1Char('|') +
                        QString::number(q.value(1).toDouble(), 'f', 2);
    return rows;
}

// The sum of the amounts' absolute values, to show what was compared.
inline double AbsoluteSum(const QStringList& rows) {
    double sum = 0;
    for (const QString& row : rows) sum += std::fabs(row.section(QLatin1Char('|'), 1).toDouble());
    return sum;
}

// The stock value of the opening stock of the source and of the merged
// company, and every account's opening balance of both.
inline bool FiguresAgree(const Ids& ids) {
    QSqlQuery q;
    if (!db::select(db::cnYear,
                    Fill("Select (Select round(sum(Qty * Rate), 2) from sy.OpStk where NewId = :SN "
                         "and OldId = :SO and DocId = 85), (Select round(sum(Qty * Rate), 2) from "
                         "OpStk)",
                         ids),
                    {}, &q) ||
        !q.next())
        return false;
    const QStringList source = OpeningBalances(ids, true), merged = OpeningBalances(ids, false);
    std::printf(
        "  stock value %.2f / %.2f, opening balances of %lld / %lld accounts, absolute sum %.2f / "
        "%.2f\n",
        q.value(0).toDouble(), q.value(1).toDouble(), static_cast<long long>(source.size()),
        static_cast<long long>(merged.size()), AbsoluteSum(source), AbsoluteSum(merged));
    for (qsizetype i = 0; i < std::min(source.size(), merged.size()); ++i)
        if (source[i] != merged[i]) {
            std::printf("  first differing balance: %s, merged %s\n", qPrintable(source[i]),
                        qPrintable(merged[i]));
            break;
        }
    return std::fabs(q.value(0).toDouble() - q.value(1).toDouble()) < 0.005 && !source.isEmpty() &&
           source == merged;
}

// A new company of its own folder for the source's year, opened as the
// working year, with the source's masters and year attached (s, sy) beside
// the destination's masters and codes files (dm, dc). False when it cannot
// be made.
inline bool OpenDestination(const QString& sourceFolder, const testing_support::BuiltYear& source,
                            const QTemporaryDir& destination,
                            testing_support::CompanyFixture& companies, Ids* out) {
    testing_support::resetProgramState();
    platform::files::setProgramFolder(destination.path());
    if (!platform::files::createMissingDatabases(destination.path())) return false;
    Ids& ids = *out;
    ids.n = companies.addCompany(QStringLiteral("MERGED SHOP"), QStringLiteral("000004000000"));
    ids.o = companies.addYear(ids.n, source.yearStart, source.yearEnd, QStringLiteral("01"));
    ids.sn = source.newId;
    ids.so = source.oldId;
    if (!testing_support::CompanyFixture::openWorkingYear(ids.n, ids.o)) return false;
    core::WorkingContext& c = core::ctx();
    c.dtYrStart = source.yearStart;
    c.dtYrEnd = source.yearEnd;
    c.intLocId = 2;
    core::SetTodayForTests(source.yearEnd);
    ids.start = source.yearStart.toString(Qt::ISODate);
    ids.today = source.yearEnd.toString(Qt::ISODate);
    const QString sourceMasters =
        QDir(sourceFolder).filePath(QStringLiteral("M%1.sdb").arg(ids.sn));
    const QString sourceYear =
        QDir(sourceFolder).filePath(QStringLiteral("T%1%2.sdb").arg(ids.sn).arg(ids.so));
    const QStringList attach{QStringLiteral("ATTACH DATABASE '%1' AS dm").arg(c.strMstDb),
                             QStringLiteral("ATTACH DATABASE '%1' AS dc").arg(c.strCDDb),
                             QStringLiteral("ATTACH DATABASE '%1' AS s").arg(sourceMasters),
                             QStringLiteral("ATTACH DATABASE '%1' AS sy").arg(sourceYear)};
    for (const QString& sql : attach)
        if (!Run(sql)) return false;
    // The built-in accounts the source's rows name (a new company gets them
    // from its own opening stock and balances).
    return Run(
        QStringLiteral("Insert into dm.ActMst Select * from s.ActMst where ActId <= 30 and "
                       "ActId not in (Select ActId from dm.ActMst)"));
}

// Prints the line; 0 when within `within` times the bare writes with the
// same rows, 1 otherwise, 2 when it cannot run.
inline int MeasureMerge(const QString& sourceFolder, const testing_support::BuiltYear& source,
                        int runs, double within) {
    QTemporaryDir destination;
    testing_support::CompanyFixture companies;
    Ids ids;
    if (!OpenDestination(sourceFolder, source, destination, companies, &ids)) return 2;

    utilities::MergeChoices choices;
    choices.source = {sourceFolder, source.newId, source.oldId};
    choices.kinds.masters = true;
    choices.kinds.openingStock = true;
    const auto clean = [&ids] { return Clean(ids); };
    bench::Side merge{
        [&choices] { return utilities::RunMerge(choices, {}) == utilities::MergeOutcome::Merged; },
        clean};
    const bench::Side bare{[&ids] { return BareWrites(ids); }, clean, "bare"};
    // Each side once, the rows they leave compared; then both timed in
    // turns, the rows each timed merge leaves compared with the bare rows
    // again, untimed.
    const bool written = clean() && bare.step();
    const QByteArray bareRows = Fingerprint(ids);
    const bool merged = clean() && merge.step();
    bool same = merged && written && !bareRows.isEmpty() && bareRows == Fingerprint(ids);
    int timed = 0;
    merge.after = [&] {
        ++timed;
        if (Fingerprint(ids) != bareRows) {
            if (same)
                std::printf("  timed run %d: the merged rows differ from the bare rows\n", timed);
            same = false;
        }
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, merge, bare, bench::Within(within));
    // The opening balances too, once, for the figures of both companies.
    choices.kinds.openingBalances = true;
    const bool agree = clean() && merge.step() && FiguresAgree(ids);
    if (!agree) std::printf("  the merged opening stock or balances differ from the source's\n");
    // The merge matches each row by name in the program and writes it alone
    // through a prepared statement; the bare statements do it set-wise.
    const bool holds =
        bench::Judge("merge, masters and opening stock", v, same,
                     QStringLiteral("the merged rows compared with the bare rows after the "
                                    "untimed merge and each of its %1 timed runs; the merge "
                                    "matches and writes row by row, the bare statements set-wise")
                         .arg(timed));
    testing_support::resetProgramState();
    return holds && agree ? 0 : 1;
}

// The tables a merge of sales, purchases and their returns writes.
inline const QStringList& DocumentTables() {
    static const QStringList tables{"SP",    "SPDet", "SF1",  "SF2",      "File1",
                                    "File2", "AgA1",  "AgA2", "MdlsDefM", "dc.CDMst"};
    return tables;
}

// The destination as it stood with its masters only.
inline bool CleanDocuments(const Ids& ids) {
    QStringList deletes;
    for (const QString& table : DocumentTables()) deletes << "Delete from " + table;
    return RunAll(deletes, ids);
}

// The merged rows kept aside, to be written bare.
inline bool KeepMergedRows(const Ids& ids) {
    QStringList keeps;
    for (const QString& table : DocumentTables()) {
        const QString kept = "temp.kept_" + QString(table).remove(QStringLiteral("dc."));
        keeps << "Drop table if exists " + kept
              << "Create table " + kept + " as Select * from " + table;
    }
    return RunAll(keeps, ids);
}

// The same rows written by plain prepared inserts, row after row, in one
// transaction.
inline bool BareDocumentWrites() {
    const db::Result done = db::inTransaction(db::cnYear, []() -> db::Result {
        for (const QString& table : DocumentTables()) {
            QSqlQuery rows;
            const QString kept = "temp.kept_" + QString(table).remove(QStringLiteral("dc."));
            if (const db::Result r = db::select(db::cnYear, "Select * from " + kept, {}, &rows); !r)
                return r;
            const int columns = rows.record().count();
            QStringList names, marks;
            for (int c = 0; c < columns; ++c) {
                names << rows.record().fieldName(c);
                marks << QStringLiteral("?");
            }
            db::RowStatement insert(db::cnYear, QStringLiteral("Insert into %1 (%2) values (%3)")
                                                    .arg(table, names.join(QLatin1Char(',')),
                                                         marks.join(QLatin1Char(','))));
            if (const db::Result r = insert.prepared(); !r) return r;
            QVariantList values;
            while (rows.next()) {
                values.clear();
                for (int c = 0; c < columns; ++c) values << rows.value(c);
                if (const db::Result r = insert.run(values); !r) return r;
            }
        }
        return {};
    });
    if (!done) std::fprintf(stderr, "%s\n", qPrintable(done.error().description));
    return done;
}

// The kinds a merge of sales, purchases and their returns takes, by the
// definitions: every sale and purchase, the returns of the sales and
// purchase modules; each with its party's side ("1" Dr, "2" Cr) and its
// ledger (the sales account 2 or the purchase account 3).
inline const char* MergedKindsSql() {
    return "Select DocId, Case when DocType in ('SALE', 'PRRT') then '1' else '2' end, Case when "
           "DocType in ('SALE', 'SLRT') then 2 else 3 end from (Select DocId, "
           "upper(trim(DocType)) as DocType, MdlId from DocIdDef) where DocType in ('SALE', "
           "'PURC') or (DocType in ('SLRT', 'PRRT') and MdlId in (2, 6))";
}

// The merged kinds as a table of the year's connection, temp.kinds (DocId,
// PartySide, Ledger).
inline bool KeepMergedKinds() {
    QSqlQuery kinds;
    if (!db::select(db::cnDef, QLatin1String(MergedKindsSql()), {}, &kinds)) return false;
    if (!Run(QStringLiteral("Drop table if exists temp.kinds")) ||
        !Run(QStringLiteral("Create temp table kinds (DocId INTEGER PRIMARY KEY, PartySide TEXT, "
                            "Ledger INTEGER)")))
        return false;
    while (kinds.next())
        if (!db::exec(db::cnYear, QStringLiteral("Insert into temp.kinds values (?, ?, ?)"),
                      {kinds.value(0), kinds.value(1), kinds.value(2)}))
            return false;
    return true;
}

// The document counts and lines by kind and the stock moved by product name
// (quantity and value) of the source's documents of every kind merged, as
// their lines give them, and of the destination's, as its stock rows give
// them. (The bench year's own stock rows and postings are written apart from
// its lines, so they are not the reference.)
inline QByteArray DocumentFigures(const Ids& ids, bool source) {
    const QString docs = QStringLiteral(
        " s.NewId = :SN and s.OldId = :SO and s.DocId in (Select DocId from temp.kinds) and "
        "s.DocDate between ':START' and ':TODAY'");
    const QString counts = source ? "Select s.DocId, count(distinct s.SPId), count(d.SPDetId) from "
                                    "sy.SP s left join sy.SPDet d on d.SPId = s.SPId where" +
                                        docs + " group by 1 order by 1"
                                  : QStringLiteral(
                                        "Select s.DocId, count(distinct s.SPId), count(d.SPDetId) "
                                        "from SP s left join SPDet d on d.SPId = s.SPId group by 1 "
                                        "order by 1");
    const QString stock =
        source ? "Select upper(trim(p.PrdName)), round(sum(d.Qty), 3), round(sum(d.Qty * d.Rate), "
                 "2) from sy.SPDet d join sy.SP s on s.SPId = d.SPId join s.PrdMst p on p.PrdId = "
                 "d.PrdId where s.UpStk <> 0 and" +
                     docs + " group by 1 order by 1"
               : QStringLiteral(
                     "Select upper(trim(p.PrdName)), round(sum(d.Qty), 3), "
                     "round(sum(d.Qty * d.Rate), 2) from SF2 d join dm.PrdMst p on "
                     "p.PrdId = d.PrdId group by 1 order by 1");
    const QString reads[] = {counts, stock};
    QByteArray figures;
    for (const QString& read : reads) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        QSqlQuery q;
        if (const db::Result r = db::select(db::cnYear, Fill(read, ids), {}, &q); !r) {
            std::fprintf(stderr, "%s\n", qPrintable(r.error().description));
            return {};
        }
        const int columns = q.record().count();
        while (q.next())
            for (int c = 0; c < columns; ++c) hash.addData(q.value(c).toString().toUtf8() + '|');
        figures += hash.result();
    }
    return figures;
}

// Names the figures that differ: document counts, stock.
inline QString DifferingFigures(const QByteArray& merged, const QByteArray& source) {
    if (merged.isEmpty() || source.size() != merged.size()) return QStringLiteral("unread");
    const char* names[] = {"document counts", "stock"};
    const int part = merged.size() / 2;
    QStringList differ;
    for (int i = 0; i < 2; ++i)
        if (merged.mid(i * part, part) != source.mid(i * part, part))
            differ << QLatin1String(names[i]);
    return differ.join(QStringLiteral(", "));
}

// The postings whose party side (File1) differs from the sum of their
// other side (File2): none when the balances hold.
inline qint64 UnbalancedPostings() {
    QSqlQuery q;
    if (!db::select(db::cnYear,
                    QStringLiteral("Select count(*) from File1 f where abs(f.DocAmt - coalesce("
                                   "(Select sum(t.Amt) from File2 t where t.File1Id = f.File1Id), "
                                   "0)) > 0.005 or f.ActEffect = coalesce((Select min(t.ActEffect) "
                                   "from File2 t where t.File1Id = f.File1Id), '')"),
                    {}, &q) ||
        !q.next())
        return -1;
    return q.value(0).toLongLong();
}

// The entries each source document of the kinds merged must post: its
// party (by name) on the party's side of its kind, its ledger on the other,
// each for the document's net: its lines' amounts less their discounts plus
// their tax, less the header's discount and less-other value, plus its tax,
// surcharge, turnover tax and add-other value (no rounding). Kept as
// temp.wanted (DocId, Pref, DocNo, Act, Side, Amt).
inline bool KeepWantedPostings(const Ids& ids) {
    return RunAll(
        {"Drop table if exists temp.wanted",
         "Create temp table wanted as With nets as (Select s.SPId, s.DocId, upper(trim(s.DocPref)) "
         "as Pref, s.DocNo, s.Act1Id, round(coalesce((Select total(coalesce(d.Qty, 0) * "
         "coalesce(d.Rate, 0) - coalesce(d.Disc1Val, 0) - coalesce(d.Disc2Val, 0) + "
         "coalesce(d.STVal, 0)) from sy.SPDet d where d.SPId = s.SPId), 0) - coalesce(s.DiscVal, "
         "0) + coalesce(s.STaxVal, 0) + coalesce(s.SurVal, 0) + coalesce(s.TOTVal, 0) + "
         "coalesce(s.AddOthVal, 0) - coalesce(s.LessOthVal, 0), 2) as Net from sy.SP s where "
         "s.NewId = :SN and s.OldId = :SO and s.DocId in (Select DocId from temp.kinds) and "
         "s.DocDate between ':START' and ':TODAY') Select n.DocId, n.Pref, n.DocNo, "
         "upper(trim(a.ActName)) as Act, k.PartySide as Side, n.Net as Amt from nets n join "
         "temp.kinds k on k.DocId = n.DocId join s.ActMst a on a.ActId = n.Act1Id union all "
         "Select n.DocId, n.Pref, n.DocNo, upper(trim(a.ActName)), Case k.PartySide when '1' then "
         "'2' else '1' end, n.Net from nets n join temp.kinds k on k.DocId = n.DocId join "
         "s.ActMst a on a.ActId = k.Ledger",
         "Create index temp.wanted_doc on wanted (DocId, Pref, DocNo)"},
        ids);
}

// The entries the merged company's documents post: their File1 and File2
// lines, by account name. Kept as temp.posted, as temp.wanted.
inline bool KeepPostedEntries(const Ids& ids) {
    return RunAll(
        {"Drop table if exists temp.posted",
         "Create temp table posted as With docs as (Select DocId, upper(trim(DocPref)) as Pref, "
         "DocNo, File1Id from SP) Select d.DocId, d.Pref, d.DocNo, upper(trim(a.ActName)) as Act, "
         "f.ActEffect as Side, f.DocAmt as Amt from docs d join File1 f on f.File1Id = d.File1Id "
         "join dm.ActMst a on a.ActId = f.ActId union all Select d.DocId, d.Pref, d.DocNo, "
         "upper(trim(a.ActName)), t.ActEffect, t.Amt from docs d join File2 t on t.File1Id = "
         "d.File1Id join dm.ActMst a on a.ActId = t.ActId",
         "Create index temp.posted_doc on posted (DocId, Pref, DocNo)"},
        ids);
}

// The entries wanted and not posted, and posted and not wanted (the same
// document, account and side, the amount within half a paisa); the first
// of each told on stdout. Both 0 when the merged postings hold the
// source's accounts, sides and amounts. -1 when they cannot be read.
inline qint64 PostingMismatches(const Ids& ids) {
    if (!KeepWantedPostings(ids) || !KeepPostedEntries(ids)) return -1;
    const QString missing = QStringLiteral(
        "from %1 w where not exists (Select 1 from %2 p where p.DocId = w.DocId and p.Pref = "
        "w.Pref and p.DocNo = w.DocNo and p.Act = w.Act and p.Side = w.Side and abs(p.Amt - "
        "w.Amt) < 0.005)");
    qint64 total = 0;
    for (const auto& [from, against, told] :
         {std::tuple{"temp.wanted", "temp.posted", "wanted, not posted"},
          std::tuple{"temp.posted", "temp.wanted", "posted, not wanted"}}) {
        QSqlQuery q;
        const QString where = missing.arg(QLatin1String(from), QLatin1String(against));
        if (!db::select(db::cnYear,
                        "Select count(*), (Select DocId || ' ' || Pref || DocNo || ': "
                        "' || Act || ' side ' || Side || ' ' || Amt " +
                            where + " limit 1) " + where,
                        {}, &q) ||
            !q.next())
            return -1;
        const qint64 count = q.value(0).toLongLong();
        if (count > 0)
            std::printf("  %lld entries %s, as %s\n", static_cast<long long>(count), told,
                        qPrintable(q.value(1).toString()));
        total += count;
    }
    return total;
}

// The bill-wise items the merged documents must have, as the bench reads
// the source: one of the whole net for each document whose party keeps
// items (not a cash, bank, income, expense, sales or purchase account), by
// kind, how many and their sum; and those the merged company has. Empty
// when they agree, else both lists. Read after PostingMismatches, whose
// temp.wanted holds each source document's party entry.
inline QString BillWiseMismatch(const Ids& ids) {
    const QString wanted = QStringLiteral(
        "Select w.DocId || ': ' || count(*) || ' ' || round(total(w.Amt), 2) from temp.wanted w "
        "join temp.kinds k on k.DocId = w.DocId and k.PartySide = w.Side join s.ActMst a on "
        "upper(trim(a.ActName)) = w.Act join s.ActGrpMst g on g.ActGrpId = a.ActGrpId where "
        "upper(trim(coalesce(g.ActGrpType, ''))) not in ('CASH', 'BANK', 'INCO', 'EXPN', 'SALE', "
        "'PURC') and w.Amt <> 0 group by w.DocId order by w.DocId");
    const QString merged = QStringLiteral(
        "Select DocId || ': ' || count(*) || ' ' || round(total(DocAmt), 2) from AgA1 where DocId "
        "in (Select DocId from temp.kinds) group by DocId order by DocId");
    QStringList lists;
    for (const QString& read : {wanted, merged}) {
        QSqlQuery q;
        QStringList kinds;
        if (!db::select(db::cnYear, Fill(read, ids), {}, &q)) return QStringLiteral("unread");
        while (q.next()) kinds << q.value(0).toString();
        lists << kinds.join(QStringLiteral(", "));
    }
    if (lists[0] == lists[1]) return {};
    return QStringLiteral("bill-wise items by kind (source wants %1; merged %2)")
        .arg(lists[0], lists[1]);
}

// What the merged documents were compared with: the source's documents by
// kind and the posting entries they want.
inline QString ComparedWithSource(const QStringList& stored) {
    QSqlQuery q;
    QStringList kinds;
    qint64 entries = 0;
    if (db::select(db::cnYear,
                   QStringLiteral("Select DocId, count(*) from temp.wanted group by DocId order "
                                  "by DocId"),
                   {}, &q))
        while (q.next()) {
            kinds << QStringLiteral("%1 of kind %2")
                         .arg(q.value(1).toLongLong() / 2)
                         .arg(q.value(0).toInt());
            entries += q.value(1).toLongLong();
        }
    return QStringLiteral(
               "compared with the source's documents (%1) and their %2 posting entries "
               "(party, ledger, side, net), and with the source's rows as stored (%3); the "
               "merge reads each source document with its lines and finds its accounts, "
               "products and units by name, the bare rows are handed the merged rows")
        .arg(kinds.join(QStringLiteral(", ")))
        .arg(entries)
        .arg(stored.join(QStringLiteral(", ")));
}

// A purchase return of five lines in the source's year, saved once through
// the return's save, so that the merge has one to take; its supplier is the
// first purchase's. False when it cannot be saved.
inline bool AddPurchaseReturn(const testing_support::BuiltYear& year) {
    const QString prefix = QStringLiteral("MRGPR");
    const QVariant held = core::GetScalar(
        QLatin1String(db::cnYear),
        QStringLiteral("Select count(*) from SP where DocId = 12 and DocPref = ?"), {prefix});
    if (held.toInt() > 0) return true;
    const QVariant supplier = core::GetScalar(
        QLatin1String(db::cnYear),
        QStringLiteral("Select Act1Id from SP where DocId = 134 order by SPId limit 1"));
    purchase::documents::PurDocSaveRequest request;
    purchase::documents::PurDocument& doc = request.doc;
    doc.kind = purchase::documents::PurDocKind::Return;
    doc.header.docPrefix = prefix;
    doc.header.docNo = 1;
    doc.header.docDate = year.yearStart.addMonths(6);
    doc.header.dueDate = doc.header.docDate;
    doc.header.partyId = supplier.toInt();
    doc.header.freightType = QStringLiteral("Paid");
    for (int i = 0; i < 5; ++i) doc.lines.append({year.firstPrdId + i, 2, 0, 25, 0, 0});
    doc.figures.gross = doc.figures.net = 250;
    const purchase::documents::PurDocSaveOutcome out = purchase::documents::SavePurDoc(request);
    if (!out.result)
        std::fprintf(stderr, "the source's purchase return was not saved (%s): %s\n",
                     qPrintable(out.failedStep), qPrintable(out.result.error().description));
    return out.result.ok();
}

// The rows of the source as it stores them, each beside the merged
// company's: `source` and `merged` select a key (k) and the rest of the row
// as text (r). With `sourceKeysOnly` the merged rows are those of the keys
// (documents, codes) the source has such rows for.
struct StoredFacet {
    QString name, source, merged;
    bool sourceKeysOnly = false;
};

// A document's kind, prefix and number as text, of the table alias `t`.
inline QString DocKeyOf(const QString& t) {
    return QStringLiteral(
               "%1.DocId || '|' || upper(trim(coalesce(%1.DocPref, ''))) || '|' || "
               "%1.DocNo")
        .arg(t);
}

// The source's documents of the kinds and dates merged, as alias s.
inline const QString kSourceDocs = QStringLiteral(
    " s.NewId = :SN and s.OldId = :SO and s.DocId in (Select DocId from temp.kinds) and "
    "s.DocDate between ':START' and ':TODAY'");

// Each document's entries of its party (File1 and File2), by side, of the
// year `y` and masters `m` (prefixes of attached files); `less` is taken
// from their sum.
inline QString PartyEntries(const QString& y, const QString& m, const QString& less,
                            const QString& where) {
    return QStringLiteral(
               "With e as (Select s.SPId, f.ActId, f.ActEffect as Side, f.DocAmt as Amt from %1SP "
               "s join %1File1 f on f.File1Id = s.File1Id union all Select s.SPId, t.ActId, "
               "t.ActEffect, t.Amt from %1SP s join %1File2 t on t.File1Id = s.File1Id) Select "
               "%4 as k, substr(f.DocDate, 1, 10) || '|' || upper(trim(a.ActName)) || '|' || "
               "e.Side || '|' || printf('%.2f', total(e.Amt)%3) as r from e join %1SP s on "
               "s.SPId = e.SPId join %1File1 f on f.File1Id = s.File1Id join %2ActMst a on "
               "a.ActId = s.Act1Id where e.ActId = s.Act1Id%5 group by s.SPId, e.Side")
        .arg(y, m, less, DocKeyOf(QStringLiteral("s")), where);
}

// The bill-wise items (AgA1) or adjustments (AgA2) of the year `y` with
// masters `m`; `join` and `where` narrow them, `less` is taken from the
// amount.
inline QString BillWiseRows(const QString& table, const QString& y, const QString& m,
                            const QString& join, const QString& less, const QString& where) {
    const bool items = table == QLatin1String("AgA1");
    return QStringLiteral(
               "Select %1 as k, substr(b.DocDate, 1, 10) || '|' || %2 "
               "upper(trim(a.ActName)) || '|' || b.ActEffect || '|' || printf(%3) as "
               "r from %4%5 b%6 join %7ActMst a on a.ActId = b.ActId%8")
        .arg(DocKeyOf(QStringLiteral("b")),
             items ? QStringLiteral("substr(b.DueDate, 1, 10) || '|' ||") : QString(),
             items ? "'%.2f', b.DocAmt" + less : QStringLiteral("'%.2f|%.2f', b.DocAmt, b.AdjAmt"),
             y, table, join, m, where);
}

// The codes of the codes file `c` with their products' names, narrowed by
// `where`, each once.
inline QString CodeRows(const QString& c, const QString& where) {
    return QStringLiteral(
               "Select distinct upper(trim(c.RetlCode)) as k, upper(trim(c.PrdName)) "
               "as r from %1CDMst c%2")
        .arg(c, where);
}

// The columns the merge copies from a source document's header and from
// each of its lines: as they are, and as text (the empty text for Null).
// The keys, the accounts, products and units (found by name) and the
// links are not among them.
inline const QStringList kHeaderCopied{
    "DocDate",    "DueDays",  "DcDate",   "PODate",     "DispDocDate", "BillDate",
    "DiscRate",   "DiscVal",  "STaxType", "STaxRate",   "STaxVal",     "SurRate",
    "SurVal",     "TOTRate",  "TOTVal",   "AddOthRate", "AddOthVal",   "LessOthRate",
    "LessOthVal", "RoundUp",  "AmtRct",   "IssDate",    "RemvDate",    "LRDate",
    "FreightVal", "UpStk",    "SManId",   "LocId",      "UserId",      "SpPnts",
    "SPPntsVal",  "PayCash",  "PayCard",  "PayCredit",  "PayCheque",   "PayCarried",
    "PayCarry",   "CardName", "CardNo",   "PayOther",   "PayGV",       "ReturnAmt"};
inline const QStringList kHeaderTextCopied{
    "DcNo",    "PONo",     "DispThrough", "DispDocNo", "Destination", "TermsDelevary", "BillNo",
    "IssTime", "RemvTime", "DocRmk",      "VehNo",     "LRNo",        "FreightType",   "TPTName"};
inline const QStringList kLineCopied{
    "Qty",       "RetlCode", "Rate",      "MRPRate",  "Disc1Rate", "Disc1Val", "Disc2Rate",
    "Disc2Val",  "ExRate",   "ExPUnit",   "Qty1",     "Qty2",      "Qty3",     "Qty4",
    "Pnts",      "PrdExt6",  "expDate",   "TaxType",  "STRate",    "STVal",    "SalesRate",
    "LessRate1", "LessVal1", "AddRate1",  "AddVal1",  "DRemark",   "WSRate",   "LandRate",
    "Unit1ID",   "PackDate", "DetSManId", "DRemark1", "QtyLbl"};
inline const QStringList kLineTextCopied{"RgEntNo", "RgPgNo", "PrdExt3", "PrdExt4", "PrdExt5"};

// The copied columns of the alias `t` as one text, each named: the
// source's text copies as the text they must become.
inline QString CopiedText(const QString& t, const QStringList& copies, const QStringList& texts,
                          bool source) {
    QStringList parts;
    for (const QString& c : copies) parts << QStringLiteral("'%2=' || quote(%1.%2)").arg(t, c);
    for (const QString& c : texts)
        parts << (source ? QStringLiteral("'%2=' || quote(cast(coalesce(%1.%2, '') as text))")
                         : QStringLiteral("'%2=' || quote(%1.%2)"))
                     .arg(t, c);
    return parts.join(QStringLiteral(" || '|' || "));
}

// Each document's header as copied, with its ledger account by name, of the
// year `y` and masters `m`.
inline QString CopiedHeaders(const QString& y, const QString& m, bool source,
                             const QString& where) {
    return QStringLiteral(
               "Select %1 as k, coalesce(upper(trim(l.ActName)), '') || '|' || %2 as r from "
               "%3SP s left join %4ActMst l on l.ActId = s.Act2Id%5")
        .arg(DocKeyOf(QStringLiteral("s")),
             CopiedText(QStringLiteral("s"), kHeaderCopied, kHeaderTextCopied, source), y, m,
             where);
}

// Each line as copied, keyed by its document and its place in it (the
// source's order of reading, the merged line's SrNo), with its product and
// unit by name.
inline QString CopiedLines(const QString& y, const QString& m, bool source, const QString& where) {
    return QStringLiteral(
               "Select %1 || '|' || %2 as k, coalesce(upper(trim(p.PrdName)), '') || '|' || "
               "coalesce(upper(trim(u.UnitName)), '') || '|' || %3 as r from %4SPDet d join %4SP "
               "s on s.SPId = d.SPId left join %5PrdMst p on p.PrdId = d.PrdId left join "
               "%5UnitMst u on u.UnitId = d.UnitId%6")
        .arg(DocKeyOf(QStringLiteral("s")),
             source ? QStringLiteral("row_number() over (partition by s.SPId order by d.SPDetId)")
                    : QStringLiteral("d.SrNo"),
             CopiedText(QStringLiteral("d"), kLineCopied, kLineTextCopied, source), y, m, where);
}

// The merge copies each document's header and lines, the columns above as
// they are (its accounts, products and units found by name), posts its party
// for the net of its lines (the source's party entry less the document's
// rounding), gives the party's bill-wise item that net and registers the
// codes its lines carry, each under the last document merged that holds it,
// dated at the year's start. The bench year stores bill-wise items for the
// customers' documents alone, and code rows of several documents for a code
// and codes no line carries: the merged items are compared where the source
// stores its own (BillWiseMismatch judges every item the postings want), the
// codes by their products, for the codes the source's merged lines carry (a
// blank code registers nothing).
inline QList<StoredFacet> StoredFacets() {
    const QString sourceJoin = QStringLiteral(" join sy.SP s on s.File1Id = b.File1Id");
    const QString rounding = QStringLiteral(" - coalesce(s.RoundUp, 0)");
    const QString documents = QStringLiteral(
        "Select %1 as k, substr(s.DocDate, 1, 10) || '|' || coalesce(upper(trim(a.ActName)), '') "
        "as r from %2SP s left join %3ActMst a on a.ActId = s.Act1Id%4");
    const QString key = DocKeyOf(QStringLiteral("s"));
    return {
        {QStringLiteral("documents (date, party)"),
         documents.arg(key, QStringLiteral("sy."), QStringLiteral("s."), " where" + kSourceDocs),
         documents.arg(key, QString(), QStringLiteral("dm."), QString())},
        {QStringLiteral("party entries as posted"),
         PartyEntries(QStringLiteral("sy."), QStringLiteral("s."), rounding, " and" + kSourceDocs),
         PartyEntries(QString(), QStringLiteral("dm."), QString(), QString()), true},
        {QStringLiteral("bill-wise items"),
         BillWiseRows(QStringLiteral("AgA1"), QStringLiteral("sy."), QStringLiteral("s."),
                      sourceJoin, rounding, " where" + kSourceDocs),
         BillWiseRows(QStringLiteral("AgA1"), QString(), QStringLiteral("dm."), QString(),
                      QString(), QString()),
         true},
        {QStringLiteral("bill-wise adjustments"),
         BillWiseRows(QStringLiteral("AgA2"), QStringLiteral("sy."), QStringLiteral("s."),
                      sourceJoin, QString(), " where" + kSourceDocs),
         BillWiseRows(QStringLiteral("AgA2"), QString(), QStringLiteral("dm."), QString(),
                      QString(), QString())},
        {QStringLiteral("headers as copied"),
         CopiedHeaders(QStringLiteral("sy."), QStringLiteral("s."), true, " where" + kSourceDocs),
         CopiedHeaders(QString(), QStringLiteral("dm."), false, QString())},
        {QStringLiteral("lines as copied"),
         CopiedLines(QStringLiteral("sy."), QStringLiteral("s."), true, " where" + kSourceDocs),
         CopiedLines(QString(), QStringLiteral("dm."), false, QString())},
        {QStringLiteral("codes"),
         CodeRows(QStringLiteral("sc."),
                  " where c.NewId = :SN and trim(coalesce(c.RetlCode, '')) <> '' and "
                  "upper(trim(c.RetlCode)) in (Select "
                  "upper(trim(d.RetlCode)) from sy.SPDet d join sy.SP s on s.SPId = d.SPId where" +
                      kSourceDocs + ")"),
         CodeRows(QStringLiteral("dc."), QString()), true},
    };
}

// The rows of each facet the source stores and the merged company lacks,
// and those it has and the source does not (each row with how many times it
// stands), the first of each told on stdout. `compared` gets how many of
// each were compared. The number of rows unlike, -1 when unread.
inline qint64 StoredRowsUnlike(const Ids& ids, QStringList* compared) {
    qint64 unlike = 0;
    for (const StoredFacet& facet : StoredFacets()) {
        QString merged = QStringLiteral("Select * from (%1)").arg(facet.merged);
        if (facet.sourceKeysOnly) merged += QStringLiteral(" where k in (Select k from temp.fs)");
        const QString counted = QStringLiteral(
            "Select k || '|' || r || ' x' || count(*) as row from (%1) group by k, r");
        if (!RunAll(
                {QStringLiteral("Drop table if exists temp.fs"),
                 "Create temp table fs as " + facet.source,
                 QStringLiteral("Drop table if exists temp.fsc"),
                 "Create temp table fsc as " + counted.arg(QStringLiteral("Select * from temp.fs")),
                 QStringLiteral("Drop table if exists temp.fmc"),
                 "Create temp table fmc as " + counted.arg(merged)},
                ids))
            return -1;
        QSqlQuery q;
        if (!db::select(db::cnYear,
                        QStringLiteral(
                            "Select (Select count(*) from temp.fs), (Select count(*) from (Select "
                            "row from temp.fsc except Select row from temp.fmc)), (Select min(row) "
                            "from (Select row from temp.fsc except Select row from temp.fmc)), "
                            "(Select count(*) from (Select row from temp.fmc except Select row "
                            "from temp.fsc)), (Select min(row) from (Select row from temp.fmc "
                            "except Select row from temp.fsc))"),
                        {}, &q) ||
            !q.next())
            return -1;
        *compared << QStringLiteral("%1 %2").arg(q.value(0).toLongLong()).arg(facet.name);
        const qint64 missing = q.value(1).toLongLong(), extra = q.value(3).toLongLong();
        if (missing > 0)
            std::printf("  %s: %lld of the source's not merged, as %s\n", qPrintable(facet.name),
                        static_cast<long long>(missing), qPrintable(q.value(2).toString()));
        if (extra > 0)
            std::printf("  %s: %lld merged not in the source, as %s\n", qPrintable(facet.name),
                        static_cast<long long>(extra), qPrintable(q.value(4).toString()));
        unlike += missing + extra;
    }
    return unlike;
}

// The damages of the merged documents (see DamageMergedDocuments).
inline QStringList DocumentDamages() {
    return {QStringLiteral("sales-returns-deleted"),  QStringLiteral("bill-wise-item-dropped"),
            QStringLiteral("purchases-deleted"),      QStringLiteral("posting-amounts-zero"),
            QStringLiteral("posting-sides-reversed"), QStringLiteral("postings-to-cash"),
            QStringLiteral("merged-date-shifted"),    QStringLiteral("merged-code-dropped")};
}

// With --damage, the merged documents spoiled after the merge, to show the
// comparison with the source failing: "sales-returns-deleted",
// "purchases-deleted", "posting-amounts-zero", "posting-sides-reversed",
// "postings-to-cash", "merged-date-shifted" (one document a day later, its
// figures as they were), "merged-code-dropped" (one code row of a purchase
// deleted).
inline bool DamageMergedDocuments(const Ids& ids) {
    const auto deleteKind = [](int docId) {
        const QString kind = QString::number(docId);
        return QStringList{
            "Delete from SPDet where SPId in (Select SPId from SP where DocId = " + kind + ")",
            "Delete from SF2 where SF1Id in (Select SF1Id from SF1 where DocId = " + kind + ")",
            "Delete from SF1 where DocId = " + kind,
            "Delete from File2 where File1Id in (Select File1Id from SP where DocId = " + kind +
                ")",
            "Delete from File1 where File1Id in (Select File1Id from SP where DocId = " + kind +
                ")",
            "Delete from SP where DocId = " + kind};
    };
    const QString& damage = BenchDamage();
    if (damage.isEmpty()) return true;
    if (damage == QLatin1String("sales-returns-deleted")) return RunAll(deleteKind(142), ids);
    if (damage == QLatin1String("bill-wise-item-dropped"))
        return RunAll({"Delete from AgA1 where AgA1Id = (Select max(AgA1Id) from AgA1)"}, ids);
    if (damage == QLatin1String("purchases-deleted")) return RunAll(deleteKind(134), ids);
    if (damage == QLatin1String("merged-date-shifted"))
        return RunAll({"Update SP set DocDate = date(DocDate, '+1 day') where SPId = (Select "
                       "max(SPId) from SP)"},
                      ids);
    if (damage == QLatin1String("merged-code-dropped"))
        return RunAll({"Delete from dc.CDMst where CDId = (Select max(CDId) from dc.CDMst where "
                       "DocId = 134)"},
                      ids);
    if (damage == QLatin1String("posting-amounts-zero"))
        return RunAll({"Update File1 set DocAmt = 0", "Update File2 set Amt = 0"}, ids);
    if (damage == QLatin1String("posting-sides-reversed"))
        return RunAll(
            {"Update File1 set ActEffect = Case ActEffect when '1' then '2' else '1' end",
             "Update File2 set ActEffect = Case ActEffect when '1' then '2' else '1' end"},
            ids);
    if (damage == QLatin1String("postings-to-cash"))
        return RunAll(
            {"Update File1 set ActId = 1, GrpId = 2", "Update File2 set ActId = 1, GrpId = 2"},
            ids);
    return true;
}

// What the merged documents hold unlike the source's, each check named;
// empty when they agree. `stored` gets how many rows of each stored facet
// were compared.
inline QString SourceDifferences(const Ids& ids, QStringList* stored) {
    QStringList differ;
    if (const QString figures =
            DifferingFigures(DocumentFigures(ids, false), DocumentFigures(ids, true));
        !figures.isEmpty())
        differ << figures;
    if (const qint64 unbalanced = UnbalancedPostings(); unbalanced != 0)
        differ << QStringLiteral("%1 postings unbalanced").arg(unbalanced);
    if (const qint64 unlike = PostingMismatches(ids); unlike != 0)
        differ << QStringLiteral("%1 posting entries unlike the source's").arg(unlike);
    if (const QString items = BillWiseMismatch(ids); !items.isEmpty()) differ << items;
    if (const qint64 unlike = StoredRowsUnlike(ids, stored); unlike != 0)
        differ << QStringLiteral("%1 rows unlike the source's as stored").arg(unlike);
    return differ.join(QStringLiteral(", "));
}

// The sales, purchases and their returns of the source's year merged into a
// new company that already holds the masters, beside the same rows written
// bare. 0 when within `within` times with the same rows and figures, 1
// otherwise, 2 when it cannot run.
inline int MeasureDocumentMerge(const QString& sourceFolder,
                                const testing_support::BuiltYear& source, int runs, double within) {
    QTemporaryDir destination;
    testing_support::CompanyFixture companies;
    Ids ids;
    if (!OpenDestination(sourceFolder, source, destination, companies, &ids)) return 2;
    utilities::MergeChoices choices;
    choices.source = {sourceFolder, source.newId, source.oldId};
    choices.kinds.masters = true;
    if (utilities::RunMerge(choices, {}) != utilities::MergeOutcome::Merged) return 2;
    choices.kinds = {};
    choices.kinds.sales = choices.kinds.salesReturns = true;
    choices.kinds.purchases = choices.kinds.purchaseReturns = true;
    choices.fromDate = source.yearStart;
    choices.toDate = source.yearEnd;
    const auto clean = [&ids] { return CleanDocuments(ids); };
    const bench::Side merge{
        [&choices] { return utilities::RunMerge(choices, {}) == utilities::MergeOutcome::Merged; },
        clean};
    // Once, the rows kept to be written bare and compared; then both timed
    // in turns.
    const QString sourceCodes =
        QDir(sourceFolder).filePath(QStringLiteral("C%1.sdb").arg(source.newId));
    if (!Run(QStringLiteral("ATTACH DATABASE '%1' AS sc").arg(sourceCodes))) return 2;
    if (!clean() || !merge.step() || !KeepMergedKinds()) return 2;
    if (!DamageMergedDocuments(ids)) return 2;
    QStringList stored;
    const QString differing = SourceDifferences(ids, &stored);
    const bool sourceAgrees = differing.isEmpty();
    const QString compared = ComparedWithSource(stored);
    if (!KeepMergedRows(ids)) return 2;
    // What each timed merge leaves is held to the source's again, untimed.
    bench::Side timedMerge = merge;
    int timed = 0;
    QString timedUnlike;
    timedMerge.after = [&] {
        ++timed;
        QStringList facets;
        if (timedUnlike.isEmpty())
            if (const QString u = SourceDifferences(ids, &facets); !u.isEmpty())
                timedUnlike = QStringLiteral("timed run %1: %2").arg(timed).arg(u);
        return true;
    };
    const bench::Verdict v = bench::Measure(runs, timedMerge, {BareDocumentWrites, clean, "bare"},
                                            bench::Within(within));
    if (!sourceAgrees)
        std::printf("  the merged documents differ from the source's: %s\n", qPrintable(differing));
    const bool holds = bench::Judge(
        "merge, sales and purchases", v, timedUnlike.isEmpty(),
        QStringLiteral("%1; compared so after the untimed merge and each of its %2 timed runs")
            .arg(compared)
            .arg(timed),
        QStringLiteral("the merged documents of a timed run differ from the source's: %1")
            .arg(timedUnlike));
    testing_support::resetProgramState();
    return holds && sourceAgrees ? 0 : 1;
}

}  // namespace merge_bench
