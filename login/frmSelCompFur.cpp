/*
 * Lets the operator pick a year from the system database of another folder, read over a connection
 * of its own. Each show event reads strSelPath again, so the caller sets the folder first and may
 * reuse the dialog for a different one. OK accepts the dialog once a year is chosen and Close
 * rejects it, which is how the caller tells the two apart.
 */
#include "login/frmSelCompFur.h"

#include <QDir>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

#include "core/context.h"
#include "login/company_selection.h"
#include "login/company_tree.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"

namespace login {

frmSelCompFur::frmSelCompFur(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelCompFur"));
    setWindowTitle(QStringLiteral("Select Company"));
    const CompanyPickerControls picker =
        BuildCompanyPicker(this, [this](const QString& key) { key_ = key; });
    TvwNewOld = picker.tree;
    cmdOk = picker.ok;
    cmdCancel = picker.cancel;
    // In a dialog Enter would press OK from anywhere; here it moves on.
    cmdOk->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    platform::InstallEnterAsTab(this);
    platform::SetTwipsGeometry(this, 2500, 1300, 7590, 4920);
}

void frmSelCompFur::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmSelCompFur::Form_Activate() {
    // The old key names a node of the tree that is about to be replaced.
    key_.clear();
    const QString file =
        platform::files::resolveCase(QDir(strSelPath).filePath(QStringLiteral("VXSYSDB.mdb")));
    // The connection is local to this call; the entries are already in memory when it goes out of
    // scope.
    platform::db::PrivateConnection system(file);
    if (!system.isOpen()) {
        TvwNewOld->clear();
        platform::ErrorBox(QStringLiteral("The folder \"") + strSelPath +
                               QStringLiteral("\" holds no system database that can be read."),
                           platform::vbInformation + platform::vbOKOnly,
                           QStringLiteral("Select Company"));
        return;
    }
    const auto companies = ReadCompanyTree(system.name());
    // A failed read is shown like a database without companies: the tree is filled from an empty
    // list.
    FillCompanyTree(TvwNewOld, companies.value_or(QList<CompanyEntry>{}), false);
}

void frmSelCompFur::cmdOk_Click() {
    QTreeWidgetItem* year = ChosenYearNode(key_, TvwNewOld);
    if (!year) return;
    core::ctx().intNewId2 = IdOfNodeKey(NodeKey(year->parent()));
    core::ctx().intOldId2 = IdOfNodeKey(NodeKey(year));
    accept();
}

}  // namespace login
