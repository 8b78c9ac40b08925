/*
 * Brings the opening stock of a source database into the open year. The source table is read whole
 * into memory first, then each row is matched to a product by name and inserted or used to change
 * a quantity inside one year transaction. What each matched row leaves behind is collected on the
 * way and applied to the rate history and the code register after the commit. Those collected
 * entries point into the list of source rows, so that list must stay unchanged until the last step
 * ends. A failure before the commit is returned to the caller; the later steps return nothing.
 */
#include "utilities/opening_stock_import.h"

#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/rate_history.h"
#include "core/retail_codes.h"
#include "platform/statement_cache.h"
#include "printing/text_layout.h"
#include "utilities/merge_retail_codes.h"

namespace utilities {

namespace db = platform::db;

// Apostrophes go first, then outer spaces and case, so " 'cst' " becomes CST, is found at index 1
// and gives 2. Text outside the list gives a null variant, which add() binds as it is. The list's
// order fixes the stored numbers, so a new type may go at its end alone.
QVariant StockTaxType(const QString& text) {
    static const QStringList kTypes{QStringLiteral("VAT"), QStringLiteral("CST"),
                                    QStringLiteral("LST"), QStringLiteral("RST")};
    const int at = kTypes.indexOf(QString(text).remove(QLatin1Char('\'')).trimmed().toUpper());
    return at < 0 ? QVariant() : QVariant(at + 1);
}

namespace {

// A row of the file.
struct FileRow {
    QString name, unit, code, rmk, taxType;
    double qty = 0, purRate = 0, mrp = 0, salRate = 0, wsQty = 0, wsRate = 0, taxRate = 0,
           taxVal = 0;
    QVariant packDate, expDate;
};

// What a product's opening-stock row holds once written.
struct HeldRow {
    qint64 opStkId = 0;
    double qty = 0;
    QString code;
    qint64 unitId = 0;
    QVariant taxType;
    double taxRate = 0;
};

// The rate history and the code of one imported row, applied after commit.
struct AfterCommit {
    qint64 prdId = 0;
    // Points into the row list owned by ImportOpeningStock; a change to that list after the run
    // would leave it dangling.
    const FileRow* row = nullptr;
    // A copy taken just after the row was handled, so a product named twice in the file has two
    // entries with the figures of their own moment.
    HeldRow held;
};

db::Result ReadFile(const QString& cn, QList<FileRow>* rows) {
    QSqlQuery q;
    if (const db::Result r = db::select(cn, QStringLiteral("Select * from OpeningStock"), {}, &q);
        !r)
        return r;
    const QSqlRecord shape = q.record();
    const auto at = [&shape](const char* column) { return shape.indexOf(QLatin1String(column)); };
    const int name = at("PrdName"), unit = at("Unit"), qty = at("Qty"), pur = at("PurchaseRate"),
              mrp = at("MRPRate"), sal = at("SaleRate"), wsQty = at("WSQty"), wsRate = at("WSRate"),
              pack = at("PackDate"), exp = at("expDate"), taxType = at("TaxType"),
              taxRate = at("TaxRate"), taxVal = at("TaxVal"), rmk = at("Rmk"), code = at("Code");
    // A missing column reads as a null variant, so its texts come out empty and its numbers 0; a
    // source without WSQty still imports, with 0 there.
    const auto value = [&q](int i) { return i < 0 ? QVariant() : q.value(i); };
    while (q.next()) {
        FileRow r;
        r.name = value(name).toString();
        r.unit = value(unit).toString();
        r.code = value(code).toString();
        r.rmk = value(rmk).toString();
        r.taxType = value(taxType).toString();
        r.qty = value(qty).toDouble();
        r.purRate = value(pur).toDouble();
        r.mrp = value(mrp).toDouble();
        r.salRate = value(sal).toDouble();
        r.wsQty = value(wsQty).toDouble();
        r.wsRate = value(wsRate).toDouble();
        r.taxRate = value(taxRate).toDouble();
        r.taxVal = value(taxVal).toDouble();
        r.packDate = value(pack);
        r.expDate = value(exp);
        rows->append(r);
    }
    return {};
}

class StockImport {
  public:
    StockImport(const StockImportChoices& choices)
        : c_(core::ctx()), choices_(choices), serials_(db::cnYear, c_.intNewId, c_.intOldId) {}
    db::Result run(const QList<FileRow>& rows, StockImportResult* result,
                   const std::function<void(int, int)>& progress);
    const QList<AfterCommit>& after() const { return after_; }
    const NameIndex& products() const { return products_; }
    const NameIndex& units() const { return units_; }

  private:
    db::Result prepare();
    db::Result add(const FileRow& row, qint64 prdId);
    db::Result change(const FileRow& row, HeldRow* held);
    db::Result newCode(qint64 prdId, qint64 opStkId, QString* code, QString* serial);

    // Must stay declared before serials_, which is built from it: members are initialised in the
    // order of their declaration.
    const core::WorkingContext& c_;
    StockImportChoices choices_;
    MergeSerials serials_;
    NameIndex products_, units_;
    // By product id. Rows added during the run join it, so it decides between add and change for
    // the next source row of the same product too.
    QHash<qint64, HeldRow> held_;
    QString yearDigit_;
    qint64 nextId_ = 1, nextSrNo_ = 1;
    std::unique_ptr<db::RowStatement> insert_;
    QList<AfterCommit> after_;
};

db::Result StockImport::prepare() {
    db::Result r;
    (r = products_.load(db::cnMst, QStringLiteral("PrdMst"), QStringLiteral("PrdId"),
                        QStringLiteral("PrdName"), QStringLiteral("NewId"), c_.intNewId)) &&
        (r = units_.load(db::cnMst, QStringLiteral("UnitMst"), QStringLiteral("UnitId"),
                         QStringLiteral("UnitName"))) &&
        (r = NextKey(db::cnYear, QStringLiteral("OpStk"), QStringLiteral("OpStkId"), 1,
                     &nextId_)) &&
        (r = NextKey(db::cnYear, QStringLiteral("OpStk"), QStringLiteral("SrNo"), 1, &nextSrNo_));
    if (!r) return r;
    yearDigit_ = YearDigitText(
        core::GetScalar(db::cnSys, QStringLiteral("Select OldRes1 from OldMst where OldId = ?"),
                        {c_.intOldId}, &r)
            .toString());
    if (!r) return r;
    QSqlQuery rows;
    if (!(r = db::select(db::cnYear,
                         QStringLiteral("Select PrdId, OpStkId, Qty, PrdExt1, UnitId, TaxType, "
                                        "TaxRate from OpStk where NewId = ? And OldId = ? order "
                                        "by OpStkId"),
                         {c_.intNewId, c_.intOldId}, &rows)))
        return r;
    while (rows.next()) {
        const qint64 prdId = rows.value(0).toLongLong();
        // Rows come in order of OpStkId, so of several rows for one product the one with the
        // lowest id is held and the others are never changed here.
        if (held_.contains(prdId)) continue;
        // The code is cut to 20 characters and trimmed, as add() does with a new code, so both
        // sources of HeldRow give the code register the same form.
        held_.insert(prdId, {rows.value(1).toLongLong(), rows.value(2).toDouble(),
                             rows.value(3).toString().left(20).trimmed(),
                             rows.value(4).toLongLong(), rows.value(5), rows.value(6).toDouble()});
    }
    // The 20 placeholders are filled by position in add(), so the two lists must change together;
    // the batch serial lands in PrdExt4.
    insert_ = std::make_unique<db::RowStatement>(
        db::cnYear,
        QStringLiteral("Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, UnitId, "
                       "Rate, MRPRate, RefId, Rmk, PrdExt1, PrdExt2, PrdExt3, PrdExt4, PrdExt5, "
                       "SalRate, WSQty, WSRate, PackDate, expDate, TaxType, TaxRate, TaxVal) "
                       "values (?, ?, ?, 85, ?, ?, ?, ?, ?, ?, 1, ?, ?, '', '', ?, '', ?, ?, ?, "
                       "?, ?, ?, ?, ?)"));
    return insert_->prepared();
}

db::Result StockImport::run(const QList<FileRow>& rows, StockImportResult* result,
                            const std::function<void(int, int)>& progress) {
    if (const db::Result r = prepare(); !r) return r;
    int done = 0;
    for (const FileRow& row : rows) {
        const qint64 prdId = products_.find(row.name);
        // An id of 0 means no product bears the name. The row is reported once by its trimmed name
        // and the import goes on.
        if (prdId == 0) {
            if (!result->notFound.contains(row.name.trimmed()))
                result->notFound << row.name.trimmed();
        } else {
            const auto held = held_.find(prdId);
            // change() works on the entry inside held_, so its new quantity is the base for a
            // later row of the same product.
            const db::Result r = held == held_.end() ? add(row, prdId) : change(row, &held.value());
            if (!r) return r;
            // Looked up again because add() may have just created the entry. A skipped product is
            // listed as well, so the rates of its file row still reach the later steps.
            after_.append({prdId, &row, held_.value(prdId)});
        }
        if (progress) progress(++done, static_cast<int>(rows.size()));
    }
    result->rows = static_cast<int>(rows.size());
    return {};
}

// The generated code of a new row, with its batch serial.
db::Result StockImport::newCode(qint64 prdId, qint64 opStkId, QString* code, QString* serial) {
    if (const db::Result r = serials_.Next(serial); !r) return r;
    CodeParts parts;
    parts.style = choices_.codeStyle;
    parts.yearDigit = yearDigit_;
    parts.newId = c_.intNewId;
    parts.opStkId = opStkId;
    // The first six characters of the serial are read as its number; text that is no number gives
    // 0.
    parts.serial = serial->left(6).toLongLong();
    if (parts.style == QLatin1String("1")) {
        db::Result r;
        parts.prdCode = core::GetScalarCached(
                            db::cnMst, QStringLiteral("Select PrdCode from PrdMst where PrdId = ?"),
                            {prdId}, &r)
                            .toString();
        if (!r) return r;
    }
    *code = MakeRetailCode(parts);
    return {};
}

db::Result StockImport::add(const FileRow& row, qint64 prdId) {
    HeldRow held;
    held.opStkId = nextId_++;
    held.qty = row.qty;
    held.unitId = units_.find(row.unit);
    held.taxType = StockTaxType(row.taxType);
    held.taxRate = row.taxRate;
    QString serial = QStringLiteral("");
    QString code = row.code.trimmed();
    if (choices_.generateCodes)
        if (const db::Result r = newCode(prdId, held.opStkId, &code, &serial); !r) return r;
    held.code = code.left(20).trimmed();
    if (const db::Result r = insert_->run({held.opStkId,
                                           c_.intNewId,
                                           c_.intOldId,
                                           nextSrNo_++,
                                           prdId,
                                           row.qty,
                                           held.unitId,
                                           row.purRate,
                                           row.mrp,
                                           row.rmk.isNull() ? QStringLiteral("") : row.rmk,
                                           printing::PadText(20, code, 0),
                                           serial,
                                           row.salRate,
                                           row.wsQty,
                                           row.wsRate,
                                           row.packDate,
                                           row.expDate,
                                           held.taxType,
                                           row.taxRate,
                                           row.taxVal});
        !r)
        return r;
    // Entered only after the insert succeeded. With Add, two file rows of 5 and 3 for a new
    // product insert 5 and then update it to 8.
    held_.insert(prdId, held);
    return {};
}

// Touches the quantity alone: rates, unit, tax and code in the table stay as they were.
db::Result StockImport::change(const FileRow& row, HeldRow* held) {
    if (choices_.existing == ExistingRow::Skip) return {};
    // The sum is made here and written as a total. A held 10 with a file row of 4 becomes 14 under
    // Add and 4 under the replacing choice.
    held->qty = choices_.existing == ExistingRow::Add ? held->qty + row.qty : row.qty;
    return db::execCached(db::cnYear, QStringLiteral("Update OpStk set Qty = ? where OpStkId = ?"),
                          {held->qty, held->opStkId});
}

// The rate history of each imported row, then the code of its own row in
// one transaction of the code file.
void RefreshRatesAndCodes(const StockImport& step) {
    const core::WorkingContext& c = core::ctx();
    // Runs outside the transaction of the code file, so the rates written here stay even when a
    // code below cannot be saved. A null tax type goes in as 0.
    for (const AfterCommit& a : step.after())
        core::UpPrtyWRate(db::cnMst, static_cast<qint32>(a.prdId), c.dtYrStart, 0, a.row->salRate,
                          c.intNewId, 0, 0, 0, 0, a.row->purRate,
                          static_cast<qint16>(a.held.taxType.toInt()),
                          static_cast<float>(a.held.taxRate), a.row->mrp, 0);
    db::Transaction transaction(db::cnCD);
    if (!transaction.begun()) return;
    CodeRegister codes(db::cnCD, c.intNewId);
    for (const AfterCommit& a : step.after()) {
        core::BarCodeRow code;
        code.docId = 85;
        code.docDate = c.dtYrStart;
        code.docNo = 0;
        code.prdId = static_cast<qint32>(a.prdId);
        code.prdName = step.products().name(a.prdId);
        code.retlCode = a.held.code;
        code.unitId = static_cast<qint16>(a.held.unitId);
        code.unitName = step.units().name(a.held.unitId);
        code.purRate = a.row->purRate;
        code.mrpRate = a.row->mrp;
        code.salRate = a.row->salRate;
        code.wsQty = a.row->wsQty;
        code.wsRate = a.row->wsRate;
        code.taxType = QStringLiteral("");
        // The first code that fails ends the loop before the commit is reached; the year's rows,
        // already committed, are not affected.
        if (!codes.Save(code)) return;
    }
    transaction.commit();
}

}  // namespace

db::Result ImportOpeningStock(const QString& sourceCn, const StockImportChoices& choices,
                              StockImportResult* result,
                              const std::function<void(int, int)>& progress) {
    QList<FileRow> rows;
    if (const db::Result r = ReadFile(sourceCn, &rows); !r) return r;
    StockImport step(choices);
    {
        db::Transaction transaction(db::cnYear);
        db::Result done = transaction.begun();
        if (done) done = step.run(rows, result, progress);
        if (done) done = transaction.commit();
        if (!done) {
            transaction.rollback();
            // Nothing was imported, so the names gathered so far are dropped with the rows.
            result->notFound.clear();
            return done;
        }
    }
    RefreshRatesAndCodes(step);
    return {};
}

}  // namespace utilities
