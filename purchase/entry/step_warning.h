#pragma once
// The box of a step that failed while the window goes on with the next one:
// the step's tag, the error's description, number and source, titled
// "Informative message".

#include <QString>

#include "platform/db.h"
#include "platform/msgbox.h"

namespace purchase {

inline void WarnStep(const QString& tag, const platform::db::Result& failure) {
    const platform::db::DbError& e = failure.error();
    platform::ErrorBox(tag + e.description + ' ' + QString::number(e.number) + ' ' + e.source,
                       platform::vbExclamation, QStringLiteral("Informative message"));
}

}  // namespace purchase
