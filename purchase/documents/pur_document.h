#pragma once
// A purchase document as its screen holds it: the header boxes, the lines
// of the grid and, for a return, the document-level figures; and the ids of
// the saved rows it was shown from. Plain values, no widgets.

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "purchase/documents/pur_doc_profile.h"

namespace purchase::documents {

struct PurDocLine {
    qint32 prdId = 0;
    double qty = 0;
    qint32 unitId = 0;  // the return keeps none
    double rate = 0;
    double discRate = 0, discVal = 0;  // the return's line discount
};

// The header boxes, named after their controls.
struct PurDocHeader {
    QString docPrefix;   // TxtDocPrefix, as typed
    qint64 docNo = 0;    // TxtDocNo
    QDate docDate;       // DTPDate
    qint32 partyId = 0;  // TxtParty.Tag
    QString dueDays;     // TxtDueDays
    QDate dueDate;       // DTPDueDate
    QString orderNo;     // TxtOrderNo
    QDate orderDate;     // DTPOrderDate
    QString narration;   // txtRmk
    // The return's alone.
    qint32 purActId = 3;    // txtActCode.Tag
    QString dcNo;           // TxtDcNo
    QDate dcDate;           // DTPDCDate
    QString dispThrough;    // TxtDispTrue
    QString dispDocNo;      // TxtDispDocNo
    QDate dispDocDate;      // DTPDispDocDate
    QString destination;    // TxtDestination
    QString termsDelevary;  // TxtTermDelevary
    QString freightType;    // CmbFrieghtType: "To Pay" or "Paid"
    double freightVal = 0;  // TxtFrieghtValue
    int taxType = 1;        // CboTax: 1 VAT, 2 CST, 3 LST, 4 RST, or a stored type kept
};

// The return's document-level figures.
struct PurDocFigures {
    double discRate = 0, discVal = 0;
    double taxRate = 0, taxVal = 0;
    double aoRate = 0, aoVal = 0;
    double loRate = 0, loVal = 0;
    double gross = 0, net = 0;
};

// The ids of the saved rows of a document.
struct PurDocLinks {
    qint32 sf1Id = 0;      // its stock movement
    qint64 stkLinkId = 0;  // the MdlsDefM row naming it (EngnId 2)
    qint32 file1Id = 0;    // the return's posting
    qint64 actLinkId = 0;  // the MdlsDefM row naming it (EngnId 1)
};

struct PurDocument {
    PurDocKind kind = PurDocKind::Grn;
    PurDocHeader header;
    QList<PurDocLine> lines;
    PurDocFigures figures;
};

}  // namespace purchase::documents
