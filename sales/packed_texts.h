#pragma once
// The two texts a goods document packs several values into: the payment
// reference (SP.TermsDelevary) and the discount and add-other accounts of a
// document that posts (SP.TPTName).

#include <QString>
#include <QtGlobal>

namespace sales {

// Payment reference, 28 characters when no part is longer than its width:
// 1-12 the cheque number (blanks on the left), 13-17 the bank account id
// (zeros on the left), 18-27 the gift-voucher reference (blanks on the left),
// 28 "1" for a tax invoice, else "0". A longer part is written whole and
// shifts the parts after it.
struct PaymentReference {
    QString chequeNo;
    qint64 bankId = 0;
    QString giftRef;
    bool taxInvoice = false;
};

QString PackPaymentReference(const PaymentReference& reference);
// Reads the parts back, trimmed. The flag is the last character and the
// bank id and gift reference the fixed widths before it, so a cheque number
// longer than its width is read back whole.
PaymentReference ReadPaymentReference(const QString& packed);

// Accounts of a posting document, 10 characters: the discount account's id
// and the add-other account's id, each as 5 digits with zeros on the left;
// "00000" for an account not chosen.
struct PackedAccounts {
    qint32 discActId = 0;
    qint32 addOthActId = 0;
};

QString PackAccounts(const PackedAccounts& accounts);
// Both ids from characters 1-5 and 6-10; 0 and 0 for a text shorter than 10.
PackedAccounts ReadPackedAccounts(const QString& packed);

}  // namespace sales
