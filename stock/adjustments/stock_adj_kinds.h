#pragma once
// What sets the excess and the shortage of stock screens apart: one row of
// data per kind, read by the one frame and the one module, never a branch on
// the kind itself.

#include <QtGlobal>

namespace stock::adjustments {

struct StkAdjKind {
    qint16 docId = 0;
    const char* screenName = "";  // also the name the print dialog reads lngTemp under
    const char* caption = "";
    const char* deleteQuestion = "";
    // Document level.
    bool honoursDrillDown = false;             // a drill-down id is shown at load
    bool resetGivesDateAndPrefix = false;      // the reset proposes a date and the last prefix
    bool asksQuit = false;                     // Close asks "Are you sure to Quit?"
    bool refreshesBeforeSearchAlways = false;  // boxes refreshed even with nothing shown
    bool clearsNumberWhenSearchFindsNone = false;
    bool fitsDateOnLeave = false;  // the picker is fitted into the year on leaving it
    // Line entry.
    bool gridTakesEnter = false;          // the grid handles Enter itself ("NOENTER")
    bool enterOnEmptyNameLeaves = false;  // Enter on an empty name cell leaves the grid
    bool enterFromAmountGoesDown = false;
    bool fillsLineDefaults = false;  // a product chosen brings unit, quantity 1 and rate
    bool offersNewProduct = false;   // an unknown name may be added to the master
    bool productListLeavingFocusesGrid = false;
};

// Excess of stock (83, a receipt for the stock engine).
const StkAdjKind& ExcessKind();
// Shortage of stock (82, an issue for the stock engine).
const StkAdjKind& ShortageKind();

}  // namespace stock::adjustments
