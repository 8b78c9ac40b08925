#include "login/frmCompInfo.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QSqlQuery>
#include <QTimer>
#include <QVBoxLayout>

#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/enter_tab.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
namespace files = platform::files;
using core::ctx;
using platform::MsgBox;

namespace {

// What ends the program; replaced by tests.
std::function<void()>& endProgramHook() {
    static std::function<void()> hook;
    return hook;
}

void endProgram() {
    if (endProgramHook()) {
        endProgramHook()();
        return;
    }
    core::CloseAll();
    QCoreApplication::exit(1);
}

QString companyFileName(const QString& prefix, qint16 newId) {
    return prefix + QString::number(newId) + QStringLiteral(".sdb");
}

// The file of the new company that a template of the settings list becomes;
// the empty text for a template the list may name but company creation does
// not use.
QString targetOf(const QString& frFile, qint16 newId, const QString& yearFile) {
    if (frFile.compare(QLatin1String("VXDATF.MDB"), Qt::CaseInsensitive) == 0) return yearFile;
    static const struct {
        const char* templateFile;
        const char* prefix;
    } companyFiles[] = {
        {"VXDATM1.MDB", "M"},      {"VXDATFR.MDB", "F"},  {"VXDATS.MDB", "X"},
        {"VXDATChng.MDB", "Chng"}, {"VXDATSEC.MDB", "S"}, {"VXDATP.MDB", "P"},
    };
    for (const auto& file : companyFiles)
        if (frFile.compare(QLatin1String(file.templateFile), Qt::CaseInsensitive) == 0)
            return companyFileName(QLatin1String(file.prefix), newId);
    return {};
}

// The longest text each box may hold: the width of its NewMst column.
struct Field {
    QLineEdit* frmCompInfo::*box;
    const char* name;
    const char* column;
    const char* caption;
    int width;
};

const Field kFields[] = {
    {&frmCompInfo::TxtName, "TxtName", "NewName", "Name", 50},
    {&frmCompInfo::txtSName, "txtSName", "NewSName", "Short Name", 50},
    {&frmCompInfo::txtaddr, "txtaddr", "NewAdd1", "Address", 100},
    {&frmCompInfo::txtAddr2, "txtAddr2", "NewAdd2", "", 100},
    {&frmCompInfo::TxtCity, "TxtCity", "NewCity", "City", 50},
    {&frmCompInfo::TxtPin, "TxtPin", "NewZip", "Pin Code", 20},
    {&frmCompInfo::TxtState, "TxtState", "NewState", "State", 50},
    {&frmCompInfo::TxtPhone, "TxtPhone", "NewPhone", "Phone", 50},
    {&frmCompInfo::TxtFax, "TxtFax", "NewFax", "Fax", 50},
    {&frmCompInfo::TxtEmail, "TxtEmail", "NewEmail", "Email", 100},
    {&frmCompInfo::txturl, "txturl", "NewURL", "URL", 100},
    {&frmCompInfo::txtregadd, "txtregadd", "NewROAdd1", "Registered Office Address", 100},
    {&frmCompInfo::txtRegAdd2, "txtRegAdd2", "NewROAdd2", "", 100},
    {&frmCompInfo::txtregcity, "txtregcity", "NewROCity", "City", 50},
    {&frmCompInfo::txtregpin, "txtregpin", "NewROZip", "Pin Code", 20},
    {&frmCompInfo::TxtEccNo, "TxtEccNo", "EccNo", "ECC No.", 50},
    {&frmCompInfo::txtexrgno, "txtexrgno", "ExRegNo", "Excise Reg No", 50},
    {&frmCompInfo::txtexrange, "txtexrange", "ExRange", "Excise Range", 50},
    {&frmCompInfo::TxtExDiv, "TxtExDiv", "ExDiv", "Excise Division", 50},
    {&frmCompInfo::txtexcomm, "txtexcomm", "ExComm", "Excise Commisionarate", 50},
    {&frmCompInfo::TxtCSTNo, "TxtCSTNo", "CSTNo", "CST No.", 50},
    {&frmCompInfo::txtmstno, "txtmstno", "SSTNo", "LST No.", 50},
};
constexpr int kFieldCount = int(sizeof kFields / sizeof kFields[0]);
constexpr int kLeftColumnFields = 11;  // the company's own address and contacts

// Master tables whose shipped rows become the new company's, in the order
// they are stamped.
const char* const kStampedMasters[] = {
    "ActMst",     "ActGrpMst", "PrdCaption", "PrdFld",    "PrdMst",
    "PrdCaption", "PrdGrpMst", "PrdGrpMn",   "PrdMst1",   "PrdMst2",
    "PrdMst3",    "PrdMst4",   "PrdMst5",    "PrtyWRate", "MsgMst",
};

QDateEdit* makeDatePicker(const QString& name, QWidget* parent) {
    auto* picker = new QDateEdit(parent);
    picker->setObjectName(name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return picker;
}

}  // namespace

frmCompInfo::frmCompInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCompInfo"));
    setWindowTitle(QStringLiteral("Company Information"));
    buildControls();
    platform::InstallEnterAsTab(this);
    DTPToDt->installEventFilter(this);
    connect(TxtName, &QLineEdit::textChanged, this,
            [this](const QString& text) { CmdSave->setEnabled(!text.isEmpty()); });
    connect(CmdSave, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { closeScreen(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, CmdClose, &QPushButton::click);
    Form_Load();
}

frmCompInfo::~frmCompInfo() = default;

void frmCompInfo::buildControls() {
    auto* grid = new QGridLayout;
    for (int i = 0; i < kFieldCount; ++i) {
        const Field& field = kFields[i];
        auto* box = new QLineEdit(this);
        box->setObjectName(QLatin1String(field.name));
        box->setMaxLength(field.width);
        this->*field.box = box;
        const int column = i < kLeftColumnFields ? 0 : 2;
        const int row = i < kLeftColumnFields ? i : i - kLeftColumnFields;
        auto* label = new QLabel(QLatin1String(field.caption), this);
        label->setBuddy(box);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
    }
    dtpFinDate = makeDatePicker(QStringLiteral("dtpFinDate"), this);
    DTPToDt = makeDatePicker(QStringLiteral("DTPToDt"), this);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Period From"), this));
    period->addWidget(dtpFinDate);
    period->addWidget(new QLabel(QStringLiteral("To"), this));
    period->addWidget(DTPToDt);
    period->addStretch();

    CmdSave = new QPushButton(QStringLiteral("&Save"), this);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    CmdClose = new QPushButton(QStringLiteral("C&lose"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(period);
    layout->addLayout(buttons);
}

void frmCompInfo::Form_Load() {
    const QString listPath = ctx().strFilesDb.isEmpty()
                                 ? files::inProgramFolder(QStringLiteral("Settings.mdb"))
                                 : ctx().strFilesDb;
    listPath_ = listPath;
    settingsList_ = std::make_unique<db::PrivateConnection>(listPath);
    platform::SetTwipsGeometry(this, 1000, 0, 9375, 6870);
    // The financial year of today: from 1 April (of last calendar year before
    // April) to 31 March of the next year.
    const QDate today = core::Today();
    const int startYear = today.month() >= 4 ? today.year() : today.year() - 1;
    dtpFinDate->setDate(QDate(startYear, 4, 1));
    DTPToDt->setDate(QDate(startYear + 1, 3, 31));
}

bool frmCompInfo::ValidateToDate() {
    const QDate latest = dtpFinDate->date().addYears(1).addDays(-1);
    if (DTPToDt->date() <= latest) return true;
    MsgBox(QStringLiteral("The accounting period is more than one year.\r\nPeriod can be up to "
                          "maximum of one year."),
           platform::vbInformation + platform::vbOKOnly, QStringLiteral("Validation message"));
    return false;
}

bool frmCompInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == DTPToDt && event->type() == QEvent::FocusOut && !validating_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            validating_ = true;
            const bool valid = ValidateToDate();
            validating_ = false;
            if (!valid) QTimer::singleShot(0, DTPToDt, [this] { DTPToDt->setFocus(); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCompInfo::setEndProgram(std::function<void()> endProgram) {
    endProgramHook() = std::move(endProgram);
}

void frmCompInfo::CmdSave_Click() {
    // A period longer than a year is refused here too, however the dates
    // were reached.
    if (!ValidateToDate()) {
        DTPToDt->setFocus();
        return;
    }
    core::WorkingContext& c = ctx();
    const qint16 selectedNewId = c.intNewId;
    const qint16 selectedOldId = c.intOldId;
    copied_.clear();
    bool noTemplates = false;
    const bool saved = SaveCompany(&noTemplates);
    if (saved) {
        closeScreen();
        c.intNewId = 0;
        c.intOldId = 0;
        return;
    }
    const db::DbError error = db::lastError();
    UndoSave();
    c.intNewId = selectedNewId;
    c.intOldId = selectedOldId;
    if (noTemplates) {
        ReportSettingsError();
        closeScreen();
        endProgram();
        return;
    }
    MsgBox(QStringLiteral("Following error occured while creating new company, Try again or else "
                          "install once more.\r\n\r\n") +
               QString::number(error.number) + QLatin1Char(' ') + error.description,
           platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical error"));
    closeScreen();
}

bool frmCompInfo::SaveCompany(bool* noTemplates) {
    if (!db::begin(db::cnSys)) return false;
    qint16 newId = 0, oldId = 0;
    QString yearFile;
    if (!AddCompanyRows(&newId, &oldId, &yearFile)) return false;
    QStringList templates;
    if (!ReadTemplateList(&templates)) return false;
    if (templates.isEmpty()) {
        *noTemplates = true;
        return false;
    }
    if (!CopyTemplates(templates, newId, yearFile)) return false;
    if (!StampCopies(newId, oldId)) return false;
    // The company exists only once its files are complete.
    return db::commit(db::cnSys);
}

bool frmCompInfo::AddCompanyRows(qint16* newId, qint16* oldId, QString* yearFile) {
    core::WorkingContext& c = ctx();
    *newId = static_cast<qint16>(
        core::GetNextId(db::cnSys, QStringLiteral("Select Max(NewId) from NewMst")));
    if (*newId <= 0) return false;
    c.intNewId = *newId;
    QStringList columns{QStringLiteral("NewId")};
    QVariantList values{*newId};
    for (const Field& field : kFields) {
        columns << QLatin1String(field.column);
        values << (this->*field.box)->text();
    }
    columns << QStringLiteral("NewCoType") << QStringLiteral("NewBType")
            << QStringLiteral("NewRes1") << QStringLiteral("NewRes2");
    values << QString(QLatin1String("")) << QString(QLatin1String("")) << QString(QLatin1String(""))
           << QString(QLatin1String(""));
    const QString placeholders =
        QStringLiteral("?, ").repeated(columns.size() - 1) + QLatin1Char('?');
    if (!db::exec(db::cnSys,
                  QStringLiteral("Insert into NewMst (%1) values (%2)")
                      .arg(columns.join(QStringLiteral(", ")), placeholders),
                  values))
        return false;

    *oldId = static_cast<qint16>(
        core::GetNextId(db::cnSys, QStringLiteral("Select Max(OldId) from OldMst")));
    if (*oldId <= 0) return false;
    c.intOldId = *oldId;
    *yearFile = QStringLiteral("T") + QString::number(*newId) + QString::number(*oldId) +
                QStringLiteral(".sdb");
    return db::exec(db::cnSys,
                    QStringLiteral("Insert into OldMst (OldId, NewId, OldFrDt, OldToDt, DbName, "
                                   "OldRes1) values (?, ?, ?, ?, ?, '')"),
                    {*oldId, *newId, platform::vb::StoredDate(dtpFinDate->date()),
                     platform::vb::StoredDate(DTPToDt->date()), *yearFile});
}

bool frmCompInfo::ReadTemplateList(QStringList* templates) {
    if (!settingsList_ || !settingsList_->isOpen()) {
        db::setLastError({14, QStringLiteral("Could not find file '%1'.").arg(listPath_)});
        return false;
    }
    QSqlQuery rows;
    if (!db::select(settingsList_->name(),
                    QStringLiteral("select FrFile from Files where MdlId=12 and FileType = '1'"),
                    {}, &rows))
        return false;
    while (rows.next()) *templates << core::TextVal(rows.value(0));
    return true;
}

bool frmCompInfo::CopyTemplates(const QStringList& templates, qint16 newId,
                                const QString& yearFile) {
    for (const QString& frFile : templates) {
        const QString target = targetOf(frFile, newId, yearFile);
        if (target.isEmpty()) continue;  // not a template of a company
        if (!CopyFile(frFile, target)) return false;
    }
    // The retail codes always come from their own template.
    return CopyFile(QStringLiteral("VXDATCD.MDB"), companyFileName(QStringLiteral("C"), newId));
}

bool frmCompInfo::CopyFile(const QString& from, const QString& to) {
    const QString target = files::inProgramFolder(to);
    copied_ << target;
    return files::copyDatabase(files::inProgramFolder(from), target);
}

bool frmCompInfo::StampCopies(qint16 newId, qint16 oldId) {
    db::PrivateConnection masters(
        files::inProgramFolder(companyFileName(QStringLiteral("M"), newId)));
    if (!masters.isOpen() || !db::begin(masters.name())) return false;
    for (const char* table : kStampedMasters)
        if (!db::exec(masters.name(),
                      QStringLiteral("Update %1 set NewId = ?").arg(QLatin1String(table)), {newId}))
            return false;
    // The first company keeps the ids the settings template came with.
    if (!ctx().blnFirstCompany && !StampSettings(newId, oldId)) return false;
    return db::commit(masters.name());
}

bool frmCompInfo::StampSettings(qint16 newId, qint16 oldId) {
    db::PrivateConnection settings(
        files::inProgramFolder(companyFileName(QStringLiteral("X"), newId)));
    const QString cn = settings.name();
    return settings.isOpen() && db::inTransaction(cn, [&] {
               return db::exec(cn, QStringLiteral("Update FormDef set NewId = ?, OldId = ?"),
                               {newId, oldId}) &&
                      db::exec(cn, QStringLiteral("Update PrnFrmt set NewId = ?"), {newId}) &&
                      db::exec(cn, QStringLiteral("Update EntFrmDef set NewId = ?"), {newId});
           });
}

void frmCompInfo::UndoSave() {
    db::rollback(db::cnSys);
    for (const QString& file : std::as_const(copied_)) {
        QFile::remove(file);
        QFile::remove(file + QStringLiteral("-wal"));
        QFile::remove(file + QStringLiteral("-shm"));
    }
    copied_.clear();
}

void frmCompInfo::ReportSettingsError() {
    MsgBox(QStringLiteral("Software has encountered a sever error of settings!\r\nEither you "
                          "install the software once more or contact the vendor of software."),
           platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical message"));
}

void frmCompInfo::closeScreen() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace login
