#include "stock/conversion/conv_labels.h"

#include <QList>
#include <QSqlQuery>
#include <QString>
#include <algorithm>

#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "purchase/labels/direct_labels.h"

namespace stock::conversion {

namespace db = platform::db;

namespace {

struct LabelLine {
    qint32 prdId = 0;
    double mrp = 0;
    QString code;
    int packs = 0;
};

// Packs are counted as a 16-bit whole number; a larger count prints the
// most that fits rather than overflowing.
int packsOf(double qty) {
    return qty <= 0 ? 0 : static_cast<int>(std::min(qty, 32767.0));
}

db::Result readLines(qint32 spId, QList<LabelLine>* lines) {
    QSqlQuery q;
    if (db::Result r = db::select(db::cnYear,
                                  QStringLiteral("Select PrdId, MRPRate, RetlCode, Qty from SPDet "
                                                 "where SPId = ? order by SrNo, SPDetId"),
                                  {spId}, &q);
        !r)
        return r;
    while (q.next())
        *lines << LabelLine{
            q.value(0).toInt(), q.value(1).toDouble(),
            q.value(2).isNull() ? QString(QLatin1String("")) : q.value(2).toString(),
            packsOf(q.value(3).toDouble())};
    return {};
}

}  // namespace

db::Result WriteConvLblRows(qint32 spId) {
    QList<LabelLine> lines;
    if (db::Result r = readLines(spId, &lines); !r) return r;
    const QString work = QLatin1String(db::cnWork);
    if (db::Result r = db::inTransaction(
            work, [&] { return db::exec(work, QStringLiteral("Delete from TblPrintLbl"), {}); });
        !r)
        return r;
    return db::inTransaction(work, [&]() -> db::Result {
        db::Result read;
        qint64 printId = core::GetNextId(
            work, QStringLiteral("Select Max(PrintId) from TblPrintLbl"), {}, &read);
        if (!read) return read;
        QSqlQuery add = db::prepare(work, QStringLiteral("Insert into TblPrintLbl (PrintId, PrdId, "
                                                         "MRPRate, RetlCode) values (?, ?, ?, ?)"));
        if (db::Result r = db::preparedResult(work, add); !r) return r;
        for (const LabelLine& line : lines)
            for (int pack = 1; pack <= line.packs; ++pack)
                if (db::Result r = db::exec(add, {printId++, line.prdId, line.mrp, line.code}); !r)
                    return r;
        return db::Result();
    });
}

bool FillConvLblRows(qint32 spId) {
    const db::Result written = WriteConvLblRows(spId);
    const QString failure =
        written ? purchase::RunDirectLabelReport() : written.error().description;
    if (failure.isEmpty()) return true;
    platform::ErrorBox(failure, platform::vbExclamation, QStringLiteral("Informative message"));
    return false;
}

}  // namespace stock::conversion
