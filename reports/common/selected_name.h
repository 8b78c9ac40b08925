#pragma once
// The "Selected" name box of a report dialog: the name typed or chosen is
// looked up in the masters when the box is left, and its id is kept as the
// box's tag for the run.

#include <QString>
#include <functional>

#include "platform/db.h"

class QComboBox;

namespace reports {

using NameLookUp = std::function<qint32(const QString&, platform::db::Result*)>;

// An empty box is no choice (empty tag, accepted). A name the masters do not
// hold keeps tag 0 and says `notFound`; false then, so the caller keeps the
// focus. A failed read is said and counts as not found.
bool ValidateSelectedName(QComboBox* box, const NameLookUp& lookUp, const QString& notFound);

}  // namespace reports
