#include "accounts/ledgers/ledger_build.h"

#include <QHash>
#include <QSqlQuery>
#include <QVector>
#include <vector>

#include "accounts/ledgers/ledger_rows.h"
#include "core/balance_engine.h"
#include "core/doc_types.h"
#include "core/drill_down.h"
#include "core/query_helpers.h"
#include "core/row_progress.h"
#include "platform/vb_format.h"

namespace accounts::ledgers {

namespace db = platform::db;
using core::NumVal;
using core::TextVal;

namespace {

// Rows from postings carry the module id of the accounts postings.
constexpr qint16 kPostingMdlId = 14;

// One row of the posting query: a header joined to one of its lines.
struct PostingRow {
    qint32 file1Id = 0;
    qint16 docId = 0;
    QString docNo;
    QDate docDate;
    qint32 act1Id = 0, act2Id = 0;
    QString effect1, effect2;
    double docAmt = 0, amt = 0;
    QString rmk1, rmk2, chqNo1, chqNo2;
    qint32 drawnBank1 = 0, drawnBank2 = 0;
    qint32 grp1Id = 0, grp2Id = 0;  // the groups stored on the posting
};

// One document's rows of the posting query, in the query's order.
using PostingGroup = QVector<PostingRow>;

// The header and its lines that touch the account, in date order, handed
// to onDocument one document at a time as the query reads them, so that a
// long period is written while it is read. The dates are compared as days:
// a posting stored with a time belongs to its day.
db::Result ReadPostings(const QString& cnYear, const LedgerRequest& r,
                        const std::function<db::Result(const PostingGroup&)>& onDocument) {
    // Two index-driven halves: the headers of the account with all their
    // lines, and the account's lines under the headers of other accounts.
    // Both come in date order, so the merge needs no sort of the whole
    // period before its first row.
    const QString columns = QStringLiteral(
        "Select File1.File1Id, File1.DocId, File1.DocPref, File1.DocNo, File1.DocDate, "
        "File1.ActId, File2.ActId, File1.ActEffect, File2.ActEffect, File1.DocAmt, File2.Amt, "
        "File1.DocRmk, File2.DocRmk, File1.ChqNo, File2.ChqNo, File1.DrawnBank, "
        "File2.DrawnBank, File2.File2Id, File1.GrpId, File2.GrpId from File1 inner join File2 on "
        "File1.File1Id = "
        "File2.File1Id where File1.NewId = ? and File1.OldId = ? and File1.DocDate >= ? and "
        "File1.DocDate < ? and ");
    const QString from = platform::vb::StoredDate(r.fromDate);
    const QString to = platform::vb::StoredDate(r.toDate.addDays(1));
    // Read by the engine's own statement, each column as the row needs it:
    // a ledger of the cash account reads tens of thousands of rows.
    db::RowStatement q(cnYear, columns + QStringLiteral("File1.ActId = ? union all ") + columns +
                                   QStringLiteral("File2.ActId = ? and File1.ActId <> ? order by "
                                                  "5, 1, 18"));
    if (const db::Result read = q.run(
            {r.newId, r.oldId, from, to, r.actId, r.newId, r.oldId, from, to, r.actId, r.actId});
        !read)
        return read;
    const auto whole = [&q](int col) { return static_cast<qint32>(q.number(col)); };
    QHash<QString, QDate> dates;
    PostingGroup document;
    for (bool row = q.hasRow(); row; row = q.next()) {
        PostingRow p;
        p.file1Id = whole(0);
        if (!document.isEmpty() && document.front().file1Id != p.file1Id) {
            if (db::Result walked = onDocument(document); !walked) return walked;
            document.clear();
        }
        p.docId = static_cast<qint16>(q.number(1));
        p.docNo = q.text(2).trimmed() + q.text(3).trimmed();
        const QString stored = q.text(4);
        auto known = dates.constFind(stored);
        if (known == dates.constEnd())
            known = dates.insert(stored, platform::vb::ParseStoredDate(stored).date());
        p.docDate = *known;
        p.act1Id = whole(5);
        p.act2Id = whole(6);
        p.effect1 = q.text(7).trimmed();
        p.effect2 = q.text(8).trimmed();
        p.docAmt = q.number(9);
        p.amt = q.number(10);
        p.rmk1 = q.text(11).trimmed();
        p.rmk2 = q.text(12).trimmed();
        // Trade documents keep a line's role code, or an account id, in
        // ChqNo; only a voucher's ChqNo is a cheque.
        if (core::IsVoucherKind(p.docId)) {
            p.chqNo1 = q.text(13);
            p.chqNo2 = q.text(14);
        }
        p.drawnBank1 = whole(15);
        p.drawnBank2 = whole(16);
        p.grp1Id = whole(18);
        p.grp2Id = whole(19);
        document.append(p);
    }
    if (const db::Result& ended = q.stepped(); !ended) return ended;
    return document.isEmpty() ? db::Result() : onDocument(document);
}

// The names of the company's accounts, read once for the whole run.
db::Result ReadAccountNames(const QString& cnMst, qint16 newId, QHash<qint32, QString>* names) {
    QSqlQuery q;
    const db::Result read = db::select(
        cnMst, QStringLiteral("Select ActId, ActName from ActMst where NewId = ?"), {newId}, &q);
    if (!read) return read;
    while (q.next()) names->insert(q.value(0).toInt(), TextVal(q.value(1)));
    return {};
}

// Walks the posting rows, a document at a time, and writes the ledger rows
// of one run.
class LedgerWalk {
  public:
    LedgerWalk(const LedgerRequest& request, const QHash<qint32, QString>& names,
               LedgerRowWriter& writer, int& voucherCounter)
        : r_(request), names_(names), writer_(writer), voucherCounter_(voucherCounter) {}

    db::Result start(double openingBalance) {
        balance_ = openingBalance;
        if (groupWise()) return {};
        return writeOpening();
    }

    // The rows of one document; a row left out by the account filter leaves
    // the rows after it to stand as a voucher or a posting of their own.
    db::Result walk(const PostingGroup& document) {
        postings_ = &document;
        const int total = document.size();
        for (int i = 0; i < total; ++i) {
            if (!taken(document[i])) continue;
            const db::Result written = i + 1 < total ? writeVoucher(i) : writeSingle(document[i]);
            if (!written) return written;
        }
        return {};
    }

    double balance() const { return balance_; }

  private:
    bool groupWise() const { return r_.kind == LedgerKind::GroupWise; }
    bool taken(const PostingRow& p) const {
        return r_.filterActId == 0 || p.act1Id == r_.filterActId || p.act2Id == r_.filterActId;
    }
    QString nameOf(qint32 actId) const { return names_.value(actId); }

    // Writes a row on the current page and counts its lines.
    db::Result write(LedgerRow row) {
        if (r_.pages) row.pageNo = static_cast<qint16>(r_.pages->page());
        const db::Result written = writer_.write(row);
        if (written && r_.pages) r_.pages->countRow(row);
        return written;
    }

    LedgerRow next() {
        LedgerRow row;
        row.srNo = ++srNo_;
        row.pageNo = 1;
        return row;
    }
    double interest(double amount, bool debit, const QDate& date) const {
        return r_.withInterest ? RowInterest(r_.interestRate, amount, debit, date, r_.toDate) : 0;
    }
    // The side and amount, with the running balance and interest that follow.
    void setAmounts(LedgerRow& row, const QString& effect, double amount) {
        if (effect == QLatin1String("1")) {
            row.drAmt = amount;
            row.interest = interest(amount, true, row.docDate);
        } else if (effect == QLatin1String("2")) {
            row.crAmt = amount;
            row.interest = interest(amount, false, row.docDate);
        }
        balance_ += row.drAmt - row.crAmt;
        row.balAmt = balance_;
    }
    void setDocument(LedgerRow& row, const PostingRow& p) const {
        row.docDate = p.docDate;
        row.docNo = p.docNo;
        row.docType = core::GetDocType(p.docId);
        row.docInd = QStringLiteral(" ");
        row.narration = p.rmk1;
        row.chNo = p.chqNo1;
        row.chBank = nameOf(p.drawnBank1);
        row.trnId = p.file1Id;
        row.docId = p.docId;
        row.mdlId = kPostingMdlId;
    }

    db::Result writeOpening() {
        LedgerRow row = next();
        row.docDate = r_.fromDate;
        row.docInd = QStringLiteral("0");
        row.particulars = QStringLiteral("Opening Balance");
        if (r_.kind == LedgerKind::CashBook) row.balAmt = balance_;
        const bool debit = balance_ >= 0;
        (debit ? row.drAmt : row.crAmt) = std::abs(balance_);
        row.interest = interest(std::abs(balance_), debit, row.docDate);
        return write(row);
    }

    // The ledger's account on the header: the line's account and the voucher
    // amount; on a line: the header's account and the line's amount.
    db::Result writeSingle(const PostingRow& p) {
        LedgerRow row = next();
        setDocument(row, p);
        const bool onHeader = p.act1Id == r_.actId;
        row.particulars = nameOf(onHeader ? p.act2Id : p.act1Id);
        if (groupWise()) {
            row.actId = onHeader ? p.act2Id : p.act1Id;
            row.grpId = onHeader ? p.grp2Id : p.grp1Id;
        }
        setAmounts(row, onHeader ? p.effect1 : p.effect2, onHeader ? p.docAmt : p.amt);
        return write(row);
    }

    // A voucher of several lines from row i on: its head, then a row per
    // line; i is left on its last row.
    db::Result writeVoucher(int& i) {
        const PostingRow& first = (*postings_)[i];
        const bool books = r_.kind == LedgerKind::CashBook || r_.kind == LedgerKind::BankBook;
        const int group = books ? 0 : ++voucherCounter_;
        LedgerRow head = next();
        setDocument(head, first);
        head.docGroup = group;
        head.particulars = QStringLiteral("(As per following detail)");
        setAmounts(head, first.effect1, first.docAmt);
        if (groupWise()) head.drAmt = head.crAmt = head.interest = 0;
        if (db::Result written = write(head); !written) return written;
        for (bool firstLine = true;; firstLine = false) {
            if (db::Result written = writeLine((*postings_)[i], group, firstLine, head.docDate);
                !written)
                return written;
            if (i + 1 >= postings_->size()) break;
            ++i;
        }
        return {};
    }

    // A line credited is the account debited, and the other way round.
    db::Result writeLine(const PostingRow& p, int group, bool firstLine, const QDate& date) {
        LedgerRow row = next();
        row.docGroup = group;
        row.docInd = firstLine ? QStringLiteral(" ") : QStringLiteral("1");
        row.particulars = nameOf(p.act2Id);
        if (firstLine) {
            row.narration = p.rmk2;
            row.chNo = p.chqNo2;
            row.chBank = nameOf(p.drawnBank2);
        }
        if (p.effect2 == QLatin1String("2"))
            row.innerCol = p.amt;
        else if (p.effect2 == QLatin1String("1"))
            row.innerCol = -p.amt;
        if (groupWise()) setLineAmounts(row, p, date);
        row.trnId = p.file1Id;
        row.docId = p.docId;
        row.mdlId = kPostingMdlId;
        return write(row);
    }

    void setLineAmounts(LedgerRow& row, const PostingRow& p, const QDate& date) const {
        row.actId = p.act2Id;
        row.grpId = p.grp2Id;
        const bool debit = p.effect2 == QLatin1String("2");
        if (!debit && p.effect2 != QLatin1String("1")) return;
        (debit ? row.drAmt : row.crAmt) = p.amt;
        row.interest = interest(p.amt, debit, date);
    }

    const LedgerRequest& r_;
    const PostingGroup* postings_ = nullptr;
    const QHash<qint32, QString>& names_;
    LedgerRowWriter& writer_;
    int& voucherCounter_;
    double balance_ = 0;
    qint32 srNo_ = 0;
};

}  // namespace

double RowInterest(double rate, double amount, bool debit, const QDate& date, const QDate& toDate) {
    const double interest = rate * amount / 100 / 365 * date.daysTo(toDate);
    return debit ? interest : -interest;
}

// One step per day of the period, passed as the postings are read in date
// order.
std::vector<int> PeriodDays(const LedgerRequest& request) {
    std::vector<int> days;
    for (qint64 day = request.fromDate.toJulianDay(); day <= request.toDate.toJulianDay(); ++day)
        days.push_back(static_cast<int>(day));
    return days;
}

qint32 LedgerBuilder::build(const LedgerRequest& request, qint32 oldRunId,
                            const LedgerProgress& progress, db::Result* result) {
    QHash<qint32, QString> names;
    db::Result read = ReadAccountNames(cn.masters, request.newId, &names);
    double opening = 0;
    if (read)
        opening =
            core::GetActBal(request.actId, request.fromDate, QStringLiteral("OP"), cn.year,
                            cn.masters, request.newId, request.oldId, QStringLiteral("1"), &read);
    if (!read) {
        db::passOn(result, read);
        return 0;
    }
    const std::vector<int> days = PeriodDays(request);
    core::ProgressSteps steps(progress, static_cast<int>(days.size()));
    core::KeyPassSteps passing(steps, days);
    const int countBefore = voucherCounter;
    const bool groupWise = request.kind == LedgerKind::GroupWise;
    double closing = opening;
    const qint32 runId = core::ReplaceRun(
        cn.work, groupWise ? core::kActLedgGrpTable : core::kActLedgTable, oldRunId,
        [&](qint32 newRun) {
            LedgerRowWriter writer(cn.work, newRun, groupWise ? kActLedgGrp : kActLedg);
            LedgerWalk walk(request, names, writer, voucherCounter);
            db::Result written = walk.start(opening);
            if (written)
                written = ReadPostings(cn.year, request, [&](const PostingGroup& document) {
                    passing.PassUpTo(static_cast<int>(document.front().docDate.toJulianDay()));
                    return walk.walk(document);
                });
            closing = walk.balance();
            return written;
        },
        result);
    passing.PassAll();
    if (runId == 0) {
        voucherCounter = countBefore;
        return 0;
    }
    openingBalance = opening;
    closingBalance = closing;
    return runId;
}

namespace {

qint32 BuildBook(LedgerKind kind, LedgerRequest request, const LedgerConnections& cn,
                 const LedgerProgress& progress, db::Result* result) {
    request.kind = kind;
    request.withInterest = false;
    request.filterActId = 0;
    LedgerBuilder builder;
    builder.cn = cn;
    return builder.build(request, 0, progress, result);
}

}  // namespace

qint32 BuildCashLedger(LedgerRequest request, const LedgerConnections& cn,
                       const LedgerProgress& progress, db::Result* result) {
    return BuildBook(LedgerKind::CashBook, request, cn, progress, result);
}

qint32 BuildBankLedger(LedgerRequest request, const LedgerConnections& cn,
                       const LedgerProgress& progress, db::Result* result) {
    return BuildBook(LedgerKind::BankBook, request, cn, progress, result);
}

}  // namespace accounts::ledgers
