#include "purchase/save/batch_serial.h"

#include <QSqlQuery>
#include <algorithm>

#include "core/query_helpers.h"
#include "platform/vb_format.h"
#include "purchase/save/retail_code.h"

namespace purchase {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

const QString kSeriesDigits = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
constexpr int kSeriesLength = 3;
constexpr int kSerialLength = 6;

void ShowSerialError(const db::DbError& error) {
    core::ShowInfoError(QStringLiteral("(Generating product code) "), error);
}

// The number a serial is read back as: its first six characters.
qint64 SerialNumber(const QString& serial) {
    return static_cast<qint64>(vb::Val(serial.left(kSerialLength)));
}

// The largest serial of one query; false when it failed (with the box).
bool LargestSerial(const QString& sql, const QVariantList& values, qint64* largest,
                   db::Result* result) {
    QSqlQuery query;
    const db::Result read = db::select(db::cnYear, sql, values, &query);
    if (!read) {
        ShowSerialError(read.error());
        db::passOn(result, read);
        return false;
    }
    *largest = query.next() ? static_cast<qint64>(core::NumVal(query.value(0))) : 0;
    return true;
}

// Takes the series text after the year's last one and writes it back, in a
// savepoint of the caller's transaction; the empty text after a failure.
QString TakeSeries(db::Result* result) {
    db::Savepoint savepoint(db::cnYear);
    QString series;
    const db::Result taken = [&]() -> db::Result {
        if (!savepoint.begun()) return savepoint.begun();
        if (!db::hasTable(db::cnYear, QStringLiteral("Series")))
            if (db::Result made = db::exec(
                    db::cnYear, QStringLiteral("Create table Series (LastNo VARCHAR(50))"));
                !made)
                return made;
        QSqlQuery query;
        if (db::Result read = db::select(
                db::cnYear, QStringLiteral("Select LastNo from Series limit 1"), {}, &query);
            !read)
            return read;
        const bool hasRow = query.next();
        series = NextCodeSeries(hasRow ? core::TextVal(query.value(0)) : QString());
        query.finish();
        const QString write = hasRow ? QStringLiteral("Update Series set LastNo = ?")
                                     : QStringLiteral("Insert into Series (LastNo) values (?)");
        if (db::Result written = db::exec(db::cnYear, write, {series}); !written) return written;
        return savepoint.commit();
    }();
    if (taken) return series;
    savepoint.rollback();
    ShowSerialError(taken.error());
    db::passOn(result, taken);
    return QString();
}

QString Style7Serial(BatchSerials& serials, const QString& current, db::Result* result) {
    const bool hasSeries = !vb::Trim(current.mid(kSerialLength)).isEmpty();
    if ((!current.isEmpty() && current.size() <= kSerialLength) || hasSeries) return current;
    qint64 serial = SerialNumber(current);
    if (serial <= 0) serial = serials.Next(result);
    const QString six = PadCodeLeft(kSerialLength, QString::number(serial), QStringLiteral("0"));
    return six + TakeSeries(result);
}

}  // namespace

qint64 LargestLineSerial(qint16 newId, qint16 oldId, db::Result* result) {
    qint64 lines = 0;
    // The lines are walked down their serial index (the year's file holds
    // half a million of them) until one of the company and year is met; a
    // join would first read every document of the year to filter the walk.
    const bool read = LargestSerial(
        QStringLiteral("Select CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS INTEGER) as "
                       "Serial from SPDet where exists (select 1 from SP where SP.SPId = "
                       "SPDet.SPId and SP.NewId = ? and SP.OldId = ?) order by Serial desc "
                       "limit 1"),
        {newId, oldId}, &lines, result);
    return read ? lines : -1;
}

qint64 BatchSerials::readLargest(db::Result* result) {
    qint64 opening = 0, lines = 0;
    const bool openingRead =
        LargestSerial(QStringLiteral("Select CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS INTEGER) "
                                     "as Serial from OpStk where NewId = ? and OldId = ? "
                                     "order by Serial desc limit 1"),
                      {newId_, oldId_}, &opening, result);
    // The opening rows are read from their serial index.
    lines = LargestLineSerial(newId_, oldId_, result);
    const bool linesRead = lines >= 0;
    if (!openingRead && !linesRead) return -1;
    return std::max(opening, lines);
}

qint64 BatchSerials::Next(db::Result* result) {
    if (last_ < 0) {
        const qint64 largest = readLargest(result);
        if (largest < 0) return 0;
        last_ = largest;
    }
    return ++last_;
}

bool NeedsSerial(const QString& serial, const QString& codeCell) {
    return SerialNumber(serial) <= 0 || codeCell.isEmpty();
}

QString NextCodeSeries(const QString& last) {
    QString series = last.trimmed().toUpper();
    const bool readable = series.size() == kSeriesLength &&
                          std::all_of(series.cbegin(), series.cend(),
                                      [](QChar ch) { return kSeriesDigits.contains(ch); });
    if (!readable) return QStringLiteral("001");
    for (int pos = kSeriesLength - 1; pos >= 0; --pos) {
        const int digit = kSeriesDigits.indexOf(series[pos]);
        if (digit + 1 < kSeriesDigits.size()) {
            series[pos] = kSeriesDigits[digit + 1];
            return series;
        }
        series[pos] = kSeriesDigits[0];
    }
    return QStringLiteral("001");  // past "ZZZ"
}

QString GetBatchSerial(const CodeStyle& style, BatchSerials& serials, const QString& current,
                       db::Result* result, int width) {
    if (style.strCodeStyle == QLatin1String("7")) return Style7Serial(serials, current, result);
    const qint64 serial = serials.Next(result);
    if (serial <= 0) return current;
    if (width <= 0) return QString::number(serial);
    return PadCodeLeft(width, QString::number(serial), QStringLiteral("0")) +
           current.mid(kSerialLength);
}

}  // namespace purchase

namespace purchase {

QString YearSerials::Give(const QString& current, bool added, db::Result* result) {
    if (!added && SerialNumber(current) > 0) return current;
    if (last_ < 0) {
        // Down the lines' serial index until one of the year is met: a join
        // would first read every document of the year into a filter.
        QSqlQuery query;
        const db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS INTEGER) as "
                           "Serial from SPDet where exists (select 1 from SP where SP.SPId = "
                           "SPDet.SPId and SP.OldId = ?) order by Serial desc limit 1"),
            {oldId_}, &query);
        if (!read) {
            db::passOn(result, read);
            return current;
        }
        last_ = query.next() ? static_cast<qint64>(core::NumVal(query.value(0))) : 0;
    }
    ++last_;
    return PadCodeLeft(kSerialLength, QString::number(last_), QStringLiteral("0")) +
           current.mid(kSerialLength);
}

}  // namespace purchase
