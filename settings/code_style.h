#pragma once
// How product and bar codes are generated: the company's code style (the
// character at position 6 of NewRes1, "1" to "7") and the lengths of the
// party, product and rate parts of a style-2 code (one CodeSet row per
// company). Plain values in and out; each write runs in a transaction.

#include <QString>

#include "platform/db.h"

namespace settings {

// The style character of the company (empty when NewRes1 is too short or
// Null); *found false when the company has no NewMst row.
platform::db::Result ReadCodeStyle(qint16 newId, bool* found, QString* style);
// Replaces position 6 of NewRes1 by the style, keeping every other character
// (a shorter string is first filled with "0" to position 5). A company
// without a row is a failure.
platform::db::Result WriteCodeStyle(qint16 newId, QChar style);

// Whether the working year holds a document of the company (its rows of SP).
bool YearHasDocuments(qint16 newId);

struct CodeLengths {
    bool exists = false;
    int party = 0;
    int product = 0;
    int rate = 0;
};

inline constexpr int kMaxCodeLength = 20;

platform::db::Result ReadCodeLengths(qint16 newId, CodeLengths* lengths);

enum class CodeLengthSave { Saved, TooLong, Failed };
// Lengths adding up to more than 20 are refused and nothing is written.
CodeLengthSave WriteCodeLengths(qint16 newId, int party, int product, int rate,
                                platform::db::Result* failure = nullptr);

}  // namespace settings
