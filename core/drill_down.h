#pragma once
// Drill-down from a ledger or stock line to the document behind it: which
// document wrote the posting (File1) or stock movement (SF1), and which entry
// screen shows a document of its kind. core/ui/drill_down.h opens it.

#include <QString>

namespace core {

// The kinds whose postings are themselves the document (no SP row).
bool IsVoucherKind(int docId);

// The document (SP.SPId) that wrote a posting (engine 1) or a stock movement
// (engine 2), through its link row; 0 when there is none.
qint32 SourceDocumentOf(qint32 engineTrnId, int engineId, const QString& cn);

// The kind of a posting and of a stock movement; 0 when it cannot be read
// (after the library's box) or there is no such row.
int DocIdOfPosting(qint32 postingId, const QString& cn);
int DocIdOfMovement(qint32 movementId, const QString& cn);

// What shows a document of a kind: a screen kept once (cleared: the shared
// id is cleared after it is shown), a new instance of a multi-purpose screen
// with its mode and caption, or the entry form the company set for a menu key.
struct DrillTarget {
    enum Kind { Nothing, Screen, NewScreen, MenuForm };
    Kind kind = Nothing;
    QString name;  // the screen, or the menu key of a MenuForm
    int intDecide = 0;
    QString caption;
};

// The voucher screen of a voucher kind; Nothing for any other kind.
DrillTarget VoucherScreenOf(int docId);
// What opens for a posting's kind, and for a stock movement's kind.
DrillTarget AccountDocTargetOf(int docId);
DrillTarget StockDocTargetOf(int docId);

}  // namespace core
