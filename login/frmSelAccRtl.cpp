#include "login/frmSelAccRtl.h"

#include "login/rights.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "login/MDIOrvane24.h"
#include "login/SubMainOrvane24.h"
#include "platform/db.h"
#include "platform/enter_tab.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
namespace vb = platform::vb;
using core::ctx;
using core::TextVal;
using platform::MsgBox;

namespace {

constexpr int kKeyRole = Qt::UserRole;

QString displayDate(const QVariant& stored) {
    return vb::FormatDate(vb::ParseStoredDate(TextVal(stored)).date(),
                          QStringLiteral("dd/MMM/yyyy"));
}

QDate storedDate(const QVariant& stored) {
    return vb::ParseStoredDate(TextVal(stored)).date();
}

QString keyOf(const QTreeWidgetItem* node) {
    return node ? node->data(0, kKeyRole).toString() : QString();
}

// The number after the first character of a node key ("O12" -> 12).
qint16 idOfKey(const QString& key) {
    return static_cast<qint16>(vb::Val(vb::Mid(key, 2)));
}

// Every option position from 2 to 14 that is missing or "0" becomes "0"; a
// text longer than 50 characters is cut to 50 when one of positions 2 to 6
// is "0". Other characters never change.
QString padOptions(QString text) {
    if (text.isEmpty()) text = QStringLiteral("0");
    for (int k = 2; k <= 14; ++k) {
        if (text.size() >= k && text[k - 1] != QLatin1Char('0')) continue;
        QString rest = text.mid(k);
        if (k <= 6) rest = rest.left(50 - k);
        text = text.left(k - 1) + QLatin1Char('0') + rest;
    }
    return text;
}

// Writes one value in a transaction of the connection; a failure is shown in
// the library's box and undone.
bool writeInTransaction(const QString& cn, const QString& sql, const QVariantList& values,
                        const QString& title) {
    if (db::inTransaction(cn, [&] { return db::exec(cn, sql, values); })) return true;
    core::ShowLibError(title, db::lastError());
    return false;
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
    QSqlQuery companies;
    if (!db::select(db::cnSys, QStringLiteral("Select * from NewMst order by NewName"), {},
                    &companies)) {
        core::ShowLibError(QStringLiteral("Select Company"), db::lastError());
        return;
    }
    while (companies.next()) {
        const QVariant newId = companies.value(QStringLiteral("NewId"));
        auto* company = new QTreeWidgetItem(TvwNewOld);
        company->setData(0, kKeyRole, QStringLiteral("N") + TextVal(newId));
        company->setText(0, TextVal(companies.value(QStringLiteral("NewName"))) +
                                QStringLiteral(" (") + TextVal(newId).trimmed() + QLatin1Char(')'));
        QSqlQuery years;
        if (!db::select(db::cnSys,
                        QStringLiteral("Select * from OldMst where NewId = ? order by OldFrDt"),
                        {newId}, &years))
            continue;
        while (years.next()) {
            auto* year = new QTreeWidgetItem(company);
            year->setData(0, kKeyRole,
                          QStringLiteral("O") + TextVal(years.value(QStringLiteral("OldId"))));
            year->setText(0, QStringLiteral("From   ") +
                                 displayDate(years.value(QStringLiteral("OldFrDt"))) +
                                 QStringLiteral("  To  ") +
                                 displayDate(years.value(QStringLiteral("OldToDt"))));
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
    core::WorkingContext& c = ctx();
    const qint16 previousCompany = c.intNewId;
    c.intNewId = idOfKey(keyOf(year->parent()));
    c.intOldId = idOfKey(keyOf(year));
    if (!PadNewRes1()) return;
    // The rights of one company's user never carry over to another company.
    if (previousCompany != 0 && previousCompany != c.intNewId)
        if (auto* main = qobject_cast<QMainWindow*>(c.objMDIForm)) ResetRightsForNewCompany(main);
    SetYearDates(year);
    SetPaths();
    c.strIdCond = core::BuildIdCond(c.intNewId, c.intOldId, c.strSttsId);
    ReadCompDet(c.intNewId, db::cnSys);
    core::CloseCompConns();
    OpenPubRec();
    ReadLocation();
    SetYearSerial();
    closeScreen();
    if (MDIOrvane24* main = MDIOrvane24::instance(); main && main->showLogin) main->showLogin();
    LoadFontSet();
    UpFormDef1Comp();
    GetNegStkVal();
}

bool frmSelAccRtl::PadNewRes1() {
    core::WorkingContext& c = ctx();
    QSqlQuery query;
    const bool found =
        db::select(db::cnSys, QStringLiteral("Select NewRes1 from NewMst where NewId = ?"),
                   {c.intNewId}, &query) &&
        query.next();
    if (!found) {
        MsgBox(QStringLiteral("Some critical error occured while opening the company."),
               platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical message"));
        c.intNewId = 0;
        c.intOldId = 0;
        return false;
    }
    const QVariant stored = query.value(0);
    query.finish();
    const QString padded = padOptions(TextVal(stored));
    if (!stored.isNull() && padded == stored.toString()) return true;
    writeInTransaction(db::cnSys, QStringLiteral("Update NewMst set NewRes1 = ? where NewId = ?"),
                       {padded, c.intNewId}, QStringLiteral("Vornix internal error(PadNewRes1)"));
    return true;
}

void frmSelAccRtl::SetYearDates(QTreeWidgetItem* yearNode) {
    core::WorkingContext& c = ctx();
    c.dtYrStart = storedDate(core::GetScalar(
        db::cnSys, QStringLiteral("Select OldFrDt from OldMst where OldId = ?"), {c.intOldId}));
    c.dtYrEnd = storedDate(core::GetScalar(
        db::cnSys, QStringLiteral("Select OldToDt from OldMst where OldId = ?"), {c.intOldId}));
    MDIOrvane24* main = MDIOrvane24::instance();
    if (!main) return;
    main->StatusPanel1()->setText(yearNode->parent()->text(0));
    main->StatusPanel2()->setText(vb::FormatDate(c.dtYrStart, QStringLiteral("dd/MMM/yyyy")) +
                                  QStringLiteral(" - ") +
                                  vb::FormatDate(c.dtYrEnd, QStringLiteral("dd/MMM/yyyy")));
}

void frmSelAccRtl::SetPaths() {
    using platform::files::inProgramFolder;
    core::WorkingContext& c = ctx();
    const QString id = QString::number(c.intNewId);
    auto companyFile = [&id](const char* letter) {
        return inProgramFolder(QLatin1String(letter) + id + QStringLiteral(".sdb"));
    };
    c.strMstDb = companyFile("M");
    c.strYrDb = inProgramFolder(TextVal(core::GetScalar(
        db::cnSys, QStringLiteral("Select dbName from OldMst where OldId = ?"), {c.intOldId})));
    c.strFrmtDb = companyFile("F");
    c.strSetDb = companyFile("X");
    c.strDefDb = inProgramFolder(QStringLiteral("VXDATSET1.MDB"));
    c.strSecDb = companyFile("S");
    c.strCDDb = companyFile("C");
}

void frmSelAccRtl::ReadCompDet(qint16 VX_NewId, const QString& VX_Con) {
    QString newRes1;
    if (ReadCompRec(VX_NewId, VX_Con, &newRes1))
        ctx().intCommonWin = static_cast<qint16>(vb::Val(vb::Mid(newRes1, 43, 1)));
}

void frmSelAccRtl::OpenPubRec() {
    core::OpenPubRec();
}

void frmSelAccRtl::ReadLocation() {
    core::WorkingContext& c = ctx();
    c.intLocId = 0;
    // A masters file that could not be opened has been reported already.
    if (db::isOpen(db::cnMst))
        c.intLocId = static_cast<qint16>(core::NumVal(core::GetScalar(
            db::cnMst, QStringLiteral("Select LocId from LocMst where LocPk = 1 and NewId = ?"),
            {c.intNewId})));
    if (c.intLocId <= 0)
        MsgBox(QStringLiteral("Your location is not yet registered on web server!"),
               platform::vbInformation + platform::vbOKOnly, QStringLiteral("Information message"));
}

void frmSelAccRtl::SetYearSerial() {
    core::WorkingContext& c = ctx();
    QSqlQuery query;
    if (!db::select(db::cnSys, QStringLiteral("Select OldRes1 from OldMst where OldId = ?"),
                    {c.intOldId}, &query) ||
        !query.next())
        return;
    QString oldRes1 = TextVal(query.value(0));
    query.finish();
    if (vb::Val(vb::Mid(oldRes1, 2, 1)) > 0) return;  // numbered already
    const qint64 serial = core::GetNextId(
        db::cnSys, QStringLiteral("Select Max(val(mid(OldRes1,2,1))) from OldMst where NewId = ?"),
        {c.intNewId});
    if (oldRes1.isEmpty() || oldRes1[0] == QLatin1Char('0'))
        oldRes1 = QLatin1Char('0') + oldRes1.mid(1);
    oldRes1 = oldRes1.left(1) + QString::number(serial) + oldRes1.mid(2);
    writeInTransaction(db::cnSys, QStringLiteral("Update OldMst set OldRes1 = ? where OldId = ?"),
                       {oldRes1, c.intOldId},
                       QStringLiteral("Vornix internal error(SetYearSerial)"));
}

void frmSelAccRtl::UpFormDef1Comp() {
    if (!db::isOpen(db::cnSet)) return;  // reported when it failed to open
    writeInTransaction(db::cnSet, QStringLiteral("Update FormDef1 set NewId = ?"), {ctx().intNewId},
                       QStringLiteral("Vornix internal error(UpFormDef1Comp)"));
}

void frmSelAccRtl::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
