#pragma once
// Registers the extra-field and label screens by name.

namespace purchase {

void RegisterLabelScreens();

}  // namespace purchase
