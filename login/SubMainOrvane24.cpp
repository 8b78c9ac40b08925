/*
 * Brings the program up and holds the small routines that move stored settings into the working
 * context. Main runs its steps in a fixed order: InitGlobals fills the paths, unfinished file work
 * in the program folder is completed, missing databases are made, and then the main window is
 * created, wired and loaded. The routines share the context returned by ctx() and the named
 * connections, so those that query need their connection opened beforehand; LoadFontSet tests for
 * that itself. Main and ReadCompRec tell the caller of a failure through their result, while
 * LoadFontSet and UpOldMstSrv only show a box.
 */
#include "login/SubMainOrvane24.h"

#include <QFile>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QSqlQuery>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/ui/main_window.h"
#include "login/MDIOrvane24.h"
#include "login/chk_open_forms.h"
#include "login/exit_backup.h"
#include "login/rights.h"
#include "platform/database_swap.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "platform/ui/twips.h"
#include "platform/vb_format.h"

namespace login {

namespace db = platform::db;
using core::ctx;
using core::TextVal;
using platform::ErrorBox;
using platform::MsgBox;

namespace {

// The text of a failed statement as the routine boxes show it.
QString errorText(const db::DbError& error) {
    return error.description + QLatin1Char(' ') + QString::number(error.number) + QLatin1Char(' ') +
           error.source;
}

void reportUpdateError(const db::Result& failed) {
    ErrorBox(QStringLiteral("(Updating module) ") + errorText(failed.error()),
             platform::vbInformation + platform::vbOKOnly, QStringLiteral("Information message"));
}

}  // namespace

// The callbacks capture the bare window pointer and are stored in that same window, so they need
// no owner of their own. Screens are opened by registry name, which keeps their classes out of
// this code.
void ConnectMainWindow(MDIOrvane24* window) {
    window->greyRightsItems = GreyRightsItems;
    // The open-window check goes in as a function, so LogOutRights itself decides when to run it.
    // Its answer is the opposite of ChkOpenForms: true lets the log-out go on.
    window->logOutRights = [](QMainWindow* w) {
        return LogOutRights(w, [w] { return !ChkOpenForms(w->objectName()); });
    };
    window->showLogin = [window] { window->OpenScreen(QStringLiteral("frmLoginRtl")); };
    window->showCompanyCreation = [window] { window->OpenScreen(QStringLiteral("frmCompInfo")); };
}

bool Main() {
    InitGlobals();
    const QString folder = platform::files::programFolder();
    // A restore killed while it replaced the databases is finished first.
    platform::files::FinishInterruptedSwap(folder);
    // So is what an exit killed during its backup left: a half-written or
    // half-removed backup folder.
    TidyInterruptedBackups(folder);
    // A failure ends the start here, before the program lock is taken or any window exists, so
    // nothing has to be undone.
    if (const db::Result made = platform::files::createMissingDatabases(folder); !made) {
        MsgBox(QStringLiteral("The databases of the program could not be made in the folder \"") +
                   folder + QStringLiteral("\".\r\n\r\n") + made.error().description,
               platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical message"));
        return false;
    }
    // Also a folder made before it was kept to its owner: it holds the
    // settings with their passwords and every database.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Tells the maintenance utilities of other programs that this one works here.
    platform::files::HoldProgramLock();
    auto* window = new MDIOrvane24;
    // Must come before Form_Load: the load greys the rights-controlled items and shows the first
    // screen through these callbacks, and would fall back to its own steps if they were still
    // empty.
    ConnectMainWindow(window);
    window->Form_Load();
    // Form_Load stops early when the settings are missing. The window is then neither shown nor
    // registered with core, and the caller learns that there is no program to run.
    if (window->programEnded) return false;
    window->showMaximized();
    core::WorkingContext& c = ctx();
    // Measured after showMaximized, as the earlier height would be that of the unmaximized window.
    // The context field holds 16 bits, so the value is capped first: 40000 twips is stored as
    // 32767 instead of wrapping to a negative number.
    c.intMDIHeight =
        static_cast<qint16>(qMin(platform::PixelsToTwips(window->mdiArea()->height()), 32767));
    core::SetMainWindow(window);
    // Waits until now because cnSys is opened by Form_Load. Its failures are shown in boxes and do
    // not stop the start.
    UpOldMstSrv(db::cnSys);
    return true;
}

// Only assigns values and opens no database, so it can run before the files exist. The folder and
// the settings are read once here; a later change to them is not seen until this runs again.
void InitGlobals() {
    using platform::files::inProgramFolder;
    namespace settings = platform::settings;
    core::WorkingContext& c = ctx();
    c.strDefDb = inProgramFolder(QStringLiteral("VXDATSet1.mdb"));
    c.strSysDb = inProgramFolder(QStringLiteral("VXSYSDB.MDB"));
    c.strWorkDb = inProgramFolder(QStringLiteral("DataWork.mdb"));
    c.strCntDb = inProgramFolder(QStringLiteral("CNTDat1.mdb"));
    c.strFilesDb = inProgramFolder(QStringLiteral("Settings.mdb"));
    c.strCCWDb = inProgramFolder(QStringLiteral("CCW.sdb"));
    c.strChgDb = inProgramFolder(QStringLiteral("Changes.mdb"));
    c.strWebSrv = settings::webServer();
    c.strWebCat = settings::webCatalog();
    c.strWebPwd = settings::webPassword();
    c.strEngnDat = QStringLiteral("FY042003.MDB");
    c.strSttsId = QStringLiteral("1");
    c.intDbKind = 1;
    c.intRetlSQLKind = 4;
    c.strDbPwd = settings::databasePassword();
    c.strDbPwd2 = c.strDbPwd;
    c.strDbPwd3 = c.strDbPwd;
    // Built last, as it takes strSttsId from the lines above. The company and year ids are used as
    // they stand in the context, so the condition has to be built again when either of them
    // changes.
    c.strIdCond = core::BuildIdCond(c.intNewId, c.intOldId, c.strSttsId);
}

// Both failure paths return before the first assignment to the context, so the previous company
// record survives a failed read or an unknown id as a whole, never half replaced.
bool ReadCompRec(qint16 newId, const QString& connection, QString* newRes1) {
    QSqlQuery query;
    if (const db::Result read = db::select(
            connection, QStringLiteral("Select * from NewMst where NewId = ?"), {newId}, &query);
        !read) {
        core::ShowLibError(QStringLiteral("Vornix internal error(ReadCompRec)"), read.error());
        return false;
    }
    if (!query.next()) {
        MsgBox(QStringLiteral("Not found any company defined till now, Please create the firm and "
                              "then proceed."),
               platform::vbCritical + platform::vbOKOnly, QStringLiteral("First message"));
        return false;
    }
    // Reads from the row that next() has just reached, so it may be used only below that call.
    // TextVal turns each value into text for the context.
    auto column = [&query](const char* name) { return TextVal(query.value(QLatin1String(name))); };
    core::WorkingContext& c = ctx();
    c.strCompName = column("NewName");
    c.strCompAdd1 = column("NewAdd1");
    c.strCompAdd2 = column("NewAdd2");
    c.strCompCity = column("NewCity");
    c.strCompZip = column("NewZip");
    c.strCompState = column("NewState");
    c.strCompPhone = column("NewPhone");
    c.strCompFax = column("NewFax");
    c.strCompEmail = column("NewEmail");
    c.strCompURL = column("NewURL");
    c.strEccNo = column("EccNo");
    c.strExRegNo = column("ExRegNo");
    c.strExDiv = column("ExDiv");
    c.strExRange = column("ExRange");
    c.strExComm = column("ExComm");
    c.strCSTNo = column("CSTNo");
    c.strSSTNo = column("SSTNo");
    // These two have no column in the read; clearing them keeps text of the previously read
    // company from staying behind.
    c.strCompBlank1.clear();
    c.strCompBlank2.clear();
    if (newRes1) *newRes1 = column("NewRes1");
    return true;
}

void LoadFontSet() {
    // A settings file that could not be opened has been reported already.
    if (!db::isOpen(db::cnSet)) return;
    QSqlQuery query;
    if (const db::Result read =
            db::select(db::cnSet, QStringLiteral("Select * from FontSet "), {}, &query);
        !read) {
        ErrorBox(QStringLiteral("Font settings: ") + errorText(read.error()),
                 platform::vbExclamation + platform::vbOKOnly,
                 QStringLiteral("Informative message"));
        return;
    }
    // Only the first row counts, and the query gives no order, so the table is meant to hold a
    // single row.
    if (!query.next()) return;
    core::WorkingContext& c = ctx();
    c.strFontName = TextVal(query.value(QStringLiteral("FontName")));
    c.strRightToLeft = TextVal(query.value(QStringLiteral("RightToLeft")));
    c.intFontSize = static_cast<qint16>(core::NumVal(query.value(QStringLiteral("FontSize"))));
    c.intFontBold = static_cast<qint16>(core::NumVal(query.value(QStringLiteral("FontBold"))));
    c.intFontItalic = static_cast<qint16>(core::NumVal(query.value(QStringLiteral("FontItalic"))));
}

// Uses the company id of the moment, so it has to run after a company is chosen and again after a
// change of company.
void GetNegStkVal() {
    core::WorkingContext& c = ctx();
    const QString newRes1 = TextVal(core::GetScalar(
        db::cnSys, QStringLiteral("Select NewRes1 from NewMst Where NewId = ?"), {c.intNewId}));
    // Mid counts from 1, so this is the fiftieth character. "1" there gives 1; a string shorter
    // than 50 characters gives an empty piece, which Val reads as 0.
    c.blnNegStkVal = static_cast<qint16>(platform::vb::Val(platform::vb::Mid(newRes1, 50, 1)));
}

void UpOldMstSrv(const QString& connection) {
    QSqlQuery settings;
    if (const db::Result read =
            db::select(connection, QStringLiteral("Select * from VXCompSettings"), {}, &settings);
        !read) {
        reportUpdateError(read);
        return;
    }
    // The row serves only as a switch: its contents are not looked at, and with an empty table
    // OldMst is left untouched.
    if (!settings.next()) return;
    // Ends the read before the updates run on the same connection.
    settings.finish();
    // The folder is bound, so any folder name works. The password columns
    // have no reader; they are blanked so that no password is kept in the clear.
    const QString folder = platform::files::programFolder();
    const struct {
        const char* sql;
        QVariant value;
    } updates[] = {
        {"Update OldMst set OldServer = ?", folder},
        {"Update OldMst set OldPassword = ?", QString(QLatin1String(""))},
        {"Update OldMst set MstServer = ?", folder},
        {"Update OldMst set MstPassword = ?", QString(QLatin1String(""))},
    };
    // The statements have no Where, so each one changes all rows of OldMst. They run on their own,
    // without a transaction: when one fails it is reported and the next is still tried, which can
    // mean up to four boxes.
    for (const auto& update : updates)
        if (const db::Result written =
                db::exec(connection, QLatin1String(update.sql), {update.value});
            !written)
            reportUpdateError(written);
}

void CrtStkSet1() {
    // Each step is tried whatever the one before it did, as a table that
    // exists already must not keep its indexes from being made.
    db::Transaction transaction(db::cnSet);
    if (!transaction.begun()) return;
    // The results of these three statements are dropped on purpose, and the commit keeps whatever
    // did succeed.
    db::exec(db::cnSet,
             QStringLiteral("Create table StkSet1 (StkSet1Id INTEGER CONSTRAINT StkSet1Id Primary "
                            "key, StkSetId SMALLINT, ActId INTEGER, Amt DOUBLE PRECISION )"));
    db::exec(db::cnSet, QStringLiteral("Create index StkSetId on StkSet1 (StkSetId)"));
    db::exec(db::cnSet, QStringLiteral("Create index ActId on StkSet1 (ActId)"));
    transaction.commit();
}

// The state belongs to the document kind and not to the screen: two screens showing the same kind
// share it, and it lasts until the program ends.
void ToggleSttsColor(QWidget* screen, int kind) {
    static QHash<int, int> flags;
    static const QList<int> kinds{1, 2, 5, 6, 26, 27};
    if (!screen || !kinds.contains(kind)) return;
    // A kind not seen before has the value 0, so the first call gives 1 (green), the second 2
    // (red) and the third 1 again.
    const int flag = flags.value(kind) == 1 ? 2 : 1;
    // Stored before the label is looked up, so the state moves on even when the screen has no
    // lblStts.
    flags[kind] = flag;
    auto* label = screen->findChild<QLabel*>(QStringLiteral("lblStts"));
    if (!label) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, flag == 1 ? QColor(0, 255, 0) : QColor(255, 0, 0));
    // A label does not paint its background by default; without this the new Window color would
    // not show.
    label->setAutoFillBackground(true);
    label->setPalette(palette);
}

}  // namespace login
