/*
 * Opens and closes the named database connections of the selected company and year, and keeps one
 * set of recordsets on cnMst that the screens share. OpenPubRec opens the files in turn, finishes
 * left-over writes, then opens the lists; failures gather in one QStringList on the way and are
 * shown together at the end. Paths and company id come from ctx(), so they must be set before this
 * code runs. After the first call of lists(), the open lists also requery themselves when
 * masterNotifier() tells of a new product or unit.
 */
#include "core/connections.h"

#include "core/context.h"
#include "core/notifier.h"
#include "core/pending_writes.h"
#include "platform/db.h"
#include "platform/msgbox.h"

namespace core {

namespace db = platform::db;

namespace {

// Opens one shared list; a failure is noted for the single report.
void openList(Recordset& rs, const QString& name, const QString& sql, const QVariantList& values,
              QStringList* problems) {
    const db::Result opened = rs.open(db::cnMst, sql, values);
    if (opened) return;
    // The line is added and the function returns normally, so one unreadable list does not keep
    // the others from being tried.
    problems->append(
        QStringLiteral("The list %1 could not be read: %2").arg(name, opened.error().description));
}

// The product lists are ordered by the name as stored, without regard to case.
bool openSharedLists(QStringList* problems) {
    // Closing comes before the check of cnMst, so rows of the company selected before are gone
    // even when nothing can be reopened.
    SharedLists& l = lists();
    l.closeAll();
    if (!db::isOpen(db::cnMst)) return false;  // the masters file was already reported
    const QVariantList company{ctx().intNewId};
    // The caller's list may already hold lines about files, so success means that it did not grow
    // here: 2 lines before and 2 after give true, 2 and 3 give false.
    const int before = problems->size();
    openList(l.rsPrd, QStringLiteral("rsPrd"),
             QStringLiteral("Select *, Ucase(PrdMst.PrdName) as PrdName, Ucase(PrdMst.PrdCode) as "
                            "PrdCode  from PrdMst where NewId = ? Order by Ucase(PrdMst.PrdName)"),
             company, problems);
    openList(l.rsPrdTrim, QStringLiteral("rsPrdTrim"),
             QStringLiteral("Select *, Trim(Ucase(PrdMst.PrdName)) as PrdName, "
                            "Trim(Ucase(PrdMst.PrdCode)) as PrdCode from PrdMst where NewId = ? "
                            "Order by Ucase(PrdMst.PrdName)"),
             company, problems);
    // ActGrpMst is joined only to filter by group type; an account whose group is missing or of
    // another type does not appear.
    openList(l.rsAct, QStringLiteral("rsAct"),
             QStringLiteral("Select ActId, ActName from ActMst, ActGrpMst where ActMst.NewId = ? "
                            "And ActMst.ActGrpId = ActGrpMst.ActGrpId and ActGrpType in ('ASST', "
                            "'LIAB', 'EMPY', 'PRTY', 'CASH') order by ActName"),
             company, problems);
    // Units are not kept apart by company here, so no value is bound.
    openList(l.rsUnit, QStringLiteral("rsUnit"),
             QStringLiteral("Select * from UnitMst Order by UnitSName"), {}, problems);
    openList(l.rsPrd2, QStringLiteral("rsPrd2"),
             QStringLiteral("Select *, Ucase(PrdMst.PrdName) as PrdName, Ucase(PrdMst.PrdCode) as "
                            "PrdCode from PrdMst where NewId = ? Order by Ucase(PrdMst.PrdName)"),
             company, problems);
    return problems->size() == before;
}

}  // namespace

// rsAct2 and rsUnit2 are references, so they close with rsAct and rsUnit.
void SharedLists::closeAll() {
    rsPrd.close();
    rsPrdTrim.close();
    rsAct.close();
    rsUnit.close();
    rsPrd2.close();
}

namespace {

void requeryIfOpen(std::initializer_list<Recordset*> open) {
    // A closed list is skipped; it reads the new master when openSharedLists next opens it.
    for (Recordset* rs : open)
        if (rs->isOpen()) rs->requery();
}

// A product or unit made by name during entry is found at once in the lists.
void followNewMasters(SharedLists& l) {
    // No receiver object ends this connection and the lambda keeps a reference to l, so l must be
    // the static object of lists(), never a local one.
    QObject::connect(&masterNotifier(), &MasterNotifier::productAdded, [&l] {
        requeryIfOpen({&l.rsPrd, &l.rsPrdTrim, &l.rsPrd2});
    });
    QObject::connect(&masterNotifier(), &MasterNotifier::unitAdded,
                     [&l] { requeryIfOpen({&l.rsUnit}); });
}

}  // namespace

SharedLists& lists() {
    static SharedLists shared;
    // A static initialiser runs once, so the signals are connected a single time however often
    // lists() is called; a second connection would requery every list twice.
    static const bool following = (followNewMasters(shared), true);
    Q_UNUSED(following);
    return shared;
}

bool OpenConnection(const QString& name, const QString& path, QStringList* problems) {
    const db::Result opened = db::open(name, path);
    if (opened) return true;
    problems->append(QStringLiteral("The database file \"%1\" could not be opened: %2")
                         .arg(path, opened.error().description));
    return false;
}

void ReportOpenProblems(const QStringList& problems) {
    if (problems.isEmpty()) return;
    platform::MsgBox(problems.join(QStringLiteral("\r\n")) +
                         QStringLiteral("\r\n\r\nThe screens that need these files will not "
                                        "work until they are restored."),
                     platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical message"));
}

bool OpenPubRec() {
    const WorkingContext& c = ctx();
    const struct {
        const char* name;
        const QString& path;
    } files[] = {
        {db::cnMst, c.strMstDb},   {db::cnYear, c.strYrDb}, {db::cnSet, c.strSetDb},
        {db::cnSec, c.strSecDb},   {db::cnCnt, c.strCntDb}, {db::cnWork, c.strWorkDb},
        {db::cnFrmt, c.strFrmtDb}, {db::cnCD, c.strCDDb},   {db::cnChg, c.strChgDb},
    };
    QStringList problems;
    // The result is ignored on purpose of the loop: a file that fails leaves its line in problems
    // and the next one is still opened.
    for (const auto& file : files) OpenConnection(file.name, file.path, &problems);
    // Writes a killed save still owed the other files are done before
    // anything reads them.
    pending::FinishLeftOver();
    openSharedLists(&problems);
    ReportOpenProblems(problems);
    return problems.isEmpty();
}

bool OpenSharedLists() {
    QStringList problems;
    // With cnMst closed this is false although problems stays empty, so no box appears.
    const bool ok = openSharedLists(&problems);
    ReportOpenProblems(problems);
    return ok;
}

void CloseCompConns() {
    // cnSec and cnChg are not in this list and stay open until CloseAll.
    for (const char* name :
         {db::cnMst, db::cnYear, db::cnSet, db::cnWork, db::cnCnt, db::cnFrmt, db::cnCD})
        db::close(name);
}

void CloseAll() {
    // The lists read through cnMst, so they are closed before their connection goes.
    lists().closeAll();
    for (const char* name : {db::cnMst, db::cnYear, db::cnWork, db::cnSys, db::cnFrmt, db::cnSet,
                             db::cnDef, db::cnCnt, db::cnSec, db::cnCD, db::cnChg})
        db::close(name);
}

}  // namespace core
