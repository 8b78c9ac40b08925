/*
 * Turns a RegisterChoice into the texts and names a report run needs, without touching a database
 * or the window. SelectionFormula joins the date range, document types, company and optional
 * filters into one condition, and Heading builds the matching title. TemplateName picks the report
 * file, and DataFilesOf takes that very name to say which database belongs at each table position,
 * so a change to one has to be carried into the other. Kind, option and the reverse flag steer the
 * branches throughout.
 */
#include "reports/vat/register/tax_register_formula.h"

#include <QLocale>
#include <QRegularExpression>
#include <iterator>

#include "reports/common/report_dialog_rules.h"

namespace reports::vat::reg {

namespace {

// These lists go unchanged between the brackets of the formula's In [...], so they must remain
// plain comma-separated numbers.
const QString kSalesTypes = QStringLiteral(
    "2, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, 142, 146, 148, "
    "162, 163, 165, 186");
const QString kPurchaseTypes = QStringLiteral(
    "1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170, 225");
const QString kSalesReturnTypes = QStringLiteral("11,80,90,96,142");
const QString kPurchaseReturnTypes = QStringLiteral("12,81,91,97");

bool IsSalesKind(int kind) {
    return kind == kSalesProductWise || kind == kSalesBillWise;
}

QString SalesSideList(RegOption option) {
    switch (option) {
        case RegOption::CashMem:
            return QStringLiteral("5");
        case RegOption::SalRet:
            return kSalesReturnTypes;
        case RegOption::Sal:
        // Selects the same documents as Sal; the two options part only in Heading, which gives
        // this one no title.
        case RegOption::SalNCM:
            break;
    }
    return kSalesTypes;
}

QString PurchaseSideList(RegOption option) {
    // Only SalRet makes a difference on this side; every other option means ordinary purchases.
    return option == RegOption::SalRet ? kPurchaseReturnTypes : kPurchaseTypes;
}

QString ShownDate(const QDate& date) {
    // The C locale keeps the month names English whatever the system language, as in 05-Mar-2024.
    return QLocale::c().toString(date, QStringLiteral("dd-MMM-yyyy"));
}

// The rate piece's field. A purchase line keeps its tax rate in STRate
// (Disc2Rate is its cash discount); the other product-wise kinds read the
// line's Disc2Rate, or the reverse lookup's rate on the sales side.
QString RateField(const RegisterChoice& c) {
    if (c.kind == kPurchaseProductWise) return QStringLiteral("{SPDet.STRate}");
    if (c.kind == kSalesProductWise)
        return c.reverse ? QStringLiteral("{TempTax.TaxRate}")
                         : QStringLiteral("{SPDet.Disc2Rate}");
    return QStringLiteral("{SP.STaxRate}");
}

// The tax-type piece. A purchase line keeps its tax type code in TaxType,
// "0" when it bears no tax (its PrdExt5 holds the pricing methods); a sales
// line keeps it in the first two characters of PrdExt5, a bill in STaxType.
QString TaxTypePiece(const RegisterChoice& c) {
    // Indexes the table unchecked, so the caller must have tested taxIndex, as FilterPieces does.
    // The no-tax code becomes an empty text, which makes the comparison one with a blank field.
    const int code = kTaxTypes[c.taxIndex].code;
    const QString value = code == kNoTaxCode ? QString() : QString::number(code);
    // The parentheses are needed: the piece is joined to others by "and", which would otherwise
    // bind tighter than this "or".
    if (c.kind == kPurchaseProductWise && code == kNoTaxCode)
        return QStringLiteral(" and (Trim({SPDet.TaxType}) = '' or Trim({SPDet.TaxType}) = '0')");
    QString field = QStringLiteral("Trim({SP.STaxType})");
    // Asked before IsProductWise, which is true for purchase lines as well and would send them to
    // PrdExt5.
    if (c.kind == kPurchaseProductWise)
        field = QStringLiteral("Trim({SPDet.TaxType})");
    else if (IsProductWise(c.kind))
        field = QStringLiteral("Trim(Left({SPDet.PrdExt5},2))");
    return QStringLiteral(" and ") + field + QStringLiteral(" = '") + value + QLatin1Char('\'');
}

// The rate, tax-type and party pieces, the same for every option.
QString FilterPieces(const RegisterChoice& c) {
    // Each piece brings its own leading "and" and is left out when its value is unset: id 0, empty
    // rate text or tax index 0. A tax index beyond the table adds no filter either.
    QString f;
    if (c.accountId != 0) f += QStringLiteral(" And {Sp.Act2Id} = ") + QString::number(c.accountId);
    if (!c.rateText.isEmpty())
        f += QStringLiteral(" and ") + RateField(c) + QStringLiteral(" = ") + RateOf(c.rateText);
    if (c.taxIndex > 0 && c.taxIndex < int(std::size(kTaxTypes))) f += TaxTypePiece(c);
    if (c.partyId != 0) f += QStringLiteral(" and {SP.Act1Id} = ") + QString::number(c.partyId);
    return f;
}

}  // namespace

bool IsProductWise(int kind) {
    return kind == kSalesProductWise || kind == kPurchaseProductWise;
}

// The side has to agree with the kind; if it does not, the list is empty.
QString DocTypeList(const RegisterChoice& c) {
    if (IsSalesKind(c.kind)) return c.side == kSalesSide ? SalesSideList(c.option) : QString();
    return c.side == kPurchaseSide ? PurchaseSideList(c.option) : QString();
}

QString RateOf(const QString& text) {
    // Reads the number at the start of the text and ignores what follows: "12.50 %" gives "12.5"
    // and ".5" gives "0.5". Text without a leading number gives "0", and since it is not empty,
    // FilterPieces then filters on rate 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto match = number.match(text);
    const double rate = match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
    return QString::number(rate, 'g', 15);
}

QString SelectionFormula(const RegisterChoice& c) {
    using reports::common::DateClause;
    QString f = QStringLiteral("{Sp.DocDate} >= ") + DateClause(c.from) +
                QStringLiteral("and {Sp.DocDate} <= ") + DateClause(c.to);
    // Product-wise kinds also tie the lines to their document here, because their filters can
    // refer to SPDet fields.
    f += IsProductWise(c.kind) ? QStringLiteral(" and {SP.SPId} = {SPDet.SPId} and {SP.DocId} In [")
                               : QStringLiteral(" and {SP.DocId} In [");
    f += DocTypeList(c) + QLatin1Char(']');
    f += QStringLiteral(" and {SP.NewId} = ") + QString::number(c.newId) +
         QStringLiteral(" and {SP.OldId} = ") + QString::number(c.oldId);
    f += FilterPieces(c);
    // TempTax can hold several runs, so the rows are held to the one written for this choice;
    // tempId has to be the id WriteReverseTax returned.
    if (c.reverse) f += QStringLiteral(" and {TempTax.TempId} = ") + QString::number(c.tempId);
    return f;
}

std::optional<QString> Heading(const RegisterChoice& c) {
    if (c.option == RegOption::CashMem || c.option == RegOption::SalNCM) return std::nullopt;
    const bool sales = IsSalesKind(c.kind);
    const bool returns = c.option == RegOption::SalRet;
    const bool rated = !c.rateText.isEmpty();
    QString title;
    if (sales)
        title = !returns ? QStringLiteral(" Tax Register Sales of ")
                : rated  ? QStringLiteral(" Tax Register Sales return of ")
                         : QStringLiteral(" Tax Register Sales Return of ");
    else
        title = returns ? QStringLiteral(" Tax Register Purchase return of ")
                        : QStringLiteral(" Tax Register Purchase of ");
    const QString period =
        sales ? QStringLiteral(" for the period from ") : QStringLiteral(" From ");
    // An index outside the table falls back to entry 0, in line with FilterPieces, which sets no
    // tax-type filter for it.
    const int index = c.taxIndex >= 0 && c.taxIndex < int(std::size(kTaxTypes)) ? c.taxIndex : 0;
    // The result is a formula assignment, so the quote opened after RptHead= must be closed by
    // both branches below. With account "Local" and rate "5" a sales heading ends in "Sales of
    // Local for the period from 01-Apr-2023 To 31-Mar-2024 @ 5 %'".
    QString head = QStringLiteral("RptHead='") + QLatin1String(kTaxTypes[index].text) + title +
                   c.accountName + period + ShownDate(c.from) + QStringLiteral(" To ") +
                   ShownDate(c.to);
    head +=
        rated ? QStringLiteral(" @ ") + c.rateText + QStringLiteral(" %'") : QStringLiteral("'");
    return head;
}

QString TemplateName(int kind, bool withProducts, bool reverse, int taxPick) {
    // The order of the tests matters. Bill-wise kinds have one template whatever the other
    // arguments say, a reverse lookup goes ahead of the purchase template, and taxPick counts only
    // for product-wise sales shown with products and without the lookup.
    if (!IsProductWise(kind)) return QStringLiteral("RptTaxReg.rpt");
    if (!withProducts) return QStringLiteral("RptTaxRegDt.rpt");
    if (reverse) return QStringLiteral("RptTaxRegDtPrdRGrp.rpt");
    if (kind == kPurchaseProductWise) return QStringLiteral("RptTaxRegDtPrdPur.rpt");
    return taxPick == 3 ? QStringLiteral("RptTaxRevRetl.rpt")
                        : QStringLiteral("RptTaxRegDtPrd.rpt");
}

QMap<int, QString> DataFilesOf(const QString& templateName, const RegisterFiles& files) {
    const QString& m = files.masters;
    const QString& y = files.year;
    if (templateName.compare(QStringLiteral("RptTaxReg.rpt"), Qt::CaseInsensitive) == 0)
        return {{0, m}, {1, y}, {2, y}, {3, m}, {4, m}, {5, m}};
    // Keys are zero-based table positions inside the template, so they must follow the table order
    // of the .rpt file. These five serve every product-wise template; the reverse one adds the
    // work database at 5 and masters at 6 and 7, while the RptTaxRevRetl one adds contacts at 5.
    QMap<int, QString> positions{{0, m}, {1, m}, {2, y}, {3, y}, {4, m}};
    if (templateName == QStringLiteral("RptTaxRegDtPrdRGrp.rpt")) {
        positions.insert(5, files.work);
        positions.insert(6, m);
        positions.insert(7, m);
    } else if (templateName.compare(QStringLiteral("RptTaxRevRetl.rpt"), Qt::CaseInsensitive) ==
               0) {
        positions.insert(5, files.contacts);
    }
    return positions;
}

}  // namespace reports::vat::reg
