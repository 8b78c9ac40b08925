#pragma once
// Where a shop enters the tax of a goods document: in the footer, as one
// type, rate and value for the whole document, or on each line. The choice
// is the fourth option of the screen's entry-form settings (FormDef.Ext1)
// in the working company and year; every screen that offers both reads it
// here.

#include <QString>

namespace core {

inline constexpr int kTaxInFooter = 1;
inline constexpr int kTaxOnLines = 2;

// The screen's tax position (1 footer, 2 lines), 0 when it is not set; then
// the "Informative message" box asks the user to set it, and the screen
// goes on.
int GetTaxPosition(const QString& formName);

// The same without the box: the number of the fourth option character.
int ReadTaxPosition(const QString& formName);

}  // namespace core
