#pragma once
// Opening the document behind a ledger or stock line in its entry screen:
// the document's id goes into lngShowTrnId, which the opened screen's load
// reads and clears. The screens open through the program's screen opener
// (core/ui/screen_registry.h).

#include <QString>

namespace core {

// A ledger line: its posting (File1Id) and kind. A voucher opens its voucher
// screen; any other kind opens the document its link row names, or nothing
// when it has none. The masters connection is not used.
void ShowActSrcDoc(qint32 postingId, int docId, const QString& cnYear, const QString& cnMst);

// A stock line of the product inquiry: its movement (SF1Id) and kind.
void ShowStkSrcDoc(qint32 movementId, int docId, const QString& cnYear, const QString& cnMst);

// The voucher screen of the posting's kind; lngShowTrnId is cleared after it
// is shown, and left as it is when the kind has no screen.
void OpenVchrScreen(qint32 postingId, const QString& cn);

// The entry screen of the document behind a posting, and behind a stock
// movement.
void OpenAccDocScreen(qint32 postingId, const QString& cn);
void OpenStkDocScreen(qint32 movementId, const QString& cn);

}  // namespace core
