#pragma once
// Rounding of a document's net amount to a coin the shop can give back, by
// the company's rounding unit and style (company options 4 and 5). Every
// screen that totals a document passes its net to RoundNet and shows and
// saves the rounded net and the difference.
//
// The arithmetic is done on whole millionths of a rupee and whole paise, so
// that the last bits of a floating-point sum never count as a fraction and
// halves are decided exactly; the result is always a whole number of paise.

#include <QString>

namespace core {

// Unit code that makes RoundNet use the company's own setting.
inline constexpr int kCompanyRounding = -1;

// The net rounded by the rounding unit and style.
// unitCode -1 reads the unit (option 4) and style (option 5) of the company
// `newId` on connection `cn`; the net comes back unchanged when the company
// has no row, its unit character is missing or "0", or the row cannot be
// read. Any other unit code is the unit digit itself ("0" to "6"), rounded
// up. A unit digit outside "0" to "6" shows "Rounding value is not given
// properly" and gives the net unchanged.
double RoundNet(const QString& cn, qint16 newId, double net, int unitCode);

// The rounding unit in paise of a unit digit ("1" 5 ... "6" 100); 0 for "0"
// and -1 for any other text.
int RoundingUnitPaise(const QString& unitDigit);

// The fraction of a rupee (0 up to 1) rounded to the unit (in rupees) by the
// style: 1 (and 0) up to the next multiple of the unit, 2 to the nearest with
// halves going up, any other style drops the fraction. Beyond the first whole
// unit, what is left over is taken to whole paise first, so a rest below half
// a paisa counts as nothing.
double RoundFrac(double unit, double fraction, int style);

}  // namespace core
