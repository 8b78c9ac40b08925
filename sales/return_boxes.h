#pragma once
// The two shapes of the return window's error boxes: an information box of
// the step text, the error number and its description, or a warning box of
// the step text, the description, the number and the source.

#include <QString>

#include "platform/db.h"

namespace sales::returns {

void InfoBox(const QString& step, const platform::db::DbError& error);
void WarnBox(const QString& step, const platform::db::DbError& error);
// Titled "Informative message": the step, the error number and its text.
void SavingBox(const QString& step, const platform::db::DbError& error);

}  // namespace sales::returns
