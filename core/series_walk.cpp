/*
 * Turns a typed document number into a starting position in a list, then moves that position one
 * place at a time within its ends.
 */
#include "core/series_walk.h"

namespace core {

int StartOfWalk(const QList<qint64>& numbers, const QString& numberText, bool up) {
    if (numberText.trimmed().isEmpty()) return 0;
    const qint64 number = numberText.trimmed().toLongLong();
    for (int i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != number) continue;
        const int next = up ? i + 1 : i - 1;
        // Up from the last of three numbers gives 3, outside 0 to 2, so the walk starts at 0.
        return next >= 0 && next < numbers.size() ? next : 0;
    }
    return 0;
}

WalkStep StepOfWalk(int index, int count, bool up, const QString& word) {
    if (up) {
        if (index + 1 < count) return {index + 1, {}};
        // For an empty series count - 1 is -1, and qMax keeps the index at 0.
        return {qMax(0, count - 1), QStringLiteral("Last %1 of the series").arg(word)};
    }
    if (index - 1 >= 0) return {index - 1, {}};
    return {0, QStringLiteral("First %1 of the series").arg(word)};
}

}  // namespace core
