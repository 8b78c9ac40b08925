/*
 * Builds companies and years on disk as the program expects to find them: a row in the system
 * database, then database files copied from the shipped templates. The adders take the next free
 * id, insert a row and hand the id back. All their SQL goes through exec and scalar, which open a
 * private connection per statement, or reuse one per file while a Batch is alive. Finally the
 * working context is pointed at a company and year and the program's own connections are opened.
 */
#include "support/company_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "core/connections.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/vb_format.h"
#include "support/program_folder.h"

namespace testing_support {

namespace db = platform::db;

namespace {

// A company's or year's database starts as a copy of its shipped template,
// which every test shares ready made: running the template's script again
// for each company cost most of a test's set-up.
void makeFromTemplate(const QString& path, const QString& templateName) {
    // The template name is matched without regard to case, and the copy is made from the shipped
    // list's own spelling.
    for (const auto& shipped : platform::files::shippedDatabases()) {
        if (shipped.fileName.compare(templateName, Qt::CaseInsensitive) != 0) continue;
        std::error_code error;
        // A file already at the path is replaced. The error code form reports a failed copy as a
        // test failure instead of throwing.
        std::filesystem::copy_file(ShippedFile(shipped.fileName).toStdString(), path.toStdString(),
                                   std::filesystem::copy_options::overwrite_existing, error);
        EXPECT_FALSE(error) << path.toStdString() << ": " << error.message();
        return;
    }
    ADD_FAILURE() << "no shipped database " << templateName.toStdString();
}

// The shipped master rows become the new company's, as company creation
// stamps them.
void stampCompany(const QString& masters, qint16 newId) {
    // Gives every row of these tables the new company's id. It must run after the master file is
    // copied, and it would overwrite the company id of any row added earlier.
    for (const char* table :
         {"ActMst", "ActGrpMst", "PrdCaption", "PrdFld", "PrdMst", "PrdGrpMst", "PrdGrpMn",
          "PrdMst1", "PrdMst2", "PrdMst3", "PrdMst4", "PrdMst5", "PrtyWRate", "MsgMst"}) {
        // A table the template lacks is skipped, as updating it would be an error. Both names are
        // lowered because SQLite compares text by case.
        const bool present =
            CompanyFixture::scalar(masters,
                                   QStringLiteral("Select count(*) from sqlite_master where type "
                                                  "= 'table' and lower(name) = lower(?)"),
                                   {QLatin1String(table)})
                .toInt() > 0;
        // A table name cannot be bound as a value, so it is put into the text; it comes from the
        // fixed list above.
        if (present)
            CompanyFixture::exec(
                masters, QStringLiteral("Update %1 set NewId = ?").arg(QLatin1String(table)),
                {newId});
    }
}

// The connections of the open batches, by file; none outside a batch.
int g_batchDepth = 0;
// Connections are found by the path as text, so the same file must be spelled the same way each
// time to share one.
std::map<QString, std::unique_ptr<db::PrivateConnection>>& batchConnections() {
    static std::map<QString, std::unique_ptr<db::PrivateConnection>> connections;
    return connections;
}

// A connection to the file for one statement: the batch's, or one of its own.
class StatementConnection {
  public:
    // Outside a batch the connection is owned here and closes with the statement. Inside one, the
    // map owns it and this object only points to it, so it must not outlive the batch.
    explicit StatementConnection(const QString& path) {
        if (g_batchDepth == 0) {
            own_ = std::make_unique<db::PrivateConnection>(path);
            connection_ = own_.get();
            return;
        }
        auto& kept = batchConnections()[path];
        // A kept connection can go stale when it is closed or its name is removed from Qt's list
        // while the batch runs. It is then made anew instead of failing the statement.
        if (!kept || !kept->isOpen() || !QSqlDatabase::contains(kept->name()))
            kept = std::make_unique<db::PrivateConnection>(path);
        connection_ = kept.get();
    }
    db::PrivateConnection& operator*() const { return *connection_; }
    db::PrivateConnection* operator->() const { return connection_; }

  private:
    std::unique_ptr<db::PrivateConnection> own_;
    db::PrivateConnection* connection_ = nullptr;
};

// The queries turn the Max of an empty table into 0, so the first id is 1; a largest id of 36
// gives 37. Nothing reserves the number, so the row must be inserted before the next lookup.
qint32 nextId(const QString& path, const QString& sql) {
    return CompanyFixture::scalar(path, sql).toInt() + 1;
}

}  // namespace

// The path is worked out at each call, so it follows the program folder in force at that moment.
QString CompanyFixture::systemFile() {
    return platform::files::inProgramFolder(QStringLiteral("VXSYSDB.MDB"));
}

// One letter per kind of database, then the company id: M and 7 give M7.sdb.
QString CompanyFixture::companyFile(const QString& letter, qint16 newId) {
    return platform::files::inProgramFolder(letter + QString::number(newId) +
                                            QStringLiteral(".sdb"));
}

// Company 1 and year 2 give T12.sdb.
QString CompanyFixture::yearFile(qint16 newId, qint16 oldId) {
    return platform::files::inProgramFolder(QStringLiteral("T") + QString::number(newId) +
                                            QString::number(oldId) + QStringLiteral(".sdb"));
}

// Batches nest. A test can hold one around several adders, whose own batches then only raise and
// lower the count.
CompanyFixture::Batch::Batch() {
    ++g_batchDepth;
}

CompanyFixture::Batch::~Batch() {
    // The connections close only when the outermost batch ends. Until then the files stay open.
    if (--g_batchDepth == 0) batchConnections().clear();
}

// When the file cannot be opened, the opening error takes the place of the statement's. Either way
// the test is marked failed but runs on, so a caller that depends on the row should check the
// result.
bool CompanyFixture::exec(const QString& path, const QString& sql, const QVariantList& values) {
    const StatementConnection connection(path);
    const db::Result ok =
        connection->isOpen() ? db::exec(connection->name(), sql, values) : connection->opened();
    EXPECT_TRUE(ok) << path.toStdString() << ": " << sql.toStdString() << ": "
                    << ok.error().description.toStdString();
    return ok;
}

// A failed select marks the test failed and gives an invalid QVariant, which toInt reads as 0. A
// select that merely finds no row gives the same value without a failure.
QVariant CompanyFixture::scalar(const QString& path, const QString& sql,
                                const QVariantList& values) {
    const StatementConnection connection(path);
    QSqlQuery query;
    const db::Result ok = connection->isOpen() ? db::select(connection->name(), sql, values, &query)
                                               : connection->opened();
    EXPECT_TRUE(ok) << path.toStdString() << ": " << sql.toStdString() << ": "
                    << ok.error().description.toStdString();
    const QVariant value = ok && query.next() ? query.value(0) : QVariant();
    // The value is read first, since finishing discards the row. An unfinished select on a kept
    // connection could go on holding SQLite's read lock and block later writes to the file.
    query.finish();
    return value;
}

// Needs the system database in place, as the new id comes from its NewMst. The five letters here
// are the ones setWorkingPaths looks for, so a new kind of file has to be added in both.
qint16 CompanyFixture::addCompany(const QString& name, const QVariant& newRes1) {
    const Batch batch;
    const auto newId = static_cast<qint16>(
        nextId(systemFile(), QStringLiteral("Select coalesce(Max(NewId), 0) from NewMst")));
    exec(systemFile(),
         QStringLiteral("Insert into NewMst (NewId, NewName, NewCoType, NewBType, NewRes1, "
                        "NewRes2) values (?, ?, '', '', ?, '')"),
         {newId, name, newRes1});
    makeFromTemplate(companyFile(QStringLiteral("M"), newId), QStringLiteral("VXDATM1.MDB"));
    makeFromTemplate(companyFile(QStringLiteral("F"), newId), QStringLiteral("VXDATFR.MDB"));
    makeFromTemplate(companyFile(QStringLiteral("X"), newId), QStringLiteral("VXDATS.MDB"));
    makeFromTemplate(companyFile(QStringLiteral("S"), newId), QStringLiteral("VXDATSEC.MDB"));
    makeFromTemplate(companyFile(QStringLiteral("C"), newId), QStringLiteral("VXDATCD.MDB"));
    // Only the master file carries rows to stamp; the copies made above are otherwise left as
    // shipped.
    stampCompany(companyFile(QStringLiteral("M"), newId), newId);
    return newId;
}

// Year ids count on across all companies: if company 1 has years 1 and 2, the first year of
// company 2 is 3. The company itself is not checked.
qint16 CompanyFixture::addYear(qint16 newId, const QDate& from, const QDate& to,
                               const QVariant& oldRes1) {
    const Batch batch;
    const auto oldId = static_cast<qint16>(
        nextId(systemFile(), QStringLiteral("Select coalesce(Max(OldId), 0) from OldMst")));
    const QString file = yearFile(newId, oldId);
    // DbName gets the bare file name without its folder, so the row stays right when the program
    // folder is elsewhere.
    exec(systemFile(),
         QStringLiteral("Insert into OldMst (OldId, NewId, OldFrDt, OldToDt, DbName, OldRes1) "
                        "values (?, ?, ?, ?, ?, ?)"),
         {oldId, newId, platform::vb::StoredDate(from), platform::vb::StoredDate(to),
          QFileInfo(file).fileName(), oldRes1});
    makeFromTemplate(file, QStringLiteral("VXDATF.MDB"));
    return oldId;
}

// The location id is the caller's choice, where the other adders count on from the largest one.
void CompanyFixture::addLocation(qint16 newId, int locId) {
    exec(companyFile(QStringLiteral("M"), newId),
         QStringLiteral("Insert into LocMst (LocPk, LocId, NewId, LocCode, LocName) values (1, ?, "
                        "?, 'OWN', 'Own shop')"),
         {locId, newId});
}

void CompanyFixture::addFontSet(qint16 newId, const QString& fontName, int size, int bold,
                                int italic, const QString& rightToLeft) {
    const QString settings = companyFile(QStringLiteral("X"), newId);
    // Values are bound in the order of the columns, not of the parameters: rightToLeft, the last
    // parameter, goes in before size.
    exec(settings,
         QStringLiteral("Insert into FontSet (FontId, FontUsrName, FontName, RightToLeft, "
                        "FontSize, FontBold, FontItalic, FontExt1, FontExt2) values (?, "
                        "'Second', ?, ?, ?, ?, ?, '', 0)"),
         {nextId(settings, QStringLiteral("Select coalesce(Max(FontId), 0) from FontSet")),
          fontName, rightToLeft, size, bold, italic});
}

// The batch lets the lookup and the insert share one connection. The product refers to unit 1 and
// has group 0.
qint32 CompanyFixture::addProduct(qint16 newId, const QString& name, const QString& code) {
    const Batch batch;
    const QString masters = companyFile(QStringLiteral("M"), newId);
    const qint32 prdId =
        nextId(masters, QStringLiteral("Select coalesce(Max(PrdId), 0) from PrdMst"));
    exec(masters,
         QStringLiteral("Insert into PrdMst (PrdId, NewID, PrdName, PrdCode, Prdtype, PrdGrpId, "
                        "PrdUnit1Id, LocId) values (?, ?, ?, ?, '1', 0, 1, 0)"),
         {prdId, newId, name, code});
    return prdId;
}

qint32 CompanyFixture::addAccount(qint16 newId, const QString& name, qint32 actGrpId) {
    const Batch batch;
    const QString masters = companyFile(QStringLiteral("M"), newId);
    // Added accounts never get an id below 31: if the largest is 12, the lookup gives 13 and the
    // account becomes 31, and the next one 32.
    const qint32 actId =
        qMax(31, nextId(masters, QStringLiteral("Select coalesce(Max(ActId), 0) from ActMst")));
    exec(masters,
         QStringLiteral("Insert into ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, "
                        "ActUsrCode1, ActUsrCode2, Mstts, LocId) values (?, ?, 0, ?, '', ?, '', "
                        "0, 1, 0)"),
         {actId, newId, name, actGrpId});
    return actId;
}

// The row holds no company id; the unit belongs to the company only through the file it is in.
qint32 CompanyFixture::addUnit(qint16 newId, const QString& name, const QString& shortName) {
    const Batch batch;
    const QString masters = companyFile(QStringLiteral("M"), newId);
    const qint32 unitId =
        nextId(masters, QStringLiteral("Select coalesce(Max(UnitId), 0) from UnitMst"));
    exec(masters,
         QStringLiteral("Insert into UnitMst (UnitId, UnitName, UnitSName, Unit2Id, UnitConv, "
                        "LocId) values (?, ?, ?, 0, 0, 0)"),
         {unitId, name, shortName});
    return unitId;
}

// Only fills in the shared context; it opens nothing and does not check that the files exist.
// Connections that are already open are not touched.
void CompanyFixture::setWorkingPaths(qint16 newId, qint16 oldId) {
    core::WorkingContext& c = core::ctx();
    c.intNewId = newId;
    c.intOldId = oldId;
    c.strSysDb = systemFile();
    c.strDefDb = platform::files::inProgramFolder(QStringLiteral("VXDATSet1.mdb"));
    c.strWorkDb = platform::files::inProgramFolder(QStringLiteral("DataWork.mdb"));
    c.strCntDb = platform::files::inProgramFolder(QStringLiteral("CNTDat1.mdb"));
    c.strChgDb = platform::files::inProgramFolder(QStringLiteral("Changes.mdb"));
    c.strMstDb = companyFile(QStringLiteral("M"), newId);
    c.strSetDb = companyFile(QStringLiteral("X"), newId);
    c.strSecDb = companyFile(QStringLiteral("S"), newId);
    c.strFrmtDb = companyFile(QStringLiteral("F"), newId);
    c.strCDDb = companyFile(QStringLiteral("C"), newId);
    c.strYrDb = yearFile(newId, oldId);
}

// The paths come first because the opens read them from the context. The chain stops at the first
// failure, which leaves the context on the new year and earlier connections open.
bool CompanyFixture::openWorkingYear(qint16 newId, qint16 oldId) {
    setWorkingPaths(newId, oldId);
    const core::WorkingContext& c = core::ctx();
    return platform::db::open(platform::db::cnSys, c.strSysDb) &&
           platform::db::open(platform::db::cnDef, c.strDefDb) && core::OpenPubRec();
}

}  // namespace testing_support
