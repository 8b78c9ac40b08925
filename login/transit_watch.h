#pragma once
// The main window's watch on stock transfers in transit: the year's
// documents of type 230 not yet received.

namespace platform::db {
class Result;
}

namespace login {

// How many transfer documents wait in the working year; 0 without a company
// or a year connection. A failed read shows the library's box, gives 0 and
// hands the error to *result when given.
double DocumentsInTransit(platform::db::Result* result = nullptr);

}  // namespace login
