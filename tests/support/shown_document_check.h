#pragma once
// The check every window that shows saved documents passes: each of its save
// keys, pressed on a saved document shown and not under Edit, gives the one
// message "This bill is already saved. Press Edit to change it." and leaves
// the row count of every table of every open data file as it was.

#include <QAbstractButton>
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

// A save button of a window and its name for the failure message.
using SaveButton = std::pair<QString, QAbstractButton*>;

// The save buttons of a shown document cannot be pressed: each is disabled
// or hidden, and a click on it says nothing and leaves the row counts as
// they were.
void ExpectSaveButtonsShut(const std::vector<SaveButton>& buttons);

}  // namespace testing_support
