#pragma once
// The trade screens show print and report windows modally through the
// shared routine.

#include "core/ui/modal_screen.h"

namespace sales::trade {

using core::ShowScreenModal;

}  // namespace sales::trade
