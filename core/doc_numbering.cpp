/*
 * Works out document numbers of three sorts: letter-and-digit series computed from text alone,
 * bill numbers whose run is looked up by date, and goods or stock numbers taken as the highest
 * DocNo of a series plus 1. No number is reserved in the database, so the same one comes back
 * until the caller has saved a document with it. For the last two sorts a next number of 0 means
 * that none could be given.
 */
#include "core/doc_numbering.h"

#include <QSqlQuery>
#include <QVariantList>

#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/statement_cache.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;

namespace {

constexpr int kSeriesLimit = 999;

// The width is that of the limit: with 999, serial 7 becomes "007".
QString PaddedSerial(int serial, int limit) {
    return QString::number(serial).rightJustified(QString::number(limit).size(), QLatin1Char('0'));
}

}  // namespace

int CountNonDigits(const QString& text) {
    int count = 0;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) ++count;
    return count;
}

QString GetNewNoNew(QString& lastNo) {
    if (lastNo.isEmpty()) lastNo = QStringLiteral("A000");
    // The count serves as the position where the digits start, which holds only when all other
    // characters stand before them. "B12" gives 1, serial 12, lastNo "B012" and the result "B013".
    const int prefixLength = CountNonDigits(lastNo);
    const int serial =
        static_cast<int>(platform::vb::Val(platform::vb::Mid(lastNo, prefixLength + 1, 3)));
    // This returns before lastNo is rewritten, so an empty lastNo comes back as "A000" with the
    // result "A001".
    if (serial < 1 || serial > kSeriesLimit) return QStringLiteral("A001");

    const QString prefix = lastNo.left(prefixLength);
    lastNo = prefix + PaddedSerial(serial, kSeriesLimit);
    return NextSeriesNo(serial, prefix, kSeriesLimit);
}

QString NextSeriesNo(int serial, const QString& prefix, int limit) {
    int next = serial + 1;
    QString nextPrefix = prefix;
    // "A" with serial 999 becomes "B001".
    if (next > limit) {
        next = 1;
        nextPrefix = NextSeriesPrefix(prefix);
    }
    return nextPrefix + PaddedSerial(next, limit);
}

QString NextSeriesPrefix(const QString& prefix) {
    QString next = prefix;
    // Runs from the last letter to the first, and goes on only while it carries out of a "Z".
    for (qsizetype i = next.size() - 1; i >= 0; --i) {
        if (next[i] != QLatin1Char('Z')) {
            next[i] = QChar(next[i].unicode() + 1);
            return next;
        }
        next[i] = QLatin1Char('A');
    }
    // Reached when the prefix was empty or all "Z"; its letters are "A" by now and the carry adds
    // one in front.
    return QLatin1Char('A') + next;
}

void CreateSeriesTbl(const QString& cn) {
    db::inTransaction(cn, [&] {
        return db::exec(cn, QStringLiteral("Create table Series (LastNo VARCHAR(50))"));
    });
}

qint32 GetBillNoId(int trnCode, const QDate& date, db::Result* ok) {
    // Cleared first, so a 0 with *ok still good means that no run is defined, and a 0 with an
    // error means a failed read.
    db::passOn(ok, {});
    QSqlQuery query;
    // Dates compare as texts of year, month and day, which sort as dates do. With runs from
    // 20240401 and 20250401, the date 20241231 finds the first; of two runs starting on one day
    // the higher BillNoId wins.
    if (const db::Result run = db::select(
            db::cnMst,
            QStringLiteral("select BillNoId from TblNo where TrnCode = ? and "
                           "Format(StDate,'YYYYMMDD') <= ? order by StDate desc, BillNoId "
                           "desc limit 1"),
            {trnCode, platform::vb::FormatDate(date, QStringLiteral("YYYYMMDD"))}, &query);
        !run) {
        db::passOn(ok, run);
        return 0;
    }
    if (!query.next()) {
        platform::MsgBox(QStringLiteral("From where to start bill number is not defined.\r"
                                        "Please define, from where bill number should start."),
                         platform::vbInformation, QStringLiteral("Validation message"));
        return 0;
    }
    return static_cast<qint32>(NumVal(query.value(0)));
}

qint64 GetNextBillNo(int trnCode, const QDate& date) {
    const qint32 billNoId = GetBillNoId(trnCode, date);
    // Without a run there is no series to count in, so Trn1 is not read.
    if (billNoId == 0) return 0;
    return GetNextId(db::cnYear,
                     QStringLiteral("select Max(DocNo) as MaxDocNo from Trn1 where TrnCode = ? and "
                                    "BillNoId = ?"),
                     {trnCode, billNoId});
}

bool IsTrnDocNoUsed(int trnCode, qint64 docNo, const QString& cn, db::Result* ok) {
    db::passOn(ok, {});
    QSqlQuery query;
    if (const db::Result run =
            db::select(cn, QStringLiteral("select DocNo from Trn1 where TrnCode = ? and DocNo = ?"),
                       {trnCode, docNo}, &query);
        !run) {
        db::passOn(ok, run);
        return false;
    }
    return query.next();
}

namespace {

// The series condition as the number indexes read it.
QString seriesCondition(const NumberedTable& numbered) {
    // The question marks take company, year, kind and prefix in this order; NextSeriesNumber adds
    // DocNo after them, so its value is bound last.
    return QStringLiteral(" from ") + QLatin1String(numbered.table) +
           QStringLiteral(" where NewId = ? and OldId = ? and DocId = ? and upper(trim(") +
           QLatin1String(numbered.prefix) + QStringLiteral(")) = upper(trim(?))");
}

}  // namespace

SeriesNumber NextSeriesNumber(const NumberedTable& numbered, const QVariantList& series,
                              qint64 number, const QString& cn) {
    SeriesNumber out;
    const QString condition = seriesCondition(numbered);
    QVariantList row;
    out.result =
        db::selectFirstRow(cn, QStringLiteral("select max(DocNo)") + condition, series, &row);
    // next is still 0 here, which tells a failed read from an empty series, whose next is 1.
    if (!out.result) return out;
    out.next = (row.isEmpty() ? 0 : static_cast<qint64>(NumVal(row.value(0)))) + 1;
    if (number <= 0) return out;
    out.result = db::selectFirstRow(cn,
                                    QStringLiteral("select ") + QLatin1String(numbered.key) +
                                        condition + QStringLiteral(" and DocNo = ? limit 1"),
                                    QVariantList(series) << number, &row);
    if (!out.result) {
        // The first read had already set next; it is taken back so that a caller looking only at
        // next does not use it after an error.
        out.next = 0;
        return out;
    }
    out.taken = !row.isEmpty();
    out.key = out.taken ? row.value(0).toLongLong() : 0;
    return out;
}

SeriesNumber NextDocNo(const DocSeries& series, qint64 number, const QString& cn) {
    return NextSeriesNumber({"SP", "SPId"},
                            {series.newId, series.oldId, series.docId, series.prefix}, number, cn);
}

SeriesNumber NextStockDocNo(const DocSeries& series, qint64 number, const QString& cn) {
    // SF1 names its prefix column DocPrefix, so the default DocPref of NumberedTable is replaced.
    return NextSeriesNumber({"SF1", "SF1Id", "DocPrefix"},
                            {series.newId, series.oldId, series.docId, series.prefix}, number, cn);
}

}  // namespace core
