#pragma once
// The company settings the counter billing window reads at load: positions of
// its entry-form option string (FormDef.Ext1 of "FrmSalCounterTP") and of the
// company option strings NewRes1 and NewRes2. A position beyond the end of a
// string takes the "else" value; a blank or a letter counts 0 as a number.

#include <QString>

namespace sales {

struct CounterSettings {
    // FormDef.Ext1
    bool blnNoPrdDrop = false;  // 18: "1" the product list does not drop by itself
    int intPackEntry = 0;       // 26: 1 the Pack column opens the pack dialog
    int intSManTop = 1;         // 28: "0" 0, else 1: the cash bill's salesman row moves up
    QString strSManReq = QStringLiteral("0");  // 29: "1" a salesman is compulsory
    // NewRes1
    QString strCodeStyle;   // 6
    int intNegStk = 0;      // 8
    int intRateMethod = 0;  // 18, as a number
    QString strRateMethod;  // 18, the character
    int intUpGenRate = 0;   // 23
    int intTaxSys = 0;      // 25
    int intCrLimit = 0;     // 28
    int intPrnMode = 0;     // 35; always 0 for the credit invoice
    int intRatePass = 0;    // 36
    int intSepFrmt = 0;     // 47
    int intNoCopies = 0;    // 48
    // NewRes2
    int intSalVoucher = 0;   // 24
    int intUpRtlRate = 0;    // 25
    int intPrnModeCr = 0;    // 26, read for the credit invoice only
    int intNoEdit = 0;       // 27
    int intNoDelete = 0;     // 28
    int intHideLots = 0;     // 29
    QString strScanAddQty;   // 35
    QString strCurMove;      // 36
    int intDateProtect = 0;  // 37
};

// The settings from the three strings, for the window's document kind.
CounterSettings SettingsFromStrings(const QString& ext1, const QString& newRes1,
                                    const QString& newRes2, int docId);

// The settings of the working company and year: the window's own FormDef row
// (none: an empty Ext1) and the company's option strings.
CounterSettings ReadCounterSettings(int docId);

}  // namespace sales
