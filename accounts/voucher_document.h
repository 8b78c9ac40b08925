#pragma once
// One voucher as its screen edits it and its save takes it: the header
// (prefix, number, date, own account, cheque, drawn-on bank, narration), the
// lines (account, the under-account of a personal line, amount) and their
// total; its checks before a save and its load from the posting tables.

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include "accounts/voucher_profile.h"
#include "platform/db.h"

namespace accounts {

struct VoucherLine {
    qint32 actId = 0;       // the line's account; for a personal line the person
    qint32 underActId = 0;  // the account a person is posted under; 0 for none
    double amt = 0;
    // The account's code, name and group type as shown.
    QString code;
    QString name;
    QString grpType;
    // The account that is posted (File2.ActId).
    qint32 postingActId() const { return underActId > 0 ? underActId : actId; }
    bool personal() const { return underActId > 0; }
};

// The document a voucher is tied to (MdlsDefM, EngnId 1): the sales bill of
// a receipt, or the commission entry (link kind 17) of a payment.
struct VoucherLink {
    static constexpr int kCommission = 17;
    qint64 mdlDefMId = 0;
    int mdlId = 0;
    qint32 spId = 0;
    QString billText;  // the bill's prefix and number, "A 12"
    QString billPref;
    qint64 billNo = 0;
    qint32 commEntId = 0;
    QString commDate;  // the commission entry's date, "dd/MM/yyyy"
    bool tied() const { return mdlDefMId > 0 || spId > 0; }
    bool commission() const { return commEntId > 0; }
};

// One denomination counted for a cash deposit (File4): the face value as
// text, "-1" for coins; Nos the number of notes, or the coins' value.
struct Denomination {
    QString note;
    double nos = 0;
    bool operator==(const Denomination&) const = default;
};

struct VoucherDocument {
    qint32 file1Id = 0;  // 0 for a new voucher
    QString prefix;      // as typed
    qint64 docNo = 0;
    QDate date;
    qint32 actId = 0;  // own account
    qint32 grpId = 0;
    QString chqNo;
    QDate chqDate;
    qint32 drawnBank = 0;
    QString narration;
    QList<VoucherLine> lines;   // filled lines only
    QList<Denomination> notes;  // the rows kept of a cash deposit
    // A journal: the header's side ("1" or "2"; empty for the kind's own),
    // the amount typed, and what the voucher is to a sales bill (File1.LinkId).
    QString headerSide;
    double enteredAmt = 0;
    qint32 linkId = 0;

    double Total() const;
};

// The first check that fails, with its box and the control to focus.
struct VoucherRefusal {
    enum class Field { None, Account, ChqNo, Bank, Grid, Amount };
    QString message;
    QString title;
    int icon = 0;
    Field field = Field::None;
    int line = -1;  // the line that failed, for Field::Grid
    bool refused() const { return !message.isEmpty(); }
};

// The checks before a save, in their order; ownIsBank: the own account's
// group type is "BANK". The date is brought into the year by the screen.
VoucherRefusal CheckVoucher(const VoucherDocument& doc, const VoucherProfile& profile,
                            bool ownIsBank);

// A voucher and its lines read back by File1Id, with the codes, names and
// group types of its accounts; the link to a sales bill, when any. False
// (without a box) when the voucher is not there or a read failed.
bool LoadVoucher(qint32 file1Id, VoucherDocument* doc, VoucherLink* link,
                 platform::db::Result* result = nullptr);

}  // namespace accounts
