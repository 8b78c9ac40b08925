/*
 * Refuses names and codes that hold a control or line-breaking character. One scan decides for
 * both families: RefuseControlCharacter shows the box itself, while ControlCharacterCheck hands
 * back an error marked with a fixed source, by which TellControlCharacterRefusal later picks it
 * out and shows the same box.
 */
#include "core/name_checks.h"

#include <algorithm>

#include "platform/msgbox.h"

namespace core {

namespace {

// Marks the refusals made here. TellControlCharacterRefusal compares it exactly, so both sides
// must go on using this constant.
const QString kSource = QStringLiteral("Name check");

void showRefusal(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, QStringLiteral("Validation message"));
}

}  // namespace

// Looks at single UTF-16 units, which is enough: the categories sought lie in the basic plane, and
// surrogate halves have a category of their own. Empty text passes.
bool HoldsControlCharacter(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        switch (c.category()) {
            case QChar::Other_Control:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph:
                return true;
            default:
                return false;
        }
    });
}

QString ControlCharacterRefusal(const QString& field) {
    return field + QStringLiteral(
                       " holds a control character (such as a tab, a line break or "
                       "a NUL). Please remove it and save again.");
}

bool RefuseControlCharacter(const QString& field, const QString& text) {
    if (!HoldsControlCharacter(text)) return false;
    showRefusal(ControlCharacterRefusal(field));
    return true;
}

platform::db::Result ControlCharacterCheck(const QString& field, const QString& text) {
    if (!HoldsControlCharacter(text)) return {};
    platform::db::DbError refusal;
    refusal.description = ControlCharacterRefusal(field);
    refusal.source = kSource;
    return refusal;
}

platform::db::Result ControlCharacterCheck(
    std::initializer_list<std::pair<QString, QString>> fields) {
    for (const auto& [field, text] : fields)
        if (platform::db::Result refused = ControlCharacterCheck(field, text); !refused)
            return refused;
    return {};
}

bool TellControlCharacterRefusal(const platform::db::DbError& error) {
    if (error.source != kSource || !error.isError()) return false;
    showRefusal(error.description);
    return true;
}

}  // namespace core
