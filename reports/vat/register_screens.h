#pragma once

namespace reports::vat {

// Registers the VAT report screens with the screen registry.
void RegisterScreens();

}  // namespace reports::vat
