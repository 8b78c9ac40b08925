#pragma once
// The failure log that a shop's support reads: every failed statement and
// every error box, one line each, in "orvane24.log" in the program folder.
//
// A line is tab-separated: the local time (yyyy-MM-dd HH:mm:ss), the user,
// the screen, the kind ("SQL", "BOX" or "NOTE") and the fields of that kind:
//   SQL: connection, error number, error text, SQL text
//   BOX: title, text
//   NOTE: text
// Backslashes, tabs and line breaks inside a field are written as "\\", "\t",
// "\n" and "\r", so that one failure always stays one line.
//
// The log lives beside the databases, which a shop copies and mails around:
// callers never hand it bound values, passwords or password hashes. This
// module cannot tell them apart from other text, so it writes what it gets.
//
// Logging never fails loudly: when the log cannot be written (a full disk, a
// folder that cannot be written), the line is kept in memory without a word
// and written, in its order, before the next line that can be written to the
// same log, or by writeKept, which every committed save and the end of the
// program call, so that they are not lost when nothing more is logged. What
// is kept is bounded (kMaxKeptBytes): the oldest lines give way first, and a
// note says how many were lost. It never shows a box, so that a box routed
// through it cannot loop, and a call made while a line is being written (by
// a provider, say) is dropped.

#include <QString>
#include <QtGlobal>
#include <functional>

namespace platform::failure_log {

// Who is working and on which screen, asked for each line; installed by the
// layers above (empty functions: the field is left empty).
void setUserProvider(std::function<QString()> provider);
void setScreenProvider(std::function<QString()> provider);

// A failed statement: the connection's name, the SQL text as prepared (with
// its placeholders), the error number and text. Never pass bound values.
void logStatement(const QString& connection, const QString& sql, int number, const QString& text);

// An error box as shown: its title and text.
void logBox(const QString& title, const QString& text);

// A note for support that is neither a failure nor a box (work a killed
// program left and this one finished): one text.
void logNote(const QString& text);

// Writes the lines kept while the log could not be written, when it can be
// written again; nothing when none are kept.
void writeKept();

// "orvane24.log" in the program folder of the moment.
QString logPath();

// A log never grows past this size: before a line would take it there, the
// log moves to "orvane24.log.1", that one to ".2", ".2" to ".3", and the old
// ".3" is dropped.
inline constexpr qint64 kMaxLogSize = 1024 * 1024;

// The most that is kept in memory of lines the log could not take.
inline constexpr qint64 kMaxKeptBytes = 256 * 1024;

}  // namespace platform::failure_log
