#include "masters/accounts/bill_wise.h"

#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>
#include <cmath>
#include <initializer_list>

#include "core/doc_types.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/jet_functions.h"
#include "platform/statement_cache.h"
#include "platform/stored_text.h"
#include "printing/text_layout.h"

namespace account_masters {

namespace db = platform::db;

namespace {

// Amounts that differ by less than this are the same amount of money.
constexpr double kPaisaTolerance = 0.0000001;

QString isoDate(const QDate& date) {
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

QDate storedDate(const QVariant& value) {
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}

// A stored date as the dialog lists it, dd-MM-yyyy. The open items of every
// party line of a save pass here: a valid stored date of the usual
// yyyy-MM-dd form (years 1000 to 9999) is rewritten digit by digit, anything
// else goes through QDate.
QString listedDate(const QVariant& value) {
    const QString stored = value.toString();
    const auto digit = [&stored](int i) {
        const char16_t c = stored[i].unicode();
        return c >= u'0' && c <= u'9' ? c - u'0' : -1;
    };
    const auto number = [&digit](std::initializer_list<int> positions) {
        int n = 0;
        for (int i : positions) {
            if (digit(i) < 0) return -1;
            n = n * 10 + digit(i);
        }
        return n;
    };
    const bool shaped = stored.size() >= 10 && stored[4] == u'-' && stored[7] == u'-';
    const int year = shaped ? number({0, 1, 2, 3}) : -1;
    const int month = shaped ? number({5, 6}) : -1;
    const int day = shaped ? number({8, 9}) : -1;
    if (year < 1000 || month < 0 || day < 0 || !QDate::isValid(year, month, day))
        return storedDate(value).toString(QStringLiteral("dd-MM-yyyy"));
    const QChar listed[] = {stored[8], stored[9], u'-',      stored[5], stored[6],
                            u'-',      stored[0], stored[1], stored[2], stored[3]};
    return QString(listed, 10);
}

// The extension text kept on an item: its first 8 characters, trimmed and
// padded with blanks to 8.
QString itemExt(const QVariant& ext) {
    return printing::PadText(8, ext.toString().left(8).trimmed(), printing::AlignLeft);
}

QString sideCaption(const QString& side) {
    return side.trimmed() == QLatin1String("1") ? QStringLiteral("Dr") : QStringLiteral("Cr");
}

// The columns every read of items starts with, in this order, so that a
// row of items is read by position (a query asked by name looks the name up
// in a record it builds afresh for each column).
const char* const kItemColumns = "AgA1Id, DocId, DocPref, DocNo, DocDate, ActEffect, DocAmt";
enum ItemCol : int {
    kItemId = 0,
    kItemDocId = 1,
    kItemDocPref = 2,
    kItemDocNo = 3,
    kItemDocDate = 4,
    kItemSide = 5,
    kItemDocAmt = 6,
    kItemAdjusted = 7,  // the open items' read adds what was adjusted against each
};

// An item as stored, with what was adjusted against it when read so.
// docNo: prefix and number as one text, empty for an opening balance.
struct StoredItem {
    qint64 id = 0;
    int docId = 0;
    QString docNo, side;
    QVariant date;
    double docAmt = 0, adjusted = 0;
    double pending() const { return Round2(docAmt - adjusted); }
};

bool isOpeningBalance(int docId) {
    return docId == -1;
}

StoredItem storedItem(const QSqlQuery& item, bool withAdjusted) {
    const int docId = item.value(kItemDocId).toInt();
    return {item.value(kItemId).toLongLong(),
            docId,
            isOpeningBalance(docId)
                ? QString()
                : item.value(kItemDocPref).toString() + item.value(kItemDocNo).toString(),
            item.value(kItemSide).toString(),
            item.value(kItemDocDate),
            item.value(kItemDocAmt).toDouble(),
            withAdjusted ? item.value(kItemAdjusted).toDouble() : 0};
}

// A text bound as a value: never Null, so that an empty prefix is stored
// and matched as the empty text.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

QString prefixKey(const QString& prefix) {
    return text(db::FoldCase(prefix.trimmed()));
}

// The conditions that find a document's rows, and their values: company,
// year (when asked), location, type, prefix, number, party and side (when
// asked).
struct DocMatch {
    QString where;
    QVariantList values;
};

DocMatch matchOf(qint16 newId, const QVariant& oldId, qint16 locId, qint16 docId,
                 const QString& prefix, qint32 docNo, qint32 actId, const QString& side) {
    DocMatch m;
    m.where = QStringLiteral("NewId = ?");
    m.values << newId;
    if (oldId.isValid()) {
        m.where += QStringLiteral(" And OldId = ?");
        m.values << oldId;
    }
    m.where += QStringLiteral(
        " And LocId = ? And DocId = ? And Trim(Ucase(DocPref)) = ? And DocNo = ? And ActId = ?");
    m.values << locId << docId << prefixKey(prefix) << docNo << actId;
    if (!side.isNull()) {
        m.where += QStringLiteral(" And Trim(ActEffect) = ?");
        m.values << text(side.trimmed());
    }
    return m;
}

// This document's rows, with or without the year and the side.
DocMatch docMatch(const BillAdjDocument& doc, bool withYear, bool withSide) {
    return matchOf(doc.VXNewId, withYear ? QVariant(doc.VXOldId) : QVariant(), doc.LocId,
                   doc.VXDocId, doc.VXDocPref, doc.VXDocNo, doc.VXActId,
                   withSide ? doc.SvActEff : QString());
}

// The adjusting document of an adjustment row.
DocMatch adjusterMatch(const QSqlRecord& adj, bool withSide) {
    return matchOf(
        adj.value(QStringLiteral("NewId")).toInt(), adj.value(QStringLiteral("OldId")),
        adj.value(QStringLiteral("LocId")).toInt(), adj.value(QStringLiteral("DocId")).toInt(),
        adj.value(QStringLiteral("DocPref")).toString(), adj.value(QStringLiteral("DocNo")).toInt(),
        adj.value(QStringLiteral("ActId")).toInt(),
        withSide ? adj.value(QStringLiteral("ActEffect")).toString() : QString());
}

// The first value of the first row; 0 when none. The look-ups of a save
// run once per party and item: their statements are prepared once and kept.
db::Result scalar(const QString& cn, const QString& sql, const QVariantList& values,
                  QVariant* value) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(cn, sql, values, &row);
    *value = row.value(0);
    return run;
}

// A write of fixed SQL, its statement kept.
db::Result write(const QString& cn, const QString& sql, const QVariantList& values = {}) {
    return db::execCached(cn, sql, values);
}

// Every row of a query, read before the rows it found are changed.
db::Result records(const QString& cn, const QString& sql, const QVariantList& values,
                   QList<QSqlRecord>* rows) {
    QSqlQuery q;
    const db::Result run = db::select(cn, sql, values, &q);
    if (run)
        while (q.next()) rows->append(q.record());
    return run;
}

// What documents of the company adjusted against the item, all or all but
// one adjustment.
db::Result adjustedAgainst(const QString& cn, qint16 newId, qint64 aga1Id, qint64 exceptAga2Id,
                           double* sum) {
    QVariant v;
    const db::Result run =
        scalar(cn,
               QStringLiteral(
                   "Select Sum(AdjAmt) from AgA2 where AgA1Id = ? And NewId = ? And AgA2Id <> ?"),
               {aga1Id, newId, exceptAga2Id}, &v);
    *sum = v.toDouble();
    return run;
}

// The own item of a document: its id and amount (0 when it has none).
db::Result findItem(const QString& cn, const DocMatch& match, qint64* id, double* docAmt,
                    QVariant* ext = nullptr) {
    QVariantList row;
    const db::Result run = db::selectFirstRow(
        cn, QStringLiteral("Select AgA1Id, DocAmt, AgA1Ext from AgA1 where ") + match.where,
        match.values, &row);
    *id = row.value(0).toLongLong();
    *docAmt = row.value(1).toDouble();
    if (ext) *ext = row.value(2);
    return run;
}

db::Result nextId(const QString& cn, const QString& sql, qint64* id) {
    QVariant max;
    const db::Result run = scalar(cn, sql, {}, &max);
    *id = run ? max.toLongLong() + 1 : 0;
    return run;
}

db::Result setItemAmount(const QString& cn, qint64 aga1Id, double docAmt) {
    return write(cn, QStringLiteral("Update AgA1 set DocAmt = ? where AgA1Id = ?"),
                 {Round2(docAmt), aga1Id});
}

// Adds an item for the adjusting document of an adjustment row, with its
// columns copied from the adjustment.
db::Result addAdjusterItem(const QString& cn, const QSqlRecord& adj, double docAmt,
                           const QString& ext) {
    qint64 id = 0;
    if (const db::Result taken = nextId(cn, QStringLiteral("Select Max(AgA1Id) from AgA1"), &id);
        !taken)
        return taken;
    QVariantList values{id};
    for (const char* column : {"NewId", "OldId", "LocId", "DocId", "DocPref", "DocNo", "DocDate",
                               "DueDate", "File1Id", "GrpId", "ActId", "ActEffect"})
        values << adj.value(QLatin1String(column));
    values << Round2(docAmt) << platform::StoredText(QString()) << platform::StoredText(ext);
    return write(cn,
                 QStringLiteral("Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, "
                                "DocNo, DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, "
                                "DocAmt, DocRmk, AgA1Ext) values "
                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 values);
}

// Gives an amount back to the adjusting document of an adjustment row: onto
// its own item, or onto a new one when it has none.
db::Result giveBack(const QString& cn, const QSqlRecord& adj, bool withSide, double amount,
                    const QString& newItemExt) {
    qint64 id = 0;
    double docAmt = 0;
    if (const db::Result found = findItem(cn, adjusterMatch(adj, withSide), &id, &docAmt); !found)
        return found;
    if (id != 0) return setItemAmount(cn, id, docAmt + amount);
    return addAdjusterItem(cn, adj, amount, newItemExt);
}

AdjRow rowOfItem(const StoredItem& item, double pending, bool shortDate) {
    AdjRow row;
    row.date = shortDate ? QLocale::system().toString(storedDate(item.date), QLocale::ShortFormat)
                         : listedDate(item.date);
    row.docNo = item.docNo;
    row.type = core::GetDocType(item.docId);
    row.amount = Round2(pending);
    row.side = sideCaption(item.side);
    row.aga1Id = item.id;
    return row;
}

// The columns of this document on its adjustment and item rows, in the
// order LocId, DocId, DocPref, DocNo, DocDate, DueDate, File1Id, GrpId,
// ActId, ActEffect.
QVariantList docColumns(const BillAdjDocument& doc, qint32 grpId) {
    return {doc.LocId,
            doc.VXDocId,
            text(doc.VXDocPref),
            doc.VXDocNo,
            isoDate(doc.VXDocDate),
            isoDate(doc.VXDueDate),
            doc.VXFile1Id,
            grpId,
            doc.VXActId,
            text(doc.SvActEff)};
}

const QString kDocColumnsSet = QStringLiteral(
    "LocId = ?, DocId = ?, DocPref = ?, DocNo = ?, DocDate = ?, DueDate = ?, File1Id = ?, "
    "GrpId = ?, ActId = ?, ActEffect = ?");

// The amount an item still has for a row, leaving out the row's own
// adjustment, as it stands now in the database.
db::Result pendingNow(const BillAdjDocument& doc, const AdjRow& row, double* pending) {
    QVariant left;
    const db::Result read = scalar(
        doc.VXCon,
        QStringLiteral("Select DocAmt - coalesce((Select Sum(AdjAmt) from AgA2 where AgA1Id = "
                       "AgA1.AgA1Id And NewId = ? And AgA2Id <> ?), 0) from AgA1 where AgA1Id = ?"),
        {doc.VXNewId, row.aga2Id, row.aga1Id}, &left);
    *pending = Round2(left.toDouble());
    return read;
}

// Another counter may have adjusted the same item since the dialog loaded:
// the first row that now takes more than the item has left.
db::Result checkPendingAgain(const BillAdjDocument& doc, const QList<AdjRow>& rows,
                             AdjRefusal* refusal) {
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].adjusted <= 0) continue;
        double pending = 0;
        if (const db::Result read = pendingNow(doc, rows[i], &pending); !read) return read;
        if (rows[i].adjusted > pending + kPaisaTolerance) {
            *refusal = {QStringLiteral("Amount is greater than Doc Amount."), i};
            return {};
        }
    }
    return {};
}

db::Result writeAdjustment(const BillAdjDocument& doc, qint32 grpId, const AdjRow& row,
                           double total) {
    QVariant exists;
    if (row.aga2Id != 0)
        if (const db::Result read =
                scalar(doc.VXCon, QStringLiteral("Select AgA2Id from AgA2 where AgA2Id = ?"),
                       {row.aga2Id}, &exists);
            !read)
            return read;
    QVariantList values = docColumns(doc, grpId);
    values << Round2(total) << Round2(row.adjusted);
    if (exists.isValid()) {
        values << row.aga2Id;
        return write(doc.VXCon,
                     QStringLiteral("Update AgA2 set ") + kDocColumnsSet +
                         QStringLiteral(", AgA2Ext = '', DocAmt = ?, AdjAmt = ? where AgA2Id = ?"),
                     values);
    }
    qint64 id = 0;
    if (const db::Result taken =
            nextId(doc.VXCon, QStringLiteral("Select Max(AgA2Id) from AgA2"), &id);
        !taken)
        return taken;
    values = QVariantList{id, row.aga1Id, doc.VXNewId, doc.VXOldId} + values;
    return write(doc.VXCon,
                 QStringLiteral("Insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, "
                                "DocPref, DocNo, DocDate, DueDate, File1Id, GrpId, ActId, "
                                "ActEffect, DocAmt, AdjAmt, AgA2Ext) values "
                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
                 values);
}

db::Result writeAdjustments(const BillAdjDocument& doc, qint32 grpId, const QList<AdjRow>& rows,
                            double total) {
    for (const AdjRow& row : rows) {
        db::Result written;
        if (row.adjusted > 0)
            written = writeAdjustment(doc, grpId, row, total);
        else if (row.aga2Id != 0)
            written =
                write(doc.VXCon, QStringLiteral("Delete from AgA2 where AgA2Id = ?"), {row.aga2Id});
        if (!written) return written;
    }
    return {};
}

// How much the own item's amount falls in an edit: the amount as last saved
// less the new one, plus what each row adjusts more than before.
double ownItemChange(double preAmt, double total, const QList<AdjRow>& rows) {
    double change = Round2(preAmt - total);
    for (const AdjRow& row : rows)
        change = Round2(change + row.adjusted - row.lastSaved.toDouble());
    return change;
}

// Writes the own item with the amount; deletes it when that is exactly 0
// and it was there before.
db::Result writeOwnItem(const BillAdjDocument& doc, qint32 grpId, qint64 id, double docAmt,
                        const QVariant& ext) {
    QVariantList values = docColumns(doc, grpId);
    values << Round2(docAmt) << itemExt(ext);
    if (id != 0) {
        values << id;
        const db::Result updated =
            write(doc.VXCon,
                  QStringLiteral("Update AgA1 set ") + kDocColumnsSet +
                      QStringLiteral(", DocAmt = ?, DocRmk = '', AgA1Ext = ? where AgA1Id = ?"),
                  values);
        if (!updated || Round2(docAmt) != 0) return updated;
        return write(doc.VXCon, QStringLiteral("Delete from AgA1 where AgA1Id = ?"), {id});
    }
    if (const db::Result taken =
            nextId(doc.VXCon, QStringLiteral("Select Max(AgA1Id) from AgA1"), &id);
        !taken)
        return taken;
    values = QVariantList{id, doc.VXNewId, doc.VXOldId} + values;
    return write(doc.VXCon,
                 QStringLiteral("Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, "
                                "DocNo, DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, "
                                "DocAmt, AgA1Ext, DocRmk) values "
                                "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '')"),
                 values);
}

// The own item after the adjustments: what is left on account in a new
// document; in an edit the item's amount less the change, so that it always
// holds the document's amount less its own adjustments.
db::Result saveOwnItem(const BillAdjDocument& doc, qint32 grpId, bool editMode,
                       const AdjTotals& totals, double change) {
    if (!editMode && totals.unAdjust <= 0) return {};  // all of it adjusted: no item
    qint64 id = 0;
    double docAmt = 0;
    QVariant ext;
    if (const db::Result found = findItem(doc.VXCon, docMatch(doc, true, true), &id, &docAmt, &ext);
        !found)
        return found;
    if (!editMode) {
        if (totals.unAdjust <= 0) return {};
        return writeOwnItem(doc, grpId, id, totals.unAdjust, ext);
    }
    if (totals.unAdjust > 0 && id == 0) return writeOwnItem(doc, grpId, 0, totals.unAdjust, ext);
    if (totals.unAdjust >= 0 && id != 0) return writeOwnItem(doc, grpId, id, docAmt - change, ext);
    return {};
}

}  // namespace

double Round2(double value) {
    // Away from a half paisa the arithmetic rounding is the shown one; at a
    // half, the shown text decides.
    const double cents = value * 100.0;
    const double rounded = std::round(cents);
    if (std::fabs(std::fabs(cents - rounded) - 0.5) > 1e-6) return rounded / 100.0;
    return core::FmtAmt(value).toDouble();
}

bool IsMissingTable(const db::DbError& error) {
    return error.providerSays(QLatin1StringView("no such table"));
}

namespace {

// The masters kept while a KeepPartyMasters is in scope (the outermost
// one clears them).
int g_keepDepth = 0;
QHash<qint32, PartyMaster>& keptMasters() {
    static QHash<qint32, PartyMaster> kept;
    return kept;
}

}  // namespace

KeepPartyMasters::KeepPartyMasters() {
    ++g_keepDepth;
}

KeepPartyMasters::~KeepPartyMasters() {
    if (--g_keepDepth == 0) keptMasters().clear();
}

db::Result ReadPartyMaster(qint32 actId, PartyMaster* party) {
    if (g_keepDepth > 0)
        if (const auto kept = keptMasters().constFind(actId); kept != keptMasters().cend()) {
            *party = *kept;
            return {};
        }
    QVariantList row;
    const db::Result read = db::selectFirstRow(
        QLatin1String(db::cnMst),
        QStringLiteral("Select ActName, ActMst.ActGrpId, ActGrpType from ActMst left join "
                       "ActGrpMst on ActMst.ActGrpId = ActGrpMst.ActGrpId where ActId = ?"),
        {actId}, &row);
    *party = PartyMaster();
    party->name = row.value(0).toString();
    party->grpId = row.value(1).toInt();
    party->grpType = row.value(2).toString();
    if (read && g_keepDepth > 0) keptMasters().insert(actId, *party);
    return read;
}

QString PartyName(qint32 actId, db::Result* result) {
    PartyMaster party;
    db::passOn(result, ReadPartyMaster(actId, &party));
    return party.name;
}

qint32 PartyGroup(qint32 actId, db::Result* result) {
    PartyMaster party;
    db::passOn(result, ReadPartyMaster(actId, &party));
    return party.grpId;
}

namespace {

// The open items kept while a KeepOpenItems is in scope (the outermost one
// clears them): the parties still to hand out, and their items once read.
struct KeptOpenItems {
    int depth = 0;
    QString con;
    qint16 newId = 0;
    QString side;
    QList<qint32> parties;
    bool read = false;
    QHash<qint32, QList<StoredItem>> items;
};

KeptOpenItems& keptItems() {
    static KeptOpenItems kept;
    return kept;
}

bool keepsItemsOf(const BillAdjDocument& doc) {
    const KeptOpenItems& kept = keptItems();
    return kept.depth > 0 && kept.con == doc.VXCon && kept.newId == doc.VXNewId &&
           kept.side == text(doc.VXActEff) && kept.parties.contains(doc.VXActId);
}

// The columns of the read of several parties' items, in this order: the
// item's number read as the text the driver would make of it, and its side
// left out (the read asks for the side it keeps).
enum KeptCol : int {
    kKeptId = 0,
    kKeptDocId = 1,
    kKeptDocNo = 2,
    kKeptDocDate = 3,
    kKeptDocAmt = 4,
    kKeptAdjusted = 5,
    kKeptParty = 6,
};

// The open items of every kept party in one read, as LoadOpenItems reads
// them party by party; the texts of an item are made only when it is open.
db::Result readKeptItems() {
    KeptOpenItems& kept = keptItems();
    QStringList marks;
    QVariantList values{kept.newId};
    for (qint32 party : kept.parties) {
        marks << QStringLiteral("?");
        values << party;
    }
    values << kept.side << kept.newId;
    db::RowStatement items(
        kept.con,
        QStringLiteral("Select AgA1Id, DocId, ifnull(DocPref, '') || ifnull(DocNo, ''), DocDate, "
                       "DocAmt, coalesce((Select Sum(AdjAmt) from AgA2 where AgA2.AgA1Id = "
                       "AgA1.AgA1Id And AgA2.NewId = ?), 0), ActId from AgA1 where ActId in (%1) "
                       "And ActEffect = ? And NewId = ? order by ActId, DocDate, AgA1Id")
            .arg(marks.join(QStringLiteral(", "))));
    if (const db::Result run = items.run(values); !run) return run;
    for (; items.hasRow(); items.next()) {
        StoredItem item;
        item.docAmt = items.number(kKeptDocAmt);
        item.adjusted = items.number(kKeptAdjusted);
        if (item.pending() <= 0) continue;
        item.id = qint64(items.number(kKeptId));
        item.docId = int(items.number(kKeptDocId));
        if (!isOpeningBalance(item.docId)) item.docNo = items.text(kKeptDocNo);
        item.side = kept.side;
        item.date = items.text(kKeptDocDate);
        kept.items[qint32(items.number(kKeptParty))].append(item);
    }
    if (!items.stepped()) return items.stepped();
    kept.read = true;
    return {};
}

// Hands the party's kept items out, once: asked again, it is read afresh.
db::Result takeKeptItems(const BillAdjDocument& doc, const QSet<qint64>& skip, bool shortDate,
                         QList<AdjRow>* rows) {
    KeptOpenItems& kept = keptItems();
    if (!kept.read)
        if (const db::Result read = readKeptItems(); !read) return read;
    kept.parties.removeAll(doc.VXActId);
    for (const StoredItem& item : kept.items.take(doc.VXActId))
        if (!skip.contains(item.id)) rows->append(rowOfItem(item, item.pending(), shortDate));
    return {};
}

// A write of the party's records: its kept items are no longer what is
// stored, so it is read afresh when asked.
void forgetKeptItems(qint32 actId) {
    keptItems().parties.removeAll(actId);
    keptItems().items.remove(actId);
}

// A write that may touch any party's records: every party is read afresh.
void forgetAllKeptItems() {
    keptItems().parties.clear();
    keptItems().items.clear();
}

}  // namespace

KeepOpenItems::KeepOpenItems(const BillAdjDocument& doc, const QList<qint32>& parties) {
    KeptOpenItems& kept = keptItems();
    if (kept.depth++ > 0) return;
    kept.con = doc.VXCon;
    kept.newId = doc.VXNewId;
    kept.side = text(doc.VXActEff);
    for (qint32 party : parties)
        if (!kept.parties.contains(party)) kept.parties << party;
}

KeepOpenItems::~KeepOpenItems() {
    if (--keptItems().depth == 0) keptItems() = KeptOpenItems();
}

db::Result LoadOpenItems(const BillAdjDocument& doc, const QSet<qint64>& skip, bool shortDate,
                         QList<AdjRow>* rows) {
    if (keepsItemsOf(doc)) return takeKeptItems(doc, skip, shortDate, rows);
    // Each item with what the company's documents adjusted against it, in
    // one read of a kept statement.
    db::Result prepared;
    QSqlQuery* cached = db::cachedStatement(
        doc.VXCon,
        QStringLiteral("Select %1, coalesce((Select Sum(AdjAmt) from AgA2 where AgA2.AgA1Id = "
                       "AgA1.AgA1Id And AgA2.NewId = ?), 0) as Adjusted from AgA1 where ActId = ? "
                       "And ActEffect = ? And NewId = ? order by DocDate, AgA1Id")
            .arg(QLatin1String(kItemColumns)),
        &prepared);
    if (!cached) return prepared;
    QSqlQuery& items = *cached;
    if (const db::Result run =
            db::exec(items, {doc.VXNewId, doc.VXActId, text(doc.VXActEff), doc.VXNewId});
        !run)
        return run;
    const struct ItemsDone {
        QSqlQuery& q;
        ~ItemsDone() { q.finish(); }
    } done{items};
    while (items.next()) {
        const StoredItem item = storedItem(items, true);
        if (skip.contains(item.id) || item.pending() <= 0) continue;
        rows->append(rowOfItem(item, item.pending(), shortDate));
    }
    return {};
}

db::Result LoadEditDocAdj(const BillAdjDocument& doc, EditLoad* load) {
    *load = EditLoad();
    qint64 ownId = 0;
    if (const db::Result found =
            findItem(doc.VXCon, docMatch(doc, true, true), &ownId, &load->preAmt);
        !found)
        return found;

    const DocMatch own = docMatch(doc, false, true);
    QSqlQuery adjs;
    if (const db::Result run =
            db::select(doc.VXCon,
                       QStringLiteral("Select AgA2Id, AgA1Id, AdjAmt from AgA2 where ") +
                           own.where + QStringLiteral(" order by DocDate, AgA2Id"),
                       own.values, &adjs);
        !run)
        return run;
    QSet<qint64> listed;
    while (adjs.next()) {
        const qint64 aga1Id = adjs.value(1).toLongLong();
        const double adjAmt = adjs.value(2).toDouble();
        load->preAmt += adjAmt;
        QSqlQuery item;
        if (const db::Result run = db::select(doc.VXCon,
                                              QStringLiteral("Select %1 from AgA1 where AgA1Id = ?")
                                                  .arg(QLatin1String(kItemColumns)),
                                              {aga1Id}, &item);
            !run)
            return run;
        double adjusted = 0;
        if (const db::Result sum = adjustedAgainst(doc.VXCon, doc.VXNewId, aga1Id, 0, &adjusted);
            !sum)
            return sum;
        const bool found = item.next();
        const double itemAmt = found ? item.value(kItemDocAmt).toDouble() : 0;
        AdjRow row = found ? rowOfItem(storedItem(item, false), 0, false) : AdjRow();
        row.aga1Id = aga1Id;
        row.amount = Round2(itemAmt - adjusted + adjAmt);
        row.adjusted = Round2(adjAmt);
        row.lastSaved = core::FmtAmt(adjAmt);
        row.aga2Id = adjs.value(0).toLongLong();
        load->rows.append(row);
        listed.insert(aga1Id);
    }
    if (const db::Result others = LoadOpenItems(doc, listed, true, &load->rows); !others)
        return others;
    load->hasOwnItem = ownId != 0;
    if (load->hasOwnItem) {
        if (const db::Result sum = adjustedAgainst(doc.VXCon, doc.VXNewId, ownId, 0, &load->adjBy);
            !sum)
            return sum;
        load->adjBy = Round2(load->adjBy);
    }
    load->preAmt = Round2(load->preAmt);
    return {};
}

db::Result RecordedDocAmount(const BillAdjDocument& doc, double* amount, bool* recorded) {
    qint64 ownId = 0;
    double ownAmt = 0;
    if (const db::Result found = findItem(doc.VXCon, docMatch(doc, true, true), &ownId, &ownAmt);
        !found)
        return found;
    const DocMatch own = docMatch(doc, false, true);
    QVariantList row;
    if (const db::Result run = db::selectFirstRow(
            doc.VXCon, QStringLiteral("Select Sum(AdjAmt), Count(*) from AgA2 where ") + own.where,
            own.values, &row);
        !run)
        return run;
    *amount = Round2(ownAmt + row.value(0).toDouble());
    *recorded = ownId != 0 || row.value(1).toInt() > 0;
    return {};
}

void SpreadAmount(double amount, QList<AdjRow>& rows) {
    amount = Round2(amount);
    for (AdjRow& row : rows) {
        if (amount <= 0) {
            row.adjusted = 0;
            continue;
        }
        row.adjusted = qMin(amount, row.amount);
        amount = Round2(amount - row.adjusted);
    }
}

AdjTotals CalcAdjTotals(double total, double adjBy, const QList<AdjRow>& rows) {
    AdjTotals t;
    t.total = Round2(total);
    t.adjBy = Round2(adjBy);
    for (const AdjRow& row : rows) t.adjust += row.adjusted;
    t.adjust = Round2(t.adjust);
    t.unAdjust = Round2(t.total - t.adjBy - t.adjust);
    return t;
}

QString CheckTypedAmount(const QList<AdjRow>& rows, int row, double typed, double total,
                         double adjBy) {
    if (typed > rows.value(row).amount + kPaisaTolerance)
        return QStringLiteral("Adjusted amount can not be more than Doc Amount.");
    if (typed > total + kPaisaTolerance)
        return QStringLiteral("Adjusted amount can not be more than Total Amount.");
    double others = 0;
    for (int i = 0; i < rows.size(); ++i)
        if (i != row) others += rows[i].adjusted;
    if (Round2(others + typed) > Round2(total - adjBy) + kPaisaTolerance)
        return QStringLiteral("Total Adjusted amount can not be more than Total Amount.");
    return QString();
}

AdjRefusal ValidateAdj(const QList<AdjRow>& rows, const AdjTotals& totals) {
    const QString notAdjusted = QStringLiteral("Amount is not adjusted properly");
    if (totals.unAdjust < 0) return {notAdjusted, -1};
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].amount + kPaisaTolerance < rows[i].adjusted)
            return {QStringLiteral("Amount is greater than Doc Amount."), i};
    const double sum =
        QString::number(totals.unAdjust + totals.adjust + totals.adjBy, 'g', 15).toDouble();
    if (qAbs(sum - totals.total) > kPaisaTolerance) return {notAdjusted, -1};
    return {};
}

db::Result SaveDocAdj(const BillAdjDocument& doc, bool editMode, const QList<AdjRow>& rows,
                      const AdjTotals& totals, double preAmt, AdjRefusal* refusal) {
    *refusal = AdjRefusal();
    // A new document's rows are the party's own items; an edited one's may
    // be any party's.
    if (editMode)
        forgetAllKeptItems();
    else
        forgetKeptItems(doc.VXActId);
    db::Savepoint save(doc.VXCon);
    if (!save.begun()) return save.begun();
    if (const db::Result checked = checkPendingAgain(doc, rows, refusal);
        !checked || refusal->refused())
        return checked;
    db::Result read;
    const qint32 grpId = PartyGroup(doc.VXActId, &read);
    if (!read) return read;
    if (const db::Result written = writeAdjustments(doc, grpId, rows, totals.total); !written)
        return written;
    const double change = editMode ? ownItemChange(preAmt, totals.total, rows) : 0;
    if (const db::Result written = saveOwnItem(doc, grpId, editMode, totals, change); !written)
        return written;
    return save.commit();
}

db::Result RemoveDocAdj(const BillAdjDocument& doc) {
    forgetAllKeptItems();  // what it gives back goes to the adjusting documents' items
    const DocMatch own = docMatch(doc, true, false);
    if (const db::Result deleted =
            write(doc.VXCon, QStringLiteral("Delete from AgA2 where ") + own.where, own.values);
        !deleted)
        return deleted;
    QList<QSqlRecord> items;
    if (const db::Result read = records(
            doc.VXCon, QStringLiteral("Select AgA1Id, AgA1Ext from AgA1 where ") + own.where,
            own.values, &items);
        !read)
        return read;
    for (const QSqlRecord& item : items) {
        const qint64 id = item.value(0).toLongLong();
        QList<QSqlRecord> adjs;
        if (const db::Result read = records(
                doc.VXCon, QStringLiteral("Select * from AgA2 where AgA1Id = ?"), {id}, &adjs);
            !read)
            return read;
        for (const QSqlRecord& adj : adjs) {
            const QString ext =
                itemExt(item.value(1)) + adj.value(QStringLiteral("AgA2Ext")).toString();
            if (const db::Result back = giveBack(
                    doc.VXCon, adj, false, adj.value(QStringLiteral("AdjAmt")).toDouble(), ext);
                !back)
                return back;
            if (const db::Result deleted =
                    write(doc.VXCon, QStringLiteral("Delete from AgA2 where AgA2Id = ?"),
                          {adj.value(QStringLiteral("AgA2Id"))});
                !deleted)
                return deleted;
        }
        if (const db::Result deleted =
                write(doc.VXCon, QStringLiteral("Delete from AgA1 where AgA1Id = ?"), {id});
            !deleted)
            return deleted;
    }
    return {};
}

namespace {

// Keeps the adjustments against the item, oldest first, up to the amount;
// the first that exceeds it is cut, every later one given back whole (and
// left at 0 to be deleted).
db::Result trimAdjustments(const BillAdjDocument& doc, qint64 itemId, double mayStay) {
    QList<QSqlRecord> adjs;
    if (const db::Result read = records(
            doc.VXCon, QStringLiteral("Select * from AgA2 where AgA1Id = ? order by AgA2Id"),
            {itemId}, &adjs);
        !read)
        return read;
    mayStay = Round2(mayStay);
    for (const QSqlRecord& adj : adjs) {
        const double adjAmt = Round2(adj.value(QStringLiteral("AdjAmt")).toDouble());
        if (adjAmt <= mayStay) {
            mayStay = Round2(mayStay - adjAmt);
            continue;
        }
        const QString ext = itemExt(adj.value(QStringLiteral("AgA2Ext")));
        if (const db::Result back = giveBack(doc.VXCon, adj, true, Round2(adjAmt - mayStay), ext);
            !back)
            return back;
        if (const db::Result cut =
                write(doc.VXCon, QStringLiteral("Update AgA2 set AdjAmt = ? where AgA2Id = ?"),
                      {mayStay, adj.value(QStringLiteral("AgA2Id"))});
            !cut)
            return cut;
        mayStay = 0;
    }
    return {};
}

}  // namespace

db::Result SaveNegative(const BillAdjDocument& doc) {
    forgetAllKeptItems();  // what it gives back goes to the adjusting documents' items
    db::Savepoint save(doc.VXCon);
    if (!save.begun()) return save.begun();
    qint64 ownId = 0;
    double ownAmt = 0;
    if (const db::Result found = findItem(doc.VXCon, docMatch(doc, false, true), &ownId, &ownAmt);
        !found)
        return found;
    if (const db::Result trimmed = trimAdjustments(doc, ownId, doc.VXAmt); !trimmed) return trimmed;
    if (const db::Result deleted =
            write(doc.VXCon, QStringLiteral("Delete from AgA2 where AdjAmt = 0"));
        !deleted)
        return deleted;
    if (const db::Result set = setItemAmount(doc.VXCon, ownId, doc.VXAmt); !set) return set;
    const DocMatch own = docMatch(doc, false, true);
    if (const db::Result deleted =
            write(doc.VXCon, QStringLiteral("Delete from AgA2 where ") + own.where, own.values);
        !deleted)
        return deleted;
    return save.commit();
}

}  // namespace account_masters
