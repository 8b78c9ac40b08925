/*
 * Numbers, builds and registers retail codes for merged stock. MergeSerials hands out batch
 * serials, MakeRetailCode turns a serial and the other parts into text without touching a
 * database, and CodeRegister writes the finished code to CDMst. Both classes read their starting
 * number from the database on first need and then count in memory, with -1 standing for "not read
 * yet". One object therefore has to serve a whole series of calls, and rows added by other means
 * in the meantime are not seen.
 */
#include "utilities/merge_retail_codes.h"

#include <QSqlQuery>

#include "platform/statement_cache.h"
#include "platform/vb_format.h"
#include "printing/text_layout.h"

namespace utilities {

namespace db = platform::db;

namespace {

// Only raises *largest, so calls over several tables add up to one overall maximum. Max over no
// rows gives null, which converts to 0 and leaves the value as it was.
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
        // The second query runs only when the first succeeded, so r ends up holding the first
        // failure. On failure last_ stays -1 and the next call reads both tables again.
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

// Text shorter than two characters gives a null QChar, which is not a digit, so it also ends as
// "0". "23" gives "3".
QString YearDigitText(const QString& oldRes1) {
    const QChar c = oldRes1.size() >= 2 ? oldRes1.at(1) : QChar();
    return c.isDigit() ? QString(c) : QStringLiteral("0");
}

QString MakeRetailCode(const CodeParts& p) {
    const QString zero = QStringLiteral("0");
    // Product code "AB12", year digit "5" and row 57 give "000AB12" + "5" + "000057". Longer
    // product codes are cut to their first seven characters.
    if (p.style == QLatin1String("1"))
        return printing::PadLeftFill(7, p.prdCode.left(7), zero) + p.yearDigit +
               printing::PadLeftFill(6, QString::number(p.opStkId), zero);
    // The serial goes in unpadded and only the whole code is filled up to four characters. Company
    // 2, digit 5, serial 7 gives "257" and then "0257"; company 1 gives "a157", where the letter
    // already counts towards the four.
    if (p.style == QLatin1String("3") || p.style == QLatin1String("6")) {
        QString code = QString::number(p.newId) + p.yearDigit + QString::number(p.serial);
        if (p.newId == 1) code.prepend(QLatin1Char('a'));
        return code.size() < 4 ? printing::PadLeftFill(4, code, zero) : code;
    }
    // Digit "5" and serial 12 give "5000012".
    if (p.style == QLatin1String("4"))
        return p.yearDigit + printing::PadLeftFill(6, QString::number(p.serial), zero);
    return QString();
}

CodeRegister::CodeRegister(QString cnCD, qint16 newId) : cn_(std::move(cnCD)), newId_(newId) {}

CodeRegister::~CodeRegister() = default;

db::Result CodeRegister::Save(const core::BarCodeRow& row) {
    if (row.retlCode.trimmed().isEmpty()) return {};
    // find_ stands for all three statements: they are made together at the first code that is not
    // blank.
    if (!find_) {
        // The code's own index finds it; the company's would read them all.
        find_ = std::make_unique<db::RowStatement>(
            cn_, QStringLiteral("Select CDId, DocDate from CDMst where RetlCode = ? and +NewId = ? "
                                "order by DocDate desc limit 1"));
        // This statement and the insert take the same 18 values in the same order, with CDId last,
        // so one value list serves both. A column added to one must be added to the other and to
        // the list.
        update_ = std::make_unique<db::RowStatement>(
            cn_, QStringLiteral("Update CDMst set NewID = ?, DocId = ?, DocDate = ?, DocPref = ?, "
                                "DocNo = ?, PrdId = ?, PrdName = ?, RetlCode = ?, UnitId = ?, "
                                "UnitName = ?, PurRate = ?, MRPRate = ?, SalRate = ?, WSQty = ?, "
                                "WSRate = ?, TaxType = ?, TaxRate = ? where CDId = ?"));
        insert_ = std::make_unique<db::RowStatement>(
            cn_, QStringLiteral("Insert into CDMst (NewID, DocId, DocDate, DocPref, DocNo, PrdId, "
                                "PrdName, RetlCode, UnitId, UnitName, PurRate, MRPRate, SalRate, "
                                "WSQty, WSRate, TaxType, TaxRate, CDId) values (?, ?, ?, ?, ?, ?, "
                                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    }
    if (const db::Result r = find_->run({row.retlCode, newId_}); !r) return r;
    const QString date = platform::vb::StoredDate(row.docDate);
    const bool held = find_->hasRow();
    const qint64 heldId = held ? static_cast<qint64>(find_->number(0)) : 0;
    // The dates are compared as text, which depends on stored dates sorting in date order. An
    // equal date goes on to the update.
    if (held && find_->text(1).left(10) > date) return {};
    // The key is needed only for a new row, so it is read at the first code not found. The maximum
    // covers all companies, and an empty table starts at 1.
    if (!held && next_ < 0) {
        QVariantList max;
        if (const db::Result r =
                db::selectFirstRow(cn_, QStringLiteral("Select Max(CDId) from CDMst"), {}, &max);
            !r)
            return r;
        next_ = max.value(0).toLongLong() + 1;
    }
    // next_++ is evaluated only when no row was found, so an update uses up no key. A failed
    // insert does use one.
    const QVariantList values{newId_,      row.docId,
                              date,        row.docPref,
                              row.docNo,   row.prdId,
                              row.prdName, row.retlCode,
                              row.unitId,  row.unitName,
                              row.purRate, row.mrpRate,
                              row.salRate, row.wsQty,
                              row.wsRate,  row.taxType.left(2),
                              row.taxRate, held ? heldId : next_++};
    return held ? update_->run(values) : insert_->run(values);
}

// The register lives for this one call, so the largest CDId is read afresh whenever a row has to
// be added.
db::Result SaveRetailCode(const QString& cnCD, qint16 newId, const core::BarCodeRow& row) {
    CodeRegister codes(cnCD, newId);
    return codes.Save(row);
}

}  // namespace utilities
