#include "stock/opening/opening_show.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

#include "core/formatting.h"
#include "core/month_cells.h"
#include "core/query_helpers.h"

namespace stock::opening {

namespace db = platform::db;

namespace {

const QString kMst = QLatin1String(db::cnMst);
const QString kYear = QLatin1String(db::cnYear);
// The masters file as the year connection sees it while Show reads.
const QString kMastersAlias = QStringLiteral("opmst");

QList<NamedId> ReadNamedIds(const QString& cn, const QString& sql, const QVariantList& values) {
    QList<NamedId> list;
    QSqlQuery q;
    const db::Result r = db::select(cn, sql, values, &q);
    if (!r) {
        core::ShowInfoError(QStringLiteral("Populating "), r.error());
        return list;
    }
    while (q.next())
        list.append({core::TextVal(q.value(0)), static_cast<qint32>(core::NumVal(q.value(1)))});
    return list;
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

// The method, percentage and amount of one side from PrdExt2.
void ShowSide(OpStkLine& l, const QString& ext2, int methodCol, int methodPos, int pctPos) {
    l.set(methodCol, MethodOf(ext2.mid(methodPos, 1)));
    l.set(methodCol + 1, ext2.mid(pctPos, 5).trimmed());
    const double pct = l.num(methodCol + 1);
    if (pct <= 0) return;
    const double base = l.cell(methodCol) == QLatin1String("MU") ? l.num(kRate) : l.num(kMRP);
    l.set(methodCol + 2, PlainNum(pct * base / 100));
}

// Months as the cells show them; a Show meets the same few dates again and
// again.
QString CachedMonth(const QVariant& stored, QHash<QString, QString>* known) {
    const QString text = stored.toString().left(10);
    const auto found = known->constFind(text);
    if (found != known->cend()) return *found;
    return *known->insert(text, core::MonthOfStored(text));
}

QString TaxTypeName(int taxId) {
    static const QStringList names{QStringLiteral("VAT"), QStringLiteral("CST"),
                                   QStringLiteral("LST"), QStringLiteral("RST")};
    return taxId >= 1 && taxId <= names.size() ? names[taxId - 1] : QString();
}

OpStkLine LineOfRow(const QSqlQuery& q, bool ownCodes, QHash<QString, QString>* months) {
    OpStkLine l;
    const auto num = [&](int i) { return core::NumVal(q.value(i)); };
    l.set(kKey, core::TextVal(q.value(0)));
    l.set(kCode,
          ownCodes ? core::TextVal(q.value(1)).left(20).trimmed() : core::TextVal(q.value(2)));
    l.set(kName, core::TextVal(q.value(3)));
    l.setAmt(kQty, num(4));
    l.set(kUnit, core::TextVal(q.value(5)));
    l.setAmt(kRate, num(6));
    const int taxId = static_cast<int>(num(7));
    l.set(kTaxType, TaxTypeName(taxId));
    l.set(kTaxRate, PlainNum(num(8)));
    l.set(kTaxAmt, PlainNum(num(9)));
    l.setAmt(kAmount, num(6) * num(4));
    l.setAmt(kMRP, num(10));
    l.setAmt(kSaleRate, num(11));
    const QString ext2 = core::TextVal(q.value(12));
    ShowSide(l, ext2, kSaleMethod, 0, 1);
    l.setAmt(kWSQty, num(13));
    l.setAmt(kWSRate, num(14));
    ShowSide(l, ext2, kWSMethod, 6, 7);
    l.set(kPackDate, CachedMonth(q.value(15), months));
    l.set(kExpDate, CachedMonth(q.value(16), months));
    l.set(kRemark, core::TextVal(q.value(17)));
    l.set(kPrdId, PlainNum(num(18)));
    l.set(kUnitId, PlainNum(num(19)));
    l.set(kTaxId, QString::number(taxId));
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
                                db::Result* result) {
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
    QSqlQuery q;
    const db::Result r = db::select(
        kYear,
        QStringLiteral(
            "Select o.OpStkId, o.PrdExt1, p.PrdCode, p.PrdName, o.Qty, u.UnitSName, o.Rate, "
            "o.TaxType, o.TaxRate, o.TaxVal, o.MRPRate, o.SalRate, o.PrdExt2, o.WSQty, o.WSRate, "
            "o.PackDate, o.ExpDate, o.Rmk, o.PrdId, o.UnitId from OpStk o "
            "left join opmst.PrdMst p on p.PrdId = o.PrdId "
            "left join opmst.UnitMst u on u.UnitId = o.UnitId "
            "where o.DocId = 85 And o.NewId = ? And o.OldId = ? And o.RefId = 1") +
            GroupCondition(filter) + QStringLiteral(" order by o.PrdExt1, o.OpStkId"),
        values, &q);
    db::passOn(result, r);
    if (!r) return lines;
    const bool ownCodes = s.TypesOwnCodes();
    QHash<QString, QString> months;
    while (q.next()) lines.append(LineOfRow(q, ownCodes, &months));
    return lines;
}

QList<NamedId> SearchProducts(const OpStkDocument& doc) {
    QList<NamedId> list;
    QSet<qint32> seen;
    for (int row = 1; row <= doc.EntryRow(); ++row) {
        const OpStkLine& l = doc.line(row);
        const auto id = static_cast<qint32>(l.num(kPrdId));
        if (id <= 0 || seen.contains(id)) continue;
        seen.insert(id);
        list.append({l.cell(kName), id});
    }
    return list;
}

QList<NamedId> SearchCodes(const OpStkDocument& doc) {
    QList<NamedId> list;
    QSet<QString> seen;
    for (int row = 1; row <= doc.EntryRow(); ++row) {
        const OpStkLine& l = doc.line(row);
        const QString& code = l.cell(kCode);
        if (code.isEmpty() || seen.contains(code)) continue;
        seen.insert(code);
        list.append({code, static_cast<qint32>(l.num(kPrdId))});
    }
    return list;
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
