/*
 * Turns the custom computation's bills and totals into the texts of a list: column definitions, a
 * heading, a row per bill and a totals row. One flag, exciseLayout, picks the layout and has to be
 * the same in every call for one list, since the rows are matched to the columns by position
 * alone. No state is kept between calls; the row number comes from the caller.
 */
#include "reports/vat/custom_list.h"

#include "core/formatting.h"
#include "reports/vat/report_kinds.h"
#include "reports/vat/standard_list.h"

namespace reports::vat {
namespace {

// Both layouts begin with these seven columns, so the totals row is padded to this count; an
// identity column added to CustomColumns and CustomRowTexts has to be counted here too.
constexpr int kIdentityColumns = 7;  // Sr.No. to CST No

// Bill rows and the totals row share these texts, so their amounts stand under the same headers:
// five for excise, two for the tax layout.
QStringList AmountTexts(const CustomAmounts& a, bool exciseLayout) {
    if (exciseLayout)
        return {core::FmtAmt(a.ExBas, 0), core::FmtAmt(a.ExVal, 0), core::FmtAmt(a.EcessVal, 0),
                core::FmtAmt(a.HECessVal, 0), core::FmtAmt(a.BillAmt, 0)};
    return {core::FmtAmt(a.TaxVal, 0), core::FmtAmt(a.BillAmt, 0)};
}

}  // namespace

QString TaxTypeName(const QString& code) {
    if (code == QLatin1String("1")) return QStringLiteral("VAT");
    if (code == QLatin1String("2")) return QStringLiteral("CST");
    return QString();
}

QVector<ListColumn> CustomColumns(int optType, bool exciseLayout) {
    const bool purchase = IsPurchaseKind(optType);
    // Kinds that are not purchases keep the Bill No column at width 0 instead of dropping it, so
    // the later columns have the same index for every kind.
    QVector<ListColumn> columns{{QStringLiteral("Sr.No."), 500, false},
                                {QStringLiteral("Date"), 1300, false},
                                {QStringLiteral("Doc No"), 1200, false},
                                {QStringLiteral("Bill No"), purchase ? 1200 : 0, false},
                                {QStringLiteral("Party"), 3000, false},
                                {QStringLiteral("LST No"), 2000, false},
                                {QStringLiteral("CST No"), 2000, false}};
    if (exciseLayout) {
        for (const char* header : {"Excise Basic", "Excise Value", "Ecess", "HECess"})
            columns.push_back({QString::fromLatin1(header), 2000, true});
    } else {
        columns.push_back({QStringLiteral("Tax Type"), 1000, false});
        columns.push_back({QStringLiteral("Tax %"), 1000, true});
        columns.push_back({QStringLiteral("Tax Value"), 2000, true});
    }
    columns.push_back({QStringLiteral("Bill Amount"), 2000, true});
    return columns;
}

QString CustomHeading(int optType, const QDate& from, const QDate& to, const QString& taxTypeText,
                      const QString& taxPerText) {
    const QString format = QStringLiteral("dd-MMM-yyyy");
    return QStringLiteral("Tax Summery Report of ") + ReportKindWord(optType) +
           QStringLiteral(" From ") + from.toString(format) + QStringLiteral(" TO ") +
           to.toString(format) + QStringLiteral(" Tax Type = ") + taxTypeText.trimmed() +
           QStringLiteral(" & Tax % = ") + taxPerText.trimmed();
}

QStringList CustomRowTexts(const CustomBill& bill, qint64 rowNo, bool exciseLayout) {
    QStringList texts{QString::number(rowNo),
                      bill.DocDate.toString(QStringLiteral("dd-MMM-yyyy")),
                      bill.DocNo,
                      bill.BillNo,
                      bill.party,
                      bill.LSTNo,
                      bill.CSTNo};
    if (!exciseLayout) texts << TaxTypeName(bill.taxType) << bill.taxPer;
    return texts + AmountTexts(bill.amounts, exciseLayout);
}

QStringList CustomTotalsTexts(const CustomAmounts& totals, bool exciseLayout,
                              QVector<int>* boldColumns) {
    QStringList texts{QString(), QStringLiteral("Total")};
    while (texts.size() < kIdentityColumns) texts << QString();
    if (!exciseLayout) texts << QString() << QString();
    boldColumns->clear();
    *boldColumns << 1;
    const QStringList amounts = AmountTexts(totals, exciseLayout);
    // In the tax layout nine texts stand before two amounts, so columns 1, 9 and 10 are bold; in
    // the excise layout seven stand before five, giving 1 and 7 to 11.
    for (int i = 0; i < amounts.size(); ++i) *boldColumns << int(texts.size()) + i;
    return texts + amounts;
}

}  // namespace reports::vat
