/*
 * Hands the bill side a callback that opens FrmRFS modally for each ReturnOpening.
 */
#include "sales/returns/register_screens.h"

#include "sales/return_opener.h"
#include "sales/returns/FrmRFS.h"

namespace sales::returns {

void RegisterScreens() {
    SetReturnWindowShower([](const ReturnOpening& opening) { FrmRFS::ShowModal(opening); });
}

}  // namespace sales::returns
