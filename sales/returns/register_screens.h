#pragma once
// The return-from-sale window, installed as the window a bill opens for the
// goods brought back with it.

namespace sales::returns {

void RegisterScreens();

}  // namespace sales::returns
