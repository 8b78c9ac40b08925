#include "core/name_checks.h"

#include <algorithm>

namespace core {

bool HoldsControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString ControlCharacterRefusal(const QString& field) {
    return field + QStringLiteral(
                       " holds a control character (such as a tab, a line break or "
                       "a NUL). Please remove it and save again.");
}

}  // namespace core
