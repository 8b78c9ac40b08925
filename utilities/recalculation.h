#pragma once
// Recalculation of the year's sales documents: each line's discount, tax
// and value computed again from its rate and quantity (after an optional
// rate change by a percentage), the header's charges, rounding and payment
// split, the stock movement's party and rates, and the document's counter
// posting and the party's bill-wise records brought into line.
//
// The run is one transaction of the year file committed every few hundred
// documents; each document is a savepoint inside it, so that a document is
// found whole as before or whole recalculated, also after a kill. A document
// whose statements fail (or whose posting would not balance) is undone alone
// and named in a box; the run goes on with the next. A document whose credit
// stands on no account (older builds saved credit invoices and walk-in
// returns so) is undone too, with its line in the log, and all such are
// named together in one box after the run.

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "masters/accounts/bill_wise.h"

namespace utilities {

// The document kinds that "&Sales" selects.
const QList<int>& RecalcSalesKinds();

// The values of one line by the company's tax-picking option (1 tax from
// the master, 2 from the latest purchase, 3 tax inside the rate).
struct RecalcLineValues {
    double gross = 0;  // rate times quantity, to two decimals
    double disc = 0;
    double tax = 0;
    double value = 0;
};
RecalcLineValues RecalcLine(int taxOption, double rate, double qty, double disc1Rate,
                            const QVariant& stRate);

// The rate change typed in percent: nothing for an empty box, a text that is
// no number, or 0.
std::optional<double> RateChangeOf(const QString& text);
// A rate raised or lowered by the percentage, to a whole number with a half
// going to the even whole number.
double ChangedRate(double rate, double percent);

// The document-level figures of one document.
struct RecalcHeaderRates {
    double discRate = 0, sTaxRate = 0, addOthRate = 0, totRate = 0, lessOthRate = 0;
};
struct RecalcHeaderValues {
    double discVal = 0, sTaxVal = 0, addOthVal = 0, totVal = 0, lessOthVal = 0;
    double netBefore = 0, net = 0, roundUp = 0;
};
// base: the lines total (the gross total for kind 2); net rounded by the
// company's rounding on the system connection.
RecalcHeaderValues RecalcHeader(double linesTotal, double base, const RecalcHeaderRates& rates,
                                qint16 newId);

// The five payments split anew so that they add up to the amount, each to
// two decimals (the paisa left by the split on the largest one); all 0:
// kept as they are.
struct RecalcPayments {
    double cash = 0, card = 0, credit = 0, cheque = 0, giftVoucher = 0;
    double total() const;
};
RecalcPayments ScalePayments(const RecalcPayments& pay, double amount);

struct RecalcRequest {
    QList<int> kinds;
    bool dateRange = false;
    QDate from, to;
    QString rateChange;  // the text of the rate-change box
};

// Progress: documents done of all, then lines (and the header) of the
// document in hand.
struct RecalcProgress {
    std::function<void(int done, int total)> documents;
    std::function<void(int done, int total)> lines;
};

struct RecalcOutcome {
    bool refused = false;  // the company's options allowed no run
    int documents = 0;     // documents selected
    int failed = 0;        // documents left as they were
    // Documents whose cheque-and-credit amount the user is to adjust
    // against the party's bills after the run.
    QList<account_masters::BillAdjDocument> toAdjust;
    // Documents left as they were because what they leave on account
    // stands on no account, named as the boxes name documents.
    QStringList withoutAccount;
};

// The warnings of the company's entry-form options, then the tax-picking
// option (0 when it is not 1, 2 or 3: the run is refused with its box).
int ReadRecalcOptions();

// Recalculates the chosen documents of the working company and year.
RecalcOutcome RecalcDocuments(const RecalcRequest& request, const RecalcProgress& progress);

// After a run: the adjustment dialog for each listed document in turn, each
// saved in a transaction of its own.
void AdjustListedDocuments(const QList<account_masters::BillAdjDocument>& documents);

// After a run: one box (and its line in the log) naming the documents left
// because their credit stands on no account, and what to do; nothing when
// there are none.
void TellDocumentsWithoutAccount(const QStringList& documents);

}  // namespace utilities
