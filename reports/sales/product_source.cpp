/*
 * Prepares the product source report, either plain or limited to ticked main groups, sub groups or
 * sources. For a grouping, the ticked master rows are first copied into a work table under a run
 * id; the selection formula then names that table and id, so the fill must come before
 * ProductSourceRun and its id must be in the choice. One table of SQL and template texts, reached
 * through sqlOf, drives the listing, the copying, the template and the formula. The masters are
 * attached to the work connection while the copy is made.
 */
#include "reports/sales/product_source.h"

#include <QSqlQuery>
#include <QStringList>

#include "core/context.h"
#include "platform/files.h"
#include "platform/statement_cache.h"
#include "reports/common/report_dialog_rules.h"
#include "reports/sales/advanced_registers.h"
#include "reports/sales/register_rules.h"

namespace reports::sales {

namespace db = platform::db;

namespace {

// The masters' alias on the work connection while a run is copied.
constexpr const char* kSourceMastersAlias = "prdsrc_mst";

// A grouping's master, its key and name, the columns its work table copies
// (texts with a missing value as empty), its templates and the formula's
// work-table clause.
struct GroupingSql {
    // Read for the listing and joined for the copy; the copy reaches it through the attached
    // masters' alias.
    const char* master;
    const char* key;
    const char* name;
    // Must pair with columns one by one, since the insert fills by position: the first expression
    // here goes into the first name there.
    const char* copied;  // the columns of the master as the work table takes them
    const char* columns;
    const char* graphics;
    const char* text;
    // Ends in "= " so that the run id can follow directly: run 7 of the main groups gives " And
    // {TmpPrdGrpMn.TmpPrdMnId} = 7". The table and column must be those SourceGroupingTable
    // returns.
    const char* clause;
};

const GroupingSql& sqlOf(SourceGrouping grouping) {
    // The enum value is the index, so the entries must stand in the order of the SourceGrouping
    // values.
    static const GroupingSql kGroupings[] = {
        {"PrdGrpMn", "PrdGrpMnId", "PrdGrpMnName",
         "m.PrdGrpMnId, ifnull(m.PrdGrpMnName, ''), ifnull(m.PrdGrpMnCode, ''), "
         "ifnull(m.PrdGrpMnRmk, '')",
         "PrdGrpMnId, PrdGrpMnName, PrdGrpMnCode, PrdGrpMnRmk", "RptSalPrdSrcMn.rpt",
         "RptSalPrdSrcMnT.rpt", " And {TmpPrdGrpMn.TmpPrdMnId} = "},
        {"PrdGrpMst", "PrdGrpId", "PrdGrpName",
         "m.PrdGrpId, m.PrdGrpMnId, ifnull(m.PrdGrpName, ''), ifnull(m.PrdGrpCode, ''), "
         "ifnull(m.PrdGrpRmk, '')",
         "PrdGrpId, PrdGrpMnId, PrdGrpName, PrdGrpCode, PrdGrpRmk", "RptSalPrdSrcSub.rpt",
         "RptSalPrdSrcSubT.rpt", " And {TmpPrdGrpMst.TmpPrdGrpId} = "},
        {"ActMst", "ActId", "ActName",
         "m.ActId, m.NewId, m.OldId, ifnull(m.ActName, ''), ifnull(m.ActType, ''), m.ActGrpId, "
         "ifnull(m.ActUsrCode1, ''), m.ActUsrCode2, m.Mstts",
         "ActId, NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1, ActUsrCode2, Mstts",
         "RptSalPrdSrcAct.rpt", "RptSalPrdSrcActT.rpt", " And {TmpActMst.TmpActId} = "},
    };
    return kGroupings[static_cast<int>(grouping)];
}

// Gives a JSON array for json_each: ids 3 and 8 become "[3,8]". No ids give "[]", which yields no
// rows, so the insert then succeeds and adds nothing.
QString idArray(const QList<qint32>& ids) {
    QStringList texts;
    for (qint32 id : ids) texts << QString::number(id);
    return QLatin1Char('[') + texts.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The ticked rows' ids in their order, each joined to its master row of the
// company; an id without a master row adds nothing. Every row, ticked or
// not, is one step of the progress.
db::Result writeGroupingRows(SourceGrouping grouping, qint32 runId, const QList<CheckedEntry>& rows,
                             const core::RowProgress& progress) {
    // The bound values follow the question marks: run id, id array, company id. Ordering by j.key,
    // the position in the array, keeps the ticked order.
    const GroupingSql& g = sqlOf(grouping);
    const core::WorkTable table = SourceGroupingTable(grouping);
    const QString insert =
        QStringLiteral(
            "Insert into %1 (%2, %3) Select ?, %4 from json_each(?) as j "
            "join %5.%6 as m on m.%7 = j.value and m.NewId = ? "
            "order by j.key")
            .arg(QLatin1String(table.table), QLatin1String(table.runColumn),
                 QLatin1String(g.columns), QLatin1String(g.copied),
                 QLatin1String(kSourceMastersAlias), QLatin1String(g.master), QLatin1String(g.key));
    const QString cn = QString::fromLatin1(db::cnWork);
    // With nobody watching, one statement copies all ticked rows.
    if (!progress) {
        QList<qint32> ticked;
        for (const CheckedEntry& row : rows)
            if (row.ticked) ticked << row.id;
        return db::exec(cn, insert, {runId, idArray(ticked), core::ctx().intNewId});
    }
    // Row by row, so that the bar can follow.
    core::ProgressSteps steps(progress, int(rows.size()));
    for (const CheckedEntry& row : rows) {
        if (row.ticked) {
            // The statement text is the same for each row, so the cached form is used, with a
            // one-id array such as "[8]". A failure ends the loop at once and is returned to the
            // caller.
            if (db::Result added =
                    db::execCached(cn, insert, {runId, idArray({row.id}), core::ctx().intNewId});
                !added)
                return added;
        }
        // Counted outside the ticked test, because the step total is the number of all rows.
        steps.Step();
    }
    return {};
}

}  // namespace

// The run column named here is filled with the run id by the insert and compared with it in the
// report formula.
core::WorkTable SourceGroupingTable(SourceGrouping grouping) {
    switch (grouping) {
        case SourceGrouping::MainGroup:
            return {"TmpPrdGrpMn", "TmpPrdMnId"};
        case SourceGrouping::SubGroup:
            return {"TmpPrdGrpMst", "TmpPrdGrpId"};
        case SourceGrouping::Source:
            break;
    }
    return {"TmpActMst", "TmpActId"};
}

// The list is cleared first, so a failed read leaves it empty. Rows without a name get an empty
// text and come first, as SQLite sorts nulls before other values.
db::Result ReadGroupingItems(SourceGrouping grouping, EntryList* out) {
    out->clear();
    const GroupingSql& g = sqlOf(grouping);
    QSqlQuery query;
    const db::Result run =
        db::select(QString::fromLatin1(db::cnMst),
                   QStringLiteral("Select %1, ifnull(%2, '') from %3 where NewId = ? order by %2")
                       .arg(QLatin1String(g.key), QLatin1String(g.name), QLatin1String(g.master)),
                   {core::ctx().intNewId}, &query);
    if (!run) return run;
    while (query.next()) out->append({query.value(1).toString(), query.value(0).toLongLong()});
    return run;
}

// Marks each id as ticked and uses the same path as the row version, so the progress counts just
// these ids.
qint32 FillGroupingRun(SourceGrouping grouping, const QList<qint32>& ticked, db::Result* result,
                       const core::RowProgress& progress) {
    QList<CheckedEntry> rows;
    for (qint32 id : ticked) rows.append({id, true});
    return FillGroupingRunOfRows(grouping, rows, result, progress);
}

// Returns the new run id, or 0 with the reason in result, also when the masters can't be attached
// and nothing has been written.
qint32 FillGroupingRunOfRows(SourceGrouping grouping, const QList<CheckedEntry>& rows,
                             db::Result* result, const core::RowProgress& progress) {
    // Declared ahead of the ReplaceRun call because the insert reads through this alias; the
    // object must live until that call is over.
    const AttachedOnWork masters(QLatin1String(kSourceMastersAlias), db::cnMst);
    if (!masters.attached()) {
        db::passOn(result, masters.attached());
        return 0;
    }
    return core::ReplaceRun(
        QString::fromLatin1(db::cnWork), SourceGroupingTable(grouping), 0,
        [grouping, &rows, &progress](qint32 runId) {
            return writeGroupingRows(grouping, runId, rows, progress);
        },
        result);
}

// Without a grouping the two plain templates apply; otherwise the grouping's own pair does, and
// textMode picks between them in both cases.
QString ProductSourceTemplate(const ProductSourceChoice& choice) {
    if (!choice.grouping)
        return choice.textMode ? QStringLiteral("RptSalPrdSourceT.rpt")
                               : QStringLiteral("RptSalPrdSource.rpt");
    const GroupingSql& g = sqlOf(*choice.grouping);
    return QLatin1String(choice.textMode ? g.text : g.graphics);
}

// The run id counts only with a grouping, and must come from a fill of that same grouping, since
// each clause names a different work table.
QString ProductSourceFormula(const ProductSourceChoice& choice) {
    const core::WorkingContext& ctx = core::ctx();
    QString formula = QStringLiteral("{Sp.docdate} >= ") + common::DateClause(choice.from) +
                      QStringLiteral(" and {Sp.docdate} <= ") + common::DateClause(choice.to) +
                      QStringLiteral(
                          "  and {SP.NewId} = %1 and {SP.OldId} = %2 and {SP.DocId} = "
                          "135 and {SP.SPId} = {SPDet.SPId}")
                          .arg(ctx.intNewId)
                          .arg(ctx.intOldId);
    if (choice.grouping)
        formula += QLatin1String(sqlOf(*choice.grouping).clause) + QString::number(choice.runId);
    return formula;
}

platform::reports::ReportRun ProductSourceRun(const ProductSourceChoice& choice) {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(ProductSourceTemplate(choice));
    run.selectionFormula = ProductSourceFormula(choice);
    run.formulas << common::FormulaText(QStringLiteral("DateRange"),
                                        QStringLiteral("From ") + TitleDate(choice.from) +
                                            QStringLiteral("   To ") + TitleDate(choice.to));
    // The grouped templates get the company's name, address and city as formulas besides the date
    // range; the plain ones get the date range alone.
    if (choice.grouping) {
        run.formulas << common::FormulaText(QStringLiteral("CompName"), c.strCompName)
                     << common::FormulaText(QStringLiteral("Address"),
                                            c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2)
                     << common::FormulaText(QStringLiteral("City"),
                                            c.strCompCity + QStringLiteral(" - ") + c.strCompZip);
        // The keys are the template's file positions. The work database at 6 belongs to the
        // grouped form because its formula names a work table; the plain form has one masters
        // entry fewer and its year files start at 3 instead of 4.
        run.dataFiles = {{0, c.strMstDb}, {1, c.strMstDb}, {2, c.strMstDb}, {3, c.strMstDb},
                         {4, c.strYrDb},  {5, c.strYrDb},  {6, c.strWorkDb}};
    } else {
        run.dataFiles = {
            {0, c.strMstDb}, {1, c.strMstDb}, {2, c.strMstDb}, {3, c.strYrDb}, {4, c.strYrDb}};
    }
    return run;
}

}  // namespace reports::sales
