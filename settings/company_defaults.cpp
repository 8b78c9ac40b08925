/*
 * Turns the constant tables below into database rows and stores them for one company. A table
 * entry becomes a RowValues, and writeRow finds its row by the key, so a second run updates the
 * rows of the first instead of adding more. SetCompDefaults writes the option string first and the
 * setting rows after it, on two connections with a transaction each. A failure in the second step
 * therefore leaves the new option string in place.
 */
#include "settings/company_defaults.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>
#include <array>

#include "core/company_options.h"
#include "core/row_writer.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace settings {

namespace db = platform::db;

namespace {

// ---- Standard rows ----------------------------------------------------------

struct StdFormDef {
    // All four fields go into the row key (see formDefRow). If one of them is changed here, the
    // next run adds a new FormDef row and leaves the earlier one as it was.
    int menuListId;
    const char* menuName;
    int formListId;
    const char* formName;
};
const StdFormDef kFormDefs[] = {
    {2, "mnuSales1", 22, "frmSalBilNew"},
    {6, "mnuDC1", 1, "frmDC"},
    {8, "mnuPurch1", 24, "FrmPurNew"},
};
const QString kFormDefExt1 = QStringLiteral("112221222221000020020");
// The empty text the template rows hold. A null QString would be bound as
// Null, which readers comparing with '' do not match.
const QString kEmptyText = QString(QLatin1String(""));
// Captions left empty; CapRmk1 and CapRmk2 hold one blank.
const char* const kEmptyCaptions[] = {
    "CapQty1",   "CapQty2",  "CapQty3",      "CapQty4",     "CapQty5",      "CapUnit",
    "CapRate",   "CapAmt",   "CapDisc1Rate", "CapDisc1Val", "CapDisc2Rate", "CapDisc2Val",
    "CapEXRate", "CapEXVal", "CapECRate",    "CapECVal",    "CapTaxType",   "CapTaxRate",
    "CapTaxVal", "CapCol1",  "CapCol2",      "CapCol3"};

// Column names of EntFrmDef, paired by index with StdEntFrmDef::flags. Moving or inserting a name
// shifts the meaning of the flags behind it in every entry of kEntFrmDefs, so both have to change
// together. The spelling must match the table, as in TermsDelevary.
const char* const kEntFrmDefFlags[] = {
    "DueDate",   "DocAct",      "DcNo",        "GRNNo",         "PONo",    "BillNo",
    "DispDocNo", "DispThrough", "Destination", "TermsDelevary", "DiscVal", "STaxVal",
    "SurVal",    "TOTVal",      "AddOthVal",   "LessOthVal",    "IssDate", "RemvDate",
    "DocRmk",    "VehNo",       "LRNo",        "FreightVal",    "TPTName", "SMan"};
struct StdEntFrmDef {
    int docId;
    // An entry with fewer than 24 numbers still compiles, and the language fills the rest with 0;
    // one with more does not compile.
    std::array<int, 24> flags;  // in the order of kEntFrmDefFlags
};
const StdEntFrmDef kEntFrmDefs[] = {
    {10, {1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0}},
    {7, {1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0}},
    {8, {1, 0, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 0}},
};

// Window printing through a report template; the purchase (8) names the
// template of its format-list row 136.
constexpr int kWindowPrint = 1;
// Of these fields docId alone takes part in the row key. The other three are stored values, so a
// template name changed in kPrnFrmts reaches existing rows on the next run.
struct StdPrnFrmt {
    int docId;
    const char* frmtName;
    int frmtListId;
    int formListId;
};
const StdPrnFrmt kPrnFrmts[] = {
    {7, "RptSALStdVatPrd.rpt", 95, 2}, {10, "RptDCBill.rpt", 1, 1},
    {11, "RptSlsRetBill.rpt", 3, 3},   {77, "RptQuatationSR.rpt", 4, 4},
    {8, "RptPurBill.rpt", 136, 24},    {12, "RptPurBill.rpt", 37, 7},
    {67, "RptRctVchrWP.rpt", 71, 8},   {68, "RptPayVchrWP.rpt", 72, 9},
    {62, "RptCashDep.rpt", 76, 10},    {63, "RptCashWi.rpt", 100, 11},
    {70, "RptDrNoteWP.rpt", 74, 13},   {71, "RptCrNoteWP.rpt", 75, 14},
    {69, "RptJVWP.rpt", 73, 12},       {5, "RptSLStdVatPrd8X6.rpt", 101, 23},
};

// ---- Writing ----------------------------------------------------------------

// A row of a table: the columns that identify it and the values to store.
struct RowValues {
    // Table name, id column, key columns and key values, in that order.
    core::RowKey key;
    // Runs parallel to values: the value at index i belongs to the column at index i, so code that
    // appends to one list must append to the other.
    QStringList columns;
    QVariantList values;
};

db::Result writeRow(const QString& cn, const RowValues& row) {
    return core::WriteRowByKey(cn, row.key, row.columns, row.values);
}

RowValues formDefRow(qint16 newId, qint16 oldId, const StdFormDef& std) {
    RowValues row{
        {QStringLiteral("FormDef"),
         QStringLiteral("FormDefId"),
         {QStringLiteral("NewId"), QStringLiteral("OldId"), QStringLiteral("MenuListId"),
          QStringLiteral("MenuName"), QStringLiteral("FormListId"), QStringLiteral("FormName")},
         {newId, oldId, std.menuListId, QString::fromLatin1(std.menuName), std.formListId,
          QString::fromLatin1(std.formName)}},
        {QStringLiteral("Ext1"), QStringLiteral("Ext2")},
        {kFormDefExt1, 0}};
    // Adds 22 empty captions to Ext1 and Ext2; with the two remark captions below, the row stores
    // 26 columns besides its key.
    for (const char* caption : kEmptyCaptions) {
        row.columns << QLatin1String(caption);
        row.values << kEmptyText;
    }
    row.columns << QStringLiteral("CapRmk1") << QStringLiteral("CapRmk2");
    row.values << QStringLiteral(" ") << QStringLiteral(" ");
    return row;
}

// The key is company and document type without a year, so a run for one year also resets the
// header flags that the company's other years use.
RowValues entFrmDefRow(qint16 newId, const StdEntFrmDef& std) {
    RowValues row{{QStringLiteral("EntFrmDef"),
                   QStringLiteral("EntFrmDefId"),
                   {QStringLiteral("NewId"), QStringLiteral("DocId")},
                   {newId, std.docId}},
                  {QStringLiteral("NewId")},
                  {newId}};
    // For document type 7, index 2 stores DcNo = 1 and index 3 stores GRNNo = 0.
    for (size_t i = 0; i < std.flags.size(); ++i) {
        row.columns << QLatin1String(kEntFrmDefFlags[i]);
        row.values << std.flags[i];
    }
    return row;
}

// The OldId column takes kWindowPrint here, not the oldId that formDefRow stores. For company 5
// and document type 10 the key is (5, 1, 10), whichever year the defaults are run for.
RowValues prnFrmtRow(qint16 newId, const StdPrnFrmt& std) {
    return {{QStringLiteral("PrnFrmt"),
             QStringLiteral("PrnFrmtId"),
             {QStringLiteral("NewId"), QStringLiteral("OldId"), QStringLiteral("DocId")},
             {newId, kWindowPrint, std.docId}},
            {QStringLiteral("NewId"), QStringLiteral("OldId"), QStringLiteral("DocId"),
             QStringLiteral("FrmtName"), QStringLiteral("FrmtListId"), QStringLiteral("FormListId"),
             QStringLiteral("RptHdng")},
            {newId, kWindowPrint, std.docId, QString::fromLatin1(std.frmtName), std.frmtListId,
             std.formListId, kEmptyText}};
}

// ---- Transactions -----------------------------------------------------------

void showError(const db::DbError& error) {
    platform::ErrorBox(error.description + QLatin1Char(' ') + QString::number(error.number) +
                           QLatin1Char(' ') + error.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

// Runs the steps in one transaction of the connection; the first failing step
// undoes them all and is shown.
bool inTransaction(const QString& cn, const std::function<db::Result()>& steps) {
    const db::Result done = db::inTransaction(cn, steps);
    // The box opens after the transaction has ended, so no transaction stays open while the user
    // reads the message.
    if (!done) showError(done.error());
    return done;
}

bool writeOptions(qint16 newId, const QString& sysConnection) {
    return inTransaction(sysConnection, [&] {
        // Replaces the whole string without reading the stored one, so options set earlier, the
        // product code style among them, are lost.
        return db::exec(sysConnection,
                        QStringLiteral("Update NewMst set NewRes1 = ? where NewId = ?"),
                        {core::CompanyDefaultsNewRes1(), newId});
    });
}

bool writeSettingRows(qint16 newId, qint16 oldId, const QString& setConnection) {
    return inTransaction(setConnection, [&] {
        // Collects 3 + 3 + 14 = 20 rows before the first write, so that one loop with one error
        // check serves the three tables.
        std::vector<RowValues> rows;
        for (const StdFormDef& std : kFormDefs) rows.push_back(formDefRow(newId, oldId, std));
        for (const StdEntFrmDef& std : kEntFrmDefs) rows.push_back(entFrmDefRow(newId, std));
        for (const StdPrnFrmt& std : kPrnFrmts) rows.push_back(prnFrmtRow(newId, std));
        for (const RowValues& row : rows)
            if (const db::Result written = writeRow(setConnection, row); !written) return written;
        return db::Result();
    });
}

}  // namespace

bool SetCompDefaults(qint16 newId, qint16 oldId, const QString& sysConnection,
                     const QString& setConnection) {
    // The || skips the setting rows when the option string could not be written, so a failed run
    // shows one error box and no success message.
    if (!writeOptions(newId, sysConnection) || !writeSettingRows(newId, oldId, setConnection))
        return false;
    platform::MsgBox(QStringLiteral("Default setting has been performed."), platform::vbInformation,
                     QStringLiteral("Informtive message"));
    return true;
}

}  // namespace settings
