/*
 * Builds report runs for five kinds of register, each limited to a document kind, a period and
 * chosen products. The product choice starts as comma-separated ids. FillPrdAdv writes them as
 * rows of PrdAdv under a run id, with the product masters attached to the work connection
 * meanwhile. AdvancedRun then puts template, selection formula, title and data files together. The
 * formula refers to the products by that run id, except for the summary, which lists the ids
 * directly, so for the other registers the rows must exist before the report runs.
 */
#include "reports/sales/advanced_registers.h"

#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include "core/context.h"
#include "platform/files.h"
#include "platform/statement_cache.h"
#include "reports/common/report_dialog_rules.h"
#include "reports/sales/register_rules.h"

namespace reports::sales {

namespace db = platform::db;

namespace {

using common::DateClause;

// The masters' alias on the work connection while a run is written.
constexpr const char* kMastersAlias = "prdadv_mst";

// The chosen ids, each once in the order first chosen, as a JSON array.
QString idArray(const QString& strPrdIdList) {
    // "5,3,5" becomes "[5,3]", and an empty list becomes "[]", from which json_each yields no
    // rows.
    QStringList texts;
    for (qint32 id : DistinctPrdIds(strPrdIdList)) texts << QString::number(id);
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The kinds each register puts in a group; the registers differ on the
// counter kinds (141, 142, 11, 12) only.
struct GroupKinds {
    DocGroup group;
    QList<int> kinds;
};

// Kind 141 counts as sales everywhere but in PrdGrpCustPrd. Kind 142 is a sales return for
// ProductWise, DateWise and Summary, while 11 and 12 belong to a group in ProductWise only. A kind
// must stay in one list per register, because groupOf takes the first group that contains it.
QList<GroupKinds> groupsOf(AdvancedRegister reg) {
    QList<int> sales{5, 7, 14, 87, 93, 135, 141};
    QList<int> salesReturns{80, 90, 96};
    QList<int> purchaseReturns{81, 91, 97};
    if (reg == AdvancedRegister::PrdGrpCustPrd) sales.removeOne(141);
    if (reg == AdvancedRegister::ProductWise) {
        salesReturns << 11 << 142;
        purchaseReturns << 12;
    }
    if (reg == AdvancedRegister::DateWise || reg == AdvancedRegister::Summary) salesReturns << 142;
    return {{DocGroup::Grn, {3, 9, 78, 88, 94}},
            {DocGroup::Challan, {4, 10, 79, 89, 95}},
            {DocGroup::Sales, sales},
            {DocGroup::Purchase, {6, 8, 13, 86, 92, 134}},
            {DocGroup::Quotation, {77}},
            {DocGroup::SalesReturn, salesReturns},
            {DocGroup::PurchaseReturn, purchaseReturns}};
}

DocGroup groupOf(AdvancedRegister reg, qint16 docId) {
    for (const GroupKinds& g : groupsOf(reg))
        if (g.kinds.contains(docId)) return g.group;
    // None is an ordinary answer: kind 142 has no group in the party-wise register, and its title
    // then comes out empty.
    return DocGroup::None;
}

QString groupNoun(DocGroup group) {
    switch (group) {
        case DocGroup::Grn:
            return QStringLiteral("GRN");
        case DocGroup::Challan:
            return QStringLiteral("Delivery Challan");
        case DocGroup::Sales:
            return QStringLiteral("Sales");
        case DocGroup::Purchase:
            return QStringLiteral("Purchase");
        case DocGroup::Quotation:
            return QStringLiteral("Quotation");
        case DocGroup::SalesReturn:
            return QStringLiteral("Sales Return");
        case DocGroup::PurchaseReturn:
            return QStringLiteral("Purchase Return");
        case DocGroup::None:
            break;
    }
    return {};
}

QString titleWord(AdvancedRegister reg) {
    switch (reg) {
        case AdvancedRegister::PrdGrpCustPrd:
        case AdvancedRegister::PartyWise:
            return QStringLiteral("Party Wise ");
        case AdvancedRegister::ProductWise:
            return QStringLiteral("Product Wise ");
        case AdvancedRegister::DateWise:
        case AdvancedRegister::Summary:
            break;
    }
    return QStringLiteral("Date Wise ");
}

// The clause begins with " And", so it can only follow other conditions. Run 17 gives " And
// {PrdAdv.Id} = 17"; an id of 0 or less adds nothing and leaves the products unrestricted.
QString advCondition(qint32 runId) {
    return runId > 0 ? QStringLiteral(" And {PrdAdv.Id} = ") + QString::number(runId) : QString();
}

// The party-wise members: the close period, the kind, company and year.
QString partyBase(const AdvancedChoice& c) {
    // Opens the formula without a leading "and", so it must come first; the group and party
    // conditions are appended to it.
    return ClosePeriodClause(c.from, c.to) +
           QStringLiteral(" and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = ") +
           QString::number(c.docId) + SpCompanyYear() + advCondition(c.advRunId);
}

QString groupCondition(const AdvancedChoice& c) {
    // Without a main group the sub group is ignored as well. Main group 4 with group 9 gives both
    // conditions, main group 4 with group 0 only the first.
    if (c.mainGroup <= 0) return {};
    QString condition =
        QStringLiteral(" and {PrdGrpMn.PrdGrpMnId} = ") + QString::number(c.mainGroup);
    if (c.group > 0)
        condition += QStringLiteral(" and {PrdGrpMst.PrdGrpId} = ") + QString::number(c.group);
    return condition;
}

QString partyCondition(const AdvancedChoice& c) {
    // Only an unset party means all parties; a party that is set is always put in the condition,
    // whatever its id.
    if (!c.party) return {};
    return QStringLiteral(" and {ActMst.ActId} = ") + QString::number(*c.party);
}

QString productWiseFormula(const AdvancedChoice& c) {
    // Kind 7 is widened to the whole list in kSalesDocKinds, while any other kind selects only
    // itself.
    const QString kind = c.docId == 7
                             ? QStringLiteral(" and {SP.SPId} = {SPDet.SPId} and {SP.DocId} in [") +
                                   QLatin1String(kSalesDocKinds) + QStringLiteral("] ")
                             : QStringLiteral(" and {SP.SPId} = {SPDet.SPId} and {SP.DocId} = ") +
                                   QString::number(c.docId);
    return ClosePeriodClause(c.from, c.to) + kind + SpCompanyYear() + advCondition(c.advRunId);
}

QString dateWiseFormula(const AdvancedChoice& c, bool listIds) {
    const core::WorkingContext& ctx = core::ctx();
    // Both ends of the period are included, so equal dates select a single day.
    QString formula = QStringLiteral("{Sp.docdate} >= ") + DateClause(c.from) +
                      QStringLiteral(" And {Sp.docdate} <= ") + DateClause(c.to) +
                      QLatin1Char(' ') +
                      QStringLiteral(" And {SP.NewId} = %1 and {SP.OldId} = %2 And {SP.DocId} = %3")
                          .arg(ctx.intNewId)
                          .arg(ctx.intOldId)
                          .arg(c.docId) +
                      QStringLiteral(" and {SP.SPId} = {SPDet.SPId}");
    // The products are restricted in one of two ways. Without listIds the PrdAdv run does it; with
    // listIds the ids go into the formula and the run id is not used.
    if (!listIds) return formula + advCondition(c.advRunId);
    // No ids means no product condition, which avoids an empty IN list.
    if (c.prdIds.isEmpty()) return formula;
    return formula + QStringLiteral(" And {SpDet.PrdId} IN [") + c.prdIds + QLatin1Char(']');
}

}  // namespace

// Joins the lists as text and adds a comma only between two non-empty ones: "5,3" and "5" give
// "5,3,5". Repeated ids are left for DistinctPrdIds to remove.
QString AppendPrdIds(const QString& strPrdIdList, const QString& chosen) {
    if (chosen.isEmpty()) return strPrdIdList;
    if (strPrdIdList.isEmpty()) return chosen;
    return strPrdIdList + QLatin1Char(',') + chosen;
}

// Keeps the order of first appearance, which a set alone would lose: "5, 3,,5" gives 5 and 3.
// Empty pieces are skipped, but a piece that is no number or does not fit an int becomes id 0 and
// is kept.
QList<qint32> DistinctPrdIds(const QString& strPrdIdList) {
    QList<qint32> ids;
    QSet<qint32> seen;
    for (const QStringView piece : QStringView(strPrdIdList).split(u',', Qt::SkipEmptyParts)) {
        const qint32 id = piece.trimmed().toInt();
        if (!seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
    return ids;
}

// Attaches the connection's database file to the work connection for the lifetime of this object.
// The path is bound as a value, but the alias goes into the statement text, so it must be a plain
// SQL name. A failure is only stored, and the caller has to ask attached() before using the alias.
AttachedOnWork::AttachedOnWork(const QString& alias, const char* connection) : alias_(alias) {
    attached_ = db::exec(QString::fromLatin1(db::cnWork),
                         QStringLiteral("ATTACH DATABASE ? AS %1").arg(alias_),
                         {db::filePath(QString::fromLatin1(connection))});
}

AttachedOnWork::~AttachedOnWork() {
    // Detaches only what was attached, so a failed ATTACH is not followed by a DETACH of an
    // unknown alias.
    if (attached_)
        db::exec(QString::fromLatin1(db::cnWork), QStringLiteral("DETACH DATABASE %1").arg(alias_));
}

// Uses the alias that the insert in WritePrdAdvRows names, so such an object must be alive on the
// work connection while rows are written.
MastersOnWork::MastersOnWork() : AttachedOnWork(QLatin1String(kMastersAlias), db::cnMst) {}

// The rows follow the array: json_each stays the outer loop of the left join.
db::Result WritePrdAdvRows(qint32 runId, const QString& strPrdIdList,
                           const core::RowProgress& progress) {
    // The left join keeps an id that has no master, with empty code and name, so a chosen product
    // does not vanish from the run. A product named Soap with the specification 100 g is stored as
    // "Soap  (100 g)"; missing parts count as empty text, because in SQLite joining with null
    // would make the whole name null.
    const QString insert =
        QStringLiteral(
            "Insert into PrdAdv (Id, PrdId, PrdCode, PrdName) "
            "Select ?, j.value, ifnull(p.PrdCode, ''), case when p.PrdId is null then "
            "'' else ifnull(p.PrdName, '') || '  (' || ifnull(p.PrdSpec, '') || ')' "
            "end from json_each(?) as j left join %1.PrdMst as p on p.PrdId = j.value")
            .arg(QLatin1String(kMastersAlias));
    // Without a bar, one statement writes all the products from a single array.
    if (!progress)
        return db::exec(QString::fromLatin1(db::cnWork), insert, {runId, idArray(strPrdIdList)});
    // Product by product, so that the bar can follow.
    const QList<qint32> ids = DistinctPrdIds(strPrdIdList);
    core::ProgressSteps steps(progress, int(ids.size()));
    for (qint32 id : ids) {
        // An array of one id lets the same insert serve here, so its text does not change and the
        // cached statement can be reused for each product.
        const QString one = QLatin1Char('[') + QString::number(id) + QLatin1Char(']');
        // The first failure ends the loop and its error is returned. Rows already inserted are not
        // removed here; that is left to the caller.
        if (db::Result added =
                db::execCached(QString::fromLatin1(db::cnWork), insert, {runId, one});
            !added)
            return added;
        steps.Step();
    }
    return {};
}

// Returns the id of the new run, with any error passed on through result. The masters stay
// attached until the return, so they outlast the writing inside ReplaceRun.
qint32 FillPrdAdv(const QString& strPrdIdList, qint32 oldRunId, db::Result* result) {
    const MastersOnWork masters;
    if (!masters.attached()) {
        db::passOn(result, masters.attached());
        // If the masters cannot be attached, the old run is not touched, since ReplaceRun has not
        // been called yet.
        return 0;
    }
    return core::ReplaceRun(
        QString::fromLatin1(db::cnWork), kPrdAdvTable, oldRunId,
        [&strPrdIdList](qint32 runId) { return WritePrdAdvRows(runId, strPrdIdList); }, result);
}

db::Result ReadMainGroups(EntryList* out) {
    out->clear();
    QSqlQuery query;
    const db::Result run =
        db::select(QLatin1String(db::cnMst),
                   QStringLiteral("Select PrdGrpMnId, PrdGrpMnName from PrdGrpMn "
                                  "where NewId = ? order by PrdGrpMnName"),
                   {core::ctx().intNewId}, &query);
    // The blank entry with id 0 comes first and is added even after a failed read, so the list
    // always offers "no group". groupCondition treats that 0 as no restriction.
    out->append({QString(), 0});
    if (!run) return run;
    while (query.next()) out->append({query.value(1).toString(), query.value(0).toLongLong()});
    return run;
}

db::Result ReadGroupsOf(qint32 mainGroupId, EntryList* out) {
    out->clear();
    QSqlQuery query;
    // Main group 0, the blank entry of ReadMainGroups, lists the groups of all main groups.
    const bool all = mainGroupId <= 0;
    // The values follow the order of the placeholders. The second is added under the same
    // condition as its "and PrdGrpMnId = ?", since the two counts must agree.
    QVariantList values{core::ctx().intNewId};
    if (!all) values << mainGroupId;
    const db::Result run =
        db::select(QLatin1String(db::cnMst),
                   QStringLiteral("Select PrdGrpId, PrdGrpName from PrdGrpMst where NewId = ?%1 "
                                  "order by PrdGrpName")
                       .arg(all ? QString() : QStringLiteral(" and PrdGrpMnId = ?")),
                   values, &query);
    out->append({QString(), 0});
    if (!run) return run;
    while (query.next()) out->append({query.value(1).toString(), query.value(0).toLongLong()});
    return run;
}

// Only PrdGrpCustPrd uses the group choice, and only the two party registers use the party; the
// others ignore those fields even when they are set.
QString AdvancedFormula(AdvancedRegister reg, const AdvancedChoice& choice) {
    switch (reg) {
        case AdvancedRegister::PrdGrpCustPrd:
            return partyBase(choice) + groupCondition(choice) + partyCondition(choice);
        case AdvancedRegister::PartyWise:
            return partyBase(choice) + partyCondition(choice);
        case AdvancedRegister::ProductWise:
            return productWiseFormula(choice);
        case AdvancedRegister::DateWise:
            return dateWiseFormula(choice, false);
        case AdvancedRegister::Summary:
            return dateWiseFormula(choice, true);
    }
    return {};
}

QString AdvancedTitlePrefix(AdvancedRegister reg, qint16 docId) {
    // Tested before the groups, because groupsOf takes 141 out of the sales kinds for this
    // register and the title would otherwise be empty.
    if (reg == AdvancedRegister::PrdGrpCustPrd && docId == 141)
        return QStringLiteral("Product Group, Customer, Product wise report - from ");
    const DocGroup group = groupOf(reg, docId);
    // ProductWise with kind 142 gives "Product Wise Sales Return report - from ". A kind without a
    // group gives an empty prefix, which AdvancedRun takes as no title.
    if (group == DocGroup::None) return {};
    return titleWord(reg) + groupNoun(group) + QStringLiteral(" report - from ");
}

QString AdvancedTemplate(AdvancedRegister reg, qint16 docId) {
    switch (reg) {
        case AdvancedRegister::PrdGrpCustPrd:
            return QStringLiteral("RptPrtyWseAdvPrd.rpt");
        case AdvancedRegister::PartyWise:
            return QStringLiteral("RptPrtyWseAdv.rpt");
        case AdvancedRegister::ProductWise:
            return QStringLiteral("RptPrdWseAdv.rpt");
        case AdvancedRegister::DateWise:
            return QStringLiteral("RptSalesAdv.rpt");
        case AdvancedRegister::Summary:
            break;
    }
    // Only the summary gets this far, and its template depends on the kind of document: 77 gives
    // rptQuot.rpt, 141 gives RptSalessp.rpt. An unknown kind gives an empty name.
    switch (groupOf(reg, docId)) {
        case DocGroup::Grn:
        case DocGroup::Challan:
            return QStringLiteral("rptDC.rpt");
        case DocGroup::Sales:
        case DocGroup::Purchase:
            return QStringLiteral("RptSalessp.rpt");
        case DocGroup::Quotation:
            return QStringLiteral("rptQuot.rpt");
        case DocGroup::SalesReturn:
        case DocGroup::PurchaseReturn:
            return QStringLiteral("RptSales.rpt");
        case DocGroup::None:
            break;
    }
    return {};
}

QMap<int, QString> AdvancedDataFiles(AdvancedRegister reg) {
    const core::WorkingContext& c = core::ctx();
    // The summary has no entry for the work database, because its formula lists the product ids
    // and does not refer to PrdAdv.
    if (reg == AdvancedRegister::Summary) return {{0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}};
    // The keys are positions that have to agree with the tables of the template. Position 4 is the
    // work database, where the PrdAdv rows are written.
    QMap<int, QString> files{
        {0, c.strYrDb}, {1, c.strYrDb}, {2, c.strMstDb}, {3, c.strMstDb}, {4, c.strWorkDb}};
    if (reg == AdvancedRegister::PrdGrpCustPrd) {
        // The group register needs two more master tables, placed after the work database so that
        // positions 0 to 4 stay the same for all four registers.
        files.insert(5, c.strMstDb);
        files.insert(6, c.strMstDb);
    }
    return files;
}

// Leaves the destination, file name and window title for the caller to fill in.
platform::reports::ReportRun AdvancedRun(AdvancedRegister reg, const AdvancedChoice& choice) {
    platform::reports::ReportRun run;
    const QString name = AdvancedTemplate(reg, choice.docId);
    // With no template name the path stays unset, so that it does not point at the program folder
    // itself.
    if (!name.isEmpty()) run.templatePath = platform::files::inProgramFolder(name);
    run.selectionFormula = AdvancedFormula(reg, choice);
    run.formulas = SalesCompanyFormulas();
    const QString prefix = AdvancedTitlePrefix(reg, choice.docId);
    // An empty entry is appended when there is no title, so the list has the same length in both
    // cases.
    run.formulas << (prefix.isEmpty()
                         ? QString()
                         : common::FormulaText(QStringLiteral("RptTitle"),
                                               prefix + TitleDate(choice.from) +
                                                   QStringLiteral(" to ") + TitleDate(choice.to)));
    run.dataFiles = AdvancedDataFiles(reg);
    return run;
}

}  // namespace reports::sales
