/*
 * Opens the financial year picked in a company tree as the working context and then leads on to
 * the login. The picker's callback keeps the current node key in key_, and cmdOk_Click turns that
 * key back into a tree node. OpenSelectedYear has to succeed before the rights, the status bar and
 * the login are dealt with, since they depend on the context it sets.
 */
#include "login/frmSelAccRtl.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>

#include "core/context.h"
#include "core/ui/main_window.h"
#include "login/MDIOrvane24.h"
#include "login/company_selection.h"
#include "login/company_tree.h"
#include "login/rights.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
namespace vb = platform::vb;
using core::ctx;
using platform::MsgBox;

namespace {

QString displayDate(const QDate& date) {
    return vb::FormatDate(date, QStringLiteral("dd/MMM/yyyy"));
}

}  // namespace

frmSelAccRtl::frmSelAccRtl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSelAccRtl"));
    setWindowTitle(QStringLiteral("Select Company"));
    const CompanyPickerControls picker =
        BuildCompanyPicker(this, [this](const QString& key) { key_ = key; });
    TvwNewOld = picker.tree;
    cmdOk = picker.ok;
    cmdCancel = picker.cancel;
    platform::InstallEnterAsTab(this);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { closeScreen(); });

    Form_Load();
}

void frmSelAccRtl::Form_Load() {
    platform::SetTwipsGeometry(this, 2500, 1300, 7590, 4920);
    key_.clear();
    TvwNewOld->clear();
    if (!db::isOpen(db::cnSys)) return;  // reported when the main window opened it
    if (const auto companies = ReadCompanyTree()) FillCompanyTree(TvwNewOld, *companies, true);
}

void frmSelAccRtl::cmdOk_Click() {
    QTreeWidgetItem* year = ChosenYearNode(key_, TvwNewOld);
    if (!year) return;
    // Taken before OpenSelectedYear can change intNewId, or the comparison below would find no
    // difference. Going from company 3 to 5 resets the rights; going from 0 to 3, or to another
    // year of 3, does not.
    const qint16 previousCompany = ctx().intNewId;
    // A year node hangs under its company node, so the parent's key gives the company id. On
    // failure the screen stays open for another choice.
    if (!OpenSelectedYear(IdOfNodeKey(NodeKey(year->parent())), IdOfNodeKey(NodeKey(year)))) return;
    // The rights of one company's user never carry over to another company.
    if (previousCompany != 0 && previousCompany != ctx().intNewId)
        if (QMainWindow* main = core::MainWindow()) ResetRightsForNewCompany(main);
    showYearInStatusBar(year);
    closeScreen();
    // showLogin is a hook that may be unset, so it is tested as well as the window.
    if (MDIOrvane24* main = MDIOrvane24::instance(); main && main->showLogin) main->showLogin();
    FinishSelectedYear();
}

// The dates come from the context and not from the tree, for example "01/Apr/2023 - 31/Mar/2024".
void frmSelAccRtl::showYearInStatusBar(QTreeWidgetItem* yearNode) {
    MDIOrvane24* main = MDIOrvane24::instance();
    if (!main) return;
    const core::WorkingContext& c = ctx();
    main->StatusPanel1()->setText(yearNode->parent()->text(0));
    main->StatusPanel2()->setText(displayDate(c.dtYrStart) + QStringLiteral(" - ") +
                                  displayDate(c.dtYrEnd));
}

void frmSelAccRtl::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
