/*
 * Reads the stored settings that decide what an entry screen shows and returns them as lists of
 * names and column numbers, touching no control itself. ReadFormDef walks the joined FormDef1 and
 * FormDef2 rows and splits them into control choices and hidden grid columns, passing the columns
 * through gridColumnOfRow to correct old numbers. ReadEntFrmDef takes a single EntFrmDef row and
 * spreads each of its flags over the controls listed in kFieldGroups. The two differ on failure:
 * the first shows a message through ShowCustomisationError, the second only returns nothing.
 */
#include "core/form_customisation.h"

#include <QSqlQuery>
#include <QVariant>
#include <vector>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;
using platform::ErrorBox;
using platform::MsgBox;

const QString kSupplierContactLines = QStringLiteral(
    "Customer Support Desk\r"
    "(address line 1)\r"
    "(address line 2)\r"
    "Phone: (telephone numbers)  E-mail: (e-mail address)");

namespace {

// The header-field groups of EntFrmDef: the flag column and its controls.
struct FieldGroup {
    const char* column;
    std::vector<const char*> controls;
};

// Each column name is looked up by text in the EntFrmDef row, so it must match the table's
// spelling. A name the row lacks reads as Null, which leaves that group out of the result, the
// DocAct group excepted. The order here is the order of the returned choices.
const FieldGroup kFieldGroups[] = {
    {"DueDate", {"txtDueDays", "DTPDueDate", "LblDueDay", "lblDueDt"}},
    {"DocAct", {"txtActCode", "cmbActName", "LblDocAct"}},
    {"DcNo", {"TxtDcNo", "DTPDCDate", "lblDCNo", "LblDCDt", "CmdDC"}},
    {"GRNNo", {"txtGRNNo", "DTPGRNDate", "lblGRNNo", "lblGRNDt", "CmdGRN"}},
    {"PONo", {"TxtOrderNo", "DTPOrderDate", "lblOrdNo", "lblOrdDt"}},
    {"SMan", {"lblSman", "txtSMan", "cmbSMan"}},
    {"BillNo", {"TxtBillNo", "DTPBillDate", "LblBillNo", "lblBillDt"}},
    {"DispDocNo", {"TxtDispDocNo", "DTPDispDocDate", "LblDispNo", "LblDispDt"}},
    {"DispThrough", {"TxtDispTrue", "LblDispThru"}},
    {"Destination", {"TxtDestination", "LblDest"}},
    {"TermsDelevary", {"TxtTermDelevary", "LblTerm"}},
    {"DiscVal", {"TxtDiscRate", "TxtDiscVal", "lblDisc"}},
    {"STaxVal", {"TxtSTaxRate", "TxtSTaxVal", "CboTax"}},
    {"SurVal", {"TxtSurRate", "TxtSurVal", "LblSur"}},
    {"TOTVal", {"TxtTOTRate", "TxtTOTVal", "lblTot"}},
    {"AddOthVal", {"TxtAORate", "TxtAOVal", "LblAO"}},
    {"LessOthVal", {"TxtLORate", "TxtLOVal", "LblLO"}},
    {"DocRmk", {"txtRmk", "lblRmk"}},
    {"LRNo", {"txtLRNo", "DTPLRDate", "lblLRNo", "LblLRDt"}},
    {"FreightVal", {"CmbFrieghtType", "TxtFrieghtValue", "LblFrType", "LblFrVal"}},
};

// The counter's grid rows as settings made before them named their columns:
// from Unit on one column to the left (Remarks two), which hid the wrong
// column. A row is known by its caption with its old number, so a row that
// names the counter's own column is left as it is.
constexpr int kCounterDocId = 135;

struct OldGridRow {
    const char* caption;
    int oldCol;
    int col;
};

constexpr OldGridRow kOldCounterRows[] = {
    {"Unit", 6, 7},       {"MRP", 7, 8},        {"Disc%", 9, 10},
    {"Disc Val", 10, 11}, {"Tax Type", 11, 12}, {"Tax%", 12, 13},
    {"Tax Val", 13, 14},  {"Salesman", 14, 15}, {"Remarks", 16, 18},
};

// Both number and caption must match, because a number alone is ambiguous: column 10 with "Disc
// Val" is an old row and becomes 11, while column 10 with "Disc%" is already right and stays 10.
// Captions are compared with their letter case, after trimming.
int gridColumnOfRow(int docId, const QString& caption, int col) {
    if (docId != kCounterDocId) return col;
    for (const OldGridRow& row : kOldCounterRows)
        if (row.oldCol == col && caption.trimmed() == QLatin1String(row.caption)) return row.col;
    return col;
}

}  // namespace

bool IsMissingTable(const db::DbError& error) {
    // The test rests on the wording of the database's own message, so another provider or a
    // changed text would send a missing table to the general error box.
    return error.providerSays(QLatin1StringView("no such table"));
}

bool ShowCustomisationError(const db::DbError& error) {
    if (IsMissingTable(error)) {
        MsgBox(QStringLiteral("This is new release of 'Brevant'. Please make X1, X2 files for "
                              "this company. For assistance please contact\r\r") +
                   kSupplierContactLines,
               platform::vbExclamation, QStringLiteral("Important message"));
        return true;
    }
    ErrorBox(QStringLiteral("Update customisation settings: ") + error.description +
                 QString::number(error.number) + error.source,
             platform::vbExclamation, QStringLiteral("Informative message"));
    return false;
}

std::optional<FormDefChoices> ReadFormDef(int docId) {
    QSqlQuery query;
    if (const db::Result run = db::select(
            db::cnSet,
            QStringLiteral("Select CtrlType, Required, CtrlName, CtrlLblname, CtrlName2, "
                           "CtrlCaption "
                           "from FormDef1, FormDef2 where FormDef1.FormDef1Id = "
                           "FormDef2.FormDef1Id and NewId = ? and DocId = ? "
                           "order by CtrlType, FormDef2Id"),
            {ctx().intNewId, docId}, &query);
        !run) {
        ShowCustomisationError(run.error());
        return std::nullopt;
    }
    FormDefChoices choices;
    while (query.next()) {
        // For a grid row the number of the column is kept as text in CtrlName2, the field that
        // holds a control's name in other rows.
        const bool required = NumVal(query.value(1)) != 0;
        const QString name2 = TextVal(query.value(4));
        if (TextVal(query.value(0)) == QStringLiteral("FG")) {
            // A required grid row adds nothing, since the result lists hidden columns only.
            if (!required)
                choices.hiddenGridColumns << gridColumnOfRow(
                    docId, TextVal(query.value(5)), static_cast<int>(platform::vb::Val(name2)));
            continue;
        }
        // One row can name up to three controls that share its setting. Blank names are skipped; a
        // name that occurs in several rows is kept each time, in row order.
        for (const QString& name : {TextVal(query.value(2)), TextVal(query.value(3)), name2})
            if (!name.trimmed().isEmpty()) choices.controls.append({name, required});
    }
    return choices;
}

std::optional<QList<ControlChoice>> ReadEntFrmDef(int newId, int docId) {
    QSqlQuery query;
    if (!db::select(db::cnSet,
                    QStringLiteral("Select * from EntFrmDef where NewId = ? And DocId = ? "
                                   "order by EntFrmDefId"),
                    {newId, docId}, &query))
        return std::nullopt;
    // Only the row with the lowest EntFrmDefId counts. Without one, the loop still lists every
    // group as visible, which differs from returning nothing.
    const bool found = query.next();
    QList<ControlChoice> choices;
    for (const FieldGroup& group : kFieldGroups) {
        bool visible = true;
        if (found) {
            const QVariant flag = query.value(QLatin1String(group.column));
            // The account flag is read as a number, so Null hides its controls;
            // Null in any other flag leaves the group as the screen has it.
            const bool asNumber = qstrcmp(group.column, "DocAct") == 0;
            // Skipping the group leaves its controls out of the list, which is not the same as
            // listing them as visible: the screen gets no instruction for them.
            if (flag.isNull() && !asNumber) continue;
            visible = NumVal(flag) != 0;
        }
        for (const char* control : group.controls)
            choices.append({QLatin1String(control), visible});
    }
    return choices;
}

}  // namespace core
