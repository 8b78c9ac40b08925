#pragma once
// The codes offered to new groups: a main group a two-digit code, a sub
// group its main group's code followed by a two-digit serial.

#include <QString>
#include <QVector>

namespace products {

// The walk of both proposals over the numeric values of the codes in
// ascending order: the smallest plus one, raised while the next value is
// exactly that; 1 when there is none.
int NextGroupSerial(const QVector<double>& ascendingValues);

// The two-digit code offered to the company's next main group; the empty
// text when the walk passes 99.
QString NextMainGroupCode(qint16 newId);
// The code offered to the next sub group of the main group with that code:
// the main group's code and two digits, from the sub groups whose codes
// begin with it; the empty text when the walk passes 99.
QString NextSubGroupCode(const QString& mainGroupCode, qint16 newId);

}  // namespace products
