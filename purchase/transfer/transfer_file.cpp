/*
 * Opens an exchange file as a database of its own, read-only, and copies its Transfer table into
 * plain rows. Each record is taken over by column name, so the order of the columns in the file
 * does not matter. The rows own their values and outlive the connection.
 */
#include "purchase/transfer/transfer_file.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace purchase {

namespace db = platform::db;

namespace {

// A column that is null or absent from the record gives empty text or 0 instead of a failure.
TransferRow rowOf(const QSqlRecord& r) {
    const auto text = [&r](const char* column) {
        return r.value(QLatin1String(column)).toString();
    };
    const auto number = [&r](const char* column) {
        return r.value(QLatin1String(column)).toDouble();
    };
    TransferRow row;
    row.tfrId = r.value(QStringLiteral("TfrId")).toLongLong();
    row.partyName = text("PartyName");
    row.partyGrp = text("PartyGrp");
    row.prodCode = text("ProdCode");
    row.prodName = text("ProdName");
    // Columns count from 1 and the array from 0: ProdName1 goes to prodNames[0], ProdName5 to
    // prodNames[4].
    for (int n = 1; n <= 5; ++n)
        row.prodNames[n - 1] = r.value(QStringLiteral("ProdName%1").arg(n)).toString();
    row.prodSubGrp = text("ProdSubGrp");
    row.prodGrp = text("ProdGrp");
    row.cashDRate = number("CashDRate");
    row.cashDVal = number("CashDVal");
    row.landRate = number("LandRate");
    row.margin = number("Margin");
    row.label = number("Label");
    row.qty = number("Qty");
    row.unitName = text("UnitName");
    row.mrp = number("MRP");
    row.rate = number("Rate");
    row.discRate = number("DiscRate");
    row.discValue = number("DiscValue");
    row.taxType = text("TaxType");
    row.taxRate = number("TaxRate");
    row.rateMethod = text("RateMethod");
    row.ratePercent = number("RatePercent");
    row.wsQty = number("WSQty");
    row.wsMethod = text("WSMethod");
    row.wsPercent = number("WSPercent");
    row.packDate = text("PackDate");
    row.expDate = text("expDate");
    row.remarks = text("Remarks");
    return row;
}

}  // namespace

db::Result ReadTransferFile(const QString& path, QList<TransferRow>* rows) {
    // Emptied first, so a failure does not leave the rows of an earlier file.
    rows->clear();
    db::PrivateConnection file(path, db::OpenMode::ReadOnly);
    if (!file.isOpen()) return file.opened();
    // Declared after the connection and so destroyed before it, as Qt requires of a query.
    QSqlQuery q;
    const db::Result read =
        db::select(file.name(), QStringLiteral("Select * from Transfer order by TfrId"), {}, &q);
    if (!read) return read;
    while (q.next()) rows->append(rowOf(q.record()));
    return {};
}

}  // namespace purchase
