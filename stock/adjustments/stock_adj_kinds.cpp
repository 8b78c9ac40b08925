/*
 * Supplies the two constant sets of data that make one shared frame behave as the excess or the
 * shortage screen. Each set is built on the first call and then handed out by reference to the
 * same object, so StkAdjLines can keep that reference. Its docId is also what SaveStkAdj writes to
 * SF1.DocId, so a changed value would no longer match documents already stored.
 */
#include "stock/adjustments/stock_adj_kinds.h"

namespace stock::adjustments {

const StkAdjKind& ExcessKind() {
    // Designated initializers must follow the order of the members in StkAdjKind; a member left
    // out takes the default given there.
    static const StkAdjKind kind{
        .docId = 83,
        .screenName = "FrmExcsStk",
        .caption = "Excess Of Stock",
        .deleteQuestion = "Are you sure to delete the stock entry?",
        .honoursDrillDown = true,
        .resetGivesDateAndPrefix = true,
        .asksQuit = true,
        .refreshesBeforeSearchAlways = false,
        .clearsNumberWhenSearchFindsNone = true,
        .fitsDateOnLeave = true,
        .gridTakesEnter = true,
        .enterOnEmptyNameLeaves = true,
        .enterFromAmountGoesDown = true,
        .fillsLineDefaults = true,
        .offersNewProduct = true,
        .productListLeavingFocusesGrid = false,
    };
    return kind;
}

const StkAdjKind& ShortageKind() {
    static const StkAdjKind kind{
        .docId = 82,
        .screenName = "FrmShortStk",
        .caption = "Shortage of Stock",
        .deleteQuestion = "Are you sure to delete the bill?",
        .honoursDrillDown = false,
        .resetGivesDateAndPrefix = false,
        .asksQuit = false,
        .refreshesBeforeSearchAlways = true,
        .clearsNumberWhenSearchFindsNone = false,
        .fitsDateOnLeave = false,
        .gridTakesEnter = false,
        .enterOnEmptyNameLeaves = false,
        .enterFromAmountGoesDown = false,
        .fillsLineDefaults = false,
        .offersNewProduct = false,
        .productListLeavingFocusesGrid = true,
    };
    return kind;
}

}  // namespace stock::adjustments
