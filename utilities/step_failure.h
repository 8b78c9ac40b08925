#pragma once
// How the utilities tell a step that failed: the step's tag and this
// program's own words for what failed and what became of the data. The
// data provider's own text (its number, description and source) says
// nothing to a shop; it goes to orvane24.log, where support reads it.

#include <QString>

#include "platform/db.h"

namespace utilities {

// The words and, when another user holds the data, that reason in plain
// words; the error's own text is logged under the tag.
QString FailureWords(const QString& logTag, const QString& whatFailed,
                     const platform::db::DbError& error);

// The tag followed by its failure words.
QString StepFailureText(const QString& tag, const QString& whatFailed,
                        const platform::db::DbError& error);

// Shows that text in an information box with the title.
void TellStepFailure(const QString& tag, const QString& whatFailed,
                     const platform::db::DbError& error,
                     const QString& title = QStringLiteral("Information message"));

}  // namespace utilities
