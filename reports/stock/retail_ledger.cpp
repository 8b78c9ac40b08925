#include "reports/stock/retail_ledger.h"

#include <QHash>
#include <QSqlQuery>
#include <cmath>

#include "core/context.h"
#include "platform/files.h"
#include "platform/vb_format.h"
#include "reports/stock/company_formulas.h"
#include "reports/stock/ledger_sources.h"

namespace reports::stock {

namespace db = platform::db;
using core::ctx;

namespace {

constexpr qint32 kOpeningDocId = 85;

// The lots chosen, as a condition on PrdEnt with its bound values.
struct EntryFilter {
    QString condition;
    QVariantList values;
};

EntryFilter FilterOf(const RetlLdgOptions& o) {
    EntryFilter f{QStringLiteral("1 = 1"), {}};
    if (o.prdId > 0) {
        f.condition += QStringLiteral(" and PrdId = ?");
        f.values.append(o.prdId);
    }
    const QString code = o.code.trimmed().toUpper();
    if (!code.isEmpty()) {
        f.condition += QStringLiteral(" and upper(trim(RgEntNo)) = ?");
        f.values.append(code);
    }
    return f;
}

QString ChosenEntries(const EntryFilter& f) {
    return QStringLiteral("(Select PrdEntId from PrdEnt where ") + f.condition +
           QStringLiteral(")");
}

db::Result ReadEntries(const EntryFilter& f, std::vector<qint32>* entries) {
    QSqlQuery query;
    if (db::Result read = db::select(db::cnYear,
                                     QStringLiteral("Select PrdEntId from PrdEnt where ") +
                                         f.condition + QStringLiteral(" order by PrdEntId"),
                                     f.values, &query);
        !read)
        return read;
    while (query.next()) entries->push_back(query.value(0).toInt());
    return {};
}

// Every chosen lot's balance before the from date: its opening stock
// whatever the date, plus purchases and returns, less counter sales and
// credit invoices of stock-updating documents dated before it, as stored.
db::Result ReadOpenings(const EntryFilter& f, const QDate& fromDate,
                        QHash<qint32, double>* openings) {
    const QString before = platform::vb::StoredDate(fromDate);
    QVariantList values{before, before};
    values.append(f.values);
    QSqlQuery query;
    if (db::Result read = db::select(
            db::cnYear,
            QStringLiteral("Select d.PrdEntId, Sum(case when d.DocId = 85 then d.PrdQty else 0 "
                           "end) + Sum(case when d.DocId in (134, 142) and SP.UpStk = '1' and "
                           "d.DocDate < ? then d.PrdQty else 0 end) - Sum(case when d.DocId in "
                           "(135, 141) and SP.UpStk = '1' and d.DocDate < ? then d.PrdQty else 0 "
                           "end) from PrdEntDet d left join SP on SP.SPId = d.SPId where "
                           "d.PrdEntId in ") +
                ChosenEntries(f) + QStringLiteral(" group by d.PrdEntId"),
            values, &query);
        !read)
        return read;
    while (query.next()) openings->insert(query.value(0).toInt(), query.value(1).toDouble());
    return {};
}

// A stored date as the ledger shows it (dd/MM/yyyy), remembered by its
// stored text.
const QString& ShownDate(const QString& stored, QHash<QString, QString>* shown) {
    auto found = shown->constFind(stored);
    if (found == shown->constEnd())
        found = shown->insert(stored, platform::vb::ParseStoredDate(stored).date().toString(
                                          QStringLiteral("dd/MM/yyyy")));
    return *found;
}

struct EntLine {
    qint32 partyId = 0, docId = 0;
    QString docDate, docNo;
    double qty = 0;
};

// The lines of the period, both dates included, lot by lot in the order of
// their documents; the parties' ids go into *parties as keys.
db::Result ReadLines(const EntryFilter& f, const RetlLdgOptions& o,
                     QHash<qint32, std::vector<EntLine>>* lines, QHash<qint32, QString>* parties) {
    QVariantList values{platform::vb::StoredDate(o.fromDate),
                        platform::vb::StoredDate(o.toDate.addDays(1))};
    values.append(f.values);
    db::RowStatement query(
        db::cnYear,
        QStringLiteral("Select d.PrdEntId, SP.Act1Id, d.DocPref, d.DocNo, d.PrdQty, "
                       "d.DocDate, d.DocId from PrdEntDet d inner join SP on SP.SPId = "
                       "d.SPId where SP.UpStk = '1' and d.DocId in (134, 135, 141, 142) and "
                       "d.DocDate >= ? and d.DocDate < ? and d.PrdEntId in ") +
            ChosenEntries(f) + QStringLiteral(" order by d.PrdEntId, d.SPId, d.PrdEntDetId"));
    if (db::Result read = query.run(values); !read) return read;
    // A year holds few distinct dates: each is parsed and shown once.
    QHash<QString, QString> shownDates;
    for (; query.hasRow(); query.next()) {
        EntLine line;
        line.partyId = qint32(query.number(1));
        line.docNo = query.text(2) + query.text(3);
        line.qty = query.number(4);
        line.docDate = ShownDate(query.text(5), &shownDates);
        line.docId = qint32(query.number(6));
        if (line.partyId > 0) parties->insert(line.partyId, QString());
        (*lines)[qint32(query.number(0))].push_back(std::move(line));
    }
    if (!query.stepped()) return query.stepped();
    return {};
}

// Receipts in, issues out, whatever sign the quantity was stored with.
double SignedQty(const EntLine& line) {
    const double qty = std::fabs(line.qty);
    return line.docId == 135 || line.docId == 141 ? -qty : qty;
}

void AddEntryRows(qint32 prdEntId, double opening, const std::vector<EntLine>& lines,
                  bool zeroStock, const QHash<qint32, QString>& parties,
                  std::vector<RetlLdgRow>* rows) {
    if (!zeroStock && opening == 0 && lines.empty()) return;
    rows->push_back({prdEntId, QString(), kOpeningDocId, QStringLiteral("Opening Stock"), QString(),
                     0, opening});
    double balance = opening;
    for (const EntLine& line : lines) {
        const double reIs = SignedQty(line);
        balance += reIs;
        rows->push_back({prdEntId, line.docDate, line.docId, parties.value(line.partyId),
                         line.docNo, reIs, balance});
    }
}

db::Result WriteRows(const std::vector<RetlLdgRow>& rows) {
    if (db::Result emptied = db::exec(db::cnYear, QStringLiteral("Delete from TempTblLedg"));
        !emptied)
        return emptied;
    db::RowStatement insert(
        db::cnYear, QStringLiteral("Insert into TempTblLedg (TempLedgId, PrdEntId, "
                                   "DocDate, DocId, Particular, DocNo, ReIs, BalQty) "
                                   "values (?, ?, ifnull(?, ''), ?, ?, ifnull(?, ''), ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    qint32 id = 0;
    for (const RetlLdgRow& r : rows)
        if (db::Result added = insert.run(
                {++id, r.prdEntId, r.docDate, r.docId, r.particular, r.docNo, r.reIs, r.balQty});
            !added)
            return added;
    return {};
}

}  // namespace

db::Result ComputeRetlLdg(const RetlLdgOptions& o, std::vector<RetlLdgRow>* rows) {
    rows->clear();
    const EntryFilter f = FilterOf(o);
    std::vector<qint32> entries;
    QHash<qint32, double> openings;
    QHash<qint32, std::vector<EntLine>> lines;
    QHash<qint32, QString> parties;
    db::Result r = ReadEntries(f, &entries);
    if (r) r = ReadOpenings(f, o.fromDate, &openings);
    if (r) r = ReadLines(f, o, &lines, &parties);
    if (r) r = ReadPartyNames(&parties);
    if (!r) return r;
    const std::vector<EntLine> none;
    for (qint32 prdEntId : entries) {
        const auto found = lines.constFind(prdEntId);
        AddEntryRows(prdEntId, openings.value(prdEntId), found == lines.constEnd() ? none : *found,
                     o.zeroStock, parties, rows);
    }
    return {};
}

db::Result RunRetlLdg(const RetlLdgOptions& options) {
    std::vector<RetlLdgRow> rows;
    if (db::Result computed = ComputeRetlLdg(options, &rows); !computed) return computed;
    return db::inTransaction(db::cnYear, [&] { return WriteRows(rows); });
}

db::Result ClearRetlLdg() {
    return db::inTransaction(
        db::cnYear, [] { return db::exec(db::cnYear, QStringLiteral("Delete from TempTblLedg")); });
}

platform::reports::ReportRun RetlLdgReportRun(const QDate& fromDate, const QDate& toDate,
                                              platform::reports::Destination destination,
                                              const QString& fileName) {
    const core::WorkingContext& c = ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptRetlStkLedg.rpt"));
    run.formulas = CompanyFormulas();
    const QString format = QStringLiteral("dd/MM/yyyy");
    run.formulas << QStringLiteral("FrDate= '%1'").arg(fromDate.toString(format))
                 << QStringLiteral("ToDate= '%1'").arg(toDate.toString(format));
    run.dataFiles.insert(0, c.strMstDb);
    run.dataFiles.insert(1, c.strYrDb);
    run.dataFiles.insert(2, c.strYrDb);
    run.windowTitle = QStringLiteral("Product Wise Stock Ledger Report");
    run.destination = destination;
    if (destination == platform::reports::Destination::File)
        run.printFileName = platform::files::inProgramFolder(fileName);
    return run;
}

}  // namespace reports::stock
