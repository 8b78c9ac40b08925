#pragma once
// The check every master runs on a name or code before it saves it. A name
// is compared, listed and printed as text: a control character (a NUL, a tab,
// a line break, pasted in from elsewhere) would cut it short in some places
// and not in others, so that typing part of it finds it and typing the whole
// does not. Such a name or code is refused where it is saved.

#include <QString>
#include <initializer_list>
#include <utility>

#include "platform/db.h"

namespace core {

// True when the text holds a control character (Unicode category Cc) or
// the line or paragraph separator (U+2028, U+2029), which break a line as a
// line feed does. Marks that shape a script, such as the joiners of
// Devanagari, are not control characters and pass.
bool HoldsControlCharacter(const QString& text);

// The refusal for a field (as its caption reads, "Account name") that holds
// one.
QString ControlCharacterRefusal(const QString& field);

// For the savers that show their own boxes: when the text holds one, the
// refusal is shown as the masters show it (information icon, "Validation
// message") and the answer is true; nothing may then be saved.
bool RefuseControlCharacter(const QString& field, const QString& text);

// For the savers that hand their failure back to the screen: the refusal
// as that failure when the text holds one, else success.
platform::db::Result ControlCharacterCheck(const QString& field, const QString& text);
// The same over several fields, each a caption and its text: the first
// field that holds one is refused.
platform::db::Result ControlCharacterCheck(
    std::initializer_list<std::pair<QString, QString>> fields);

// For the screens that show such a failure: when the failure is that
// refusal, it is shown as the masters show it and the answer is true; any
// other failure is left to the screen's own box.
bool TellControlCharacterRefusal(const platform::db::DbError& error);

}  // namespace core
