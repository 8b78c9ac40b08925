#pragma once
// The working context: the program-wide variables that every screen reads
// (company, year, user, location, company record, fonts, paths). One object,
// set by start-up, the company and year selection and the login.

#include <QDate>
#include <QString>
#include <QVector>

namespace core {

struct WorkingContext {
    // Company, year and the ready-made condition on them.
    qint16 intNewId = 0;
    qint16 intOldId = 0;
    // A second company and year, chosen for a screen that reads another
    // company's data (the second picker); 0 until chosen.
    qint16 intNewId2 = 0;
    qint16 intOldId2 = 0;
    QString strSttsId = QStringLiteral("1");
    QString strIdCond;
    QDate dtYrStart;
    QDate dtYrEnd;

    // The company record of NewMst.
    QString strCompName, strCompAdd1, strCompAdd2, strCompCity, strCompZip, strCompState,
        strCompPhone, strCompFax, strCompEmail, strCompURL, strEccNo, strExRegNo, strExDiv,
        strExRange, strExComm, strCSTNo, strSSTNo;
    QString strCompBlank1, strCompBlank2;

    qint16 blnNegStkVal = 0;  // option 50: value stock that is not positive
    qint16 intCommonWin = 0;  // option 43

    // User and location.
    qint16 intUserId = 0;  // -1 the built-in user "su", 0 nobody
    bool blnLoggedIn = false;
    qint16 intLocId = 0;

    // Second-language font.
    QString strFontName, strRightToLeft;
    qint16 intFontSize = 0, intFontBold = 0, intFontItalic = 0;

    // Handed from menus to report windows and print routines.
    qint16 intDocId = 0;
    // The document a drill-down asks the screen it opens to show (its SPId,
    // or a voucher's File1Id); read and cleared by that screen's load.
    qint32 lngShowTrnId = 0;
    qint32 lngCurTrnId = 0;  // the SPId of the document a print is for
    QString strLblSQL;       // the opening-stock rows the label dialog lists
    QString strAmtWords;     // the amount in words of the voucher being printed
    // The amount in words the MRP billing screen shows for the bill it
    // prints, and that bill's SPId; empty and 0 until it prints one.
    QString strAmtTxt;
    qint32 lngAmtTxtTrnId = 0;
    qint32 lngSrchDocId = 0;  // the SPId the document search chose, 0 for none
    qint16 intTaxRegKind = 0;
    bool blnFirstCompany = false;
    QVector<qint32> arrInqFlags = QVector<qint32>(2, 0);
    // The quoted document-type codes ("'MRNS','PURC'") that the stock
    // inquiries count as receipts and as issues; empty until a screen sets
    // them, then kept until the program ends.
    QString strRecTypes;
    QString strIssTypes;
    qint16 intMDIHeight = 0;

    // Paths of the database set.
    QString strDefDb, strSysDb, strWorkDb, strCntDb, strFilesDb, strCCWDb, strChgDb;
    QString strMstDb, strSetDb, strSecDb, strFrmtDb, strCDDb, strYrDb;

    // The folder text print files are written to (the company's print setting).
    QString strPrnFldr;

    // Constants.
    QString strEngnDat;
    qint16 intDbKind = 1;
    qint16 intRetlSQLKind = 4;

    // The common database password, a setting never shown or logged, and the
    // remote registration server, whose settings have no built-in value.
    QString strDbPwd, strDbPwd2, strDbPwd3;
    QString strWebSrv, strWebCat, strWebPwd;

    // The date last saved by a billing screen; invalid until then.
    QDate dtLastEnt;

    // The product chosen in a product search dialog; 0 when it was left
    // without a choice.
    qint32 lngSrchPrdId = 0;
    // The products ticked in the multiple product selection, their ids
    // joined by ","; empty when none was chosen.
    QString strSelPrdIds;

    // The customer the customer master saved last (any screen); 0 until one
    // is saved.
    qint32 lngNewCntId = 0;
};

WorkingContext& ctx();

// Rebuilds strIdCond from the ids of the moment.
QString BuildIdCond(qint16 newId, qint16 oldId, const QString& sttsId);

}  // namespace core
