/*
 * Fills a general master-list screen with the users of the open company. The base class runs the
 * window and its list, and calls back here for the rows, the deletion of a record and the report.
 */
#include "login/frmUserMaster.h"

#include "core/context.h"
#include "core/ui/master_list_entry.h"
#include "core/ui/screen_registry.h"
#include "login/frmUserEntry.h"
#include "login/user_master.h"

// The header just declares frmUserEntry, so the template's members are generated here, where the
// entry dialog is a complete type.
template class core::MasterListOf<login::frmUserEntry>;

namespace login {

namespace {

core::MasterListLayout userLayout() {
    return {.objectName = "frmUserMaster",
            .title = "User Master",
            .listName = "lvwTermMst",
            .idLabelName = "lblTermId",
            .headers = {QStringLiteral("Sr. No."), QStringLiteral("User Name"),
                        QStringLiteral("User Short Name"), QStringLiteral("User Id")},
            .widths = {700, 2500, 2500},
            .emptyText = "There is no record in the User master",
            .geometry = QRect(2800, 500, 6480, 6135),
            .allColumnsShowFocus = false,
            .escapeCloses = false,
            .plainBoxes = true};
}

}  // namespace

frmUserMaster::frmUserMaster(QWidget* parent) : MasterListOf(userLayout(), parent) {
    lvwTermMst = list();
    lblTermId = idLabel();
    // The virtual readRows reaches this class's version from here; called from the base
    // constructor it would not.
    FillList(true);
}

platform::db::Result frmUserMaster::readRows(QList<QStringList>* rows) {
    QList<UserRow> users;
    const auto read = ListUsers(core::ctx().intNewId, &users);
    // The serial number comes from the rows already added, so the first row gets 1. Rows gathered
    // before a failed read are still handed over, together with the error.
    for (const UserRow& row : users)
        rows->append({QString::number(rows->size() + 1), row.userName, row.userSName,
                      QString::number(row.userId)});
    return read;
}

platform::db::Result frmUserMaster::deleteRecord(qint32 userId) {
    return DeleteUser(static_cast<qint16>(userId));
}

// The master-list report is a screen of its own, opened by name when the
// program has it.
void frmUserMaster::print() {
    const core::ScreenEntry* report = core::FindScreen(QStringLiteral("RptTermMst"));
    if (!report) return;
    // Set before the factory runs, so that the report can find it in the shared context while it
    // is being built.
    core::ctx().intDocId = 3;
    QWidget* screen = report->factory({0, QStringLiteral("User Master Report"), {}});
    if (!screen) return;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->setWindowTitle(QStringLiteral("User Master Report"));
    screen->setWindowModality(Qt::ApplicationModal);
    screen->show();
}

}  // namespace login
