#pragma once
// The goods a customer brings back with a bill under way, kept as a scratch
// return in the work database (SPT, SPDetT) until the bill's save posts it.
// The save is whole or absent: one transaction of the work connection.

#include <QDate>
#include <QList>
#include <QString>

#include "platform/db.h"
#include "sales/bill_document.h"

namespace sales::returns {

// How the return is paid back: the party side of the posting.
enum class ReturnPayBy { Cash, Card, Credit };

// The window's contents as the scratch tables take them.
struct ScratchReturn {
    qint32 rfsId = 0;  // the bill's scratch return; 0 for none yet
    QString docPref;
    qint64 docNo = 0;
    qint16 docId = 142;
    QDate docDate;
    qint32 cntId = 0;
    qint32 sManId = 0;
    double footer[8] = {};  // DiscRate, DiscVal, STaxRate, STaxVal, AddOth..., LessOth...
    double amtRct = 0;
    double net = 0;
    QString roundNet;  // the rounded net as shown: the amount returned
    QString docRmk;
    QString tptName;
    ReturnPayBy payBy = ReturnPayBy::Credit;
    qint32 cardActId = 0;  // the card account a validation chose; 0 for none
    double payCash = 0, payCredit = 0, payCard = 0, payCheque = 0, payGV = 0;
    QString cardName, cardNo;
    QList<BillLine> lines;  // the lines that hold a product, in grid order
};

struct ScratchSaved {
    qint32 rfsId = 0;
    bool added = false;  // the header row was added (UpInd 1), not rewritten (2)
};

// Writes the header and replaces the lines; a scratch id whose header is
// gone is saved under a new id. Nothing is written when a step fails.
platform::db::Result WriteScratchReturn(const ScratchReturn& s, ScratchSaved* saved);

// The party side (Grp1Id, Act1Id): cash is account 1 of group 2; card the
// chosen card account, else the card account in force at the date; credit
// the customer's account.
struct PartySide {
    qint32 grpId = 0;
    qint32 actId = 0;
};
PartySide ReturnPartySide(const ScratchReturn& s, platform::db::Result* result);

}  // namespace sales::returns
