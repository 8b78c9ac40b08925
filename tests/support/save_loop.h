#pragma once
// The shared part of the saving loop programs that tests kill at random
// points. Each starts with the same arguments:
//   <program folder> <company> <year> <count> <prefix> [<master id> ...]
// and prints "saved <key> ..." once a save is committed, "failed <why>"
// when one fails.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

namespace testing_support {

struct SaveLoop {
    QStringList args;
    qint16 newId = 0;
    qint16 oldId = 0;
    int count = 0;  // saves to make
    QString prefix;

    // The id at argument `at` (a master the saves use).
    qint32 id(int at) const { return args.value(at).toInt(); }
};

// Runs a saving loop program offscreen: reads the arguments (at least
// `wanted`, else prints `usage` and returns 2), opens the year they name in
// their program folder (else returns 3), answers every message box OK,
// printing its prompt on stderr, and returns what `saves` returns.
int RunSaveLoop(int argc, char** argv, int wanted, const char* usage,
                const std::function<int(const SaveLoop&)>& saves);

// The financial year of the test companies: April 2024 to March 2025.
void SetTestYearDates();

// Printed and flushed at once, so that a kill right after keeps the line.
void ReportSaved(std::initializer_list<qint64> keys);
void ReportFailed(const QString& why);

}  // namespace testing_support
