#include "login/frmSelAccRtl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/main_window.h"
#include "login/MDIOrvane24.h"
#include "login/company_selection.h"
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

constexpr int kKeyRole = Qt::UserRole;

QString displayDate(const QDate& date) {
    return vb::FormatDate(date, QStringLiteral("dd/MMM/yyyy"));
}

QString keyOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, kKeyRole).toString() : QString();
}

// The number after the first character of a node key ("O12" -> 12).
qint16 idOfKey(const QString& key) {
    return static_cast<qint16>(vb::Val(vb::Mid(key, 2)));
}

}  // namespace

frmSelAccRtl::frmSelAccRtl(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSelAccRtl"));
    setWindowTitle(QStringLiteral("Select Company"));
    TvwNewOld = new QTreeWidget(this);
    TvwNewOld->setObjectName(QStringLiteral("TvwNewOld"));
    TvwNewOld->setHeaderHidden(true);
    TvwNewOld->setColumnCount(1);
    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TvwNewOld);
    layout->addLayout(buttons);

    connect(TvwNewOld, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { rememberKey(node); });
    connect(TvwNewOld, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* node) { rememberKey(node); });
    connect(TvwNewOld, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* node) { rememberKey(node); });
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
    const auto companies = ReadCompanyTree();
    if (!companies) return;
    for (const CompanyEntry& entry : *companies) {
        auto* company = new QTreeWidgetItem(TvwNewOld);
        company->setData(0, kKeyRole, QStringLiteral("N") + QString::number(entry.newId));
        company->setText(
            0, entry.name + QStringLiteral(" (") + QString::number(entry.newId) + QLatin1Char(')'));
        for (const YearEntry& entryYear : entry.years) {
            auto* year = new QTreeWidgetItem(company);
            year->setData(0, kKeyRole, QStringLiteral("O") + QString::number(entryYear.oldId));
            year->setText(0, QStringLiteral("From   ") + displayDate(entryYear.from) +
                                 QStringLiteral("  To  ") + displayDate(entryYear.to));
        }
    }
}

void frmSelAccRtl::rememberKey(QTreeWidgetItem* node) {
    if (node) key_ = keyOf(node);
}

void frmSelAccRtl::cmdOk_Click() {
    QTreeWidgetItem* year = TvwNewOld->currentItem();
    if (key_.isEmpty() || key_.startsWith(QLatin1Char('N')) || !year || !year->parent()) {
        MsgBox(QStringLiteral("Please select year."), platform::vbInformation + platform::vbOKOnly,
               QStringLiteral("Validation Message"));
        return;
    }
    const qint16 previousCompany = ctx().intNewId;
    if (!OpenSelectedYear(idOfKey(keyOf(year->parent())), idOfKey(keyOf(year)))) return;
    // The rights of one company's user never carry over to another company.
    if (previousCompany != 0 && previousCompany != ctx().intNewId)
        if (QMainWindow* main = core::MainWindow()) ResetRightsForNewCompany(main);
    showYearInStatusBar(year);
    closeScreen();
    if (MDIOrvane24* main = MDIOrvane24::instance(); main && main->showLogin) main->showLogin();
    FinishSelectedYear();
}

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
