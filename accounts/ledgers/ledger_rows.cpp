/*
 * Moves ledger rows between LedgerRow and the work tables, and holds the sums and amount texts
 * that go with them. One column list per table serves the insert and both reads, and the fields
 * are matched to it by position alone. A writer is made for one run id and table and inserts row
 * by row; the readers return a whole run or one of its pages in SrNo order.
 */
#include "accounts/ledgers/ledger_rows.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <cmath>

#include "core/query_helpers.h"
#include "platform/vb_format.h"

namespace accounts::ledgers {

namespace db = platform::db;

namespace {

// The order is a contract: RowFrom reads these 19 columns as 0 to 18, and write() binds its values
// in the same order after the run id. A column added or moved here has to change in both.
const QString kColumns = QStringLiteral(
    "SrNo, PageNo, DocGroup, DocDate, DocNo, DocType, DocIND, Particulars, Narration, ChNo, "
    "ChBank, InnerCol, DrAmt, CrAmt, Interest, BalAmt, TrnId, DocId, MdlId");

const QString kGroupColumns = QStringLiteral(", ActId, GrpId");

QString ColumnsOf(const QString& table) {
    return table == kActLedgGrp ? kColumns + kGroupColumns : kColumns;
}

// Written once per row of a run of tens of thousands: by the stored date's
// own digit writer, not the general date format.
QVariant StoredDateOrNull(const QDate& date) {
    // An invalid date is stored as null, so rows without a date of their own can be written.
    return date.isValid() ? QVariant(platform::vb::StoredDate(date)) : QVariant();
}

LedgerRow RowFrom(const QSqlQuery& q) {
    using core::NumVal;
    using core::TextVal;
    LedgerRow row;
    row.srNo = q.value(0).toInt();
    row.pageNo = static_cast<qint16>(q.value(1).toInt());
    row.docGroup = q.value(2).toInt();
    row.docDate = platform::vb::ParseStoredDate(TextVal(q.value(3))).date();
    row.docNo = TextVal(q.value(4));
    row.docType = TextVal(q.value(5));
    row.docInd = TextVal(q.value(6));
    row.particulars = TextVal(q.value(7));
    row.narration = TextVal(q.value(8));
    row.chNo = TextVal(q.value(9));
    row.chBank = TextVal(q.value(10));
    row.innerCol = NumVal(q.value(11));
    row.drAmt = NumVal(q.value(12));
    row.crAmt = NumVal(q.value(13));
    row.interest = NumVal(q.value(14));
    row.balAmt = NumVal(q.value(15));
    row.trnId = q.value(16).toInt();
    row.docId = static_cast<qint16>(q.value(17).toInt());
    row.mdlId = static_cast<qint16>(q.value(18).toInt());
    // The plain list has 19 columns and the group-wise one 21, so this holds for ActLedgGrp rows
    // only; others keep the defaults of actId and grpId.
    if (q.record().count() > 20) {
        row.actId = q.value(19).toInt();
        row.grpId = q.value(20).toInt();
    }
    return row;
}

}  // namespace

namespace {

QString InsertInto(const QString& table) {
    const QString columns = ColumnsOf(table);
    // One more than the commas gives the listed columns, and one more again is for ActLedgId: 18
    // commas make 20 marks, and the group-wise list with 20 commas makes 22.
    const int count = columns.count(QLatin1Char(',')) + 2;
    QStringList marks;
    for (int i = 0; i < count; ++i) marks << QStringLiteral("?");
    return QStringLiteral("Insert into %1 (ActLedgId, %2) values (%3)")
        .arg(table, columns, marks.join(QStringLiteral(", ")));
}

}  // namespace

LedgerRowWriter::LedgerRowWriter(const QString& cnWork, qint32 runId, const QString& table)
    : runId_(runId), groups_(table == kActLedgGrp), insert_(cnWork, InsertInto(table)) {}

db::Result LedgerRowWriter::write(const LedgerRow& row) {
    // Longer texts are cut without notice, so a narration of 300 characters reads back with 255.
    QVariantList values{runId_,
                        row.srNo,
                        row.pageNo,
                        row.docGroup,
                        StoredDateOrNull(row.docDate),
                        row.docNo.left(20),
                        row.docType.left(10),
                        row.docInd.left(1),
                        row.particulars.left(100),
                        row.narration.left(255),
                        row.chNo.left(20),
                        row.chBank.left(50),
                        row.innerCol,
                        row.drAmt,
                        row.crAmt,
                        row.interest,
                        row.balAmt,
                        row.trnId,
                        row.docId,
                        row.mdlId};
    if (groups_) values << row.actId << row.grpId;
    return insert_.run(values);
}

namespace {

// A failed read and a run without rows both give an empty list; only the result tells them apart.
QVector<LedgerRow> ReadRows(const QString& cnWork, const QString& sql, const QVariantList& values,
                            db::Result* result) {
    QVector<LedgerRow> rows;
    QSqlQuery query;
    const db::Result read = db::select(cnWork, sql, values, &query);
    db::passOn(result, read);
    if (!read) return rows;
    while (query.next()) rows.append(RowFrom(query));
    return rows;
}

}  // namespace

QVector<LedgerRow> ReadLedgerRun(const QString& cnWork, qint32 runId, db::Result* result,
                                 const QString& table) {
    return ReadRows(cnWork,
                    QStringLiteral("Select %1 from %2 where ActLedgId = ? order by SrNo")
                        .arg(ColumnsOf(table), table),
                    {runId}, result);
}

QVector<LedgerRow> ReadLedgerPage(const QString& cnWork, qint32 runId, int page,
                                  const QString& table) {
    return ReadRows(
        cnWork,
        QStringLiteral("Select %1 from %2 where ActLedgId = ? and PageNo = ? order by SrNo")
            .arg(ColumnsOf(table), table),
        {runId, page}, nullptr);
}

// The grand totals are added before the test, so the opening row counts in them but not in the
// period. An opening debit of 1000 and a posting of 500 give grandDr 1500 and periodDr 500.
void LedgerTotals::add(const LedgerRow& row) {
    grandDr += row.drAmt;
    grandCr += row.crAmt;
    if (row.isOpening()) return;
    periodDr += row.drAmt;
    periodCr += row.crAmt;
}

void LedgerTotals::add(const LedgerTotals& other) {
    periodDr += other.periodDr;
    periodCr += other.periodCr;
    grandDr += other.grandDr;
    grandCr += other.grandCr;
}

// The format receives the amount without its sign, since the suffix already shows the side: -250
// becomes the text for 250 followed by Cr.
QString DrCrText(double value, const std::function<QString(double)>& format) {
    if (value == 0) return {};
    return format(std::fabs(value)) + (value < 0 ? QStringLiteral("Cr") : QStringLiteral("Dr"));
}

QString PlainAmt(double value) {
    // Ten decimals always put a point in the text, so the pattern strips zeros after it and not
    // those of a whole number: 1500 stays 1500, 12.5 loses nine zeros, and 0 gives 0.
    return QString::number(value, 'f', 10).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

}  // namespace accounts::ledgers
