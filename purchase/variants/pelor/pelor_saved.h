#pragma once
// A saved document of the second purchase screen read for showing: the
// purchase window's load, with this screen's columns: the code column holds
// the stored retail code under code styles 5 and 6 only (the product code
// under every other style, 7 included), and a stored pack or expiry date
// shows as its month whatever it is, 1 January 1901 included.

#include "purchase/doc_load.h"

namespace purchase::pelor {

SavedDoc LoadPelorDoc(qint32 spId, int codeStyle, platform::db::Result* result = nullptr);

}  // namespace purchase::pelor
