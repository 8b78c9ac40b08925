#pragma once
// The scheme tables of the company settings database (SchmMst, SchmDisc,
// SchmSlab) and the points table of the contacts database (SchmPnt): the
// vocabulary of scheme kinds, levels and status that every reader and writer
// uses, and the rule that decides whether a scheme applies on a day. The
// tables themselves are made by the scripts of data/.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include "platform/db.h"

namespace schemes {

// SchmType, stored as one digit of text.
enum SchemeType : int {
    SchmTypeDiscount = 1,
    SchmTypeFreeQty = 2,
    SchmTypePoints = 3,
    SchmTypeGiftVoucher = 4,
};

// SchmDisc.PrdType: the level of an item of a scheme.
inline constexpr const char* kLevelMainGroup = "1";
inline constexpr const char* kLevelSubGroup = "2";
inline constexpr const char* kLevelProduct = "3";

// SchmStts: only "1" makes a scheme apply.
inline constexpr const char* kStatusActive = "1";
inline constexpr const char* kStatusDeactivated = "2";
inline constexpr const char* kStatusNeither = "3";

// The captions of the kind lists, spelled as the explorer shows them; the
// empty text for a kind or sub kind that does not exist.
QString SchemeTypeCaption(int schmType);
QString SchemeSubTypeCaption(int schmType, int schmSubType);
// The list's status: "Active" for "1", "DeActive" for "2", else empty.
QString SchemeStatusCaption(const QString& schmStts);

// The applicability rule as a condition on SchmMst, to follow a WHERE:
// company and year, kind and sub kind (compared as text), status "1", and
// the first day not after the day and the last day not before it, compared
// as ISO text ranges so that no time of day matters. Bound in the order of
// ActiveSchemeValues.
QString ActiveSchemeCondition();
QVariantList ActiveSchemeValues(qint16 newId, qint16 oldId, int schmType, int schmSubType,
                                const QDate& day);

// A scheme that applies, with the columns the look-ups read.
struct ActiveScheme {
    qint32 schmId = 0;
    double schmAmt = 0;
    double redeemAmt = 0;
};

// The schemes of the kind that apply on the day for the company and year of
// the working context, in key order (the table's order), read on the
// settings connection cn. A failed read is returned in *result, with no
// schemes.
QList<ActiveScheme> ActiveSchemes(const QString& cn, int schmType, int schmSubType,
                                  const QDate& day, platform::db::Result* result = nullptr);

}  // namespace schemes
