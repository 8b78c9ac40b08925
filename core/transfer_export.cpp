/*
 * Fills a copy of a template database with the lines of one document. The public functions are
 * separate steps: build the path, copy the template there, find the party's account, then write
 * the rows. ExportTfr relies on the Transfer table being in the file already, so the copy has to
 * come first. It looks up the party's group once and the product names for each line, reading from
 * the masters connection while the inserts go to the file's own connection.
 */
#include "core/transfer_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

#include "platform/files.h"
#include "platform/jet_functions.h"

namespace core {

namespace db = platform::db;

namespace {

// The error the file system gives for a file that is not there.
constexpr int kFileNotFound = 53;

// The names the receiver matches, looked up in the company's masters with
// statements prepared once per export. Text comparisons ignore case, as the
// stored names were typed in any case.
class NameLookups {
  public:
    // Prepares eight statements, one for the party's group, two for the product groups and five
    // for the name parts. A failed prepare is not noticed here; text() reports it when the
    // statement is first used.
    NameLookups()
        : partyGroup_(db::prepare(db::cnMst,
                                  "SELECT ActGrpMst.ActGrpName FROM ActGrpMst JOIN ActMst ON "
                                  "ActMst.ActGrpId = ActGrpMst.ActGrpId WHERE ActMst.ActName = ? "
                                  "COLLATE NOCASE")),
          group_(db::prepare(db::cnMst,
                             "SELECT PrdGrpMst.PrdGrpName FROM PrdGrpMst JOIN PrdMst ON "
                             "PrdGrpMst.PrdGrpId = PrdMst.PrdGrpId WHERE PrdMst.PrdId = ?")),
          mainGroup_(db::prepare(db::cnMst,
                                 "SELECT PrdGrpMn.PrdGrpMnName FROM PrdGrpMn JOIN PrdGrpMst ON "
                                 "PrdGrpMn.PrdGrpMnId = PrdGrpMst.PrdGrpMnId WHERE "
                                 "PrdGrpMst.PrdGrpName = ? COLLATE NOCASE")) {
        // Each name part has its own table, and a table name cannot be a bound value, so each
        // needs its own statement. The number replaces every %1: for 3 the query joins PrdMst3 on
        // PrdId3 and reads PrdName3.
        for (int n = 1; n <= 5; ++n)
            parts_[n - 1] = db::prepare(
                db::cnMst,
                QStringLiteral("SELECT PrdMst%1.PrdName%1 FROM PrdMst JOIN PrdMst%1 ON "
                               "PrdMst.PrdId%1 = PrdMst%1.PrdId%1 WHERE PrdMst.PrdId = ?")
                    .arg(n));
    }

    QString partyGroup(const QString& name, db::Result* result) {
        return text(partyGroup_, name, result);
    }
    // n must be 1 to 5; it is not checked before it indexes the array.
    QString part(int n, double prodNo, db::Result* result) {
        return text(parts_[n - 1], prodNo, result);
    }
    QString group(double prodNo, db::Result* result) { return text(group_, prodNo, result); }
    // Takes the group's name, as group() returns it, and not a product number.
    QString mainGroup(const QString& group, db::Result* result) {
        return text(mainGroup_, group, result);
    }

  private:
    // The first value of the query for the key; an empty text (never Null)
    // when there is no row.
    static QString text(QSqlQuery& query, const QVariant& key, db::Result* result) {
        // A literal empty string is not null in Qt, whereas a default-built QString is and would
        // be bound as Null.
        const QString none = QStringLiteral("");
        *result = db::preparedResult(db::cnMst, query);
        if (!*result) return none;
        *result = db::exec(query, {key});
        // Both cases return the empty text, so callers must check the result to tell a failed
        // query from a missing row.
        if (!*result || !query.next()) return none;
        const QString value = query.value(0).toString();
        // Ends the read, so that the statement does not stay active on the masters between lines.
        // The value has been copied out before.
        query.finish();
        return value.isNull() ? none : value;
    }

    QSqlQuery partyGroup_, group_, mainGroup_;
    QSqlQuery parts_[5];
};

// Qt binds an invalid QVariant as Null, so a line without purchase values leaves these columns
// Null rather than 0.
QVariant purchaseValue(const TransferLine& line, const QVariant& value) {
    return line.purchase ? value : QVariant();
}

// The list has 17 entries with or without purchase values, because writeLine binds by position.
// The defaults only stand in so that the members can be read; purchaseValue then replaces them.
QVariantList purchaseColumns(const TransferLine& line) {
    const TransferPurchaseValues p = line.purchase.value_or(TransferPurchaseValues{});
    QVariantList values;
    for (const QVariant& v :
         {QVariant(p.cashDRate), QVariant(p.cashDVal), QVariant(p.landRate), QVariant(p.margin),
          QVariant(p.label), QVariant(p.discRate), QVariant(p.discValue), QVariant(p.taxType),
          QVariant(p.taxRate), QVariant(p.taxValue), QVariant(p.rateMethod),
          QVariant(p.ratePercent), QVariant(p.salesRate), QVariant(p.wsMethod),
          QVariant(p.wsPercent), QVariant(p.packDate), QVariant(p.expDate)})
        values.append(purchaseValue(line, v));
    return values;
}

// Does all its lookups before the insert, so a failed lookup adds no row for this line. It opens
// no transaction itself and relies on the one in ExportTfr to undo earlier lines.
db::Result writeLine(const QString& cn, NameLookups& names, const TransferDocument& document,
                     const QString& partyName, const QString& partyGroup, qint32 partyActId,
                     const TransferLine& line) {
    db::Result r;
    QSqlQuery q;
    // Read again for each line, which sees the rows inserted before it on the same connection. An
    // empty table gives 0 + 1 = 1; a highest id of 7 gives 8.
    r = db::select(cn, "SELECT coalesce(max(TfrId), 0) + 1 FROM Transfer", {}, &q);
    if (!r) return r;
    // An aggregate without grouping yields exactly one row, so there is nothing to test.
    q.next();
    const qint64 tfrId = q.value(0).toLongLong();
    // Values are bound by position and must keep the order of the column list below: 8 here, 5
    // name parts, 10 from the group to the remarks, and 17 purchase columns make 40.
    QVariantList values{tfrId,      document.docNo, partyActId,    partyName,
                        partyGroup, line.prodNo,    line.prodCode, line.prodName};
    for (int n = 1; n <= 5; ++n) {
        values.append(names.part(n, line.prodNo, &r));
        if (!r) return r;
    }
    const QString group = names.group(line.prodNo, &r);
    if (!r) return r;
    const QString mainGroup = names.mainGroup(group, &r);
    if (!r) return r;
    // The product's own group goes to ProdSubGrp and the main group to ProdGrp.
    values << group << mainGroup << line.qty << line.unitNo << line.unitName << line.mrp
           << line.rate << line.wsQty << line.wsRate << document.remarks;
    values += purchaseColumns(line);
    return db::exec(cn,
                    "INSERT INTO Transfer (TfrId, DocNo, PartyNo, PartyName, PartyGrp, ProdNo, "
                    "ProdCode, ProdName, ProdName1, ProdName2, ProdName3, ProdName4, ProdName5, "
                    "ProdSubGrp, ProdGrp, Qty, UnitNo, UnitName, MRP, Rate, WSQty, WSRate, "
                    "Remarks, CashDRate, CashDVal, LandRate, Margin, Label, DiscRate, DiscValue, "
                    "TaxType, TaxRate, TaxValue, RateMethod, RatePercent, SalesRate, WSMethod, "
                    "WSPercent, PackDate, expDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                    "?)",
                    values);
}

}  // namespace

QString TransferFilePath(const QString& folder, const QString& name) {
    // The ending is added whatever the name holds: "T1" becomes "T1.MDB", and "T1.MDB" becomes
    // "T1.MDB.MDB".
    return folder + QLatin1Char('/') + name + QStringLiteral(".MDB");
}

db::Result CopyTransferTemplate(const QString& path) {
    // The template is checked before the old file is touched, so a missing template leaves an
    // earlier export in place.
    const QString source = platform::files::inProgramFolder(QLatin1String(kTransferTemplate));
    if (!QFileInfo::exists(source))
        return db::DbError{
            kFileNotFound,
            QStringLiteral("The empty transfer file is missing from the program folder."),
            QStringLiteral("Transfer")};
    // Removal is tried only when the file exists, because QFile::remove also returns false for a
    // missing one. From here on the old file is gone, even if the copy then fails.
    if (QFileInfo::exists(path) && !QFile::remove(path))
        return db::DbError{70, QStringLiteral("The old transfer file could not be replaced."),
                           QStringLiteral("Transfer")};
    if (!QFileInfo(path).dir().exists())
        return db::DbError{76, QStringLiteral("The transfer folder does not exist."),
                           QStringLiteral("Transfer")};
    return platform::files::copyDatabase(source, path);
}

qint32 TransferPartyAccount(const QString& partyCode, db::Result* result) {
    QSqlQuery q;
    const db::Result run = db::select(
        db::cnCnt, "SELECT ActId FROM CNTMst WHERE ActId > 0 AND Ucase(trim(CNTCode)) = ?",
        {db::FoldCase(partyCode.trimmed())}, &q);
    // The outcome is passed on before the return, so a caller that gives result can tell a failed
    // query from an unknown code; both return 0.
    db::passOn(result, run);
    if (!run || !q.next()) return 0;
    return q.value(0).toInt();
}

db::Result ExportTfr(const QString& path, const TransferDocument& document, qint32 partyActId) {
    db::PrivateConnection file(path);
    if (!file.isOpen()) return file.opened();
    NameLookups names;
    // This form is used for the group lookup as well as for the rows; the lookup ignores case, so
    // the capitals do not hinder it.
    const QString partyName =
        document.nameAsShown ? document.partyName : document.partyName.trimmed().toUpper();
    db::Result r;
    // Looked up before the transaction starts, since it is the same for each row.
    const QString partyGroup = names.partyGroup(partyName, &r);
    if (!r) return r;
    return db::inTransaction(file.name(), [&]() -> db::Result {
        for (const TransferLine& line : document.lines)
            if (db::Result written = writeLine(file.name(), names, document, partyName, partyGroup,
                                               partyActId, line);
                !written)
                return written;
        // A document without lines also ends here, as a success that adds no rows.
        return {};
    });
}

}  // namespace core
