/*
 * Lists the companies with their years, and turns a chosen pair of ids into the working context.
 * OpenSelectedYear stores the ids first because the steps after it are fed from the context;
 * dates, paths and the company record come from cnSys, and only then are the old connections
 * closed and the new ones opened. The location is read last but one, as it needs the new cnMst. A
 * failed write of an option string or a serial is shown but does not stop the opening; only
 * PadNewRes1 can end it early.
 */
#include "login/company_selection.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "login/SubMainOrvane24.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
namespace vb = platform::vb;
using core::ctx;
using core::TextVal;
using platform::MsgBox;

namespace {

QDate storedDate(const QVariant& stored) {
    return vb::ParseStoredDate(TextVal(stored)).date();
}

// Every option position from 2 to 14 that is missing or "0" becomes "0"; a
// text longer than 50 characters is cut to 50 when one of positions 2 to 6
// is "0". Other characters never change.
QString padOptions(QString text) {
    // An empty text ends as fourteen zeros, and "1" as "1" followed by thirteen zeros.
    if (text.isEmpty()) text = QStringLiteral("0");
    for (int k = 2; k <= 14; ++k) {
        // The text grows by at most one character a round, so it holds at least k - 1 characters
        // here and the new "0" lands exactly at position k.
        if (text.size() >= k && text[k - 1] != QLatin1Char('0')) continue;
        QString rest = text.mid(k);
        // The k characters up to the "0" and 50 - k after it make 50: with "0" at position 3, a
        // text of 60 keeps 2 + 1 + 47. A "0" found only from position 7 on leaves the length
        // alone.
        if (k <= 6) rest = rest.left(50 - k);
        text = text.left(k - 1) + QLatin1Char('0') + rest;
    }
    return text;
}

// Writes one value in a transaction of the connection; a failure is shown in
// the library's box and undone.
bool writeInTransaction(const QString& cn, const QString& sql, const QVariantList& values,
                        const QString& title) {
    const db::Result written = db::inTransaction(cn, [&] { return db::exec(cn, sql, values); });
    if (!written) core::ShowLibError(title, written.error());
    return written;
}

QList<YearEntry> readYears(const QString& cn, const QVariant& newId) {
    QList<YearEntry> years;
    QSqlQuery query;
    if (!db::select(cn, QStringLiteral("Select * from OldMst where NewId = ? order by OldFrDt"),
                    {newId}, &query))
        return years;
    while (query.next())
        years.append({static_cast<qint16>(core::NumVal(query.value(QStringLiteral("OldId")))),
                      storedDate(query.value(QStringLiteral("OldFrDt"))),
                      storedDate(query.value(QStringLiteral("OldToDt")))});
    return years;
}

}  // namespace

std::optional<QList<CompanyEntry>> ReadCompanyTree(const QString& cn) {
    QSqlQuery query;
    if (const db::Result read =
            db::select(cn, QStringLiteral("Select * from NewMst order by NewName"), {}, &query);
        !read) {
        core::ShowLibError(QStringLiteral("Select Company"), read.error());
        return std::nullopt;
    }
    QList<CompanyEntry> companies;
    while (query.next()) {
        const QVariant newId = query.value(QStringLiteral("NewId"));
        companies.append({static_cast<qint16>(core::NumVal(newId)),
                          TextVal(query.value(QStringLiteral("NewName"))), readYears(cn, newId)});
    }
    return companies;
}

bool OpenSelectedYear(qint16 newId, qint16 oldId) {
    core::WorkingContext& c = ctx();
    c.intNewId = newId;
    c.intOldId = oldId;
    // Goes first because it also proves that the company has a row. On failure it has shown its
    // message and cleared both ids, so nothing is left to undo here.
    if (!PadNewRes1()) return false;
    SetYearDates();
    SetPaths();
    c.strIdCond = core::BuildIdCond(c.intNewId, c.intOldId, c.strSttsId);
    ReadCompDet(c.intNewId, db::cnSys);
    // The connections of the previous company are closed before those for the new paths are
    // opened. ReadCompDet can run ahead of this because it reads from cnSys.
    core::CloseCompConns();
    core::OpenPubRec();
    ReadLocation();
    SetYearSerial();
    return true;
}

// Meant to follow a successful OpenSelectedYear: UpFormDef1Comp takes the company from the context
// and writes through cnSet, doing nothing while that is closed.
void FinishSelectedYear() {
    LoadFontSet();
    UpFormDef1Comp();
    GetNegStkVal();
}

bool PadNewRes1() {
    core::WorkingContext& c = ctx();
    QSqlQuery query;
    const bool found =
        db::select(db::cnSys, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"),
                   {c.intNewId}, &query) &&
        query.next();
    // A query that failed and a company without a row are treated alike.
    if (!found) {
        MsgBox(QStringLiteral("Some critical error occured while opening the company."),
               platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical message"));
        c.intNewId = 0;
        c.intOldId = 0;
        return false;
    }
    const QVariant stored = query.value(0);
    // Ends the select before the update below runs on the same connection and table.
    query.finish();
    const QString padded = padOptions(TextVal(stored));
    // Saves a write when the padding changed nothing, which is the usual case once a company has
    // been opened. A Null column is always written.
    if (!stored.isNull() && padded == stored.toString()) return true;
    writeInTransaction(db::cnSys, QStringLiteral("Update NewMst set NewRes1 = ? where NewId = ?"),
                       {padded, c.intNewId}, QStringLiteral("Vornix internal error(PadNewRes1)"));
    // True even when the write failed: the box has been shown, and the company can still be opened
    // with the stored text as it was.
    return true;
}

void SetYearDates() {
    core::WorkingContext& c = ctx();
    // The year is found by OldId alone, here and in SetPaths and SetYearSerial, so an OldId must
    // not be shared between companies.
    c.dtYrStart = storedDate(core::GetScalar(
        db::cnSys, QStringLiteral("Select OldFrDt from OldMst where OldId = ?"), {c.intOldId}));
    c.dtYrEnd = storedDate(core::GetScalar(
        db::cnSys, QStringLiteral("Select OldToDt from OldMst where OldId = ?"), {c.intOldId}));
}

void SetPaths() {
    using platform::files::inProgramFolder;
    core::WorkingContext& c = ctx();
    const QString id = QString::number(c.intNewId);
    // Company 3 gets M3.sdb, F3.sdb, X3.sdb, S3.sdb and C3.sdb, all in the program folder.
    auto companyFile = [&id](const char* letter) {
        return inProgramFolder(QLatin1String(letter) + id + QStringLiteral(".sdb"));
    };
    c.strMstDb = companyFile("M");
    // The year's file name is looked up rather than built from the ids, because a year whose plain
    // name was taken has been given another.
    c.strYrDb = inProgramFolder(TextVal(core::GetScalar(
        db::cnSys, QStringLiteral("Select dbName from OldMst where OldId = ?"), {c.intOldId})));
    c.strFrmtDb = companyFile("F");
    c.strSetDb = companyFile("X");
    c.strDefDb = inProgramFolder(QStringLiteral("VXDATSET1.MDB"));
    c.strSecDb = companyFile("S");
    c.strCDDb = companyFile("C");
}

void ReadCompDet(qint16 VX_NewId, const QString& VX_Con) {
    QString newRes1;
    // When the record cannot be read, intCommonWin keeps its former value. Otherwise it becomes
    // the number in character 43, counted from 1.
    if (ReadCompRec(VX_NewId, VX_Con, &newRes1))
        ctx().intCommonWin = static_cast<qint16>(vb::Val(vb::Mid(newRes1, 43, 1)));
}

void ReadLocation() {
    core::WorkingContext& c = ctx();
    // Cleared first, so that a closed cnMst leaves 0, and with it the message below, instead of
    // the location of the company opened before.
    c.intLocId = 0;
    // A masters file that could not be opened has been reported already.
    if (db::isOpen(db::cnMst))
        c.intLocId = static_cast<qint16>(core::NumVal(core::GetScalar(
            db::cnMst, QStringLiteral("Select LocId from LocMst where LocPk = 1 and NewId = ?"),
            {c.intNewId})));
    if (c.intLocId <= 0)
        MsgBox(QStringLiteral("Your location is not yet registered on web server!"),
               platform::vbInformation + platform::vbOKOnly, QStringLiteral("Information message"));
}

void SetYearSerial() {
    core::WorkingContext& c = ctx();
    QSqlQuery query;
    // A year that has no row or cannot be read stays unnumbered, without a message.
    if (!db::select(db::cnSys, QStringLiteral("Select OldRes1 from OldMst where OldId = ?"),
                    {c.intOldId}, &query) ||
        !query.next())
        return;
    QString oldRes1 = TextVal(query.value(0));
    query.finish();
    if (vb::Val(vb::Mid(oldRes1, 2, 1)) > 0) return;  // numbered already
    // The highest serial is sought among this company's years only, so each company has its own
    // numbering.
    const qint64 serial = core::GetNextId(
        db::cnSys, QStringLiteral("Select Max(val(mid(OldRes1,2,1))) from OldMst where NewId = ?"),
        {c.intNewId});
    // Gives an empty text its first character, so that the serial goes to position 2 and not to
    // position 1.
    if (oldRes1.isEmpty() || oldRes1[0] == QLatin1Char('0'))
        oldRes1 = QLatin1Char('0') + oldRes1.mid(1);
    // The serial takes the place of the second character: with serial 3, "0" becomes "03" and
    // "1000" becomes "1300".
    oldRes1 = oldRes1.left(1) + QString::number(serial) + oldRes1.mid(2);
    writeInTransaction(db::cnSys, QStringLiteral("Update OldMst set OldRes1 = ? where OldId = ?"),
                       {oldRes1, c.intOldId},
                       QStringLiteral("Vornix internal error(SetYearSerial)"));
}

void UpFormDef1Comp() {
    if (!db::isOpen(db::cnSet)) return;  // reported when it failed to open
    writeInTransaction(db::cnSet, QStringLiteral("Update FormDef1 set NewId = ?"), {ctx().intNewId},
                       QStringLiteral("Vornix internal error(UpFormDef1Comp)"));
}

}  // namespace login
