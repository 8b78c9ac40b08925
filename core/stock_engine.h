#pragma once
// The stock engine: the quantity of a product, a product sub group or a main
// group in stock at a date, computed afresh from the year's opening stock
// (OpStk) and stock movements (SF1 header, SF2 lines). A movement counts as a
// receipt or an issue purely by its document type, looked up in the fixed
// lists below; a type in neither list moves nothing.
//
// Mode "OP" (any letter case) gives the opening quantity of the from-date
// (that day's movements excluded), mode "CL" the closing quantity of the
// to-date (its movements included); each mode ignores the other date. Dates
// count as days: a time of day stored with a movement never matters.
// Movements are counted from the year's first date (ctx().dtYrStart); group
// figures count rows by the group ids stamped on the OpStk and SF2 rows.

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <cstddef>
#include <span>

#include "platform/db.h"

namespace platform::db {
struct DbError;
}

namespace core {

namespace detail {

template <std::size_t N, std::size_t M>
constexpr std::array<int, N + M> JoinDocIds(const std::array<int, N>& a,
                                            const std::array<int, M>& b) {
    std::array<int, N + M> joined{};
    for (std::size_t i = 0; i < N; ++i) joined[i] = a[i];
    for (std::size_t i = 0; i < M; ++i) joined[N + i] = b[i];
    return joined;
}

template <std::size_t N, std::size_t M>
constexpr bool DisjointDocIds(const std::array<int, N>& a, const std::array<int, M>& b) {
    for (int x : a)
        for (int y : b)
            if (x == y) return false;
    return true;
}

}  // namespace detail

// Document types whose movements raise a product's stock.
inline constexpr std::array<int, 48> kStkRecDocIds = {
    1,   3,   6,   8,   9,   11,  13,  52,  78,  80,  83,  86,  88,  90,  92,  94,
    96,  101, 103, 107, 109, 111, 113, 115, 117, 119, 121, 123, 125, 126, 127, 132,
    134, 142, 150, 151, 153, 166, 167, 168, 169, 170, 172, 177, 180, 182, 197, 200};

// Document types whose movements lower a product's stock.
inline constexpr std::array<int, 61> kStkIssDocIds = {
    2,   4,   5,   7,   10,  12,  14,  53,  72,  73,  79,  81,  82,  87,  89,  91,
    93,  95,  97,  100, 102, 104, 105, 106, 108, 110, 112, 114, 116, 118, 120, 122,
    124, 128, 129, 130, 131, 133, 135, 141, 146, 148, 149, 152, 156, 157, 158, 159,
    161, 162, 163, 164, 165, 171, 173, 178, 179, 181, 186, 196, 201};

// Group stock also counts these types, which never move a single product's
// stock: a product's stock and its group's can therefore differ.
inline constexpr std::array<int, 5> kGrpOnlyRecDocIds = {199, 202, 223, 225, 229};
inline constexpr std::array<int, 5> kGrpOnlyIssDocIds = {209, 210, 222, 224, 228};

inline constexpr std::array<int, 53> kGrpStkRecDocIds =
    detail::JoinDocIds(kStkRecDocIds, kGrpOnlyRecDocIds);
inline constexpr std::array<int, 66> kGrpStkIssDocIds =
    detail::JoinDocIds(kStkIssDocIds, kGrpOnlyIssDocIds);

static_assert(detail::DisjointDocIds(kGrpStkRecDocIds, kGrpStkIssDocIds),
              "a document type cannot both raise and lower stock");

// A list of document types as SQL text ("1, 3, 6"), for an IN (...) clause.
// The numbers are the program's own constants, never outside input.
QString SqlIdList(std::span<const int> ids);

// Stock of one product. Returns 0 when nothing qualifies. A failed read shows
// no box (except at the year-start short cut, which shows the library box of
// a failed scalar read): it gives 0, and the error goes to *ok when ok is
// given.
double GetPrdStk(const QDate& fromDate, const QDate& toDate, qint32 prdId, const QString& cn,
                 const QString& mode, qint16 newId, qint16 oldId,
                 platform::db::Result* ok = nullptr);

// The closing stock ("CL") at the date of every product of the company that
// has opening stock or movements in the year, as GetPrdStk counts it, in one
// grouped read of the year; a product missing from *stocks holds 0. A
// failed read shows no box, leaves *stocks empty and is returned.
platform::db::Result GetPrdStks(const QDate& toDate, const QString& cn, qint16 newId, qint16 oldId,
                                QHash<qint32, double>* stocks);

// Stock of all products of one main group / one sub group, summed. A failed
// read shows the information box of the routine and adds nothing.
double GetMnGrpStk(const QDate& fromDate, const QDate& toDate, qint32 prdGrpMnId, const QString& cn,
                   const QString& mode, qint16 newId, qint16 oldId);
double GetGrpStk(const QDate& fromDate, const QDate& toDate, qint32 prdGrpId, const QString& cn,
                 const QString& mode, qint16 newId, qint16 oldId);

// The information box of the engines for a failed read: titled "Information
// message", the routine's tag followed by the error's description, number and
// source.
void ShowEngineError(const QString& tag, const platform::db::DbError& error);

}  // namespace core
