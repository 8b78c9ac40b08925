#include "stock/opening/opening_show.h"

#include <QByteArray>
#include <QSet>
#include <QVariant>

#include "core/formatting.h"
#include "core/month_cells.h"
#include "core/query_helpers.h"
#include "platform/statement_cache.h"

namespace stock::opening {

namespace db = platform::db;

namespace {

const QString kMst = QLatin1String(db::cnMst);
const QString kYear = QLatin1String(db::cnYear);
// The masters file as the year connection sees it while Show reads.
const QString kMastersAlias = QStringLiteral("opmst");

// Names and ids read straight from the engine: the product list holds
// thousands.
QList<NamedId> ReadNamedIds(const QString& cn, const QString& sql, const QVariantList& values) {
    QList<NamedId> list;
    db::RowStatement read(cn, sql);
    db::Result r = read.prepared();
    if (r) r = read.run(values);
    for (bool row = r && read.hasRow(); row; row = read.next())
        list.append({read.text(0), static_cast<qint32>(read.number(1))});
    if (r) r = read.stepped();
    if (r) return list;
    core::ShowInfoError(QStringLiteral("Populating "), r.error());
    return {};
}

// The masters file attached to the year connection for one read.
class AttachedMasters {
  public:
    AttachedMasters() {
        result_ = db::exec(kYear, QStringLiteral("ATTACH DATABASE ? AS ") + kMastersAlias,
                           {db::filePath(kMst)});
    }
    ~AttachedMasters() {
        if (result_) db::exec(kYear, QStringLiteral("DETACH DATABASE ") + kMastersAlias);
    }
    const db::Result& result() const { return result_; }

  private:
    db::Result result_;
};

QString GroupCondition(const GroupFilter& f) {
    if (f.subGroupId > 0) return QStringLiteral(" And p.PrdGrpId = ?");
    if (f.mainGroupId > 0)
        return QStringLiteral(
            " And p.PrdGrpId IN (Select PrdGrpId from opmst.PrdGrpMst "
            "where PrdGrpMnId = ?)");
    return QString();
}

// "MU" for method digit 1, "DOMRP" for another digit above 0.
QString MethodOf(const QString& digit) {
    const int n = static_cast<int>(CellNum(digit));
    return n == 1 ? QStringLiteral("MU") : n > 0 ? QStringLiteral("DOMRP") : QString();
}

// The method and percentage of one side of PrdExt2, as shown.
struct SideTexts {
    QString method, pct;
    double pctNum = 0;
};

SideTexts SideOf(const QString& ext2, int methodPos, int pctPos) {
    SideTexts side;
    side.method = MethodOf(ext2.mid(methodPos, 1));
    side.pct = ext2.mid(pctPos, 5).trimmed();
    side.pctNum = CellNum(side.pct);
    return side;
}

// Both sides of a PrdExt2: the sale rate's and the wholesale rate's.
struct PricingTexts {
    SideTexts sale, wholesale;
};

PricingTexts PricingOf(const QString& ext2) {
    return {SideOf(ext2, 0, 1), SideOf(ext2, 6, 7)};
}

// The method, percentage and amount of one side.
void ShowSide(OpStkLine& l, const SideTexts& side, int methodCol) {
    l.set(methodCol, side.method);
    l.set(methodCol + 1, side.pct);
    if (side.pctNum <= 0) return;
    const double base = side.method == QLatin1String("MU") ? l.num(kRate) : l.num(kMRP);
    l.set(methodCol + 2, PlainNum(side.pctNum * base / 100));
}

// The text of a value that often runs on from line to line (quantities, tax
// rates, ids, months): the text made for the line before is shared while
// the value repeats.
template <typename Value>
class RunOnText {
  public:
    using Format = QString (*)(const Value&);
    explicit RunOnText(Format format) : format_(format) {}
    QString of(const Value& value) {
        if (!held_ || !(value == last_)) {
            last_ = value;
            text_ = format_(value);
            held_ = true;
        }
        return text_;
    }

  private:
    Format format_;
    Value last_{};
    QString text_;
    bool held_ = false;
};

QString AmtText(const double& value) {
    return Amt(value);
}
QString PlainText(const double& value) {
    return PlainNum(value);
}
QString MonthText(const QString& stored) {
    return core::MonthOfStored(stored.left(10));
}
QString SameText(const QString& stored) {
    return stored;
}

// What a stored text column shows when its value often runs on from line to
// line (the unit, the pricing methods, the months): its bytes are compared
// with the line before's, and the text and what it shows are made only when
// they change. Thousands of lines then make a few texts rather than one
// apiece.
template <typename Shown>
class RunOnColumn {
  public:
    using Make = Shown (*)(const QString&);
    RunOnColumn(int col, Make make) : col_(col), make_(make) {}
    const Shown& of(const db::RowStatement& r) {
        const bool null = r.isNull(col_);
        bytes_.resize(0);
        r.appendBytes(col_, &bytes_);
        if (!held_ || null != null_ || bytes_ != last_) {
            last_.swap(bytes_);
            null_ = null;
            shown_ = make_(null ? QString() : QString::fromUtf8(last_));
            held_ = true;
        }
        return shown_;
    }

  private:
    int col_;
    Make make_;
    QByteArray bytes_, last_;
    bool null_ = false, held_ = false;
    Shown shown_{};
};

struct ShownTexts {
    RunOnText<double> qty{AmtText}, taxRate{PlainText}, taxAmt{PlainText}, mrp{AmtText},
        wsQty{AmtText}, wsRate{AmtText}, unitId{PlainText}, taxId{PlainText};
    RunOnColumn<QString> unit{5, SameText}, packDate{15, MonthText}, expDate{16, MonthText};
    RunOnColumn<PricingTexts> pricing{12, PricingOf};
};

QString TaxTypeName(int taxId) {
    static const QStringList names{QStringLiteral("VAT"), QStringLiteral("CST"),
                                   QStringLiteral("LST"), QStringLiteral("RST")};
    return taxId >= 1 && taxId <= names.size() ? names[taxId - 1] : QString();
}

// Adds the value unless the set holds it already; true when added. One
// look-up rather than two.
template <typename T>
bool InsertNew(QSet<T>* set, const T& value) {
    const qsizetype before = set->size();
    set->insert(value);
    return set->size() != before;
}

// One stored line; rates, amounts and product ids differ from line to line,
// the other figures often repeat.
OpStkLine LineOfRow(const db::RowStatement& r, bool ownCodes, ShownTexts* texts) {
    OpStkLine l;
    l.set(kKey, PlainNum(r.number(0)));
    l.set(kCode, ownCodes ? r.text(1).left(20).trimmed() : r.text(2));
    l.set(kName, r.text(3));
    const double qty = r.number(4), rate = r.number(6);
    l.set(kQty, texts->qty.of(qty));
    l.set(kUnit, texts->unit.of(r));
    l.set(kRate, Amt(rate));
    const int taxId = static_cast<int>(r.number(7));
    l.set(kTaxType, TaxTypeName(taxId));
    l.set(kTaxRate, texts->taxRate.of(r.number(8)));
    l.set(kTaxAmt, texts->taxAmt.of(r.number(9)));
    l.set(kAmount, Amt(rate * qty));
    l.set(kMRP, texts->mrp.of(r.number(10)));
    l.set(kSaleRate, Amt(r.number(11)));
    const PricingTexts& pricing = texts->pricing.of(r);
    ShowSide(l, pricing.sale, kSaleMethod);
    l.set(kWSQty, texts->wsQty.of(r.number(13)));
    l.set(kWSRate, texts->wsRate.of(r.number(14)));
    ShowSide(l, pricing.wholesale, kWSMethod);
    l.set(kPackDate, texts->packDate.of(r));
    l.set(kExpDate, texts->expDate.of(r));
    l.set(kRemark, r.text(17));
    l.set(kPrdId, PlainNum(r.number(18)));
    l.set(kUnitId, texts->unitId.of(r.number(19)));
    l.set(kTaxId, texts->taxId.of(taxId));
    return l;
}

}  // namespace

QList<NamedId> ListUnits() {
    return ReadNamedIds(
        kMst, QStringLiteral("Select UnitSName, UnitId from UnitMst order by UnitSName"), {});
}

QList<NamedId> ListMainGroups(qint16 newId) {
    return ReadNamedIds(
        kMst,
        QStringLiteral("Select PrdGrpMnName, PrdGrpMnId from PrdGrpMn where NewId = ? "
                       "order by PrdGrpMnName"),
        {newId});
}

QList<NamedId> ListSubGroups(qint32 mainGroupId) {
    return ReadNamedIds(
        kMst,
        QStringLiteral("Select PrdGrpName, PrdGrpId from PrdGrpMst where PrdGrpMnId = ? "
                       "order by PrdGrpName"),
        {mainGroupId});
}

QList<NamedId> ListProducts(qint16 newId) {
    return ReadNamedIds(
        kMst, QStringLiteral("Select PrdName, PrdId from PrdMst where NewId = ? order by PrdName"),
        {newId});
}

QList<OpStkLine> ReadOpStkLines(const OpStkSettings& s, const GroupFilter& filter,
                                db::Result* result, const core::RowProgress& progress,
                                const EachLine& eachLine) {
    QList<OpStkLine> lines;
    AttachedMasters masters;
    if (!masters.result()) {
        db::passOn(result, masters.result());
        return lines;
    }
    QVariantList values{s.newId, s.oldId};
    if (filter.subGroupId > 0)
        values.append(filter.subGroupId);
    else if (filter.mainGroupId > 0)
        values.append(filter.mainGroupId);
    // The count reads the products only to keep to a group: a product is one
    // row, and without a group every line counts.
    const bool grouped = filter.subGroupId > 0 || filter.mainGroupId > 0;
    const QString stored =
        QStringLiteral("from OpStk o ") +
        (grouped ? QStringLiteral("left join opmst.PrdMst p on p.PrdId = o.PrdId ") : QString()) +
        QStringLiteral("where o.DocId = 85 And o.NewId = ? And o.OldId = ? And o.RefId = 1") +
        GroupCondition(filter);
    int total = 0;
    if (progress) {
        QVariantList count;
        if (db::Result counted = db::selectFirstRow(
                kYear, QStringLiteral("Select count(*) ") + stored, values, &count);
            !counted) {
            db::passOn(result, counted);
            return lines;
        }
        total = count.value(0).toInt();
    }
    // Read column by column straight from the engine: a Show reads thousands
    // of lines. The statement ends before the masters are detached. A year
    // file holds one company's year, whose opening lines are nearly all the
    // file's: they are read in code order through the code's index rather
    // than found by company and year and then sorted whole.
    db::RowStatement read(
        kYear,
        QStringLiteral(
            "Select o.OpStkId, o.PrdExt1, p.PrdCode, p.PrdName, o.Qty, u.UnitSName, o.Rate, "
            "o.TaxType, o.TaxRate, o.TaxVal, o.MRPRate, o.SalRate, o.PrdExt2, o.WSQty, o.WSRate, "
            "o.PackDate, o.ExpDate, o.Rmk, o.PrdId, o.UnitId from OpStk o "
            "left join opmst.PrdMst p on p.PrdId = o.PrdId "
            "left join opmst.UnitMst u on u.UnitId = o.UnitId "
            "where +o.DocId = 85 And +o.NewId = ? And +o.OldId = ? And o.RefId = 1") +
            GroupCondition(filter) + QStringLiteral(" order by o.PrdExt1, o.OpStkId"));
    db::Result r = read.prepared();
    if (r) r = read.run(values);
    const bool ownCodes = s.TypesOwnCodes();
    ShownTexts texts;
    core::ProgressSteps steps(progress, total);
    lines.reserve(total);
    for (bool row = r && read.hasRow(); row; row = read.next()) {
        lines.append(LineOfRow(read, ownCodes, &texts));
        if (eachLine) eachLine(lines.constLast());
        steps.Step();
    }
    if (r) r = read.stepped();
    db::passOn(result, r);
    return lines;
}

void SearchLists::Add(const OpStkLine& line) {
    const auto id = static_cast<qint32>(line.num(kPrdId));
    if (id > 0 && InsertNew(&seenProducts_, id)) products.append({line.cell(kName), id});
    const QString& code = line.cell(kCode);
    if (!code.isEmpty() && InsertNew(&seenCodes_, code)) codes.append({code, id});
}

namespace {

SearchLists SearchListsOf(const OpStkDocument& doc) {
    SearchLists lists;
    for (int row = 1; row <= doc.EntryRow(); ++row) lists.Add(doc.line(row));
    return lists;
}

}  // namespace

QList<NamedId> SearchProducts(const OpStkDocument& doc) {
    return SearchListsOf(doc).products;
}

QList<NamedId> SearchCodes(const OpStkDocument& doc) {
    return SearchListsOf(doc).codes;
}

int FindLine(const OpStkDocument& doc, int current,
             const std::function<bool(const OpStkLine&)>& match) {
    for (int row = current + 1; row <= doc.EntryRow(); ++row)
        if (match(doc.line(row))) return row;
    for (int row = 1; row <= current && row <= doc.EntryRow(); ++row)
        if (match(doc.line(row))) return row;
    return 0;
}

}  // namespace stock::opening
