#include "core/form_customisation.h"

#include <QMultiHash>
#include <QSqlQuery>
#include <QWidget>
#include <vector>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/flexgrid.h"
#include "platform/msgbox.h"
#include "platform/vb_format.h"

namespace core {

namespace db = platform::db;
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

// The screen's controls by upper-cased name, gathered once per applier so
// that each named control is a look-up instead of a walk over the screen.
using ControlIndex = QMultiHash<QString, QWidget*>;

ControlIndex indexControls(QWidget* screen) {
    ControlIndex index;
    for (QWidget* control : screen->findChildren<QWidget*>())
        if (!control->objectName().isEmpty())
            index.insert(control->objectName().toUpper(), control);
    return index;
}

// Shows or hides every control with the name, letter case aside. An empty
// name names no control.
void setVisibleByName(const ControlIndex& controls, const QString& name, bool visible) {
    if (name.trimmed().isEmpty()) return;
    for (QWidget* control : controls.values(name.toUpper())) control->setVisible(visible);
}

void hideGridColumn(QWidget* screen, int col) {
    for (platform::FlexGrid* grid : screen->findChildren<platform::FlexGrid*>())
        if (grid->objectName().compare(QStringLiteral("Fg"), Qt::CaseInsensitive) == 0)
            grid->setColWidth(col, 0);
}

}  // namespace

bool IsMissingTable(const db::DbError& error) {
    return error.description.contains(QStringLiteral("no such table"), Qt::CaseInsensitive);
}

bool ShowCustomisationError(const db::DbError& error) {
    if (IsMissingTable(error)) {
        MsgBox(QStringLiteral("This is new release of 'Brevant'. Please make X1, X2 files for "
                              "this company. For assistance please contact\r\r") +
                   kSupplierContactLines,
               platform::vbExclamation, QStringLiteral("Important message"));
        return true;
    }
    MsgBox(QStringLiteral("Update customisation settings: ") + error.description +
               QString::number(error.number) + error.source,
           platform::vbExclamation, QStringLiteral("Informative message"));
    return false;
}

void ApplyFormDef(QWidget* screen, int docId) {
    if (!screen) return;
    QSqlQuery query;
    if (!db::select(db::cnSet,
                    QStringLiteral("Select CtrlType, Required, CtrlName, CtrlLblname, CtrlName2 "
                                   "from FormDef1, FormDef2 where FormDef1.FormDef1Id = "
                                   "FormDef2.FormDef1Id and NewId = ? and DocId = ? "
                                   "order by CtrlType, FormDef2Id"),
                    {ctx().intNewId, docId}, &query)) {
        ShowCustomisationError(db::lastError());
        return;
    }
    const ControlIndex controls = indexControls(screen);
    while (query.next()) {
        const bool required = NumVal(query.value(1)) != 0;
        const QString name2 = TextVal(query.value(4));
        if (TextVal(query.value(0)) == QStringLiteral("FG")) {
            if (!required) hideGridColumn(screen, static_cast<int>(platform::vb::Val(name2)));
            continue;
        }
        for (const QString& name : {TextVal(query.value(2)), TextVal(query.value(3)), name2})
            setVisibleByName(controls, name, required);
    }
}

void ApplyEntFrmDef(QWidget* screen, int newId, int docId) {
    if (!screen) return;
    QSqlQuery query;
    if (!db::select(db::cnSet,
                    QStringLiteral("Select * from EntFrmDef where NewId = ? And DocId = ? "
                                   "order by EntFrmDefId"),
                    {newId, docId}, &query))
        return;
    const bool found = query.next();
    const ControlIndex controls = indexControls(screen);
    for (const FieldGroup& group : kFieldGroups) {
        bool visible = true;
        if (found) {
            const QVariant flag = query.value(QLatin1String(group.column));
            // The account flag is read as a number, so Null hides its controls;
            // Null in any other flag leaves the group as the screen has it.
            const bool asNumber = qstrcmp(group.column, "DocAct") == 0;
            if (flag.isNull() && !asNumber) continue;
            visible = NumVal(flag) != 0;
        }
        for (const char* control : group.controls)
            setVisibleByName(controls, QLatin1String(control), visible);
    }
}

}  // namespace core
