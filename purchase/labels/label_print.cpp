/*
 * Lists the rows that can have labels, and writes one record per label to the work table
 * TblPrintLbl. ListLabelRows takes the rows from a document's lines or from opening stock;
 * FillLabelTable then reads each ticked row's source record again by its detId and inserts the
 * same values as often as the row's count says. The work table is shared state: each fill starts
 * by emptying it. The layout functions stand apart and keep one layout number per company, which
 * LabelLayoutFile turns into a report file.
 */
#include "purchase/labels/label_print.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

#include "core/context.h"
#include "core/query_helpers.h"
#include "core/rate_lookups.h"

namespace purchase {

namespace db = platform::db;

namespace {

const QString kWork = QLatin1String(db::cnWork);
const QString kYear = QLatin1String(db::cnYear);

QString productName(qint32 prdId) {
    QSqlQuery q;
    // A failed query and a missing product both give an empty name; the row is listed all the
    // same.
    if (!db::select(db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"),
                    {prdId}, &q) ||
        !q.next())
        return {};
    return core::TextVal(q.value(0));
}

QString text(const QSqlQuery& q, const char* column) {
    return core::TextVal(q.value(QLatin1String(column)));
}

QString numberText(const QVariant& v) {
    // Fifteen significant digits without trailing zeros: 12.50 gives "12.5". A null quantity or
    // rate reads as "0".
    return QString::number(v.toDouble(), 'g', 15);
}

int wholeCount(const QString& count) {
    // Halves round away from zero, so "2.5" gives 3 labels and "0.4" none. Text that is no number
    // counts as 0, and "40000" is held at 32767 before the cast.
    const double n = std::round(count.trimmed().toDouble());
    return n < 1 ? 0 : static_cast<int>(std::min(n, 32767.0));
}

// The values of a label that every row of one list row shares.
struct LabelValues {
    // Nine values bound by position to the insert in FillLabelTable, from PrdId to Remarks. Both
    // functions that build them must keep that order.
    QVariantList head;  // PrdId .. Remarks
    QString tax;
    QStringList ext;  // five names then five values; null when missing
    QVariant srNo;
    QString rgEntNo;
};

LabelValues documentLine(const LabelRow& row, const LabelFill& fill, db::Result* r) {
    LabelValues v;
    QSqlQuery q;
    *r =
        db::select(kYear, QStringLiteral("Select * from SPDet where SPDetId = ?"), {row.detId}, &q);
    const bool found = *r && q.next();
    // A line that no longer exists is not a failure: its columns read as null, and the label still
    // carries the product id and code of the list row.
    const auto value = [&](const char* column) {
        return found ? q.value(QLatin1String(column)) : QVariant();
    };
    v.head = {row.prdId,         row.retlCode.left(20), value("MRPRate"),
              value("ExRate"),   value("Qty4"),         value("WSRate"),
              value("PackDate"), value("ExpDate"),      core::TextVal(value("DRemark")).left(50)};
    // The two look-ups differ only in one argument: 5 brings the tax type, 6 the rate.
    const int taxType = static_cast<int>(core::GetDefaultRate(fill.date, row.prdId, 0, 5, 0, 1));
    v.tax = LabelTaxText(taxType, core::GetDefaultRate(fill.date, row.prdId, 0, 6, 0, 1));
    v.srNo = value("SrNo");
    v.rgEntNo = core::TextVal(value("RgEntNo"));
    QSqlQuery ext;
    // SPDetId in SPDetExt holds the line's serial number, not the SPDetId of SPDet, so SrNo is
    // bound here and not detId. A failed read only leaves the label without extra fields.
    if (fill.spId > 0 &&
        db::select(kYear,
                   QStringLiteral("Select SPDetFldName, SPDetFldVal from SPDetExt where SPId = ? "
                                  "and SPDetId = ? order by SPDetExtId"),
                   {fill.spId, v.srNo}, &ext)) {
        QStringList names, values;
        // The size is tested first, so a sixth field is not fetched.
        while (names.size() < 5 && ext.next()) {
            names << core::TextVal(ext.value(0));
            values << core::TextVal(ext.value(1));
        }
        // Padding keeps the values starting at index 5. Two fields A and B give A, B, three nulls,
        // then their two values and three nulls.
        v.ext = names + QStringList(5 - names.size(), QString()) + values +
                QStringList(5 - values.size(), QString());
    }
    return v;
}

LabelValues openingStockRow(const LabelRow& row, db::Result* r) {
    LabelValues v;
    QSqlQuery q;
    *r = db::select(kYear, QStringLiteral("Select MRPRate, SalRate from OpStk where OpStkId = ?"),
                    {row.detId}, &q);
    const bool found = *r && q.next();
    // The sale rate takes the DiscRate place, where a document line has its ExRate. Opening stock
    // has no dates or remarks, and its tax and extra fields stay unset.
    v.head = {row.prdId,
              row.retlCode.left(20),
              found ? q.value(0) : QVariant(),
              found ? q.value(1) : QVariant(),
              0,
              0,
              QVariant(),
              QVariant(),
              QVariant()};
    v.srNo = 0;
    return v;
}

}  // namespace

db::Result ListLabelRows(int docId, qint32 trnId, const QString& lblSql, QList<LabelRow>* rows) {
    rows->clear();
    QSqlQuery q;
    if (docId == kOpeningStockDoc) {
        // The caller's statement runs as it is and has to return Qty, PrdId, OpStkId and PrdExt1;
        // trnId plays no part here.
        const db::Result r = db::select(kYear, lblSql, {}, &q);
        while (r && q.next()) {
            LabelRow row;
            row.count = numberText(q.value(QStringLiteral("Qty")));
            row.prdId = q.value(QStringLiteral("PrdId")).toInt();
            row.detId = q.value(QStringLiteral("OpStkId")).toInt();
            row.retlCode = text(q, "PrdExt1").left(20).trimmed();
            row.prdName = productName(row.prdId);
            rows->append(row);
        }
        return r;
    }
    // A null QtyLbl counts as 0 through coalesce, so such a line is left out.
    const db::Result r =
        db::select(kYear,
                   QStringLiteral("Select SPDet.* from SP, SPDet where SP.SPId = SPDet.SPId And "
                                  "SP.SPId = ? And coalesce(SPDet.QtyLbl, 0) > 0 order by SrNo"),
                   {trnId}, &q);
    while (r && q.next()) {
        LabelRow row;
        row.count = numberText(q.value(QStringLiteral("QtyLbl")));
        row.prdId = q.value(QStringLiteral("PrdId")).toInt();
        row.detId = q.value(QStringLiteral("SPDetId")).toInt();
        row.retlCode = text(q, "RetlCode");
        row.wsQty = numberText(q.value(QStringLiteral("Qty4")));
        row.wsRate = numberText(q.value(QStringLiteral("WSRate")));
        const QVariant code = q.value(QStringLiteral("RgEntNo"));
        // A null entry number becomes one blank, not an empty text.
        row.prodCode = code.isNull() ? QStringLiteral(" ") : code.toString();
        row.prdName = productName(row.prdId);
        rows->append(row);
    }
    return r;
}

int ReadLabelLayout(qint16 newId) {
    QSqlQuery q;
    if (!db::select(db::cnSet, QStringLiteral("Select PrintSet from LabelSet where NewId = ?"),
                    {newId}, &q) ||
        !q.next())
        return 0;
    // The number is stored as text. Anything unreadable or outside 1 to 8 gives 0, just like a
    // company without a row.
    const int layout = core::TextVal(q.value(0)).trimmed().toInt();
    return layout >= 1 && layout <= kLabelLayouts ? layout : 0;
}

db::Result SaveLabelLayout(qint16 newId, int layout) {
    // A number outside the range is no error: the stored layout stays and the result is a success.
    if (layout < 1 || layout > kLabelLayouts) return {};
    const QString set = QLatin1String(db::cnSet);
    return db::inTransaction(set, [&]() -> db::Result {
        const bool has = core::IsRecExist(
            set, QStringLiteral("Select NewId from LabelSet where NewId = ?"), {newId});
        // Both statements take the layout first and the company second, so one list of values
        // serves either.
        return db::exec(
            set,
            has ? QStringLiteral("Update LabelSet set PrintSet = ? where NewId = ?")
                : QStringLiteral("Insert into LabelSet (PrintSet, NewId) values (?, ?)"),
            {QString::number(layout), newId});
    });
}

QString LabelLayoutFile(int layout) {
    // Layout 1 is the first name and 8 the last. The position is what LabelSet stores, so
    // reordering the names would change the layout companies have saved.
    static const char* const files[kLabelLayouts] = {
        "RptPrdLbl310.rpt",    "RptPrdLbl.rpt",        "RptPrdLblLsr.rpt",    "RptPrdLblThrml.rpt",
        "RptPrdLblLsr513.rpt", "RptPrdLblLsr5132.rpt", "RptLbl513WSRate.rpt", "RptPrdLblExt.rpt"};
    return layout >= 1 && layout <= kLabelLayouts ? QLatin1String(files[layout - 1]) : QString();
}

QString LabelTaxText(int taxType, double rate) {
    const QString head = taxType == 1 ? QStringLiteral("VAT ") : QString();
    // Type 1 at 12.5 gives "VAT  12.5%" with two blanks; another type gives " 12.5%" with the
    // leading one.
    return (head + ' ' + QString::number(rate, 'g', 15) + '%').left(15);
}

db::Result ClearLabelTable() {
    return db::inTransaction(kWork, [&]() -> db::Result {
        // TblPrintLblExt is not touched here, while FillLabelTable empties both tables.
        return db::exec(kWork, QStringLiteral("Delete from TblPrintLbl"));
    });
}

db::Result FillLabelTable(const QList<LabelRow>& rows, const LabelFill& fill) {
    // The emptying is a transaction of its own, finished before the one that inserts begins.
    if (const db::Result cleared = db::inTransaction(
            kWork,
            [&]() -> db::Result {
                if (const db::Result r = db::exec(kWork, QStringLiteral("Delete from TblPrintLbl"));
                    !r)
                    return r;
                return db::exec(kWork, QStringLiteral("Delete from TblPrintLblExt"));
            });
        !cleared)
        return cleared;
    const core::WorkingContext& c = core::ctx();
    const QString compName = c.strCompName.left(100);
    const QString compAdd = (c.strCompAdd1 + ' ' + c.strCompAdd2 + ' ' + c.strCompCity).left(100);
    const QString compPhone = c.strCompPhone.left(50) + ' ';
    return db::inTransaction(kWork, [&]() -> db::Result {
        qint32 next = 1;  // the table was emptied above
        QSqlQuery blank = db::prepare(
            kWork, QStringLiteral("Insert into TblPrintLbl (PrintId, PrdId, RetlCode, MRPRate, "
                                  "DiscRate) values (?, 0, '0', 0, 0)"));
        if (const db::Result ready = db::preparedResult(kWork, blank); !ready) return ready;
        // Each used position takes an id: with 3 blanks the first real label gets PrintId 4.
        for (int i = 0; i < fill.blanks; ++i)
            if (const db::Result r = db::exec(blank, {next++}); !r) return r;
        QSqlQuery label = db::prepare(
            kWork,
            QStringLiteral("Insert into TblPrintLbl (PrintId, PrdId, RetlCode, MRPRate, DiscRate, "
                           "WSQty, WSRate, DatePack, DateExp, Remarks, CompName, CompAdd, "
                           "CompPhone, Tax, PrdExt1, PrdExt2, PrdExt3, PrdExt4, PrdExt5, "
                           "PrdExt1Val, PrdExt2Val, PrdExt3Val, PrdExt4Val, PrdExt5Val, SrNo, "
                           "RgEntNo, BillNo) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                           "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        if (const db::Result ready = db::preparedResult(kWork, label); !ready) return ready;
        const bool openingStock = fill.docId == kOpeningStockDoc;
        core::ProgressSteps steps(fill.progress, int(rows.size()));
        for (const LabelRow& row : rows) {
            steps.Step();
            // A row without copies is skipped before its record is read.
            const int copies = row.ticked ? wholeCount(row.count) : 0;
            if (copies == 0) continue;
            db::Result read;
            const LabelValues v =
                openingStock ? openingStockRow(row, &read) : documentLine(row, fill, &read);
            if (!read) return read;
            // Nine head values, four for company and tax, ten extra-field slots and three closing
            // ones make 26; PrintId in front completes the 27 placeholders.
            QVariantList values = v.head;
            values << compName << compAdd << compPhone
                   << (openingStock ? QVariant() : QVariant(v.tax));
            for (int i = 0; i < 10; ++i)
                values << (i < v.ext.size() && !v.ext[i].isNull() ? QVariant(v.ext[i])
                                                                  : QVariant());
            // An empty bill number, never null, for callers that name none.
            values << v.srNo << v.rgEntNo
                   << (fill.billNo.isEmpty() ? QStringLiteral("") : fill.billNo);
            // The copies differ only in PrintId. After 2 blanks, rows with counts 3 and 2 get ids
            // 3 to 5 and 6 to 7.
            for (int copy = 0; copy < copies; ++copy) {
                QVariantList withId = values;
                withId.prepend(next++);
                if (const db::Result r = db::exec(label, withId); !r) return r;
            }
        }
        return {};
    });
}

}  // namespace purchase
