#pragma once
// How far a routine that walks the rows of a table is: done of total. A
// screen shows it in its progress bar; the routine calls it with (0, total)
// once it knows how many rows it will walk, and with (done, total) as it
// goes. A routine with nothing to walk never calls it.

#include <functional>

namespace core {

using RowProgress = std::function<void(int done, int total)>;

// Tells the progress, when there is one to tell.
inline void ReportProgress(const RowProgress& progress, int done, int total) {
    if (progress) progress(done, total);
}

}  // namespace core
