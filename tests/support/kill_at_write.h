#pragma once
// A saving program's stop just after a save's year commit, before its writes
// to other files, as a kill -9 at that moment leaves it. Asked for by the
// environment variable ORVANE_KILL_AT_WRITE: "<save>" stops before the first
// file of the save counted from 0, "<save>:<connection>" before that file's
// writes (cnMst, cnCD, cnCnt, cnWork).

namespace testing_support {

// Installs the stop when the variable asks for one.
void KillAtWriteWhenAsked();

}  // namespace testing_support
