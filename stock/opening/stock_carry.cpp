/*
 * Moves the closing stock of one year into the next year's database file as a document of type
 * 147. One query adds up ins, outs and opening quantity per code in the working year, and codes
 * with a balance above zero become lines. A caller first lets FindNxtYr fill a NextYear and passes
 * it to CarryStkNxtYr, which reads the lines, then removes an earlier carried document and writes
 * two headers with their lines in one transaction. Since type 147 also counts as stock coming in,
 * the carried lines feed the carry of the year after.
 */
#include "stock/opening/stock_carry.h"

#include <QFileInfo>
#include <QSqlQuery>

#include "core/clock.h"
#include "core/company_years.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace stock::opening {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

constexpr qint16 kCarried = 147;

// Every code's totals over the year's coded lines, with its last line's
// product, unit and Qty3 (the line of the largest key), its opening stock
// (OpStk codes are blank-filled and compared without regard to case) and
// the rates of its first purchase or carried line of that product.
const QString kBalances = QStringLiteral(
    "with coded as ("
    " select d.SPDetId, d.RetlCode, d.PrdId, d.UnitId, d.Qty3, d.Qty, s.DocId"
    " from SP s join SPDet d on d.SPId = s.SPId"
    " where s.NewId = ? and s.OldId = ? and s.DocId in (134, 142, 147, 135, 141)"
    " and d.RetlCode <> ''),"
    " codes as ("
    " select RetlCode, max(SPDetId) as LastId, count(*) as Rows,"
    " sum(case when DocId in (134, 142, 147) then Qty else 0 end) as QtyIn,"
    " sum(case when DocId in (135, 141) then Qty else 0 end) as QtyOut"
    " from coded group by RetlCode),"
    " opening as ("
    " select upper(rtrim(PrdExt1)) as Code, sum(Qty) as Qty from OpStk"
    " where NewId = ? and OldId = ? group by upper(rtrim(PrdExt1))),"
    " sources as ("
    " select upper(trim(d.RetlCode)) as Code, d.PrdId, min(d.SPDetId) as FirstId"
    " from SP s join SPDet d on d.SPId = s.SPId where s.DocId in (134, 147)"
    " group by upper(trim(d.RetlCode)), d.PrdId)"
    " select c.RetlCode, l.PrdId, l.UnitId, l.Qty3, c.Rows,"
    " coalesce(c.QtyIn, 0) + coalesce(o.Qty, 0) - coalesce(c.QtyOut, 0) as Balance,"
    " r.Rate, r.MRPRate, r.SalesRate, r.ExRate, r.Qty4, r.WSRate, r.LandRate"
    " from codes c join SPDet l on l.SPDetId = c.LastId"
    " left join opening o on o.Code = upper(rtrim(c.RetlCode))"
    " left join sources f on f.Code = upper(trim(c.RetlCode)) and f.PrdId = l.PrdId"
    " left join SPDet r on r.SPDetId = f.FirstId"
    " order by c.RetlCode");

double Num(const QSqlQuery& q, int col) {
    return core::NumVal(q.value(col));
}

}  // namespace

// The next year is the one that starts on the day after yrEnd: a year ending on 31 March 2024
// looks for one starting on 1 April 2024. Only the first ten characters of the dates are compared,
// so a stored time does not matter. On Failed and NotGenerated *next is left as it was.
NextYearState FindNxtYr(qint16 newId, const QDate& yrEnd, NextYear* next, db::Result* result) {
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        db::cnSys,
        QStringLiteral("Select OldId, OldFrDt, DbName from OldMst where NewId = ? and "
                       "substr(OldFrDt, 1, 10) = ?"),
        {newId, vb::StoredDate(yrEnd.addDays(1)).left(10)}, &row);
    db::passOn(result, read);
    if (!read) return NextYearState::Failed;
    if (row.isEmpty()) return NextYearState::NotGenerated;
    // *next is filled before the file is looked for, because the message for a missing file shows
    // its dbName.
    next->oldId = static_cast<qint16>(row.value(0).toInt());
    next->from = vb::ParseStoredDate(row.value(1).toString()).date();
    next->dbName = core::TextVal(row.value(2));
    next->path = core::YearFilePath(next->dbName);
    return QFileInfo::exists(next->path) ? NextYearState::Found : NextYearState::FileMissing;
}

// Found and Failed show no box here; after Failed the caller has to report the error that
// FindNxtYr passed on in its result.
void TellNextYearState(NextYearState state, const NextYear& next) {
    if (state == NextYearState::NotGenerated)
        platform::MsgBox(QStringLiteral("You had not yet generated next year.\nGo to menu "
                                        "'Main\\Generate Year' and generate next year & proceed"),
                         platform::vbExclamation, QStringLiteral("Validation Message"));
    if (state == NextYearState::FileMissing)
        platform::MsgBox(QStringLiteral("File Name ") + next.dbName +
                             QStringLiteral(" not found.\nFile has been deleted or renamed or "
                                            "removed by somebody.\nIf you have taken Backup then "
                                            "restore data from it. Or \nGoto Menu 'Main\\Generate "
                                            "Year' and generate next year once again"),
                         platform::vbExclamation, QStringLiteral("File search message"));
}

// The text needs four values in this order: company and year for the coded lines, then company and
// year again for the opening stock. The part that finds the rates has no such condition and looks
// at the whole file.
const QString& CarryBalancesSql() {
    return kBalances;
}

// Makes one CarryLine per code with stock left, in code order. The list is cleared first, so after
// a failed read it holds nothing from an earlier call.
db::Result ReadCarryLines(qint16 newId, qint16 oldId, QList<CarryLine>* lines) {
    lines->clear();
    QSqlQuery q;
    const db::Result read = db::select(db::cnYear, kBalances, {newId, oldId, newId, oldId}, &q);
    int position = 0;  // rows of the scan up to the code read
    while (read && q.next()) {
        // The row count is added before the balance is tested, so codes that are skipped still
        // move the serials on. With codes of 3, 2 and 4 rows and balances 5, 0 and 1, position
        // runs 3, 5, 9; the first line gets serial 4, the second code gives no line, and the third
        // gets 10, set back to 9 after the loop because it is the last code.
        position += q.value(4).toInt();
        // A code sold out or oversold is not carried: 10 in, 2 opening and 12 out give 0 and end
        // here, so negative stock never reaches the next year.
        if (Num(q, 5) <= 0) continue;
        CarryLine l;
        l.code = core::TextVal(q.value(0));
        l.prdId = q.value(1).toInt();
        l.unitId = q.value(2).toInt();
        l.qty3 = Num(q, 3);
        l.qty = Num(q, 5);
        // A line's serial is the scan's position of the next code's first row.
        l.srNo = position + 1;
        l.rate = Num(q, 6);
        l.mrpRate = Num(q, 7);
        // A line without a SalesRate above zero takes its ExRate instead: 0 and 120 give 120,
        // while 110 and 120 give 110.
        l.saleRate = Num(q, 8) > 0 ? Num(q, 8) : Num(q, 9);
        l.qty4 = Num(q, 10);
        l.wsRate = Num(q, 11);
        l.landRate = Num(q, 12);
        lines->append(l);
    }
    // The last code stands on the scan's last row.
    if (read && !lines->isEmpty() && lines->last().srNo == position + 1)
        lines->last().srNo = position;
    return read;
}

namespace {

// Both headers are looked up before anything is deleted, since their keys are what leads to the
// detail rows. It has to run before the new headers are written, because it finds documents by
// type, company and year alone and would take the new ones for earlier ones.
db::Result DeleteEarlier(const QString& cn, qint16 newId, const NextYear& next) {
    const QVariantList ids{newId, next.oldId};
    QVariantList sp, sf1;
    if (db::Result r = db::selectFirstRow(
            cn, QStringLiteral("Select SPId from SP where DocId = 147 and NewId = ? and OldId = ?"),
            ids, &sp);
        !r)
        return r;
    if (db::Result r = db::selectFirstRow(
            cn,
            QStringLiteral("Select SF1Id from SF1 where DocId = 147 and NewId = ? and OldId = ?"),
            ids, &sf1);
        !r)
        return r;
    // Where no carried document was found the row is empty; value(0) then gives an invalid
    // QVariant instead of reading past the end of the list.
    const qint64 spId = static_cast<qint64>(core::NumVal(sp.value(0)));
    const qint64 sf1Id = static_cast<qint64>(core::NumVal(sf1.value(0)));
    // Detail rows go before the headers they refer to. The first failure ends the loop and is
    // returned, so that the transaction around it is not committed half done.
    for (const auto& [sql, id] :
         {std::pair{QStringLiteral("Delete from SPDet where SPId = ?"), spId},
          std::pair{QStringLiteral("Delete from SF2 where SF1Id = ?"), sf1Id},
          std::pair{QStringLiteral("Delete from SP where SPId = ?"), spId},
          std::pair{QStringLiteral("Delete from SF1 where SF1Id = ?"), sf1Id}})
        if (db::Result r = db::exec(cn, sql, {id}); !r) return r;
    return {};
}

// Writes one header in SP and one in SF1 and hands back both keys, which WriteLines needs to
// attach its rows.
db::Result WriteHeaders(const QString& cn, qint16 newId, const NextYear& next, qint64* spId,
                        qint64* sf1Id) {
    qint64 docNo = 0;
    if (db::Result r = core::ReadNextId(cn, QStringLiteral("Select Max(SPId) from SP"), spId); !r)
        return r;
    if (db::Result r = core::ReadNextId(cn, QStringLiteral("Select Max(SF1Id) from SF1"), sf1Id);
        !r)
        return r;
    QVariantList row;
    if (db::Result r = db::selectFirstRow(
            cn,
            QStringLiteral("Select Max(DocNo) from SP where NewId = ? and OldId = ? and "
                           "trim(upper(coalesce(DocPref, ''))) = '' and DocId = 147"),
            {newId, next.oldId}, &row);
        !r)
        return r;
    // The number comes from SP alone and is used for both headers, so the pair shares it: a
    // highest number of 4 gives 5. Max returns a row even when nothing matches, holding null.
    docNo = static_cast<qint64>(core::NumVal(row.value(0))) + 1;
    // The document is dated on the first day of the next year, whatever day the carry is run; the
    // day of the run only fills the seven other date columns.
    const QString date = vb::StoredDate(next.from);
    const QString today = vb::StoredDate(core::Today());
    // Values are bound by position, between many constants in the text. A column added or moved
    // must change the column list, the values text and the bound list together.
    if (db::Result r = db::exec(
            cn,
            QStringLiteral(
                "Insert into SP (SPId, DocPref, DocNo, NewId, OldId, DocId, DocDate, Grp1Id, "
                "Act1Id, Grp2Id, Act2Id, CNTId, DueDays, DcNo, PONo, BillNo, DispThrough, "
                "DispDocNo, Destination, TermsDelevary, DcDate, PODate, BillDate, DispDocDate, "
                "IssDate, RemvDate, LRDate, DiscRate, DiscVal, STaxRate, STaxVal, SurRate, SurVal, "
                "TOTRate, TOTVal, AddOthRate, AddOthVal, LessOthRate, LessOthVal, AmtRct, RoundUp, "
                "IssTime, RemvTime, DocRmk, File1Id, VehNo, LRNo, TPTName, FreightVal, UpStk, "
                "SttsId, DCGRN) values (?, '', ?, ?, ?, 147, ?, 2, 1, 6, 2, 0, '', '', '', '', '', "
                "'', '', '', ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                "0, 0, '00:00', '00:00', 'Stock Carried from last year', 0, '', '', '', 0, '1', "
                "?, 0)"),
            {*spId, docNo, newId, next.oldId, date, today, today, today, today, today, today, today,
             core::ctx().strSttsId});
        !r)
        return r;
    return db::exec(cn,
                    QStringLiteral("Insert into SF1 (SF1Id, DocPrefix, DocNo, NewId, OldId, DocId, "
                                   "DocDate, PartyId) values (?, '', ?, ?, ?, 147, ?, 1)"),
                    {*sf1Id, docNo, newId, next.oldId, date});
}

// The lines of the carried document: keys from the largest of each table,
// read once inside the transaction, and each row written by a statement
// prepared once.
db::Result WriteLines(const QString& cn, qint64 spId, qint64 sf1Id, const QList<CarryLine>& lines,
                      const core::RowProgress& progress) {
    qint64 detId = 0, sf2Id = 0;
    if (db::Result r =
            core::ReadNextId(cn, QStringLiteral("Select Max(SPDetId) from SPDet"), &detId);
        !r)
        return r;
    if (db::Result r = core::ReadNextId(cn, QStringLiteral("Select Max(SF2Id) from SF2"), &sf2Id);
        !r)
        return r;
    db::RowStatement det(
        cn, QStringLiteral("Insert into SPDet (SPDetId, SPId, SrNo, PrdId, UnitId, Qty3, RetlCode, "
                           "Qty, Rate, MRPRate, Qty4, WSRate, LandRate, ExRate, SalesRate, "
                           "Disc1Rate, Disc1Val, Disc2Rate, Disc2Val, ExPUnit, Qty1, Qty2, Pnts, "
                           "PrdExt6, RgEntNo, RgPgNo, PrdExt3, PrdExt4, PrdExt5, ExpDate) values "
                           "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, 0, 0, 0, 0, "
                           "0, '', '', '', '', '', ?)"));
    db::RowStatement sf2(cn, QStringLiteral("Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, "
                                            "UnitId, Rate) values (?, ?, ?, ?, ?, ?, ?)"));
    const QString today = vb::StoredDate(core::Today());
    core::ProgressSteps steps(progress, int(lines.size()));
    for (const CarryLine& l : lines) {
        steps.Step();
        // saleRate is bound twice, for ExRate and for SalesRate. A line that fell back to an
        // ExRate of 120 thus stores 120 in both columns, and the next carry finds it in SalesRate
        // at once.
        if (db::Result r =
                det.run({detId++, spId, l.srNo, l.prdId, l.unitId, l.qty3, l.code, l.qty, l.rate,
                         l.mrpRate, l.qty4, l.wsRate, l.landRate, l.saleRate, l.saleRate, today});
            !r)
            return r;
        // The SF2 row repeats the serial, product, unit, quantity and rate of the SPDet row just
        // written; the two tables must stay in step line by line.
        if (db::Result r = sf2.run({sf2Id++, sf1Id, l.srNo, l.prdId, l.qty, l.unitId, l.rate}); !r)
            return r;
    }
    return {};
}

}  // namespace

// Running it again replaces the carried document instead of adding a second one, so it can be
// repeated after the old year has changed.
db::Result CarryStkNxtYr(qint16 newId, qint16 oldId, const NextYear& next, int* carried,
                         const core::RowProgress& progress) {
    QList<CarryLine> lines;
    // The balances are read from the working year before the next year's file is opened, so a
    // failed read leaves that file untouched.
    if (db::Result r = ReadCarryLines(newId, oldId, &lines); !r) return r;
    // This connection has to outlive the transaction below, which reaches the file through its
    // name.
    db::PrivateConnection file(next.path);
    if (!file.opened()) return file.opened();
    const QString cn = file.name();
    return db::inTransaction(cn, [&]() -> db::Result {
        if (db::Result r = DeleteEarlier(cn, newId, next); !r) return r;
        // With nothing to carry, the removal of the earlier document still stands and no empty
        // headers are written. *carried is not set on this path, so the caller must give it a
        // starting value.
        if (lines.isEmpty()) return {};
        qint64 spId = 0, sf1Id = 0;
        if (db::Result r = WriteHeaders(cn, newId, next, &spId, &sf1Id); !r) return r;
        if (db::Result r = WriteLines(cn, spId, sf1Id, lines, progress); !r) return r;
        // Set before the transaction ends, so the count means something only when the returned
        // result is a success.
        if (carried) *carried = static_cast<int>(lines.size());
        return {};
    });
}

}  // namespace stock::opening
