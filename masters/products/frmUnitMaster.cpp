/*
 * Gives the shared master list what is particular to units: the layout, the rows, the test before
 * a deletion and the deletion itself. The constructor fills the list once the base is built.
 */
#include "masters/products/frmUnitMaster.h"

#include <QTreeWidget>

#include "core/context.h"
#include "core/ui/master_list_entry.h"
#include "masters/products/frmUnitEntry.h"
#include "masters/products/unit_records.h"

// Instantiated here because the entry dialog's full definition is included; the header only
// declares that class.
template class core::MasterListOf<products::frmUnitEntry>;

namespace products {

namespace {

core::MasterListLayout unitLayout() {
    return {.objectName = "frmUnitMaster",
            .title = "Unit Master",
            .listName = "lvwUnitMst",
            .idLabelName = "lblUnitId",
            .headers = {QStringLiteral("Unit Name"), QStringLiteral("Unit's Short Name"),
                        QStringLiteral("Unit Id")},
            .widths = {3400, 2000},
            .emptyText = "There is no record in the Unit master",
            .geometry = QRect(3000, 1000, 6105, 6135),
            .reportScreen = "RptUnitMst"};
}

}  // namespace

frmUnitMaster::frmUnitMaster(QWidget* parent) : MasterListOf(unitLayout(), parent) {
    lvwUnitMst = list();
    lblUnitId = idLabel();
    // Must run in this constructor: during the base's, a virtual call would not yet reach this
    // class's readRows.
    FillList();
}

platform::db::Result frmUnitMaster::readRows(QList<QStringList>* rows) {
    QList<UnitRow> units;
    const auto read = ListUnits(&units);
    // The values follow the order of the headers in unitLayout, with the id last.
    for (const UnitRow& row : units)
        rows->append({row.unitName, row.unitSName, QString::number(row.unitId)});
    return read;
}

// A unit still named by a product or by a line of any year stays, so that
// no row is left pointing at a unit that is gone.
bool frmUnitMaster::mayDelete(qint32 unitId) {
    const UnitUsage usage = CheckUnitUsage(unitId, core::ctx().intNewId);
    if (usage.verdict == UnitUsage::Free) return true;
    // A year that cannot be read also blocks the deletion, since its lines might name the unit;
    // the flag tells that case from a unit found in use.
    tellInUse(usage.verdict == UnitUsage::YearUnreadable, usage.dbName, QStringLiteral("unit"));
    return false;
}

platform::db::Result frmUnitMaster::deleteRecord(qint32 unitId) {
    // Does not test for use itself; that is mayDelete's part.
    return DeleteUnit(unitId);
}

}  // namespace products
