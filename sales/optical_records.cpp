/*
 * Saves, reads, lists and prints eye prescriptions, and ties them to bills through SPId.
 * SavePrescription turns the typed eye texts into numbers before it opens a transaction, then
 * changes the named row or adds a new one; StampPrescription later writes the bill's id into the
 * row, and PrescriptionOfBill finds the row by it. Eye values travel as arrays in the order of
 * kEyeFields, and the SQL column lists are built from that same table, which keeps values and
 * columns in step. Database failures go back through a db::Result beside the value returned.
 */
#include "sales/optical_records.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cmath>

#include "core/context.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace sales {

namespace db = platform::db;

// The position here is the index of a value in PrescriptionEntry::eyes and PrescriptionRow::eyes:
// index 2 is REDAxis, index 11 is LEN. Moving an entry changes what an index means to callers. The
// column strings go into the SQL as they stand.
const std::array<EyeField, kEyeFieldCount> kEyeFields{{
    {"txtRSphere", "REDSph", "Right Sphere "},
    {"txtRCyl", "REDCyl", "Right Cylinder "},
    {"txtRAxis", "REDAxis", "Right Axis "},
    {"txtRVision", "REDvision", "Right Vision "},
    {"txtRAddVision", "RENvision", "Right Near Add Vision "},
    {"txtRNearAdd", "REN", "Right Near Add "},
    {"txtLSphere", "LESph", "Left Sphere "},
    {"txtLCyl", "LECyl", "Left Cylinder "},
    {"txtLAxis", "LEAxix", "Left Axis "},
    {"txtLVision", "LEVision", "Left Vision "},
    {"txtLAddVision", "LENvision", "Left Near Add Vision "},
    {"txtLNearAdd", "LEN", "Left Near Add  "},
}};

namespace {

// The error of a value the database cannot take as a number.
constexpr int kTypeMismatch = 13;

QString eyeColumns() {
    QStringList columns;
    for (const EyeField& field : kEyeFields) columns << QLatin1String(field.column);
    return columns.join(QStringLiteral(", "));
}

// The eye values as numbers; false when one is not a number.
bool eyeNumbers(const PrescriptionEntry& entry, QVariantList* numbers) {
    for (const QString& text : entry.eyes) {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(value)) return false;
        numbers->append(value);
    }
    return true;
}

// Gives 0 both when no row matches and when the query fails. Only the result tells the two apart,
// so a caller that acts on a 0 must look at the result first.
qint32 firstId(const QString& sql, const QVariantList& values, db::Result* result) {
    QSqlQuery q;
    const db::Result run = db::select(db::cnCnt, sql, values, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return 0;
    return q.value(0).toInt();
}

// The values must follow the column list: three leading ones, the twelve eyes, then IPD and
// Remarks, 17 in all for 17 placeholders. SPId is the literal 0 at the end, meaning no bill yet.
db::Result addRow(const PrescriptionEntry& entry, const QVariantList& eyes, qint32 optiId) {
    QVariantList values{optiId, entry.cntId, platform::vb::StoredDate(entry.optiDate)};
    values += eyes;
    values << entry.ipd << entry.remarks;
    return db::exec(db::cnCnt,
                    "INSERT INTO CNTOpti (CNTOptiId, CNTId, OptiDate, " + eyeColumns() +
                        ", IPD, Remarks, SPId) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                        "?, ?, ?, ?, 0)",
                    values);
}

db::Result changeRow(const PrescriptionEntry& entry, const QVariantList& eyes) {
    QString sets = QStringLiteral("OptiDate = ?");
    for (const EyeField& field : kEyeFields) sets += ", " + QLatin1String(field.column) + " = ?";
    QVariantList values{platform::vb::StoredDate(entry.optiDate)};
    values += eyes;
    values << entry.ipd << entry.remarks << entry.optiId;
    return db::exec(db::cnCnt,
                    "UPDATE CNTOpti SET " + sets + ", IPD = ?, Remarks = ? WHERE CNTOptiId = ?",
                    values);
}

QString formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

}  // namespace

PrescriptionSave SavePrescription(const PrescriptionEntry& entry) {
    PrescriptionSave out;
    QVariantList eyes;
    if (!eyeNumbers(entry, &eyes)) {
        out.result = db::DbError{kTypeMismatch, QStringLiteral("An eye figure is not a number."),
                                 QStringLiteral("CNTOpti")};
        return out;
    }
    db::Transaction transaction(db::cnCnt);
    if (!transaction.begun()) {
        out.result = transaction.begun();
        return out;
    }
    // An id of 0 skips the query. An id whose row is gone counts as not existing and is added
    // under a fresh key: optiId 9 missing while the highest key is 12 is saved as 13.
    const bool exists =
        entry.optiId > 0 && firstId("SELECT CNTOptiId FROM CNTOpti WHERE CNTOptiId = ?",
                                    {entry.optiId}, &out.result) > 0;
    // A failed lookup also gives 0; without this check it would pass for a missing row and lead to
    // an insert.
    if (!out.result) return out;
    out.optiId = entry.optiId;
    if (exists) {
        out.result = changeRow(entry, eyes);
    } else {
        out.optiId =
            firstId("SELECT coalesce(max(CNTOptiId), 0) + 1 FROM CNTOpti", {}, &out.result);
        if (out.result) out.result = addRow(entry, eyes, out.optiId);
        out.added = true;
    }
    if (out.result) out.result = transaction.commit();
    // By now optiId may hold a key that was not stored, and added is set whatever the insert's
    // outcome. Both are put back so that a failed save reports the id it was given.
    if (!out.result) {
        out.optiId = entry.optiId;
        out.added = false;
    }
    return out;
}

PrescriptionRow LoadPrescription(qint32 optiId, db::Result* result) {
    PrescriptionRow row;
    QSqlQuery q;
    const db::Result run = db::select(db::cnCnt,
                                      "SELECT CNTOptiId, CNTId, OptiDate, IPD, Remarks, SPId, " +
                                          eyeColumns() + " FROM CNTOpti WHERE CNTOptiId = ?",
                                      {optiId}, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return row;
    row.found = true;
    row.optiId = q.value(0).toInt();
    row.cntId = q.value(1).toInt();
    row.optiDate = platform::vb::ParseStoredDate(q.value(2).toString()).date();
    row.ipd = q.value(3).toString();
    row.remarks = q.value(4).toString();
    row.spId = q.value(5).toInt();
    // Six columns stand before the eyes in the SELECT, so eye i is column 6 + i, from 6 for REDSph
    // to 17 for LEN. A column put in front must move this offset. A NULL reads as 0.
    for (int i = 0; i < kEyeFieldCount; ++i) row.eyes[i] = q.value(6 + i).toDouble();
    return row;
}

db::Result StampPrescription(qint32 optiId, qint32 spId) {
    if (optiId <= 0) return {};
    return db::inTransaction(db::cnCnt, [&] {
        return db::exec(db::cnCnt, "UPDATE CNTOpti SET SPId = ? WHERE CNTOptiId = ?",
                        {spId, optiId});
    });
}

qint32 PrescriptionOfBill(qint32 spId, db::Result* result) {
    db::passOn(result, {});
    // Prescriptions without a bill hold SPId 0, so a search for 0 would return one of those.
    if (spId <= 0) return 0;
    return firstId("SELECT CNTOptiId FROM CNTOpti WHERE SPId = ? ORDER BY CNTOptiId LIMIT 1",
                   {spId}, result);
}

QDate CustomerBirthDate(qint32 cntId, db::Result* result) {
    QSqlQuery q;
    const db::Result run =
        db::select(db::cnCnt, "SELECT DateBirth FROM CNTMst WHERE CNTId = ?", {cntId}, &q);
    db::passOn(result, run);
    if (!run || !q.next()) return {};
    return platform::vb::ParseStoredDate(q.value(0).toString()).date();
}

// Month and day do not count: born 31/12/2000, the age at 01/01/2001 is 1. An invalid date, as
// CustomerBirthDate gives for a missing customer, makes 0.
int AgeInYears(const QDate& birth, const QDate& at) {
    if (!birth.isValid() || !at.isValid()) return 0;
    return at.year() - birth.year();
}

ItemList ReadPrescriptionCustomers(db::Result* result) {
    ItemList named;
    for (const ListItem& item : ReadCustomers(result))
        if (!item.text.isEmpty()) named.append(item);
    return named;
}

QList<PrescriptionListRow> ListPrescriptions(qint32 cntId, db::Result* result) {
    QList<PrescriptionListRow> rows;
    QSqlQuery q;
    // The inner join drops prescriptions whose customer row is missing. The WHERE text here and
    // the bound value below hang on the same test of cntId and must change together.
    const QString sql =
        QStringLiteral(
            "SELECT CNTMst.FName, CNTMst.MName, CNTMst.LName, CNTOpti.OptiDate, "
            "CNTOpti.CNTOptiId FROM CNTOpti JOIN CNTMst ON CNTMst.CNTId = CNTOpti.CNTId") +
        (cntId > 0 ? QStringLiteral(" WHERE CNTOpti.CNTId = ?") : QString()) +
        QStringLiteral(" ORDER BY CNTOpti.CNTOptiId");
    const db::Result run =
        db::select(db::cnCnt, sql, cntId > 0 ? QVariantList{cntId} : QVariantList{}, &q);
    db::passOn(result, run);
    while (run && q.next()) {
        const QString name =
            ContactName(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        if (name.isEmpty()) continue;
        const QDate date = platform::vb::ParseStoredDate(q.value(3).toString()).date();
        rows.append({name, date.toString(QStringLiteral("dd/MM/yyyy")), q.value(4).toInt()});
    }
    return rows;
}

platform::reports::ReportRun PrescriptionReport(qint32 optiId) {
    const core::WorkingContext& c = core::ctx();
    const QString folder = c.strPrnFldr.isEmpty() ? platform::files::programFolder() : c.strPrnFldr;
    platform::reports::ReportRun run;
    run.templatePath = platform::files::resolveCase(folder + QStringLiteral("/rptCNTOpti.rpt"));
    run.formulas = {formula("CompName", c.strCompName),
                    formula("CompAdd1", c.strCompAdd1),
                    formula("CompAdd2", c.strCompAdd2),
                    formula("CompCity", c.strCompCity),
                    formula("CompPin", c.strCompZip),
                    "CompPhone1='" + c.strCompPhone + " / " + c.strCompBlank2 + "'",
                    "CompEmail='" + c.strCompEmail + "'"};
    run.selectionFormula = "{CNTOpti.CNTOptiId} = " + QString::number(optiId);
    run.dataFiles = {{0, c.strCntDb}, {1, c.strCntDb}};
    return run;
}

}  // namespace sales
