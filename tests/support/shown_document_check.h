#pragma once
// The check every window that shows saved documents passes: each of its save
// keys, pressed on a saved document shown and not under Edit, gives the one
// message "This bill is already saved. Press Edit to change it." and leaves
// the row count of every table of every open data file as it was.

#include <QMap>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

// The row count of every table of every open data file, keyed
// "connection.table".
QMap<QString, qint64> RowCountsOfEveryFile();

// A save key of a window: its name for the failure message and how the test
// presses it.
using SaveKey = std::pair<QString, std::function<void()>>;

// Presses each key in turn on the shown document and checks the message and
// the unchanged row counts (one failure per key that saved or said something
// else).
void ExpectSaveKeysRefused(const std::vector<SaveKey>& keys);

}  // namespace testing_support
