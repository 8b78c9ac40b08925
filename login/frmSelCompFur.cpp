#include "login/frmSelCompFur.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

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
    TvwNewOld = new QTreeWidget(this);
    TvwNewOld->setObjectName(QStringLiteral("TvwNewOld"));
    TvwNewOld->setHeaderHidden(true);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TvwNewOld);
    layout->addLayout(buttons);

    connect(TvwNewOld, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* n) { rememberKey(n); });
    connect(TvwNewOld, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* n) { rememberKey(n); });
    connect(TvwNewOld, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* n) { rememberKey(n); });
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
    key_.clear();
    const QString file =
        platform::files::resolveCase(QDir(strSelPath).filePath(QStringLiteral("VXSYSDB.mdb")));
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
    FillCompanyTree(TvwNewOld, companies.value_or(QList<CompanyEntry>{}), false);
}

void frmSelCompFur::rememberKey(QTreeWidgetItem* node) {
    if (node) key_ = NodeKey(node);
}

void frmSelCompFur::cmdOk_Click() {
    QTreeWidgetItem* year = TvwNewOld->currentItem();
    if (key_.isEmpty() || key_.startsWith(QLatin1Char('N')) || !year || !year->parent()) {
        platform::MsgBox(QStringLiteral("Please select year."),
                         platform::vbInformation + platform::vbOKOnly,
                         QStringLiteral("Validation Message"));
        return;
    }
    core::ctx().intNewId2 = IdOfNodeKey(NodeKey(year->parent()));
    core::ctx().intOldId2 = IdOfNodeKey(NodeKey(year));
    accept();
}

}  // namespace login
