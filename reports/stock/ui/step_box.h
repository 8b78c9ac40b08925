#pragma once
// The box of a guarded step that failed: the step's word, the error's number,
// a blank and its description, with the information icon; the routine then
// goes on with its next step.

#include <QString>

namespace reports::stock {

void ShowStepError(const QString& step, int number, const QString& description,
                   const QString& title = QStringLiteral("Information Message"));

}  // namespace reports::stock
