/*
 * Copies account groups, accounts, terms, units and extra product fields from a source company
 * into the destination masters. Each step fills a SimpleStep with its table, columns, statements
 * and callbacks, and RunSimpleStep carries it out; accounts also hook in the loading of name
 * indexes and the copying of address rows. References cross over by name, so a step can only find
 * what earlier steps have put there. RunMasterSteps therefore runs groups before accounts, and
 * everything before products, then has the open shared lists read again.
 */
#include "utilities/merge_masters.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QVector>

#include "core/connections.h"
#include "platform/statement_cache.h"
#include "utilities/merge_simple_step.h"

namespace utilities {

namespace db = platform::db;

namespace {

// A Null-safe text of a source column.
QVariant Text(const SourceRows& row, const char* column) {
    return row.text(QLatin1String(column));
}

// The column as a value, not as text, for ids and numbers that go into the insert unconverted.
QVariant Value(const SourceRows& row, const char* column) {
    return row.value(QLatin1String(column));
}

}  // namespace

// The source filter and the floor belong together: group 30 is not read, group 31 is, and the
// floor is the same 31. Change one only with the other. sourceByCompany goes with the single
// placeholder in sourceSql; steps without that placeholder leave it unset.
qint64 ImpAccountGroup(MergeSession& s) {
    SimpleStep step;
    step.tag = QStringLiteral("(Merging account groups) ");
    step.logText = QStringLiteral("Account Groups Merged : ");
    step.table = QStringLiteral("ActGrpMst");
    step.idColumn = QStringLiteral("ActGrpId");
    step.nameColumn = QStringLiteral("ActGrpName");
    step.companyColumn = QStringLiteral("NewId");
    step.sourceSql = QStringLiteral("Select * from ActGrpMst where ActGrpId > 30 And NewId = ?");
    step.sourceByCompany = true;
    step.floor = 31;
    step.insertSql = QStringLiteral(
        "Insert into ActGrpMst (ActGrpId, NewId, OldId, ActGrpName, ActGrpType, ActGrpCode) "
        "values (?, ?, ?, ?, ?, ?)");
    // The values are bound by position, so their order must be the column order of insertSql. The
    // company and year ids come from the session, not from the source row, which carries the
    // source's own.
    step.values = [&s](qint64 id, const SourceRows& row) {
        return QVariantList{id,
                            s.newId,
                            s.oldId,
                            Text(row, "ActGrpName"),
                            Text(row, "ActGrpType"),
                            Text(row, "ActGrpCode")};
    };
    return RunSimpleStep(s, step);
}

namespace {

// The address rows of the accounts: the source's first row of each account
// and the destination accounts that have one.
struct AddressRows {
    // Grows as copy() adds rows, so a second copy to the same destination account does nothing.
    QSet<qint64> dstHolders;
    QHash<qint64, QVariantList> source;  // each account's first row, in kColumns' order

    // One list drives the reading in load() and the insert in copy(), which keeps values and
    // placeholders in step. A column added here is read and written without further change, but
    // its name decides how it is read: an ending in Id makes it a value.
    static const QStringList& columns() {
        static const QStringList names{
            QStringLiteral("MName"),    QStringLiteral("MSirName"), QStringLiteral("MAdd1"),
            QStringLiteral("MAdd2"),    QStringLiteral("MAdd3"),    QStringLiteral("MCity"),
            QStringLiteral("MCityId"),  QStringLiteral("MPin"),     QStringLiteral("MState"),
            QStringLiteral("MStateId"), QStringLiteral("MCountry"), QStringLiteral("MCountryId"),
            QStringLiteral("MPhoneO"),  QStringLiteral("MPhoneO1"), QStringLiteral("MPhoneO2"),
            QStringLiteral("MPhoneO3"), QStringLiteral("MPhoneO4"), QStringLiteral("MWLL"),
            QStringLiteral("MFax"),     QStringLiteral("MPhoneR"),  QStringLiteral("MMobile"),
            QStringLiteral("MEmail"),   QStringLiteral("MURL"),     QStringLiteral("CSTNo"),
            QStringLiteral("BSTNo"),    QStringLiteral("ExRegNo"),  QStringLiteral("EccNo"),
            QStringLiteral("ExRng"),    QStringLiteral("ExCom"),    QStringLiteral("ExDiv"),
            QStringLiteral("MType")};
        return names;
    }

    // The destination accounts that have a row, and the source's rows read
    // once: ids and the kind as they stand, the rest as text.
    db::Result load(const MergeSession& s) {
        dstHolders.clear();
        source.clear();
        SourceRows rows;
        if (const db::Result r = rows.open(s.dstMst(), QStringLiteral("Select ActId from ActDet"));
            !r)
            return r;
        while (rows.next()) dstHolders.insert(rows.id(QStringLiteral("ActId")));
        SourceRows src;
        if (const db::Result r = src.open(s.srcMst(), QStringLiteral("Select * from ActDet")); !r)
            return r;
        while (src.next()) {
            const qint64 actId = src.id(QStringLiteral("ActId"));
            // Later rows of an account already held are passed over, so the first one read stays.
            if (source.contains(actId)) continue;
            QVariantList values;
            for (const QString& name : columns()) {
                // By this test MCityId, MStateId, MCountryId and MType are taken as values, while
                // MCity or MPin is taken as text.
                const bool asValue = name.endsWith(QLatin1String("Id")) || name == "MType";
                values << (asValue ? src.value(name) : QVariant(src.text(name)));
            }
            source.insert(actId, values);
        }
        return {};
    }

    // Copies the source account's first address row to the destination
    // account when that has none.
    db::Result copy(const MergeSession& s, qint64 srcActId, qint64 dstActId) {
        if (dstHolders.contains(dstActId) || !source.contains(srcActId)) return {};
        // Built once, as the columns do not change. The 31 columns give 31 repeats of the
        // placeholder after the one for ActId, 32 in all, matching the destination id followed by
        // the stored list.
        static const QString sql = QStringLiteral("Insert into ActDet (ActId, %1) values (?%2)")
                                       .arg(columns().join(QStringLiteral(", ")),
                                            QStringLiteral(", ?").repeated(columns().size()));
        if (const db::Result r =
                db::execCached(s.dstMst(), sql, QVariantList{dstActId} + source.value(srcActId));
            !r)
            return r;
        // Noted only after the insert has succeeded.
        dstHolders.insert(dstActId);
        return {};
    }
};

}  // namespace

// The callbacks capture the indexes and the address rows of this function by reference. That holds
// because RunSimpleStep is called before they go out of scope; the step must not be kept for
// later.
qint64 ImpAccount(MergeSession& s) {
    NameIndex srcGroups, dstGroups;
    AddressRows addresses;
    SimpleStep step;
    step.tag = QStringLiteral("(Merging accounts) ");
    step.logText = QStringLiteral("Accounts Merged : ");
    step.table = QStringLiteral("ActMst");
    step.idColumn = QStringLiteral("ActId");
    step.nameColumn = QStringLiteral("ActName");
    step.companyColumn = QStringLiteral("NewId");
    step.sourceSql = QStringLiteral("Select * from ActMst where ActId > 30 And NewId = ?");
    step.sourceByCompany = true;
    step.floor = 31;
    step.insertSql = QStringLiteral(
        "Insert into ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1, "
        "ActUsrCode2, Mstts, UserId, CNTId) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Fills what the other two callbacks read. Source groups are indexed for all companies, since
    // they are looked up by id; destination groups only for the open company, so that a namesake
    // of another company is not picked.
    step.prepare = [&]() -> db::Result {
        if (const db::Result r =
                srcGroups.load(s.srcMst(), QStringLiteral("ActGrpMst"), QStringLiteral("ActGrpId"),
                               QStringLiteral("ActGrpName"));
            !r)
            return r;
        if (const db::Result r =
                dstGroups.load(s.dstMst(), QStringLiteral("ActGrpMst"), QStringLiteral("ActGrpId"),
                               QStringLiteral("ActGrpName"), QStringLiteral("NewId"), s.newId);
            !r)
            return r;
        return addresses.load(s);
    };
    // With oldVersion set, CNTId is written as 0 and the source column is not asked for.
    step.values = [&](qint64 id, const SourceRows& row) {
        // Source id to name, then name to destination id: group 35 in the source whose namesake is
        // 42 in the destination gives 42. Groups with ids up to 30 are not copied by the group
        // step, so an account under one depends on a namesake already there.
        const qint64 group = dstGroups.find(srcGroups.name(row.id(QStringLiteral("ActGrpId"))));
        return QVariantList{id,
                            s.newId,
                            s.oldId,
                            Text(row, "ActName"),
                            Text(row, "ActType"),
                            group,
                            Text(row, "ActUsrCode1"),
                            Text(row, "ActUsrCode2"),
                            Text(row, "Mstts"),
                            Value(row, "UserId"),
                            s.oldVersion ? QVariant(0) : Value(row, "CNTId")};
    };
    // The row still carries the source's ActId, which finds the address; dstId is the account that
    // receives it.
    step.after = [&](const SourceRows& row, qint64 dstId) {
        return addresses.copy(s, row.id(QStringLiteral("ActId")), dstId);
    };
    return RunSimpleStep(s, step);
}

// Terms belong to no company: no company column is set and the source table is read whole.
qint64 ImpTerm(MergeSession& s) {
    SimpleStep step;
    step.tag = QStringLiteral("(Merging terms) ");
    step.logText = QStringLiteral("Terms Merged : ");
    step.table = QStringLiteral("TermMst");
    step.idColumn = QStringLiteral("TermId");
    step.nameColumn = QStringLiteral("TermName");
    step.sourceSql = QStringLiteral("Select * from TermMst");
    step.insertSql = QStringLiteral("Insert into TermMst (TermId, TermName) values (?, ?)");
    step.values = [](qint64 id, const SourceRows& row) {
        return QVariantList{id, Text(row, "TermName")};
    };
    return RunSimpleStep(s, step);
}

// Read whole, like the terms. The product step looks up its units by name afterwards and falls
// back to unit 1, so this step has to come first.
qint64 ImpUnit(MergeSession& s) {
    SimpleStep step;
    step.tag = QStringLiteral("(Merging units) ");
    step.logText = QStringLiteral("Units Merged : ");
    step.table = QStringLiteral("UnitMst");
    step.idColumn = QStringLiteral("UnitId");
    step.nameColumn = QStringLiteral("UnitName");
    step.sourceSql = QStringLiteral("Select * from UnitMst");
    step.insertSql =
        QStringLiteral("Insert into UnitMst (UnitId, UnitName, UnitSName) values (?, ?, ?)");
    step.values = [](qint64 id, const SourceRows& row) {
        return QVariantList{id, Text(row, "UnitName"), Text(row, "UnitSName")};
    };
    return RunSimpleStep(s, step);
}

// Kept per company but without a floor, so every field of the source company is considered. The
// product step ties its field values to these rows by name.
qint64 ImpProductField(MergeSession& s) {
    SimpleStep step;
    step.tag = QStringLiteral("(Merging product extra fields) ");
    step.logText = QStringLiteral("Product Fields Merged : ");
    step.table = QStringLiteral("PrdFld");
    step.idColumn = QStringLiteral("PrdFldId");
    step.nameColumn = QStringLiteral("PrdFldName");
    step.companyColumn = QStringLiteral("NewId");
    step.sourceSql = QStringLiteral("Select * from PrdFld where NewId = ?");
    step.sourceByCompany = true;
    step.insertSql = QStringLiteral(
        "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values (?, ?, ?, ?)");
    step.values = [&s](qint64 id, const SourceRows& row) {
        return QVariantList{id, s.newId, Text(row, "PrdFldName"), Text(row, "PrdFldValId")};
    };
    return RunSimpleStep(s, step);
}

void RunMasterSteps(MergeSession& s) {
    const std::pair<const char*, qint64 (*)(MergeSession&)> steps[] = {
        {"Account Group Master", ImpAccountGroup},
        {"Account Master", ImpAccount},
        {"Term Master", ImpTerm},
        {"Unit Master", ImpUnit},
        {"Product Field Master", ImpProductField}};
    // The returned count is not used here, so a step that failed and returned 0 does not keep the
    // later ones from running.
    for (const auto& [caption, run] : steps) {
        s.status(QLatin1String(caption));
        run(s);
    }
    // Stands outside the table because ImpProduct returns a ProductCounts and does not fit the
    // function pointer type. It comes last since it looks up units, accounts and product fields by
    // name.
    s.status(QStringLiteral("Product Master"));
    ImpProduct(s);
    s.log.line(QString());
    // The shared lists show the new rows; a list that cannot be read again
    // is read at the next selection.
    core::SharedLists& lists = core::lists();
    // Pointers, so that the shared lists themselves are read again; a list that is not open is
    // passed over.
    for (platform::db::Recordset* list :
         {&lists.rsUnit, &lists.rsAct, &lists.rsPrdTrim, &lists.rsPrd, &lists.rsPrd2})
        if (list->isOpen()) list->requery();
}

}  // namespace utilities
