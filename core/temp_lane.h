#pragma once
// The scratch key (TempLanId) of an entry window: the rows a window keeps in
// the work database while a document is typed (line extra fields, pack
// quantities) carry it, so two windows must never hold the same key, also
// when they belong to two programs working on one program folder.
//
// A key is reserved by a row of TempLanRes in the work database, written in
// one IMMEDIATE transaction, so two programs reserving at once wait for each
// other; the window releases it when it closes. A program that ended without
// releasing (a crash, a power cut) leaves its row: rows of this computer whose
// process no longer runs are taken back at the next reservation.

#include <QString>

namespace core {

// Reserves the lowest free key (1 or more) for the named window on the work
// connection `cn`; 0 when nothing could be reserved (the failure is logged
// and shown in the library's error box).
qint16 ReserveTempLanId(const QString& cn, const QString& windowName);

// Gives the key back; nothing happens for 0.
void ReleaseTempLanId(const QString& cn, qint16 tempLanId);

}  // namespace core
