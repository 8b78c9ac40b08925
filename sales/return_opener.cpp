/*
 * Keeps the one installed function that shows the return window; while it is empty,
 * ShowReturnWindow does nothing and returns false.
 */
#include "sales/return_opener.h"

#include <utility>

namespace sales {

namespace {

ReturnWindowShower& shower() {
    static ReturnWindowShower installed;
    return installed;
}

}  // namespace

void SetReturnWindowShower(ReturnWindowShower installed) {
    shower() = std::move(installed);
}

bool ShowReturnWindow(const ReturnOpening& opening) {
    if (!shower()) return false;
    shower()(opening);
    return true;
}

}  // namespace sales
