// The shipped databases and templates made from data/*.sql: every file is
// made, the tables the program reads have their columns, and the shipped
// catalogue rows are there.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QSqlQuery>

#include "platform/db.h"
#include "platform/files.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using testing_support::ProgramFolder;
namespace db = platform::db;
namespace files = platform::files;

namespace {

// Checks the files in a ProgramFolder, built afresh with the fixture for each test, by running SQL
// on them. A TableCase row becomes a query that fetches nothing but fails if the table or one of
// its columns is missing. The other tests look at shipped rows, mostly through scalar, which gets
// its connection from openFile. That connection is opened when a file is first asked for and found
// again by name, so a test may take the files in any order.
struct TableCase {
    const char* file;
    const char* table;
    // Pasted into the Select as it stands, so a new column needs only a comma and its name here.
    // SQLite ignores the case of names, so NewID and NewId both match.
    const char* columns;
};

// A few columns of each table, chosen among those the program filters,
// joins or writes by name; the full lists live in the scripts.
const TableCase kTables[] = {
    {"VXSYSDB.MDB", "NewMst", "NewId, NewName, NewRes1, NewRes2, SSTNo"},
    {"VXSYSDB.MDB", "OldMst", "OldId, NewId, OldFrDt, OldToDt, DbName, OldRes1, MstPassword"},
    {"VXSYSDB.MDB", "VXCompSettings", "usPass, HideMenu"},
    {"Settings.mdb", "Files", "MdlId, FileType, FrFile, ToFile, Ext1"},
    {"VXDATSet1.mdb", "DocIdDef", "DocId, DocName, DocType, DocStkType, MdlId"},
    {"VXDATSet1.mdb", "FamilySecure", "FSId, FSName"},
    {"VXDATSet1.mdb", "MenuList", "MenuListId, MenuName, MenuUsrName, DocType, ProdId"},
    {"VXDATSet1.mdb", "FormList", "FormListId, DocId, DocType, FormName, FormUsrName, FormDesc"},
    {"VXDATSet1.mdb", "FrmtList", "FrmtListId, DocId, FrmtName, FrmtUsrName, WinText"},
    {"VXDATM1.MDB", "PrdMst",
     "PrdId, NewID, PrdName, PrdCode, PrdGrpId, PrdUnit1Id, PrdId5, UserId, PrdIdOL"},
    {"VXDATM1.MDB", "PrdMst1", "PrdId1, NewId, PrdName1, LocId, PrdId1OL"},
    {"VXDATM1.MDB", "PrdMst5", "PrdId5, NewId, PrdName5, LocId, PrdId5OL"},
    {"VXDATM1.MDB", "PrdGrpMn", "PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode, PrdGrpMnIdOL"},
    {"VXDATM1.MDB", "PrdGrpMst", "PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, PrdGrpCode, PrdGrpIdOL"},
    {"VXDATM1.MDB", "PrtyWRate",
     "PrtyWRateId, PrdId, RateType, RateDate, ActId, SalRate, DefType, WSRate, LocId"},
    {"VXDATM1.MDB", "UnitMst", "UnitId, UnitName, UnitSName, Unit2Id, UnitConv, UnitIdOL"},
    {"VXDATM1.MDB", "ActGrpMst", "ActGrpId, ActGrpName, ActGrpCode, ActGrpType, NewId, ActGrpExt"},
    {"VXDATM1.MDB", "ActMst",
     "ActId, NewId, OldId, ActName, ActGrpId, ActUsrCode1, CNTId, SManId, ActIdOL"},
    {"VXDATM1.MDB", "LocMst", "LocPk, LocId, NewId, LocCode, LocName, LocRmk"},
    {"VXDATM1.MDB", "PrdCaption", "PrdCapId, NewId, OldId, Cap1, Cap5"},
    {"VXDATM1.MDB", "PrdFld", "PrdFldId, NewId, PrdFldName, PrdFldValId"},
    {"VXDATM1.MDB", "MsgMst", "MsgMstId, NewId, DocId, Msg"},
    {"VXDATM1.MDB", "NoteMst", "Note"},
    {"VXDATM1.MDB", "ActDet", "ActId, MAdd1, MCity, MCityId, MMobile, CSTNo, BSTNo, MType"},
    {"VXDATM1.MDB", "ActLimit",
     "ActLimitId, NewId, ActLimitDr, ActLimitDays, ActLimitExt1, ActLimitExt2, ActId"},
    {"VXDATM1.MDB", "CityMst", "CityId, CityCode, CityName, StateId"},
    {"VXDATS.MDB", "FontSet", "FontId, FontUsrName, FontName, RightToLeft, FontSize, FontExt2"},
    {"VXDATS.MDB", "FormDef",
     "FormDefId, NewId, OldId, MenuName, FormName, Ext1, CapQty1, CapCol1, CapRmk2"},
    {"VXDATS.MDB", "FormDef1", "FormDef1Id, NewId, FormName, DocId, FormDef1Ext"},
    {"VXDATS.MDB", "FormDef2",
     "FormDef2Id, FormDef1Id, CtrlType, Required, CtrlValidation, CtrlCompulsory"},
    {"VXDATS.MDB", "PrnFrmt",
     "PrnFrmtId, NewId, OldId, DocId, FrmtName, FrmtListId, FormListId, RptHdng"},
    {"VXDATS.MDB", "StkSet1", "StkSet1Id, StkSetId, ActId, Amt"},
    {"VXDATSEC.MDB", "UserMst", "UserId, UserName, UserPass"},
    {"VXDATSEC.MDB", "UserRights", "UserRightsId, NewID, UserId, SecCd, MdlName, MenuName, Rights"},
    {"VXDATFR.MDB", "Frmt1", "FrmtId, DocId, FrmtName, TopMargin, BotMargin, LeftMargin"},
    {"VXDATCD.MDB", "CDMst", "CDId, NewId, RetlCode, PrdId, DocId, DocPref, DocNo, TaxId"},
    {"Changes.mdb", "ActivityLog", "ActivityId, AmtOld, AmtNew"},
    {"Changes.mdb", "PrdDel", "PrdDelId"},
    {"VXDATF.MDB", "SP",
     "SPId, NewId, OldId, SttsId, DocId, DocPref, DocNo, DocDate, Act1Id, SPIdOL"},
    {"VXDATF.MDB", "SPDet", "SPDetId, SPId, SrNo, PrdId, Qty, UnitId, Rate, DRemark1, QtyLbl"},
    {"VXDATF.MDB", "SF1", "SF1Id, NewId, OldId, DocId, DocPrefix, DocDate"},
    {"VXDATF.MDB", "SF2", "SF2Id, SF1Id, PrdId, Qty, PrdGrpMnId, PrdGrpId"},
    {"VXDATF.MDB", "MdlsDefM", "MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnDat, EngnFrTrnId"},
    {"VXDATF.MDB", "File1", "File1Id, NewId, OldId, DocId, DocDate, ActId, ActEffect, DocAmt"},
    {"VXDATF.MDB", "File2", "File2Id, File1Id, GrpId, ActId, ActEffect, Amt, ChqNo"},
    {"VXDATF.MDB", "File3", "File3Id"},
    {"VXDATF.MDB", "File4", "File4Id"},
    {"VXDATF.MDB", "OpBal", "OpBalId, NewId, OldId, ActId, OpAmt, ActGrpId"},
    {"VXDATF.MDB", "OpStk", "OpStkId, NewId, OldId, PrdId, Qty, PrdGrpMnId, PrdGrpId"},
    {"VXDATF.MDB", "AgA1", "AgA1Id, ActId, GrpId, DocAmt"},
    {"VXDATF.MDB", "AgA2", "AgA2Id, AgA1Id, AdjAmt"},
    {"VXDATF.MDB", "SPOrd", "SPOrdId, Act1Id, Grp1Id, Act2Id, Grp2Id"},
    {"VXDATF.MDB", "SPOrdDet", "SPOrdId"},
    {"VXDATF.MDB", "Book1", "Book1Id, DocPref"},
    {"VXDATF.MDB", "PrdEntDet", "PrdEntDetId, PrdEntId, DocId, SpId, DocDate, PrdQty"},
};

class DataScripts : public ::testing::Test {
  protected:
    // Opens the program folder's file on a connection of its own name.
    QString openFile(const QString& fileName) {
        // VXDATF.MDB gets the connection data-VXDATF.MDB, so several files can be open side by
        // side.
        const QString name = QStringLiteral("data-") + fileName;
        // Many rows of kTables name the same file, and only the first opens it. ASSERT cannot be
        // used in a function that returns a QString, so after a failed open the failure is
        // recorded and the name still goes back.
        if (!db::isOpen(name))
            EXPECT_TRUE(db::open(name, folder.file(fileName))) << fileName.toStdString();
        return name;
    }
    // Gives the first column of the first row. A failed statement and a result without rows both
    // give an invalid QVariant, which toString turns into an empty text; no text expected below is
    // empty, so a missing row fails its comparison.
    QVariant scalar(const QString& fileName, const QString& sql, const QVariantList& values = {}) {
        QSqlQuery query;
        if (!db::select(openFile(fileName), sql, values, &query) || !query.next()) return {};
        return query.value(0);
    }
    ProgramFolder folder;
};

TEST_F(DataScripts, EveryShippedDatabaseIsMade) {
    const auto shipped = files::shippedDatabases();
    // The loop below would pass on a list that had lost an entry, so the count is pinned too and
    // changes with each database added or dropped.
    ASSERT_EQ(shipped.size(), 15);
    for (const auto& database : shipped)
        EXPECT_TRUE(QFileInfo::exists(folder.file(database.fileName)))
            << database.fileName.toStdString();
}

TEST_F(DataScripts, TablesHaveTheColumnsTheProgramReads) {
    for (const TableCase& c : kTables) {
        // No row meets the condition, yet SQLite must resolve every name before it can run the
        // statement. The PrdDel row becomes Select PrdDelId from PrdDel where 1=0.
        const QString sql = QStringLiteral("Select %1 from %2 where 1=0").arg(c.columns, c.table);
        EXPECT_TRUE(testing_support::Succeeded(db::exec(openFile(c.file), sql)))
            << c.file << " " << c.table;
    }
}

TEST_F(DataScripts, CatalogueHoldsTheDocumentTypesWithTheirCodes) {
    struct DocCase {
        int docId;
        const char* docType;
        const char* direction;
    };
    const DocCase cases[] = {{135, "SALE", "OUT"}, {141, "SALE", "OUT"}, {7, "SALE", "OUT"},
                             {142, "SLRT", "IN"},  {11, "SLRT", "IN"},   {10, "DLCH", "OUT"},
                             {134, "PURC", "IN"},  {9, "MRNS", "IN"},    {12, "PRRT", "OUT"},
                             {83, "EXST", "IN"},   {82, "SHST", "OUT"},  {200, "RPKI", "IN"},
                             {201, "RPKO", "OUT"}, {197, "", "IN"},      {196, "", "OUT"},
                             {67, "RVWP", ""},     {68, "PVWP", ""},     {62, "CSDP", ""},
                             {85, "OPST", ""},     {77, "QTN", ""},      {230, "", ""}};
    for (const DocCase& c : cases) {
        // The slash keeps the result from being empty when both columns are: DocId 230 must give a
        // lone slash, while a missing row gives an empty text. A NULL in either column makes the
        // whole expression NULL, so blanks have to be stored as empty strings.
        const QString sql =
            QStringLiteral("Select DocType || '/' || DocStkType from DocIdDef where DocId = ?");
        EXPECT_EQ(scalar("VXDATSet1.mdb", sql, {c.docId}).toString(),
                  QStringLiteral("%1/%2").arg(c.docType, c.direction))
            << c.docId;
    }
}

TEST_F(DataScripts, CompanyTemplatesAreListedOnceEach) {
    QSqlQuery query;
    // Sorting makes the answer comparable with a fixed list. A full stop sorts before a letter, so
    // VXDATF.MDB comes ahead of VXDATFR.MDB.
    ASSERT_TRUE(
        db::select(openFile("Settings.mdb"),
                   "Select FrFile from Files where MdlId = 12 and FileType = '1' order by FrFile",
                   {}, &query));
    QStringList templates;
    while (query.next()) templates << query.value(0).toString();
    // The select has no distinct, so a template listed twice appears twice here and breaks the
    // equality, as does a missing or an extra one.
    EXPECT_EQ(templates, QStringList({"VXDATChng.MDB", "VXDATF.MDB", "VXDATFR.MDB", "VXDATM1.MDB",
                                      "VXDATP.MDB", "VXDATS.MDB", "VXDATSEC.MDB"}));
    for (const QString& name : templates)
        EXPECT_TRUE(QFileInfo::exists(folder.file(name))) << name.toStdString();
}

TEST_F(DataScripts, ReservedAccountsAndSettingsRowIsEmpty) {
    EXPECT_EQ(scalar("VXDATM1.MDB", "Select ActName from ActMst where ActId = 1").toString(),
              "Cash");
    // Follows account 1 to its group, so both the account's ActGrpId and the group's type have to
    // be right. ActId can stand without a table name only while ActGrpMst has no such column.
    EXPECT_EQ(scalar("VXDATM1.MDB",
                     "Select ActGrpType from ActGrpMst, ActMst where "
                     "ActMst.ActGrpId = ActGrpMst.ActGrpId and ActId = 1")
                  .toString(),
              "CASH");
    // Checks three columns at once: the name Rounding, group 8 and the code RND. A NULL in one of
    // them would make the whole result NULL.
    EXPECT_EQ(scalar("VXDATM1.MDB",
                     "Select ActName || ActGrpId || ActUsrCode1 from ActMst where ActId = 26")
                  .toString(),
              "Rounding8RND");
    // Account 26, read just above, is the highest one shipped; a new one with a greater id has to
    // change this number.
    EXPECT_EQ(scalar("VXDATM1.MDB", "Select Max(ActId) from ActMst").toInt(), 26);
    EXPECT_EQ(scalar("VXDATM1.MDB", "Select Max(ActGrpId) from ActGrpMst").toInt() <= 30, true);
    EXPECT_EQ(scalar("VXSYSDB.MDB", "Select Count(*) from VXCompSettings").toInt(), 0);
}

}  // namespace
