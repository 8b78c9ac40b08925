#pragma once
// The document chosen in the list of documents in transit: its SPId and
// document type (lngTransitSPId, intTransitDocId), 0 when none was chosen.
// The purchase window opened on it reads the choice when it loads.

#include <QtGlobal>

namespace purchase {

struct TransitChoice {
    qint32 lngTransitSPId = 0;
    qint16 intTransitDocId = 0;
};

TransitChoice& transitChoice();

}  // namespace purchase
