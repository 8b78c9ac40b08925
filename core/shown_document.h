#pragma once
// A saved document shown on an entry screen (found by search, by number, by
// the arrows or by a drill-down) is there to be looked at, edited, deleted or
// printed. Saving it without Edit would write it a second time as a new
// document, doubling sales and stock, so every save key of such a screen asks
// this one rule first.

namespace core {

// True when the document on the screen is a saved one that is not under
// Edit: the box "This bill is already saved. Press Edit to change it." has
// been shown and the caller writes nothing. False, silently, otherwise.
bool RefuseSaveOfShownDocument(bool shownNotEdited);

}  // namespace core
