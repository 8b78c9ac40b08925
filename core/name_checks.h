#pragma once
// The check every master runs on a name or code before it saves it. A name
// is compared, listed and printed as text: a control character (a NUL, a tab,
// a line break, pasted in from elsewhere) would cut it short in some places
// and not in others, so that typing part of it finds it and typing the whole
// does not. Such a name or code is refused where it is saved.

#include <QString>

namespace core {

// True when the text holds a control character (Unicode category Cc). Marks
// that shape a script, such as the joiners of Devanagari, are not control
// characters and pass.
bool HoldsControlCharacter(const QString& text);

// The refusal for a field (as its caption reads, "Account name") that holds
// one.
QString ControlCharacterRefusal(const QString& field);

}  // namespace core
