#pragma once
// Files of an older release: a fresh company's and year's files with the
// tables, columns and indexes of later versions taken away.

#include <QString>

namespace testing_support {
class ProgramFolder;
}

// Takes away from the year, masters, contacts, system and work files what
// older versions did not have.
void MakeFilesOld(const testing_support::ProgramFolder& folder, qint16 newId, qint16 oldId);

// Whether the year and masters files stand as MakeFilesOld left them, or
// updated whole: "old", "updated" or what mixes them.
QString YearState(const QString& yearFile);
QString MastersState(const QString& mastersFile);
