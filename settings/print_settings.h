#pragma once
// The small company settings kept in tables of their own beside the option
// strings: the text-mode printer and print folder (PrintSet), the fixed
// heading lines per document type (RptHead), the purchase-code setting
// (PurCode), the captions of the two product-number fields (PrdNoCap), the
// installation's menu-hiding switch (VXCompSettings.HideMenu), and the two
// product fields of selection by code range (PrdFld 6 and 7).
//
// Each setting has a data function on plain values, for one company, and a
// function for the settings screen that moves it between the table and the
// screen's named controls (CboPrinter, ChkPrn, TxtFldr, CboDoc, TxtLine1 to
// TxtLine5, txtSuppCode, txtRateCode, txtCap1, txtCap2, chkShowMenu), for
// the working company. A save never adds a second row for the company (or
// for the company and document type), runs in a transaction of its
// connection, and returns false after a failure, which the screen functions
// have reported in the "Notable message" box, so that the screen does not
// claim the settings were saved.

#include <QString>
#include <QStringList>

class QWidget;

#include "platform/db.h"

namespace settings {

// --- Printer and print folder ---------------------------------------------

struct PrintSetRow {
    bool exists = false;
    QString printName;
    QString locFldr;
};
// False when the table cannot be read.
platform::db::Result ReadPrintSet(qint16 newId, PrintSetRow* row);
platform::db::Result WritePrintSet(qint16 newId, const QString& printName, const QString& locFldr);

// Chooses the stored printer in CboPrinter (ticking ChkPrn when it is the
// system's default printer) and shows the folder in TxtFldr; a printer that
// is not in the list is reported and none is chosen.
bool LoadPrintSet(QWidget* screen);
// Stores the text of CboPrinter and of TxtFldr.
bool SavePrintSet(QWidget* screen);

// --- Fixed heading lines per document type --------------------------------

inline constexpr int kHeadLineCount = 5;
inline constexpr int kHeadLineLength = 100;

// The five lines of a document type (empty texts when it has none).
platform::db::Result ReadRptHead(qint16 newId, qint32 docId, QStringList* lines);
// Stores the lines given (at most five, each cut to 100 characters).
platform::db::Result WriteRptHead(qint16 newId, qint32 docId, const QStringList& lines);

// The lines of the document type chosen in CboDoc into TxtLine1..TxtLine5;
// nothing when no type is chosen.
bool LoadRptHead(QWidget* screen);
// The lines for the document type chosen in CboDoc; nothing when none is.
bool SaveRptHead(QWidget* screen);

// --- Purchase code ----------------------------------------------------------

enum class PurCodeSave { Saved, CodeTooShort, Failed };
// A rate code shorter than 10 characters after trimming is refused; a longer
// one is cut to 10. The row of a company file has PurCodeId 1.
PurCodeSave WritePurCode(qint16 newId, double suppDigit, const QString& rateCode,
                         platform::db::Result* failure = nullptr);

// SuppDigit into txtSuppCode and RateCode into txtRateCode; both are left as
// they are when the company has no setting.
bool LoadPurCode(QWidget* screen);
// A refused rate code is told in its own box and leaves the setting as it
// was; that is not a failure (true), the other settings are saved all the same.
bool SavePurCode(QWidget* screen);

// --- Captions of the product-number fields ---------------------------------

inline constexpr int kCaptionLength = 30;

// Empty texts when the company has none.
platform::db::Result ReadPrdNoCap(qint16 newId, QString* cap1, QString* cap2);
// Each caption is stored followed by one blank, cut to 30 characters.
platform::db::Result WritePrdNoCap(qint16 newId, const QString& cap1, const QString& cap2);
// The stored form of a typed caption.
QString StoredCaption(const QString& typed);

bool LoadPrdNoCap(QWidget* screen);
bool SavePrdNoCap(QWidget* screen);

// --- Menu hiding --------------------------------------------------------------

// True in *hide when the installation hides the menu items a user has no
// right to (HideMenu 1).
platform::db::Result ReadHideMenuSwitch(bool* hide);
// Sets the switch on the installation's settings row (made at the first
// login); without that row there is nothing to set.
platform::db::Result WriteHideMenu(bool hide);

bool LoadHideMenu(QWidget* screen);
bool SaveHideMenu(QWidget* screen);

// --- Product fields of selection by code range -----------------------------

// Makes sure the product fields 6 "Start product code" and 7 "End product
// code" exist for the company (PrdFldValId "0").
platform::db::Result WriteRangeFlds(qint16 newId);
// The same for the working company.
bool SaveRangeFlds();

}  // namespace settings
