#pragma once
// Walking the saved documents of a series with the up and down buttons of an
// entry screen: where the walk starts on the list just read, and one step of
// a walk under way.

#include <QList>
#include <QString>
#include <QtGlobal>

namespace core {

// Where the walk starts on the numbers of the series (in the order walked):
// the first document when the number box is empty or holds a number no
// document has; otherwise the one after that number (up) or before it
// (down), or the first when that goes past either end.
int StartOfWalk(const QList<qint64>& numbers, const QString& numberText, bool up);

struct WalkStep {
    int index = 0;
    QString message;  // "Last Bill of the series", "First Bill of the series" or empty
};
// One step of a walk under way: up to the next document, down to the one
// before; past either end the walk stays and says so.
WalkStep StepOfWalk(int index, int count, bool up);

}  // namespace core
