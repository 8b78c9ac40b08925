#include "login/MDIOrvane24.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "login/frmSelAccRtl.h"
#include "platform/db.h"

namespace login {

namespace db = platform::db;

namespace {

MDIOrvane24* g_instance = nullptr;

QLabel* addPanel(QStatusBar* bar, const QString& name) {
    auto* panel = new QLabel(bar);
    panel->setObjectName(name);
    panel->setMinimumWidth(200);
    bar->addWidget(panel);
    return panel;
}

}  // namespace

MDIOrvane24::MDIOrvane24(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MDIOrvane24"));
    setWindowTitle(QStringLiteral("Brevant Retail 2.4"));
    setAttribute(Qt::WA_DeleteOnClose);
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdiArea_);
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(bar);
    panel1_ = addPanel(bar, QStringLiteral("StatusPanel1"));
    panel2_ = addPanel(bar, QStringLiteral("StatusPanel2"));
    resize(1024, 720);
    g_instance = this;
}

MDIOrvane24::~MDIOrvane24() {
    if (g_instance == this) g_instance = nullptr;
    if (core::ctx().objMDIForm == this) core::ctx().objMDIForm = nullptr;
}

MDIOrvane24* MDIOrvane24::instance() {
    return g_instance;
}

void MDIOrvane24::Form_Load() {
    core::WorkingContext& c = core::ctx();
    c.arrInqFlags = QVector<qint32>(2, 0);
    c.blnFirstCompany = false;
    QStringList problems;
    core::OpenConnection(db::cnSys, c.strSysDb, &problems);
    core::OpenConnection(db::cnDef, c.strDefDb, &problems);
    core::ReportOpenProblems(problems);
    showFirstScreen();
}

void MDIOrvane24::showFirstScreen() {
    core::WorkingContext& c = core::ctx();
    if (c.intNewId > 0) {
        if (showLogin) showLogin();
    } else if (NoCompExist() && showCompanyCreation) {
        c.blnFirstCompany = true;
        showCompanyCreation();
    } else {
        ShowForm<frmSelAccRtl>();
    }
}

bool MDIOrvane24::NoCompExist() {
    // A system database that could not be opened has been reported already.
    if (!db::isOpen(db::cnSys)) return true;
    return !core::IsRecExist(db::cnSys, QStringLiteral("Select * from NewMst"));
}

QList<QWidget*> MDIOrvane24::childScreens() const {
    QList<QWidget*> screens;
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
        if (sub->widget()) screens.append(sub->widget());
    return screens;
}

QWidget* MDIOrvane24::findChildScreen(const QString& objectName) const {
    for (QWidget* screen : childScreens())
        if (screen->objectName() == objectName) return screen;
    return nullptr;
}

QWidget* MDIOrvane24::ShowChild(QWidget* screen) {
    QWidget* open = findChildScreen(screen->objectName());
    if (open && open != screen) {
        delete screen;
        screen = open;
    }
    auto* sub = qobject_cast<QMdiSubWindow*>(screen->parentWidget());
    if (!sub) {
        const QPoint place = screen->pos();  // where the screen asked to stand
        sub = mdiArea_->addSubWindow(screen);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->move(place);
    }
    sub->show();
    mdiArea_->setActiveSubWindow(sub);
    sub->raise();
    return screen;
}

}  // namespace login
