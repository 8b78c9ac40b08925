#pragma once
// The purchase voucher's documents beside its save: a saved voucher read
// for showing, and the goods received note (9) a voucher is made from once,
// with its party, dates, order reference and lines as the voucher takes
// them. Every typed text is bound.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"
#include "purchase/doc_load.h"
#include "purchase/purchase_document.h"

namespace purchase::variants {

inline constexpr qint16 kGrnDocId = 9;

// The closing stock of the product at the date, that day's documents
// counted.
double BalanceStock(const QDate& date, qint32 prdId);

// A saved voucher for showing: its lines with their product codes and the
// balance stock at its date (its own quantity counted); found false
// without lines.
SavedDoc LoadVoucherDoc(qint32 spId, int codeStyle, platform::db::Result* result = nullptr);

// How a note number typed on a voucher was found.
enum class GrnOutcome {
    None,  // no note of the company and year reads so
    Used,  // another voucher was made from it
    Found,
};
struct GrnFound {
    GrnOutcome outcome = GrnOutcome::None;
    qint32 spId = 0;  // the note's, 0 when none
};

// The note whose prefix and number read as the text (blanks around and
// letter case aside); a voucher other than `voucherId` made from it makes
// it Used.
GrnFound FindGrn(qint16 newId, qint16 oldId, const QString& text, qint32 voucherId,
                 platform::db::Result* result = nullptr);

// What a voucher dated `date` takes of the note.
struct GrnCopy {
    bool found = false;  // the note with at least one line
    qint32 partyId = 0;
    QString partyCode, partyName;
    QDate docDate;
    QString poNo;
    QDate poDate;
    // In SrNo order: the note's serial, product, balance stock, unit (the
    // product's first one when the line has none), quantity, rate (without
    // one the party's default purchase rate, else 1) and amount, which is
    // also the total; no line discount.
    QList<PurLine> lines;
};
GrnCopy ReadGrnCopy(qint32 grnId, const QDate& date, platform::db::Result* result = nullptr);

}  // namespace purchase::variants
