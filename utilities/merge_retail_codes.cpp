#include "utilities/merge_retail_codes.h"

#include <QSqlQuery>

#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "printing/text_layout.h"

namespace utilities {

namespace db = platform::db;

namespace {

db::Result LargestSerial(const QString& cn, const QString& sql, qint16 newId, qint16 oldId,
                         qint64* largest) {
    QVariantList row;
    if (const db::Result r = db::selectFirstRow(cn, sql, {newId, oldId}, &row); !r) return r;
    *largest = qMax(*largest, static_cast<qint64>(row.value(0).toDouble()));
    return {};
}

}  // namespace

db::Result MergeSerials::Next(QString* serial) {
    if (last_ < 0) {
        qint64 largest = 0;
        db::Result r;
        (r = LargestSerial(cn_,
                           QStringLiteral("Select Max(Val(Left(coalesce(PrdExt4, '0'), 6))) from "
                                          "OpStk where NewId = ? and OldId = ?"),
                           newId_, oldId_, &largest)) &&
            (r = LargestSerial(cn_,
                               QStringLiteral("Select Max(Val(Left(coalesce(SPDet.PrdExt4, '0'), "
                                              "6))) from SP, SPDet where SP.SPId = SPDet.SPId and "
                                              "SP.NewId = ? and SP.OldId = ?"),
                               newId_, oldId_, &largest));
        if (!r) return r;
        last_ = largest;
    }
    const QString number = QString::number(++last_);
    *serial = number.size() < 4 ? printing::PadLeftFill(4, number, QStringLiteral("0")) : number;
    return {};
}

QString YearDigitText(const QString& oldRes1) {
    const QChar c = oldRes1.size() >= 2 ? oldRes1.at(1) : QChar();
    return c.isDigit() ? QString(c) : QStringLiteral("0");
}

QString MakeRetailCode(const CodeParts& p) {
    const QString zero = QStringLiteral("0");
    if (p.style == QLatin1String("1"))
        return printing::PadLeftFill(7, p.prdCode.left(7), zero) + p.yearDigit +
               printing::PadLeftFill(6, QString::number(p.opStkId), zero);
    if (p.style == QLatin1String("3") || p.style == QLatin1String("6")) {
        QString code = QString::number(p.newId) + p.yearDigit + QString::number(p.serial);
        if (p.newId == 1) code.prepend(QLatin1Char('a'));
        return code.size() < 4 ? printing::PadLeftFill(4, code, zero) : code;
    }
    if (p.style == QLatin1String("4"))
        return p.yearDigit + printing::PadLeftFill(6, QString::number(p.serial), zero);
    return QString();
}

db::Result SaveRetailCode(const QString& cnCD, qint16 newId, const core::BarCodeRow& row) {
    if (row.retlCode.trimmed().isEmpty()) return {};
    QVariantList held;
    if (const db::Result r = db::selectFirstRow(
            cnCD,
            QStringLiteral("Select CDId, DocDate from CDMst where NewId = ? and RetlCode = ? "
                           "order by DocDate desc limit 1"),
            {newId, row.retlCode}, &held);
        !r)
        return r;
    const QString date = platform::vb::StoredDate(row.docDate);
    if (!held.isEmpty() && held.value(1).toString().left(10) > date) return {};
    const QVariantList values{
        newId,       row.docId,    date,       row.docPref,         row.docNo,   row.prdId,
        row.prdName, row.retlCode, row.unitId, row.unitName,        row.purRate, row.mrpRate,
        row.salRate, row.wsQty,    row.wsRate, row.taxType.left(2), row.taxRate};
    if (!held.isEmpty())
        return db::execCached(
            cnCD,
            QStringLiteral("Update CDMst set NewID = ?, DocId = ?, DocDate = ?, DocPref = ?, "
                           "DocNo = ?, PrdId = ?, PrdName = ?, RetlCode = ?, UnitId = ?, "
                           "UnitName = ?, PurRate = ?, MRPRate = ?, SalRate = ?, WSQty = ?, "
                           "WSRate = ?, TaxType = ?, TaxRate = ? where CDId = ?"),
            values + QVariantList{held.value(0)});
    QVariantList max;
    if (const db::Result r =
            db::selectFirstRow(cnCD, QStringLiteral("Select Max(CDId) from CDMst"), {}, &max);
        !r)
        return r;
    return db::execCached(
        cnCD,
        QStringLiteral("Insert into CDMst (CDId, NewID, DocId, DocDate, DocPref, DocNo, PrdId, "
                       "PrdName, RetlCode, UnitId, UnitName, PurRate, MRPRate, SalRate, WSQty, "
                       "WSRate, TaxType, TaxRate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?)"),
        QVariantList{max.value(0).toLongLong() + 1} + values);
}

}  // namespace utilities
