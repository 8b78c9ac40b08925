#pragma once
// The box of a document's save or deletion that failed: a posting out of
// balance with its two sums, another computer holding the data in its own
// words, any other failure with the text the screen gives.

#include <QString>

#include "platform/db.h"

namespace core {

void TellDocumentSaveFailure(const QString& text, const platform::db::DbError& error);

}  // namespace core
