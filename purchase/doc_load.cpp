/*
 * Turns the stored rows of a purchase document into grid lines and display texts. Loading runs in
 * a fixed order: the header row, the detail rows with their product and unit names from the
 * masters, the links, and last the consumed input of a conversion. A failed read is collected on
 * the document and the first one is also handed to the caller, so later steps still run where they
 * can. The totals work on the finished lines, by adding up their cells rather than reading the
 * database again.
 */
#include "purchase/doc_load.h"

#include <QSqlQuery>
#include <QVariant>

#include "platform/vb_format.h"
#include "purchase/line_rules.h"

namespace purchase {

namespace db = platform::db;

namespace {

QString amountOf(const QSqlRecord& r, const char* column) {
    return Amt(r.value(QLatin1String(column)).toDouble());
}

QString textOf(const QSqlRecord& r, const char* column) {
    return r.value(QLatin1String(column)).toString();
}

// A pack or expiry date as "MMM-YYYY"; empty for no date.
QString monthOf(const QString& stored) {
    // The first ten characters are the ISO date, so a time part after them is cut off before
    // parsing. Text that does not parse gives an invalid QDate.
    return MonthCellOfStored(QDate::fromString(stored.left(10), Qt::ISODate));
}

QString methodName(QChar code) {
    return code == u'1' ? kMarkUp : kDiscOnMRP;
}

// The sale and wholesale methods and the wholesale percentage and value
// kept in PrdExt5: method, wholesale method, then the percentage.
void fillMethods(PurLine& line, const QString& ext5) {
    // Only '1' means mark-up; any other character, and the null character used for an empty text,
    // gives the discount on MRP.
    line.set(kSaleMethod, methodName(ext5.isEmpty() ? QChar() : ext5.at(0)));
    line.set(kWsPct, ext5.mid(2, 5).trimmed());
    const double wsMethod = platform::vb::Val(ext5.mid(1, 1));
    // A wholesale method of 0 or blank leaves the cell unset, and the base below is then the MRP.
    if (wsMethod > 0) line.set(kWsMethod, wsMethod == 1 ? kMarkUp : kDiscOnMRP);
    if (line.num(kWsPct) <= 0) return;
    // The rate and MRP cells must be filled before this runs. With "22 12.5" the wholesale method
    // is 2 and the percentage 12.5, so an MRP of 200 gives a value of 25.
    const double base =
        line.cell(kWsMethod).trimmed().toUpper() == kMarkUp ? line.num(kRate) : line.num(kMRP);
    line.set(kWsVal, QString::number(line.num(kWsPct) * base / 100));
}

QString maybeZero(const QSqlRecord& r, const char* column) {
    return r.value(QLatin1String(column)).isNull() ? QStringLiteral("0.00") : amountOf(r, column);
}

}  // namespace

PurLine LineOfSavedRow(const QSqlRecord& det, int codeStyle, const QString& prdCode,
                       const QString& prdName, const QString& unitName) {
    PurLine line;
    line.set(kSr, textOf(det, "SrNo"));
    // Code styles 5 to 7 show the code stored on the row itself; the other styles show the product
    // master's code.
    line.set(kCode, codeStyle >= 5 && codeStyle <= 7 ? textOf(det, "RetlCode") : prdCode);
    line.set(kName, prdName);
    line.set(kQty, amountOf(det, "Qty"));
    line.set(kLabel, amountOf(det, "QtyLbl"));
    line.set(kFreeQty, amountOf(det, "Qty3"));
    line.set(kWasteQty, amountOf(det, "Qty2"));
    line.set(kUnit, unitName);
    line.set(kRate, amountOf(det, "Rate"));
    // Worked out from the quantity and rate cells just set, not read from the row, so it agrees
    // with the figures shown beside it.
    line.setAmt(kAmount, line.num(kQty) * line.num(kRate));
    line.set(kMRP, amountOf(det, "MRPRate"));
    line.set(kDiscRate, amountOf(det, "Disc1Rate"));
    line.set(kDiscVal, amountOf(det, "Disc1Val"));
    line.set(kCashRate, amountOf(det, "Disc2Rate"));
    line.set(kCashVal, amountOf(det, "Disc2Val"));
    line.set(kTaxRate, amountOf(det, "STRate"));
    line.set(kTaxVal, amountOf(det, "STVal"));
    line.set(kSaleRate, amountOf(det, "ExRate"));
    line.set(kSalePct, amountOf(det, "LessRate1"));
    line.set(kSaleVal, amountOf(det, "LessVal1"));
    fillMethods(line, textOf(det, "PrdExt5"));
    const int taxId = static_cast<int>(platform::vb::Val(textOf(det, "TaxType")));
    line.set(kTaxId, QString::number(taxId));
    line.set(kTaxType, TaxTypeName(taxId));
    line.set(kRemark, textOf(det, "DRemark"));
    line.set(kWsQty, maybeZero(det, "Qty4"));
    line.set(kWsRate, maybeZero(det, "WSRate"));
    line.set(kPackDate, monthOf(textOf(det, "PackDate")));
    line.set(kExpDate, monthOf(textOf(det, "ExpDate")));
    line.set(kUnitId, textOf(det, "UnitId"));
    line.set(kPrdId, textOf(det, "PrdId"));
    line.set(kDetId, textOf(det, "SPDetId"));
    // Needs the amount, discount and tax cells above. An amount of 250 with discounts of 10 and 5
    // and tax of 12 gives 247.
    line.setAmt(kNet,
                line.num(kAmount) - line.num(kDiscVal) - line.num(kCashVal) + line.num(kTaxVal));
    return line;
}

namespace {

// The masters' names of products and units, one prepared look-up each.
class MasterNames {
  public:
    MasterNames()
        : product_(
              db::prepare(QLatin1String(db::cnMst),
                          QStringLiteral("Select PrdCode, PrdName from PrdMst where PrdId = ?"))),
          unit_(db::prepare(QLatin1String(db::cnMst),
                            QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"))) {}

    db::Result product(const QVariant& prdId, QString* code, QString* name) {
        const db::Result run = db::exec(product_, {prdId});
        // The cursor is moved only after a successful run. A product that is not in the master
        // gives empty texts but still returns success, so it is not reported as a failure.
        const bool found = run && product_.next();
        *code = found ? product_.value(0).toString() : QString();
        *name = found ? product_.value(1).toString() : QString();
        return run;
    }
    db::Result unit(const QVariant& unitId, QString* name) {
        const db::Result run = db::exec(unit_, {unitId});
        *name = run && unit_.next() ? unit_.value(0).toString() : QString();
        return run;
    }

  private:
    QSqlQuery product_;
    QSqlQuery unit_;
};

void keepFailure(db::Result* to, const db::Result& run) {
    // The first failure wins: a result that already holds one is not overwritten, and a null
    // target is allowed.
    if (to && to->ok() && !run) *to = run;
}

// Keeps a failed step on the document and the first one for the caller.
class Steps {
  public:
    Steps(SavedDoc* doc, db::Result* first) : doc_(doc), first_(first) {}
    void keep(const db::Result& run) {
        if (run) return;
        doc_->failures << run;
        keepFailure(first_, run);
    }
    // For the readers that keep their first failure in a result.
    db::Result* step() { return &step_; }
    // Must follow each group of reads that used step(). It reports the group's failure once and
    // clears it, so that it is not counted again for the next group.
    void endStep() {
        keep(step_);
        step_ = db::Result();
    }

  private:
    SavedDoc* doc_;
    db::Result* first_;
    db::Result step_;
};

ConversionInput readInput(qint32 inSpId, db::Result* result) {
    ConversionInput in;
    QSqlQuery q;
    // The quantity and unit of the input come from the header's DiscRate and DiscVal columns,
    // while the detail row supplies the product and the wastage. Only the first row by SrNo is
    // used.
    const db::Result run = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral("Select SPDet.PrdId, SP.DiscRate, SP.DiscVal, SPDet.Qty1, SPDet.Unit1ID, "
                       "SPDet.Rate from SP, SPDet where "
                       "SP.SPId = SPDet.SPId and SP.SPId = ? order by SPDet.SrNo"),
        {inSpId}, &q);
    keepFailure(result, run);
    if (!run || !q.next()) return in;
    // Set before the names are looked up, so a failed look-up leaves a found input with an empty
    // name.
    in.found = true;
    in.prdId = q.value(0).toInt();
    in.quantity = Amt(q.value(1).toDouble());
    in.unitId = q.value(2).toInt();
    in.wasteQty = q.value(3).toDouble();
    in.wasteUnitId = q.value(4).toInt();
    in.wasteValue = q.value(5).toDouble();
    MasterNames names;
    QString name;
    keepFailure(result, names.product(in.prdId, &in.prdCode, &name));
    keepFailure(result, names.unit(in.unitId, &in.unitName));
    keepFailure(result, names.unit(in.wasteUnitId, &in.wasteUnitName));
    return in;
}

}  // namespace

SavedDoc LoadSavedDoc(qint32 spId, int codeStyle, db::Result* result) {
    SavedDoc doc;
    Steps steps(&doc, result);
    const QString year = QLatin1String(db::cnYear);
    QSqlQuery head;
    const db::Result readHead =
        db::select(year, QStringLiteral("Select * from SP where SPId = ?"), {spId}, &head);
    steps.keep(readHead);
    // A failed read and a missing header both return found as false; only the failed read leaves
    // an entry in failures.
    if (!readHead || !head.next()) return doc;
    doc.sp = head.record();
    QSqlQuery lines;
    const db::Result readLines = db::select(
        year, QStringLiteral("Select * from SPDet where SPId = ? order by SrNo"), {spId}, &lines);
    steps.keep(readLines);
    MasterNames names;
    while (readLines && lines.next()) {
        const QSqlRecord det = lines.record();
        QString code, name, unit;
        keepFailure(steps.step(), names.product(det.value(QStringLiteral("PrdId")), &code, &name));
        keepFailure(steps.step(), names.unit(det.value(QStringLiteral("UnitId")), &unit));
        doc.lines << LineOfSavedRow(det, codeStyle, code, name, unit);
        // Appended together with the grid line, so the same index in both lists means the same
        // row.
        doc.detRows << det;
    }
    steps.endStep();  // the masters' names: one report for all lines
    // Checked after endStep so that failures are already recorded. The header row stays in sp
    // although found is false.
    if (doc.lines.isEmpty()) return doc;
    doc.found = true;
    doc.links = ReadDocLinks(spId, steps.step());
    steps.endStep();
    if (doc.sp.value(QStringLiteral("DocId")).toInt() == kConversionOutDocId &&
        doc.links.inSpId > 0) {
        doc.input = readInput(doc.links.inSpId, steps.step());
        steps.endStep();
    }
    return doc;
}

PurTotals ShownTotals(const QList<PurLine>& lines, const PurFooter& footer) {
    double qty = 0, free = 0, waste = 0, amount = 0, disc1 = 0, disc2 = 0, tax = 0, gross = 0;
    for (const PurLine& l : lines) {
        qty += l.num(kQty);
        free += l.num(kFreeQty);
        waste += l.num(kWasteQty);
        amount += l.num(kAmount);
        disc1 += l.num(kDiscVal);
        disc2 += l.num(kCashVal);
        tax += l.num(kTaxVal);
        gross += l.num(kNet);
    }
    PurTotals t;
    t.qty = Amt(qty);
    t.freeQty = Amt(free);
    t.wasteQty = Amt(waste);
    t.amount = Amt(amount);
    t.disc1 = Amt(disc1);
    t.disc2 = Amt(disc2);
    t.tax = Amt(tax);
    t.gross = Amt(gross);
    // Starts from the gross as shown and rounds the result again. Gross 1000, discount 50, tax
    // 89.60, add-other 20 and less-other 10 give 1049.60; the saved rounding is added only in the
    // next step.
    t.dblNetBefore = CellNum(Amt(CellNum(t.gross) - footer.num(ffDiscVal) + footer.num(ffTaxVal) +
                                 footer.num(ffAOVal) - footer.num(ffLOVal)));
    t.net = QString::number(t.dblNetBefore + CellNum(footer.rounding));
    return t;
}

OtherAccounts OtherAccountsOf(const QString& tptName) {
    if (tptName.size() < 10) return {};
    // The last five characters are the add-other account and all before them the less-other:
    // "0001200034" gives 12 and 34. A part that is not a number becomes 0, with present still
    // true.
    return {true, tptName.left(tptName.size() - 5).toInt(), tptName.right(5).toInt()};
}

QString TransferStatusText(int mOut, const QString& mdt) {
    if (mOut != 1) return QStringLiteral("Not transfered to server.");
    // A stored text that does not begin with an ISO date leaves nothing after "on".
    const QDate date = QDate::fromString(mdt.left(10), Qt::ISODate);
    return QStringLiteral("Transfered to server on ") + date.toString(QStringLiteral("dd-MM-yyyy"));
}

}  // namespace purchase
