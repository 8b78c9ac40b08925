#pragma once
// The document kinds the benchmarks' direct statements count, written out
// here rather than taken from the program's own lists: a kind the program
// lists wrongly then makes its figures differ from the bench's.

#include <QString>
#include <QStringList>

namespace stated_kinds {

// The kinds that raise a product's stock, and those that lower it; a
// product's receipts and issues count the same kinds.
inline constexpr const char* kReceiving =
    "1, 3, 6, 8, 9, 11, 13, 52, 78, 80, 83, 86, 88, 90, 92, 94, 96, 101, 103, 107, 109, 111, "
    "113, 115, 117, 119, 121, 123, 125, 126, 127, 132, 134, 142, 150, 151, 153, 166, 167, 168, "
    "169, 170, 172, 177, 180, 182, 197, 200";
inline constexpr const char* kIssuing =
    "2, 4, 5, 7, 10, 12, 14, 53, 72, 73, 79, 81, 82, 87, 89, 91, 93, 95, 97, 100, 102, 104, "
    "105, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, 128, 129, 130, 131, 133, 135, 141, "
    "146, 148, 149, 152, 156, 157, 158, 159, 161, 162, 163, 164, 165, 171, 173, 178, 179, 181, "
    "186, 196, 201";

// A group's stock counts a few kinds more, which never move one product's.
inline constexpr const char* kGroupOnlyReceiving = "199, 202, 223, 225, 229";
inline constexpr const char* kGroupOnlyIssuing = "209, 210, 222, 224, 228";

// The purchases whose lines give a product's purchase rates, without and
// with the stock carried from the last year (147), and the sales whose
// lines give its sale rate.
inline constexpr const char* kPurchases =
    "1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170";
inline constexpr const char* kPurchasesWithCarried =
    "1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 147, 150, 151, 170";
inline constexpr const char* kSales =
    "2, 5, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, 146, 148, 161, "
    "165";

// The bills of the VAT computations' "Sales All".
inline constexpr const char* kVatSalesAll =
    "2, 5, 7, 14, 87, 93, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, 142, 146, 148, "
    "162, 163, 165, 186, 210, 224";

// The kinds whose posting's ChqNo is a cheque, as the ledgers show it: the
// vouchers (receipts, payments, journals, debit and credit notes, cash
// deposits and withdrawals); a trade document keeps a line's role code or
// an account there.
inline constexpr const char* kVouchers =
    "15, 16, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 136, 137, 138, 139, 154, 160, 175";

// The kinds the catalogue of document types marks 'SALE': the sales
// invoices the renumbering's "Sales Invoice" takes, and the sales the stock
// movement's sales quantity counts.
inline constexpr const char* kSalesInvoices =
    "2, 5, 7, 14, 87, 93, 104, 105, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, "
    "146, 148, 161, 162, 163, 165";

// The kinds of the stock movement's default receipt codes ('MRNS', 'PURC',
// 'SLRT', 'EXST', 'RPKI', 'OPST') and issue codes ('DLCH', 'SALE', 'PRRT',
// 'SHST', 'RPKO') in the catalogue of document types.
inline constexpr const char* kMovementReceipts =
    "1, 3, 6, 8, 9, 11, 13, 52, 78, 80, 83, 84, 85, 86, 88, 90, 92, 94, 96, 98, 99, 101, 103, "
    "107, 109, 111, 113, 115, 117, 119, 121, 123, 125, 126, 127, 132, 134, 142, 150, 151, 166, "
    "167, 168, 169, 170, 172, 200";
inline constexpr const char* kMovementIssues =
    "2, 4, 5, 7, 10, 12, 14, 53, 79, 81, 82, 87, 89, 91, 93, 95, 97, 100, 102, 104, 105, 106, "
    "108, 110, 112, 114, 116, 118, 120, 122, 124, 128, 129, 130, 131, 133, 135, 141, 146, 148, "
    "149, 152, 156, 157, 158, 159, 161, 162, 163, 165, 171, 173, 201";

// The type code of each document kind, as the ledgers and books show it.
struct TypeCode {
    const char* code;
    const char* kinds;
};
inline constexpr TypeCode kTypeCodes[] = {
    {"OPBL", "-1"},
    {"PURC",
     "1, 6, 8, 13, 86, 92, 107, 109, 111, 113, 115, 117, 119, 121, 123, 134, 150, 151, 170"},
    {"SALE",
     "2, 5, 7, 14, 87, 93, 104, 105, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, 135, 141, "
     "146, 148, 161, 162, 163, 165"},
    {"MRNS", "3, 9, 78, 88, 94, 125, 126, 127, 132, 166, 167, 168, 169, 172"},
    {"DLCH", "4, 10, 79, 89, 95, 128, 129, 130, 131, 133, 149, 152, 156, 157, 158, 159, 171, 173"},
    {"SLRT", "11, 80, 90, 96, 142"},
    {"PRRT", "12, 81, 91, 97"},
    {"RCPT", "15, 67, 136, 160, 175"},
    {"PMNT", "16, 68"},
    {"EXSTK", "52, 83, 101, 103"},
    {"SHSTK", "53, 82, 100, 102"},
    {"CSDP", "62"},
    {"CSWT", "63"},
    {"JV", "64, 69, 138, 139"},
    {"DRNT", "65, 70, 137, 154"},
    {"CRNT", "66, 71"},
    {"GDM", "72, 73"},
    {"BILL", "75, 76"},
    {"QTN", "77"},
    {"OPSTK", "84, 85, 98, 99"},
    {"OPD", "140"},
    {"REPK", "200, 201"},
};

// The type code of the kind in `column` as one SQL CASE; '' for a kind
// with none.
inline QString TypeCodeCase(const QString& column) {
    QString sql = QStringLiteral("CASE %1").arg(column);
    for (const TypeCode& t : kTypeCodes)
        for (const QString& kind : QString::fromLatin1(t.kinds).split(QStringLiteral(", ")))
            sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(kind, QLatin1String(t.code));
    return sql + QStringLiteral(" ELSE '' END");
}

}  // namespace stated_kinds
