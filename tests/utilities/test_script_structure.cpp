/*
 * Builds a database from each creation script in a temporary program folder and checks that it
 * holds the tables, columns and indexes listed below. The expectations are plain data: the single
 * test walks through kExpected, creates and opens a new database whenever the script name changes,
 * and asks SQLite's own catalogue about each name. Rows of one script therefore stand together in
 * the list. A missing name is reported without stopping the walk, so one run shows all the gaps,
 * while a script that cannot be turned into a database ends the test at once.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "platform/db.h"
#include "platform/files.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

using testing_support::Succeeded;
namespace db = platform::db;

namespace {

// What the structure update of older files must make: each script holds
// these tables, their columns and an index on each named column.
struct Expected {
    // Name of the script to build from. It also serves as the file name of the database, with
    // ".db" added.
    const char* script;
    const char* table;
    // Column names separated by blanks. An empty text asks for no column, so the row then checks
    // the table and whatever indexed names.
    const char* columns;
    // Columns that must be found in an index or be the first column of the primary key, in the
    // same blank-separated form. A name here is not looked up as a plain column unless it is in
    // columns too.
    const char* indexed;
};

// Keep the rows of a script next to each other: the test remembers only the script it opened last,
// and a script that turned up again later would be created a second time at the same path. A table
// may appear in several rows, and names may repeat between them, as with Vat5Bas of TaxDetails;
// each row is checked by itself. The row for ActMst with CNTId in both lists, for example, makes
// three checks: the table, the column and its index.
const Expected kExpected[] = {
    {"template_year.sql", "SP",
     "SPPnts SPPntsVal PayCash PayCard PayCredit PayCheque PayCarried PayCarry CardName CardNo "
     "PayOther PayGV ReturnAmt SPExt1 MOut WID EDT MDT LocIdD LocIdS SPIdOL DCGRN",
     "DCGRN"},
    {"template_year.sql", "SP", "", ""},
    {"template_year.sql", "SPDet",
     "Pnts PrdExt6 ExpDate WSRate LandRate TaxType STRate STVal SalesRate LessRate1 LessVal1 "
     "AddRate1 AddVal1 DRemark Unit1Id PackDate DetSManId",
     ""},
    {"template_year.sql", "SPDet", "", "DetSManId"},
    {"template_year.sql", "SPDet", "DRemark1 QtyLbl", ""},
    {"template_year.sql", "SPDet", "", ""},
    {"template_year.sql", "SPDet", "", "ExpUnit"},
    {"template_year.sql", "SF2", "PrdGrpMnId PrdGrpId", ""},
    {"template_year.sql", "OpStk",
     "MRPRate SalRate ExpDate DocDate WSQty WSRate PackDate TaxType TaxRate TaxVal MOut WID EDT "
     "MDT LocIdD LocIdS LocId PrdGrpMnId PrdGrpId",
     ""},
    {"template_year.sql", "OpStk", "", ""},
    {"template_year.sql", "PhysStk",
     "PhysStkId NewId OldId DocId SrNo PrdId Qty StkQty UnitId Rate RefId Rmk PrdExt1 PrdExt2 "
     "PrdExt3 PrdExt4 PrdExt5 MRPRate SalRate ExpDate DocDate",
     ""},
    {"template_year.sql", "PhysStk", "", "NewId OldId DocId SrNo PrdId UnitId RefId"},
    {"template_year.sql", "PhysStk", "MOut WID EDT MDT LocIdD LocIdS LocId", ""},
    {"template_year.sql", "SPFldDet", "SPFldDetId SPId SPFldDocType SPFldId SPFldVal",
     "SPId SPFldId"},
    {"template_year.sql", "File1FldDet",
     "File1FldDetId File1Id File1FldDocType File1FldId File1FldVal", "File1Id File1FldId"},
    {"template_year.sql", "OpBal", "ActGrpId MOut WID EDT MDT LocIdD LocIdS LocId", "ActGrpId"},
    {"template_year.sql", "PrdEnt", "NewId MOut WID EDT MDT LocIdD LocIdS LocId", "NewId"},
    {"template_year.sql", "PrdEntDet",
     "NewId OldId GdnId LocId BasQty BasRate Qty1 Qty2 Qty3 Rate1 Rate2 MRPRate CostId UserId Ext "
     "ExumRate",
     "NewId OldId GdnId LocId CostId UserId"},
    {"template_year.sql", "AgA1",
     "AgA1Id NewId OldId LocId DocId DocPref DocNo DocDate DueDate File1Id GrpId ActId ActEffect "
     "DocAmt DocRmk AgA1Ext",
     ""},
    {"template_year.sql", "AgA1", "MOut WID EDT MDT LocIdD LocIdS LocId",
     "NewId OldId LocId DocId File1Id GrpId ActId"},
    {"template_year.sql", "AgA2",
     "AgA2Id AgA1Id NewId OldId LocId DocId DocPref DocNo DocDate DueDate File1Id GrpId ActId "
     "ActEffect DocAmt AdjAmt DocRmk AgA2Ext",
     "AgA1Id NewId OldId LocId DocId File1Id GrpId ActId"},
    {"template_year.sql", "StkColOptions",
     "Particulars Code Opening Purchase SalesRet Excess Received PurchaseRet Sales Shortage Issued "
     "Balance Rate StkValue",
     "Code"},
    {"template_year.sql", "StkColOptions", "", ""},
    {"template_year.sql", "File1", "MOut WID EDT MDT LocIdD LocIdS LocId", ""},
    {"template_year.sql", "SF1", "MOut WID EDT MDT LocIdD LocIdS LocId", ""},
    {"template_year.sql", "Incen",
     "IncenId NewId DocId DocPref DocNo DocDate PrtyId CNTId SMANId PrdId Qty ERate Amt IncAmt "
     "AuditStts",
     "NewId DocId PrtyId CNTId SMANId PrdId"},
    {"template_year.sql", "TaxDetails",
     "DocDate BillNo Party ExciseDBas ExciseDPer ExciseDVal ServiceBas ServicePer ServiceVal "
     "EcessVal HseVal Vat0Bas Vat4Bas Vat4Val Vat12Bas Vat12Val VatOthBas VatOthVal CSTBas CSTVal "
     "AddAmt LessAmt RoundAmt NetAmt BillNoNew Vat5Bas Vat5Val LSTNo CSTNo",
     ""},
    {"template_year.sql", "TaxDetails", "Vat5Bas Vat5Val LSTNo CSTNo", ""},
    {"template_year.sql", "TaxDetails", "", ""},
    {"template_year.sql", "SPDetQty",
     "SPDetQtyId SPDetId Qty1 Qty2 Qty3 Qty4 Qty5 PrdId Extra SPId SrNo TempId",
     "SPDetQtyId SPDetId PrdId SPId TempId"},
    {"template_year.sql", "SPDetExt",
     "SPDetExtId SPId SPDetId SPDetFldDocType SPDetFldId SPDetFldName SPDetFldVal TempId",
     "SPId SPDetId SPDetFldId"},
    {"template_masters.sql", "ActLimit",
     "ActLimitId NewId ActLimitDr ActLimitDays ActLimitExt1 ActLimitExt2 ActId", ""},
    {"template_masters.sql", "ActLimit", "ActId", "NewId ActId"},
    {"template_masters.sql", "ActExt",
     "ActExtId ActId CapShare Message ActExtExt1 ActExtExt2 ActExtExt3 ActExtExt4", "ActId"},
    {"template_masters.sql", "ActGrpMst",
     "ActGrpExt MOut WID EDT MDT LocIdD LocIdS LocId ActGrpIdOL", ""},
    {"template_masters.sql", "PrdMst",
     "UPC UPCBar Unit2Id UnitConv MOut WID EDT MDT LocIdD LocIdS LocId PrdIdOL", ""},
    {"template_masters.sql", "PrdMst1", "MOut WID EDT MDT LocIdD LocIdS LocId PrdId1OL", ""},
    {"template_masters.sql", "PrdMst2", "MOut WID EDT MDT LocIdD LocIdS LocId PrdId2OL", ""},
    {"template_masters.sql", "PrdMst3", "MOut WID EDT MDT LocIdD LocIdS LocId PrdId3OL", ""},
    {"template_masters.sql", "PrdMst4", "MOut WID EDT MDT LocIdD LocIdS LocId PrdId4OL", ""},
    {"template_masters.sql", "PrdMst5", "MOut WID EDT MDT LocIdD LocIdS LocId PrdId5OL", ""},
    {"template_masters.sql", "PrdMst", "", ""},
    {"template_masters.sql", "PrdGrpMst", "MOut WID EDT MDT LocIdD LocIdS LocId PrdGrpIdOL", ""},
    {"template_masters.sql", "PrdGrpMn", "MOut WID EDT MDT LocIdD LocIdS LocId PrdGrpMnIdOL", ""},
    {"template_masters.sql", "PrdSetMst", "MOut WID EDT MDT LocIdD LocIdS LocId PrdSetIdOL", ""},
    {"template_masters.sql", "MsgMst", "", ""},
    {"template_masters.sql", "ActDef3", "ActDef3Id NewId TypeId ActId1 ActId2 ActDef3Ext",
     "NewId TypeId ActId1 ActId2"},
    {"template_masters.sql", "PrtyWRate",
     "DiscRate DiscVal MarkRate MarkVal UserId TaxType TaxRate RateA RateB RateC RateD RateE "
     "DiscRateA DiscRateB DiscRateC DiscRateD DefType WSQty WSMethod WSRate",
     "UserId"},
    {"template_masters.sql", "PrtyWRate", "MOut WID EDT MDT LocIdD LocIdS LocId", ""},
    {"template_masters.sql", "PrtyWRate", "", ""},
    {"template_masters.sql", "File1FldMst",
     "File1FldId File1FldNewId File1FldDocType File1FldDocId File1FldName File1FldValid",
     "File1FldNewId File1FldDocId"},
    {"template_masters.sql", "SPFldMst",
     "SPFldId SPFldNewId SPFldDocType SPFldDocId SPFldName SPFldValid",
     "SPFldNewId SPFldDocId SPFldValid"},
    {"template_masters.sql", "UnitMst",
     "Unit2Id UnitConv MOut WID EDT MDT LocIdD LocIdS LocId UnitIdOL", ""},
    {"template_masters.sql", "TermMst", "MOut WID EDT MDT LocIdD LocIdS LocId TermIdOL", ""},
    {"template_masters.sql", "PrdMstOL", "PrdMstOLID PrdId PrdName PrdSpec PrdMstOLId",
     "PrdId PrdMstOLId"},
    {"template_masters.sql", "ActMst", "CNTId", "CNTId"},
    {"template_masters.sql", "ActMst", "MOut WID EDT MDT LocIdD LocIdS LocId ActIdOL", ""},
    {"template_masters.sql", "ActDet", "MOut WID EDT MDT LocIdD LocIdS LocId ActIdOL", ""},
    {"template_masters.sql", "LocMst",
     "LocPk LocId NewId LocCode LocName LocAdd1 LocAdd2 LocAdd3 LocCityId LocStateId LocCountryId "
     "LocPin LocPhone1 LocPhone2 LocFax LocEmail LocHead1 LocHead2 LocRmk",
     "LocId NewId LocCode LocCityId LocStateId LocCountryId"},
    {"template_masters.sql", "comMst", "CommId CommCode CommAmt", "CommAmt"},
    {"template_masters.sql", "PrdIncentive",
     "PrdIncenId NewId PrdIncenDate PrdGrpMnId PrdGrpId PrdId IncenType IncenRate IncenVal",
     "NewId PrdGrpMnId PrdGrpId PrdId"},
    {"template_masters.sql", "SPDetFldMst",
     "SPDetFldId SPDetFldNewId SPDetFldDocType SPDetFldDocId SPDetFldName SPDetFldValid",
     "SPDetFldNewId SPDetFldDocId SPDetFldValid"},
    {"contacts.sql", "CNTMst", "JoinDate Stts", ""},
    {"contacts.sql", "CNTBiz", "BizDesig", ""},
    {"contacts.sql", "SchmPnt",
     "SchmPntId CNTId SchmMstId NewId OldId SPId BillNo BillDate BillAmt PntsEarned PntsRedeem "
     "PntsExt1 PntsExt2",
     "CNTId SchmMstId NewId OldId SPId"},
    {"contacts.sql", "CNTOpti",
     "CNTOptiId CNTId OptiDate REDSph REDCyl REDAxis REDvision REN RENvision LESph LECyl LEAxix "
     "LEVision LEN LENvision IPD Remarks FUDate SPId",
     "CNTId SPId"},
    {"template_settings.sql", "StkSet", "Prof", ""},
    {"template_settings.sql", "SchmMst", "SchmAmt RedeemAmt", ""},
    {"template_settings.sql", "PrdNoCap", "PrdNoCapId NewId Cap1 Cap2", "NewId"},
    {"template_settings.sql", "CapSet", "NewId DocId FldCap2 FldCap3 FldCap4", "NewId"},
    {"template_settings.sql", "FontSet",
     "FontId FontUsrName FontName RightToLeft FontSize FontBold FontItalic FontExt1 FontExt2", ""},
    {"template_settings.sql", "TaxSet1", "TaxSet1Id NewId OldId TaxDt DocId TaxRmk TaxExt",
     "NewId OldId DocId"},
    {"template_settings.sql", "TaxSet2",
     "TaxSet2Id TaxSet1Id ValType StaxType ValActId TaxSet2Ext1 TaxSet2Ext2", "TaxSet1Id ValActId"},
    {"template_settings.sql", "LabelSet", "NewId PrintSet", "NewId"},
    {"template_settings.sql", "FormDef2", "CtrlValidation CtrlCompulsory", ""},
    {"template_settings.sql", "PurCode", "PurCodeId NewId SuppDigit RateCode", "NewId"},
    {"template_codes.sql", "CDMst", "TaxId", ""},
    {"template_security.sql", "FrmNameMst", "", ""},
    {"template_security.sql", "UserRights", "", ""},
    {"system.sql", "OldMst", "OldServer OldUser OldPassword MstServer MstUser MstPassword", ""},
    {"template_formats.sql", "Frmt1", "LeftMargin", ""},
    {"changes.sql", "ActivityLog", "AmtOld AmtNew", ""},
};

// True when the query runs and gives at least one row. A query that select reports as failed
// counts as not held, so a mistake in the SQL shows up as a missing column or index and not as a
// pass.
bool holds(const QString& cn, const QString& sql, const QVariantList& values) {
    QSqlQuery query;
    // The order matters: next is asked for a row only after select has succeeded and filled the
    // query.
    return db::select(cn, sql, values, &query) && query.next();
}

// Takes the rows in order and makes up to three kinds of check for each: the table, its columns,
// its indexed columns. Creation and opening are asserted or done once per script, since nothing
// after them makes sense without a database; the checks themselves are expectations and let the
// loop go on.
TEST(ScriptStructure, EveryScriptHoldsTheTablesColumnsAndIndexesOlderFilesAreGiven) {
    // Declared before the connection and so destroyed after it: the database file is no longer
    // held open by cn when the folder object goes.
    testing_support::ProgramFolder folder(false);
    // Holds the name of the script whose database is open. It starts empty, which differs from the
    // first row's script and makes the first pass build a database.
    QString open;
    // Lives outside the loop so that the rows of one script share a connection. It stays null
    // until the first database has been created.
    std::unique_ptr<db::PrivateConnection> cn;
    for (const Expected& expected : kExpected) {
        // Entered once for each group of rows with the same script. Going from the last
        // template_year.sql row to the first template_masters.sql row, for instance, creates
        // template_masters.sql.db and leaves the year database behind.
        if (open != QLatin1String(expected.script)) {
            open = QLatin1String(expected.script);
            const QString path = QDir(folder.path()).filePath(open + ".db");
            ASSERT_TRUE(Succeeded(platform::files::createDatabaseFromScript(path, open)));
            // The new connection is opened before the assignment destroys the old one, so for a
            // moment both exist. From here on the checks go to the new database, as they take the
            // name from cn each time.
            cn = std::make_unique<db::PrivateConnection>(path);
        }
        const QString table = QLatin1String(expected.table);
        EXPECT_TRUE(db::hasTable(cn->name(), table)) << expected.script << " " << expected.table;
        for (const QString& column : QString(expected.columns).split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(holds(cn->name(),
                              "Select 1 from pragma_table_info(?) where name = ? collate nocase",
                              {table, column}))
                << expected.table << "." << column.toStdString();
        // The first half joins the table's indexes to their columns, so a column counts wherever
        // it stands in an index of several columns. The second half is needed because SQLite lists
        // no index for an integer primary key, which is the row id itself; pk = 1 accepts the
        // first column of the primary key instead. SPDetQtyId in the SPDetQty row could pass by
        // either way. Each half needs the table and the column, hence the four bound values.
        for (const QString& column : QString(expected.indexed).split(' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(holds(cn->name(),
                              "Select 1 from pragma_index_list(?) l, pragma_index_info(l.name) i "
                              "where i.name = ? collate nocase union Select 1 from "
                              "pragma_table_info(?) where pk = 1 and name = ? collate nocase",
                              {table, column, table, column}))
                << expected.table << " index on " << column.toStdString();
    }
}

}  // namespace
