#pragma once
// Walking the documents of a series with the up and down buttons of an entry
// screen: where the walk starts on the numbers just read, and each step of a
// walk under way.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace core {

// The first document when the number box is empty or holds a number no
// document has; otherwise the one after the document with that number (up)
// or before it (down), or the first when that goes past either end.
int StartOfWalk(const QList<qint64>& numbers, const QString& numberText, bool up);

struct WalkStep {
    int index = 0;
    QString message;  // "Last <word> of the series", "First <word> of the series" or empty
};
// One step: up to the next document, down to the one before; past either
// end the walk stays and says so, naming the documents by the word.
WalkStep StepOfWalk(int index, int count, bool up, const QString& word);

}  // namespace core
