/*
 * Keeps the list that ties each switch column to its check box and caption, and loads and stores
 * the switch values by position in that list. Reading matches the columns of the first stored row
 * by name, while writing builds its column list from the same array. An index therefore means the
 * same switch in the list, in the values read and in the values written.
 */
#include "reports/vat/tax_switches.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace reports::vat {

namespace db = platform::db;

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. A new switch needs its entry here, a higher kTaxSwitchCount and a column in the table,
// because WriteTaxSwitches() names every entry in its INSERT.
const std::array<TaxSwitch, kTaxSwitchCount>& TaxSwitchList() {
    static const std::array<TaxSwitch, kTaxSwitchCount> list = {{
        {"DocDate", "chkDocDate", "DocDate"},
        {"BillNo", "chkDocNo", "Doc No"},
        {"BillNoNew", "chkBillNoNew", "Bill No"},
        {"BillDate", "chkBillDate", "Bill Date"},
        {"party", "chkParty", "Party"},
        {"LSTNo", "chkLstNo", "LST No."},
        {"CSTNo", "chkCstNo", "CST No."},
        {"ExciseDBas", "chkExciseB", "Excise Duty Basic"},
        {"ExciseDPer", "chkExciseP", "Excise Duty Percentage"},
        {"ExciseDVal", "chkExciseV", "Excise Duty Value"},
        {"ServiceBas", "chkServiceB", "Service Tax Basic"},
        {"ServicePer", "chkServiceP", "Service Tax Percentage"},
        {"ServiceVal", "chkServiceV", "Service Tax Value"},
        {"EcessVal", "chkEcessV", "Ecess Value"},
        {"HseVal", "chkHse", "HSE Cess Value"},
        {"Vat0Bas", "chkVat0", "VAT 0% Basic"},
        {"Vat4Bas", "chkVat4B", "VAT 4% Basic"},
        {"Vat4Val", "chkVat4V", "VAT 4% Value"},
        {"Vat5Bas", "chkVat5B", "VAT 5% Basic"},
        {"Vat5Val", "chkVat5V", "VAT 5% Value"},
        {"Vat12Bas", "chkVat12B", "VAT 12.5% Basic"},
        {"Vat12Val", "chkVat12V", "VAT 12.5% Value"},
        {"VatOthBas", "chkVatOthB", "VAT Other Basic"},
        {"VatOthVal", "chkVatOthV", "VAT Other Value"},
        {"CSTBas", "chkCSTB", "CST Basic"},
        {"CSTVal", "chkCSTV", "CST  Value"},
        {"AddAmt", "chkAdd", "Add Other"},
        {"LessAmt", "chkLess", "Less Other"},
        {"RoundAmt", "chkRound", "Round Amt"},
        {"NetAmt", "chkNetAmt", "Net Amount"},
    }};
    return list;
}

int TaxSwitchIndex(const QString& column) {
    const auto& list = TaxSwitchList();
    // The whole name must match, apart from letter case: "BILLNO" gives 1 and not the 2 of
    // BillNoNew.
    for (int i = 0; i < kTaxSwitchCount; ++i)
        if (column.compare(QLatin1String(list[i].column), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool TaxSwitches::on(const QString& column) const {
    const int i = TaxSwitchIndex(column);
    // The index test comes before the array access, so an unknown name reads as off instead of
    // indexing with -1. Only 1 is on; a stored 2 or -1 is off.
    return hasRow && i >= 0 && values[i] == 1;
}

db::Result ReadTaxSwitches(TaxSwitches* switches) {
    *switches = TaxSwitches();
    QSqlQuery query;
    const db::Result result = db::select(QString::fromLatin1(db::cnYear),
                                         QStringLiteral("SELECT * FROM TaxDetails"), {}, &query);
    // An empty table is not an error: the result is a success and hasRow stays false, so callers
    // must check both.
    if (!result || !query.next()) return result;
    switches->hasRow = true;
    const QSqlRecord record = query.record();
    const auto& list = TaxSwitchList();
    for (int i = 0; i < kTaxSwitchCount; ++i) {
        // Looking columns up by name makes their order in the table irrelevant.
        const int col = record.indexOf(QLatin1String(list[i].column));
        switches->values[i] = col < 0 ? 0 : query.value(col).toInt();
    }
    return result;
}

db::Result WriteTaxSwitches(const std::array<int, kTaxSwitchCount>& values) {
    QStringList columns;
    QStringList marks;
    QVariantList bound;
    // Column, mark and value are added together, so values must be in the order of
    // TaxSwitchList(). Only the fixed column names enter the SQL text; the values are bound.
    for (int i = 0; i < kTaxSwitchCount; ++i) {
        columns << QLatin1String(TaxSwitchList()[i].column);
        marks << QStringLiteral("?");
        bound << values[i];
    }
    const QString insert = QStringLiteral("INSERT INTO TaxDetails (%1) VALUES (%2)")
                               .arg(columns.join(QStringLiteral(", ")), marks.join(u','));
    const QString cn = QString::fromLatin1(db::cnYear);
    return db::inTransaction(cn, [&]() -> db::Result {
        // A failed DELETE returns at once and the INSERT is not tried. Emptying the table first
        // leaves a single row, the one ReadTaxSwitches() will find.
        if (db::Result r = db::exec(cn, QStringLiteral("DELETE FROM TaxDetails")); !r) return r;
        return db::exec(cn, insert, bound);
    });
}

}  // namespace reports::vat
