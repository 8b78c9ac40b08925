#include "reports/stock/retail_ledger.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <optional>
#include <tuple>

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
    const QString code = o.code.trimmed();
    if (!code.isEmpty()) {
        f.condition += QStringLiteral(" and upper(trim(RgEntNo)) in (upper(?), ?)");
        f.values << code << code.toUpper();
    }
    return f;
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

// A day given as the number yyyyMMdd as the ledger shows it (dd/MM/yyyy).
QString ShownDate(qint32 day) {
    return QDate(day / 10000, day / 100 % 100, day % 100).toString(QStringLiteral("dd/MM/yyyy"));
}

// A line of a lot; its document number is a slice of the movements' bytes,
// so that a line is plain data, cheap to sort, and the number goes to the
// work table as read.
struct EntLine {
    qint32 prdEntId = 0, spId = 0, prdEntDetId = 0;
    qint32 partyId = 0, docId = 0, day = 0;
    qint32 docNoAt = 0, docNoSize = 0;
    double qty = 0;
};

bool IsReceipt(qint32 docId) {
    return docId == 134 || docId == 142;
}

bool IsIssue(qint32 docId) {
    return docId == 135 || docId == 141;
}

// What the lots did: each one's balance before the from date (its opening
// stock whatever the date, plus purchases and returns, less counter sales
// and credit invoices of stock-updating documents dated before it, as
// stored) and the lines of the period, both dates included, lot by lot in
// the order of their documents.
struct EntMovements {
    QHash<qint32, double> openings;
    std::vector<EntLine> lines;
    QByteArray docNos;               // the lines' document numbers, as UTF-8
    QHash<qint32, QString> parties;  // the lines' parties, named later

    QByteArrayView docNo(const EntLine& line) const {
        return QByteArrayView(docNos).sliced(line.docNoAt, line.docNoSize);
    }
};

// The leading whole number of a slice of a stored date, as SQL reads a text
// as a number (0 when it has none).
qint32 DatePart(QByteArrayView date, qsizetype from, qsizetype size) {
    qint32 n = 0;
    for (char c : date.sliced(std::min(from, date.size()))
                      .first(std::min(size, std::max<qsizetype>(0, date.size() - from)))) {
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// A stored date "yyyy-MM-dd..." as the number yyyyMMdd.
qint32 DayNumber(QByteArrayView date) {
    return DatePart(date, 0, 4) * 10000 + DatePart(date, 5, 2) * 100 + DatePart(date, 8, 2);
}

bool InLedgerOrder(const EntLine& a, const EntLine& b) {
    return std::tie(a.prdEntId, a.spId, a.prdEntDetId) <
           std::tie(b.prdEntId, b.spId, b.prdEntDetId);
}

// The lines lot by lot, each lot's in the order of its documents. Read in
// the table's order, a lot's lines mostly come in document order already:
// they are dealt out to their lots by counting (when the lots' keys are
// close enough together for a table of them), and only a lot whose lines
// are out of order is sorted.
void PutInLedgerOrder(std::vector<EntLine>* lines) {
    if (std::is_sorted(lines->begin(), lines->end(), InLedgerOrder)) return;
    const auto [low, high] = std::minmax_element(
        lines->begin(), lines->end(),
        [](const EntLine& a, const EntLine& b) { return a.prdEntId < b.prdEntId; });
    const qint32 first = low->prdEntId;
    const qint64 span = qint64(high->prdEntId) - first + 1;
    if (span > 4 * qint64(lines->size()) + 1024) {
        std::sort(lines->begin(), lines->end(), InLedgerOrder);
        return;
    }
    std::vector<qint32> starts(size_t(span) + 1, 0);
    for (const EntLine& line : *lines) ++starts[size_t(line.prdEntId - first) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    std::vector<EntLine> dealt(lines->size());
    for (const EntLine& line : *lines)
        dealt[size_t(starts[size_t(line.prdEntId - first)]++)] = line;
    for (auto lot = dealt.begin(); lot != dealt.end();) {
        const qint32 prdEntId = lot->prdEntId;
        const auto end = std::find_if(lot, dealt.end(), [prdEntId](const EntLine& line) {
            return line.prdEntId != prdEntId;
        });
        if (!std::is_sorted(lot, end, InLedgerOrder)) std::sort(lot, end, InLedgerOrder);
        lot = end;
    }
    lines->swap(dealt);
}

// One pass over the lots' movements: the opening stock rows and the lines
// of stock-updating documents up to the to date, each line marked as before
// the period or in it. For every lot the table is read front to back, which
// is faster than following the lot index through it; a few chosen lots
// follow the index.
// reading, when given, is told how far the pass is by the key of the row
// it has come to out of the highest key.
db::Result ReadMovements(const EntryFilter& f, const RetlLdgOptions& o, EntMovements* m,
                         const std::function<void(qint64 key, qint64 last)>& reading) {
    qint64 lastKey = 0;
    if (reading) {
        db::RowStatement last(db::cnYear, QStringLiteral("Select max(PrdEntDetId) from PrdEntDet"));
        if (!last.prepared()) return last.prepared();
        if (db::Result ran = last.run({}); !ran) return ran;
        lastKey = last.hasRow() ? qint64(last.number(0)) : 0;
    }
    QVariantList values{platform::vb::StoredDate(o.fromDate),
                        platform::vb::StoredDate(o.toDate.addDays(1))};
    values.append(f.values);
    db::RowStatement query(
        db::cnYear,
        QStringLiteral("Select d.PrdEntId, d.DocId, d.PrdQty, d.DocDate < ?, SP.Act1Id, d.SPId, "
                       "d.PrdEntDetId, d.DocDate, d.DocPref, d.DocNo from PrdEntDet d left join SP "
                       "on SP.SPId = d.SPId where +d.DocId in (85, 134, 135, 141, "
                       "142) and (+d.DocId = 85 or (SP.UpStk = '1' and +d.DocDate < ?))") +
            (f.values.isEmpty()
                 ? QString()
                 : QStringLiteral(" and d.PrdEntId in (Select PrdEntId from PrdEnt where ") +
                       f.condition + QLatin1Char(')')));
    if (db::Result read = query.run(values); !read) return read;
    QByteArray date;
    qint32 lastParty = 0;
    for (; query.hasRow(); query.next()) {
        if (reading) reading(qint64(query.number(6)), lastKey);
        const auto prdEntId = qint32(query.number(0));
        const auto docId = qint32(query.number(1));
        const double qty = query.number(2);
        if (docId == kOpeningDocId || query.number(3) != 0) {
            m->openings[prdEntId] += docId == kOpeningDocId || IsReceipt(docId) ? qty : -qty;
            continue;
        }
        const auto partyId = qint32(query.number(4));
        date.clear();
        query.appendBytes(7, &date);
        // The number as prefix and number, each left out when Null.
        const auto docNoAt = qint32(m->docNos.size());
        query.appendBytes(8, &m->docNos);
        query.appendBytes(9, &m->docNos);
        m->lines.push_back({prdEntId, qint32(query.number(5)), qint32(query.number(6)), partyId,
                            docId, DayNumber(date), docNoAt, qint32(m->docNos.size()) - docNoAt,
                            qty});
        if (partyId > 0 && partyId != lastParty) m->parties.insert(partyId, QString());
        lastParty = partyId;
    }
    if (!query.stepped()) return query.stepped();
    PutInLedgerOrder(&m->lines);
    return {};
}

// Receipts in, issues out, whatever sign the quantity was stored with.
double SignedQty(const EntLine& line) {
    const double qty = std::fabs(line.qty);
    return IsIssue(line.docId) ? -qty : qty;
}

// What a build reads: the chosen lots in key order and their movements.
struct LedgerSource {
    std::vector<qint32> entries;
    EntMovements movements;
};

// The steps of a run, one per lot: the first half while the year is read,
// the rest while the rows are written, each about half of the run.
int ReadShare(const LedgerSource& source) {
    return int(source.entries.size()) / 2;
}

// The lots, then their movements; steps, when given, is made for the lots
// and moves through the read's share of them while the movements are read.
db::Result ReadLedgerSource(const RetlLdgOptions& o, LedgerSource* source,
                            std::optional<core::ProgressSteps>* steps = nullptr) {
    const EntryFilter f = FilterOf(o);
    if (db::Result r = ReadEntries(f, &source->entries); !r) return r;
    std::function<void(qint64, qint64)> reading;
    std::optional<core::SpreadSteps> spread;
    if (steps) {
        steps->emplace(o.progress, int(source->entries.size()));
        spread.emplace(**steps, ReadShare(*source));
        reading = [&](qint64 key, qint64 last) { spread->Reached(key, last); };
    }
    if (db::Result r = ReadMovements(f, o, &source->movements, reading); !r) return r;
    if (spread) spread->ReachedAll();
    return ReadPartyNames(&source->movements.parties);
}

// One row of the ledger: its lot, its line (none for the opening row) with
// the quantity in or out, and the balance after it.
using RowVisit =
    std::function<db::Result(qint32 prdEntId, const EntLine* line, double reIs, double balance)>;

// Hands over the rows lot by lot: the opening row (when zeroStock, the
// opening is not 0 or the lot moved in the period) and its lines; steps,
// when given, moves as the lots go by.
db::Result WalkLedger(const LedgerSource& source, bool zeroStock, const RowVisit& visit,
                      core::SpreadSteps* steps = nullptr) {
    const std::vector<EntLine>& lines = source.movements.lines;
    // Both in lot order: each lot takes the run of lines that is its own.
    auto line = lines.cbegin();
    const auto lots = qint64(source.entries.size());
    qint64 walked = 0;
    for (qint32 prdEntId : source.entries) {
        if (steps) steps->Reached(++walked, lots);
        while (line != lines.cend() && line->prdEntId < prdEntId) ++line;
        auto end = line;
        while (end != lines.cend() && end->prdEntId == prdEntId) ++end;
        double balance = source.movements.openings.value(prdEntId);
        if (zeroStock || balance != 0 || line != end)
            if (db::Result r = visit(prdEntId, nullptr, 0, balance); !r) return r;
        for (; line != end; ++line) {
            const double reIs = SignedQty(*line);
            balance += reIs;
            if (db::Result r = visit(prdEntId, &*line, reIs, balance); !r) return r;
        }
    }
    return {};
}

constexpr const char* kOpeningParticular = "Opening Stock";

// Empties TempTblLedg and writes the rows numbered from 1, the texts bound as
// UTF-8 made once per party and per day.
db::Result WriteRows(const LedgerSource& source, bool zeroStock, core::SpreadSteps* steps) {
    if (db::Result emptied = db::exec(db::cnYear, QStringLiteral("Delete from TempTblLedg"));
        !emptied)
        return emptied;
    db::RowStatement insert(
        db::cnYear, QStringLiteral("Insert into TempTblLedg (TempLedgId, PrdEntId, DocDate, "
                                   "DocId, Particular, DocNo, ReIs, BalQty) values (?, ?, ?, ?, "
                                   "?, ?, ?, ?)"));
    if (!insert.prepared()) return insert.prepared();
    QHash<qint32, QByteArray> parties, days;
    for (auto it = source.movements.parties.cbegin(); it != source.movements.parties.cend(); ++it)
        parties.insert(it.key(), it.value().toUtf8());
    const QByteArray none;
    qint32 id = 0;
    return WalkLedger(
        source, zeroStock,
        [&](qint32 prdEntId, const EntLine* line, double reIs, double balance) {
            using Cell = db::RowStatement::Cell;
            if (!line)
                return insert.runCells({++id, prdEntId, Cell(QByteArrayView("")), kOpeningDocId,
                                        Cell(QByteArrayView(kOpeningParticular)),
                                        Cell(QByteArrayView("")), 0.0, balance});
            auto day = days.constFind(line->day);
            if (day == days.constEnd()) day = days.insert(line->day, ShownDate(line->day).toUtf8());
            const auto party = parties.constFind(line->partyId);
            return insert.runCells(
                {++id, prdEntId, Cell(QByteArrayView(*day)), line->docId,
                 Cell(QByteArrayView(party == parties.constEnd() ? none : *party)),
                 Cell(source.movements.docNo(*line)), reIs, balance});
        },
        steps);
}

}  // namespace

db::Result ComputeRetlLdg(const RetlLdgOptions& o, std::vector<RetlLdgRow>* rows) {
    rows->clear();
    LedgerSource source;
    if (db::Result read = ReadLedgerSource(o, &source); !read) return read;
    QHash<qint32, QString> days;
    return WalkLedger(
        source, o.zeroStock,
        [&](qint32 prdEntId, const EntLine* line, double reIs, double balance) {
            if (!line) {
                rows->push_back({prdEntId, QString(), kOpeningDocId,
                                 QLatin1String(kOpeningParticular), QString(), 0, balance});
                return db::Result();
            }
            auto day = days.constFind(line->day);
            if (day == days.constEnd()) day = days.insert(line->day, ShownDate(line->day));
            rows->push_back({prdEntId, *day, line->docId,
                             source.movements.parties.value(line->partyId),
                             QString::fromUtf8(source.movements.docNo(*line)), reIs, balance});
            return db::Result();
        });
}

db::Result RunRetlLdg(const RetlLdgOptions& options) {
    LedgerSource source;
    std::optional<core::ProgressSteps> steps;
    if (db::Result read = ReadLedgerSource(options, &source, &steps); !read) return read;
    core::SpreadSteps writing(*steps, int(source.entries.size()) - ReadShare(source));
    return db::inTransaction(db::cnYear,
                             [&] { return WriteRows(source, options.zeroStock, &writing); });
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
