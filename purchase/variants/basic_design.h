#pragma once
// The design the basic purchase screens share: one header, one grid of
// document lines and one footer. What differs between the screens (their
// name, document type, caption and the columns their grid shows of the
// purchase document) is data, one design per screen.

#include <QList>
#include <QString>
#include <utility>

#include "platform/db.h"
#include "purchase/doc_load.h"
#include "purchase/purchase_columns.h"
#include "purchase/save/purchase_checks.h"
#include "purchase/save/purchase_save.h"
#include "purchase/variants/retail_saved.h"

namespace purchase::variants {

// A column of a basic screen's grid: its heading segment (">" right-aligns,
// the blanks give the width), the document column it shows and how it is
// edited. A column of width 0 is hidden.
struct BasicColumn {
    QString heading;
    int docCol = 0;
    ColKind kind = ckNone;
    bool hidden = false;
};

// The grid columns that start the checks made before a cell is edited: a
// key from `product` on needs a product, from `quantity` on a quantity,
// from `amount` on an amount; above `taxType` (tax in the lines) a tax type.
struct EditThresholds {
    int product = 0;
    int quantity = 0;
    int amount = 0;
    int taxType = 0;
};

struct BasicScreenDesign {
    QString formName;  // the screen's name, as its form settings name it
    qint16 docId = 0;  // the document type it enters
    QString caption;
    QList<BasicColumn> columns;
    QList<int> lineTaxColumns;  // shown only while tax is entered in the lines
    // Headings replaced under code style "5" (the supplier's retail codes).
    QList<std::pair<int, QString>> style5Headings;
    EditThresholds checks;
    int dateCol = -1;  // the expiry month, edited by the month picker
    // Whether the screen reads the company's settings at load (where tax is
    // entered, the code style); without them tax is entered in the footer.
    bool readsSettings = true;
    // Asked before a number no document has starts a new one; empty: asked
    // nothing.
    QString newNumberQuestion;
    // The captions of the two save buttons.
    QString saveCaption = QStringLiteral("S&ave && Print Label");
    QString savePrintCaption = QStringLiteral("&Save");
    QString printLabelsCaption = QStringLiteral("Print La&bels");
    // The purchase voucher's lines (see LineSettings::voucherLines).
    bool voucherLines = false;
    // Enter in this grid column takes the cursor back to the row's first
    // column; -1: Enter moves right.
    int enterHomeCol = -1;
    // The screen's checks and save; the save of Save prints labels after it.
    PurRefusal (*validate)(const PurDocument&, const PurSaveHeader&) = nullptr;
    PurSaveResult (*save)(const PurDocument&, const PurSaveHeader&, const PurSaveState&) = nullptr;
    bool labelsOnSave = false;
    // Whether a name that is no party's may be added as a supplier through
    // the account master.
    bool addsParty = false;
    // Whether the load shows the saved document an opener asked for
    // (lngShowTrnId).
    bool showsDrillDown = false;
    // Whether a goods received note typed in txtGRNNo is copied into the
    // document once (the note and order boxes then refuse the apostrophe).
    bool copiesGrn = false;
    // Whether a saved document whose goods were sold keeps from Edit and
    // Delete.
    bool guardsEntries = true;
    // How a saved document is read for showing.
    SavedDoc (*load)(qint32 spId, int codeStyle, platform::db::Result* result) = LoadRetailDoc;
    // The print dialog Print and Save & Print open modally; empty: Print
    // opens the purchase bill print and Save & Print prints nothing.
    QString printDialog;
    // The frame's controls the screen does not have, by name.
    QList<const char*> absentControls;
    // The date pickers start at today when the screen opens and afterwards
    // keep the dates last shown or typed: no reset sets them.
    bool keepsDates = false;
    // Whether a changed document date moves the due date (and the save
    // takes the due date from the due days again); without it only the due
    // days or the due date themselves move each other.
    bool dueDateFollowsDate = true;
    // The party's bill number holds at most 20 characters.
    bool shortBillNo = false;
    // The caption left of the footer's sales-tax pair; empty: none.
    QString salesTaxCaption;
    // The screen the save-and-print button opens after a save; empty: none.
    QString printAfterSave;
    // The purchase with MRP's lines (see LineSettings::mrpLines).
    bool mrpLines = false;

    // A shown column appended to the grid.
    void AddColumn(const QString& heading, int docCol, ColKind kind) {
        columns.append({heading, docCol, kind, false});
    }
    // The grid column showing a document column; -1 when none does.
    int GridColOf(int docCol) const;
    // The heading format text of the grid.
    QString FormatString() const;
};

// Where a screen's tax is entered: in the footer or on each line; any other
// value means the shop has not said.
inline constexpr int kTaxInFooter = 1;
inline constexpr int kTaxInLines = 2;

// The retail purchase screen FrmPurRetlTP: purchases (134).
const BasicScreenDesign& RetailDesign();

// Grid columns of the retail purchase screen.
enum RetailCol : int {
    rcSr = 0,
    rcCode,
    rcName,
    rcQty,
    rcFreeQty,
    rcUnit,
    rcRate,
    rcAmount,
    rcTaxType,
    rcTaxRate,
    rcTaxVal,
    rcTotal,
    rcMRP,
    rcSaleRate,
    rcExpDate,
    rcUnitId,
    rcPrdId,
    rcDetId,
    rcTaxId,
};

}  // namespace purchase::variants
