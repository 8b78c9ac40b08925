#pragma once
// The columns of an accounts list window sized to what they show at the
// window's opening size: every column wide enough for its texts, the one
// column of free text (the particulars) taking what room is left, so that
// no column stands outside the window.

class QTreeWidget;

namespace accounts::ledgers {

// Sizes each shown column to its texts, keeping its set width where the
// room allows; the free-text column gets the room the others leave it, at
// most what its texts (or its set width) ask. Call after the list is filled.
void FitListColumns(QTreeWidget* list, int freeTextColumn);

}  // namespace accounts::ledgers
