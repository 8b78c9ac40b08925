#pragma once
// The screens of the counter billing, registered by name.

namespace sales::counter {

void RegisterScreens();

}  // namespace sales::counter
