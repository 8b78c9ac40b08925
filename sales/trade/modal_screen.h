#pragma once
// Shows a screen of the registry modally: core/ui's, under the name the
// trade screens know it by.

#include "core/ui/modal_screen.h"

namespace sales::trade {

using core::ShowScreenModal;

}  // namespace sales::trade
