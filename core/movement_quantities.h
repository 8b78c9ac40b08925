#pragma once
// Movement quantities: the quantity of a product (or of a sub group or main
// group) that moved in a period, counting one kind of movement only; and the
// movements of one batch (product entry) for the batch-wise stock. Periods
// include both their days; a time of day stored with a movement never
// matters. Groups count rows by the group ids stamped on the SF2 rows.

#include <QDate>
#include <QString>
#include <array>
#include <span>

#include "core/stock_engine.h"

namespace core {

// Document types of the movement kinds other than receipts ("REC", the
// receiving list of the stock engine) and issues ("ISS", its issuing list).
inline constexpr std::array<int, 4> kPrtDocIds = {12, 81, 91, 97};
inline constexpr std::array<int, 5> kSrtDocIds = {11, 80, 90, 96, 142};
inline constexpr std::array<int, 24> kSalDocIds = {2,   5,   7,   14,  87,  93,  108, 110,
                                                   112, 114, 116, 118, 120, 122, 124, 135,
                                                   141, 142, 146, 148, 162, 163, 165, 186};
inline constexpr std::array<int, 19> kPurDocIds = {1,   6,   8,   13,  86,  92,  107, 109, 111, 113,
                                                   115, 117, 119, 121, 123, 134, 150, 151, 170};
inline constexpr std::array<int, 19> kDcDocIds = {4,   10,  79,  89,  95,  128, 129, 130, 131, 133,
                                                  149, 152, 156, 157, 158, 159, 171, 173, 178};
inline constexpr std::array<int, 16> kGrnDocIds = {3,   9,   78,  88,  94,  125, 126, 127,
                                                   132, 166, 167, 168, 169, 172, 177, 199};

// The group quantities count a few more types under these kinds (fewer than
// the group stock counts).
inline constexpr std::array<int, 50> kGrpTrnRecDocIds =
    detail::JoinDocIds(kStkRecDocIds, std::array<int, 2>{199, 202});
inline constexpr std::array<int, 62> kGrpTrnIssDocIds =
    detail::JoinDocIds(kStkIssDocIds, std::array<int, 1>{209});
inline constexpr std::array<int, 27> kGrpSalDocIds =
    detail::JoinDocIds(kSalDocIds, std::array<int, 3>{210, 224, 228});
inline constexpr std::array<int, 20> kGrpPurDocIds =
    detail::JoinDocIds(kPurDocIds, std::array<int, 1>{225});

// The document types of a movement kind ("REC", "ISS", "PRT", "SRT", "SAL",
// "PUR", "DC", "GRN", in any letter case) for a product or for a group; empty
// for any other kind.
std::span<const int> TrnQtyDocIds(const QString& kind, bool forGroup);

// The quantity of the kind moved from the from-date to the to-date, both
// included; 0 when nothing qualifies or the kind is unknown. A failed read
// gives 0, shows no box, sets *ok to false when ok is given and leaves the
// error in platform::db::lastError().
double GetPrdTrnQty(const QDate& fromDate, const QDate& toDate, qint32 prdId, const QString& cn,
                    const QString& kind, qint16 newId, qint16 oldId,
                    platform::db::Result* ok = nullptr);

// The same for a main group / a sub group; a failed read shows the
// information box "(Product main group Qty) ..." and gives 0.
double GetMnGrpTrnQty(const QDate& fromDate, const QDate& toDate, qint32 prdGrpMnId,
                      const QString& cn, const QString& kind, qint16 newId, qint16 oldId);
double GetGrpTrnQty(const QDate& fromDate, const QDate& toDate, qint32 prdGrpId, const QString& cn,
                    const QString& kind, qint16 newId, qint16 oldId);

// The quantity of the product moved from the from-date to the to-date, both
// included, by documents whose catalogue type code (DocIdDef.DocType on
// cnDef, trimmed and upper-cased) is one of the type codes: a text of quoted
// codes separated by commas, such as "'MRNS','PURC'". The codes are read as
// values, never pasted into SQL. The label ("REC" or "ISS") does not change
// the result. Codes that match no catalogue row give 0. Failures as
// GetPrdTrnQty.
double GetPrdTypeQty(const QDate& fromDate, const QDate& toDate, qint32 prdId, const QString& cn,
                     const QString& label, qint16 newId, qint16 oldId, const QString& typeCodes,
                     platform::db::Result* ok = nullptr);

// The DocIds of the catalogue rows (DocIdDef on cnDef) whose type is one of
// the quoted codes, as SQL text ("8, 134"; empty when none matched). Kept per
// list of codes while the definitions connection stays open.
platform::db::Result CatalogueDocIds(const QString& typeCodes, QString* docIds);

// The codes of a quoted, comma-separated list ("'MRNS', 'PURC'" -> MRNS, PURC).
QStringList ParseTypeCodes(const QString& typeCodes);

// Kinds of GetEntQty: the opening stock of a batch (whatever its date), its
// receipts and its issues. A batch's stock is opening + receipts - issues.
inline constexpr int kEntOpening = 1;
inline constexpr int kEntReceipts = 2;
inline constexpr int kEntIssues = 3;

// The quantity of one kind of one batch (PrdEntId): mode "Op" counts the rows
// before the date, "Cl" those up to and including it (exact letter case);
// receipts and issues count only documents that update stock (SP.UpStk "1").
// Another mode or kind gives 0. A failed read shows the library's box of a
// failed scalar read and gives 0.
double GetEntQty(const QString& cn, int kind, qint32 prdEntId, const QDate& date,
                 const QString& mode);

}  // namespace core
