/*
 * Saves the opening stock lines of a company and year into OpStk in one transaction and queues the
 * rate and code rows that follow from them. SaveOpStk first turns away a repeated code and
 * finishes what an earlier save left pending; OpStkSaver then writes the lines, removes the
 * deleted rows and records the queue. Each line passes through its stored row, key, serial and
 * code in that order, as each step needs the ones before it. The queue is worked off only after
 * the commit.
 */
#include "stock/opening/opening_save.h"

#include <QDate>
#include <QHash>
#include <QVariantList>

#include "core/month_cells.h"
#include "core/pending_writers.h"
#include "core/pending_writes.h"
#include "core/query_helpers.h"
#include "core/retail_codes.h"
#include "platform/statement_cache.h"
#include "platform/stored_text.h"
#include "platform/vb_format.h"
#include "printing/text_layout.h"
#include "purchase/save/batch_serial.h"
#include "purchase/save/purchase_save.h"
#include "purchase/save/retail_code.h"

namespace stock::opening {

namespace db = platform::db;
namespace vb = platform::vb;

namespace {

// The same 85 stands as a literal DocId in kInsertLine, so the two have to change together.
constexpr qint16 kOpeningDoc = 85;
constexpr int kCodeWidth = 20;
constexpr int kSerialDigits = 6;

// The number a stored serial reads as: its first six characters.
qint64 SerialOf(const QString& stored) {
    // A stored "0042" reads as 42. Text that starts with no number reads as 0, which serialOf
    // takes as having no serial.
    return static_cast<qint64>(vb::Val(stored.left(kSerialDigits)));
}

// One rate method of PrdExt2: its digit, then its percentage cell in five
// characters (blanks in front, a longer text cut).
QString MethodText(const QString& method, const QString& percent) {
    // "MU" with "12.5" becomes "1 12.5" and "DOMRP" with "10.00" becomes "210.00". An unknown or
    // empty method puts a blank in place of the digit, so the percentage keeps its position.
    const QString m = method.trimmed().toUpper();
    const QString digit = m == QLatin1String("MU")      ? QStringLiteral("1")
                          : m == QLatin1String("DOMRP") ? QStringLiteral("2")
                                                        : QStringLiteral(" ");
    return digit + printing::PadText(5, percent, printing::AlignRight);
}

// The same method texts as in MethodText, here as the numbers the queued sale rate uses; a new
// method has to be added to both.
qint16 MethodNumber(const QString& method) {
    const QString m = method.trimmed().toUpper();
    if (m == QLatin1String("MU")) return core::rkMarkUp;
    if (m == QLatin1String("DOMRP")) return core::rkDiscOffMRP;
    return core::rkNone;
}

QString MonthStored(const QString& cell) {
    // An empty cell, or one that gives no valid month, is stored as the agreed "no month" date.
    const QDate month = cell.isEmpty() ? QDate() : core::MonthOfCell(cell);
    return vb::StoredDate(month.isValid() ? month : core::NoMonthStored());
}

// The row writes, run once per line of a year's whole opening stock.
const QString kInsertLine = QStringLiteral(
    "Insert into OpStk (SrNo, PrdId, Qty, UnitId, Rate, TaxType, TaxRate, TaxVal, PrdExt1, "
    "PrdExt2, PrdExt4, MRPRate, SalRate, Rmk, WSQty, WSRate, PackDate, ExpDate, RefId, PrdExt3, "
    "PrdExt5, OpStkId, NewId, OldId, DocId) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?, 1, '', '', ?, ?, ?, 85)");
// The first 18 placeholders follow the order of kInsertLine, so that both statements can take the
// same list of values. Company, year and document number stay as the row was inserted.
const QString kUpdateLine = QStringLiteral(
    "Update OpStk set SrNo = ?, PrdId = ?, Qty = ?, UnitId = ?, Rate = ?, TaxType = ?, TaxRate = "
    "?, TaxVal = ?, PrdExt1 = ?, PrdExt2 = ?, PrdExt4 = ?, MRPRate = ?, SalRate = ?, Rmk = ?, "
    "WSQty = ?, WSRate = ?, PackDate = ?, ExpDate = ?, RefId = 1, PrdExt3 = '', PrdExt5 = '' "
    "where OpStkId = ?");

// The key holds the company but not the year, so the saves of all years of a company share one
// pending record.
QString PendingKey(qint16 newId) {
    return QStringLiteral("OpStk %1").arg(newId);
}

// What a line keeps of its stored row: key, serial and the characters of
// PrdExt1 after the code.
struct StoredRow {
    // An id of 0 means that no stored row was found, and the line is then inserted.
    qint64 id = 0;
    QString prdExt1;
    QString prdExt4;
};

// Serves a single save: the last key, the serials and the queued writes build up from line to
// line. The settings, document and progress are held by reference and must outlive it.
class OpStkSaver {
  public:
    OpStkSaver(const OpStkSettings& settings, const OpStkDocument& doc,
               const core::RowProgress& progress)
        : settings_(settings),
          doc_(doc),
          progress_(progress),
          serials_(settings.newId, settings.oldId) {
        pending_.docKey = PendingKey(settings.newId);
    }

    db::Result writeAll() {
        // The code style comes first because codeOf and recordLine both depend on it.
        if (db::Result r = purchase::ReadCodeStyle(settings_.newId, settings_.oldId, &style_); !r)
            return r;
        core::ProgressSteps steps(progress_, doc_.LastLineRow());
        for (int row = 1; row <= doc_.LastLineRow(); ++row) {
            steps.Step();
            if (db::Result r = writeLine(row); !r) return r;
        }
        // Deletions come after the lines. The rows to be deleted are thus still there when nextKey
        // looks for the largest key, and a new line cannot take the key of one of them.
        for (const QString& key : doc_.DeletedKeys())
            if (db::Result r = removeLine(key); !r) return r;
        // Reached only when every line and deletion has gone through, so the queue recorded is
        // that of the whole document.
        return core::pending::Record(pending_);
    }

  private:
    db::Result readStored(const QString& key, StoredRow* stored) {
        // A line without a key is no error: the call succeeds and leaves the id at 0, which marks
        // the line as new.
        if (vb::Val(key) <= 0) return {};
        QVariantList row;
        const db::Result read = db::selectFirstRow(
            db::cnYear,
            QStringLiteral("Select OpStkId, PrdExt1, PrdExt4 from OpStk where OpStkId = ?"),
            {static_cast<qint64>(vb::Val(key))}, &row);
        if (read && !row.isEmpty())
            *stored = {row.value(0).toLongLong(), core::TextVal(row.value(1)),
                       core::TextVal(row.value(2))};
        return read;
    }

    db::Result nextKey(qint64* key) {
        // The largest key is read for the first new line only and counted on in memory after that:
        // from 57 the new lines get 58, 59 and so on.
        if (lastKey_ < 0) {
            QVariantList largest;
            if (db::Result r = db::selectFirstRow(
                    db::cnYear, QStringLiteral("Select Max(OpStkId) from OpStk"), {}, &largest);
                !r)
                return r;
            lastKey_ = static_cast<qint64>(core::NumVal(largest.value(0)));
        }
        *key = ++lastKey_;
        return {};
    }

    // A stored serial stays; a new line, or one whose serial reads 0 or
    // less, takes the next one.
    db::Result serialOf(const StoredRow& stored, QString* serial) {
        if (stored.id > 0 && SerialOf(stored.prdExt4) > 0) {
            *serial = stored.prdExt4;
            return {};
        }
        db::Result read;
        const qint64 next = serials_.Next(&read);
        // The number is used only once its reading is known to have succeeded; a failure ends the
        // save.
        if (!read) return read;
        *serial = SerialText(next) + stored.prdExt4.mid(kSerialDigits);
        return {};
    }

    QString codeOf(const OpStkLine& line, qint64 id, const QString& serial) {
        const QString typed = purchase::TypedCode(line.cell(kCode), false);
        // Style 5 keeps the typed code even when it is empty. Style 6 keeps it when there is one
        // and otherwise generates, and under the other styles what was typed is not used.
        const bool keepsTyped = style_.strCodeStyle == QLatin1String("5") ||
                                (style_.strCodeStyle == QLatin1String("6") && !typed.isEmpty());
        if (keepsTyped) return typed;
        return GenRetlCode(style_, static_cast<qint32>(line.num(kPrdId)), id, SerialOf(serial))
            .left(kCodeWidth);
    }

    db::Result writeLine(int row) {
        const OpStkLine& line = doc_.line(row);
        StoredRow stored;
        if (db::Result r = readStored(line.cell(kKey), &stored); !r) return r;
        // A line whose key no longer finds a row counts as added too, and gets a fresh key instead
        // of its old one.
        const bool added = stored.id <= 0;
        qint64 id = stored.id;
        if (added)
            if (db::Result r = nextKey(&id); !r) return r;
        QString serial;
        if (db::Result r = serialOf(stored, &serial); !r) return r;
        const QString code = codeOf(line, id, serial);
        // The code fills the first 20 characters, with blanks behind a short one, and whatever the
        // stored row held after them is carried over. Without that part an update would wipe it.
        const QString prdExt1 = printing::PadText(kCodeWidth, code, printing::AlignLeft) +
                                stored.prdExt1.mid(kCodeWidth);
        // The order has to match the placeholders of both statements; the insert adds key, company
        // and year at the end, the update only the key.
        const QVariantList values{row,
                                  line.num(kPrdId),
                                  line.num(kQty),
                                  line.num(kUnitId),
                                  line.num(kRate),
                                  line.num(kTaxId),
                                  line.num(kTaxRate),
                                  line.num(kTaxAmt),
                                  prdExt1,
                                  RateMethodsText(line),
                                  serial,
                                  line.num(kMRP),
                                  line.num(kSaleRate),
                                  line.cell(kRemark),
                                  line.num(kWSQty),
                                  line.num(kWSRate),
                                  MonthStored(line.cell(kPackDate)),
                                  MonthStored(line.cell(kExpDate))};
        // A cell never typed (the remark, most often) is stored as '', not Null.
        const db::Result written =
            added ? insert_.run(platform::StoredTexts(
                        values + QVariantList{id, settings_.newId, settings_.oldId}))
                  : update_.run(platform::StoredTexts(values + QVariantList{id}));
        // The rate and code rows are queued only for a line that has been written.
        if (!written) return written;
        recordLine(line, code);
        return {};
    }

    // The general rate, the code and, for typed codes, the user's code row.
    void recordLine(const OpStkLine& line, const QString& code) {
        const qint32 prdId = static_cast<qint32>(line.num(kPrdId));
        core::pending::SaleRateSettings rate;
        rate.prdId = prdId;
        // Opening rates are dated at the start of the year, as the document's lines have no date
        // of their own.
        rate.rateDate = vb::StoredDate(settings_.yrStart);
        rate.salRate = line.num(kSaleRate);
        rate.newId = settings_.newId;
        rate.rateKind = MethodNumber(line.cell(kSaleMethod));
        rate.wsMethod = MethodNumber(line.cell(kWSMethod));
        rate.markDiscRate = line.num(kSalePct);
        rate.wsRate = line.num(kWSPct);
        rate.purRate = line.num(kRate);
        rate.taxType = static_cast<qint16>(line.num(kTaxId));
        rate.taxRate = line.num(kTaxRate);
        rate.mrp = line.num(kMRP);
        rate.wsQty = line.num(kWSQty);
        core::pending::AddOpeningSaleRate(pending_, rate);

        core::BarCodeRow bar;
        bar.docId = kOpeningDoc;
        bar.docDate = settings_.yrStart;
        bar.prdId = prdId;
        bar.prdName = line.cell(kName);
        bar.retlCode = code;
        bar.unitId = static_cast<qint16>(line.num(kUnitId));
        bar.unitName = line.cell(kUnit);
        bar.purRate = line.num(kRate);
        bar.mrpRate = line.num(kMRP);
        bar.salRate = line.num(kSaleRate);
        bar.wsQty = line.num(kWSQty);
        bar.wsRate = line.num(kWSRate);
        bar.taxType = QStringLiteral(" ");
        core::pending::AddCodeRow(pending_, settings_.newId, bar);

        // Only style 5 with a code typed adds a user code. A code typed under style 6 goes into
        // the code row above but not here.
        if (style_.strCodeStyle != QLatin1String("5") || code.isEmpty()) return;
        core::UserCodeRow user{
            settings_.newId,     code,          prdId, line.num(kQty), line.num(kRate),
            line.num(kSaleRate), line.num(kMRP)};
        core::pending::AddUserCode(pending_, user);
    }

    db::Result removeLine(const QString& key) {
        StoredRow stored;
        // The row is read before it is deleted because its code, needed below, stands only there.
        // A key that finds no row leaves nothing to do and counts as success.
        if (db::Result r = readStored(key, &stored); !r || stored.id <= 0) return r;
        if (db::Result r = db::execCached(
                db::cnYear, QStringLiteral("Delete from OpStk where OpStkId = ?"), {stored.id});
            !r)
            return r;
        // Queues the removal of the deleted line's code, taken without the blanks that fill it up
        // to 20 characters.
        core::pending::AddOpeningCodeDrop(pending_, settings_.newId,
                                          stored.prdExt1.left(kCodeWidth).trimmed());
        return {};
    }

    const OpStkSettings& settings_;
    const OpStkDocument& doc_;
    const core::RowProgress& progress_;
    purchase::CodeStyle style_;
    purchase::BatchSerials serials_;
    core::pending::Pending pending_;
    // Below 0 means that the largest key has not been read yet; 0 itself is a possible reading.
    qint64 lastKey_ = -1;
    db::RowStatement insert_{db::cnYear, kInsertLine};
    db::RowStatement update_{db::cnYear, kUpdateLine};
};

}  // namespace

QString GenRetlCode(const purchase::CodeStyle& style, qint32 prdId, qint64 lineId, qint64 serial,
                    db::Result* result) {
    const QString& kind = style.strCodeStyle;
    // Any other style, the typed codes of style 5 among them, gives an empty text.
    const bool generated = kind == QLatin1String("1") || kind == QLatin1String("3") ||
                           kind == QLatin1String("4") || kind == QLatin1String("6");
    if (!generated) return QString();
    // The prefix is switched off on a copy, so the caller's style keeps its setting for the lines
    // that follow.
    purchase::CodeStyle own = style;
    own.intBarPrefixOn = 0;
    purchase::CodeSource source;
    source.prdId = prdId;
    source.lineKey = static_cast<qint32>(lineId);
    source.serial = QString::number(serial);
    return purchase::GetRetailCode(own, source, result);
}

QString SerialText(qint64 serial) {
    // 7 becomes "0007", while 12345 stays as it is: the four digits are a least width and nothing
    // is cut.
    const QString digits = QString::number(serial);
    return digits.size() < 4 ? printing::PadLeftFill(4, digits, QStringLiteral("0")) : digits;
}

QString RateMethodsText(const OpStkLine& line) {
    // When only one side has a method, both are still written, so the wholesale part always starts
    // at the seventh character. A sale mark-up of "10.00" with an empty wholesale side gives
    // "110.00" and six blanks.
    if (line.cell(kSaleMethod).isEmpty() && line.cell(kWSMethod).isEmpty()) return QString();
    return MethodText(line.cell(kSaleMethod), line.cell(kSalePct)) +
           MethodText(line.cell(kWSMethod), line.cell(kWSPct));
}

std::pair<int, int> FindDuplicateCode(const OpStkDocument& doc) {
    // Each code's first line, so that a whole year's lines are checked in
    // one pass.
    QHash<QString, int> firstLine;
    for (int row = 1; row <= doc.LastLineRow(); ++row) {
        // Codes are compared exactly as the cells hold them, case and blanks included, and lines
        // without a code never clash.
        const QString& code = doc.line(row).cell(kCode);
        if (code.isEmpty()) continue;
        const auto earlier = firstLine.constFind(code);
        if (earlier != firstLine.constEnd()) return {earlier.value(), row};
        firstLine.insert(code, row);
    }
    return {0, 0};
}

OpStkSaveResult SaveOpStk(const OpStkSettings& settings, const OpStkDocument& doc,
                          const core::RowProgress& progress) {
    OpStkSaveResult out;
    std::tie(out.duplicateOf, out.duplicateRow) = FindDuplicateCode(doc);
    // A repeated code ends the save before anything is written; the two line numbers tell the
    // caller where it is.
    if (out.duplicateRow > 0) return out;
    // Writes an earlier save left for the other files go first, so that this
    // save's record does not replace them unwritten.
    const QString key = PendingKey(settings.newId);
    core::pending::Finish(key);
    {
        // The block closes the transaction before the queued writes are worked off below.
        db::Transaction year(db::cnYear);
        if (!year.begun()) {
            out.failure = year.begun();
            return out;
        }
        OpStkSaver saver(settings, doc, progress);
        // One failing line undoes the whole year's save, the lines already written included.
        if (db::Result written = saver.writeAll(); !written) {
            out.failure = written;
            year.rollback();
            return out;
        }
        if (db::Result committed = year.commit(); !committed) {
            out.failure = committed;
            return out;
        }
    }
    // The year counts as saved from the commit on. Trouble with the queued writes is told apart in
    // laterFailure and does not take the saved lines back; the words on what still waits are asked
    // for only when there was none.
    out.saved = true;
    out.laterFailure = core::pending::Finish(key);
    if (!out.laterFailure) out.waiting = core::pending::WaitingWords(key);
    return out;
}

void ReportOpStkSaveFailure(const OpStkSaveResult& result) {
    // Shows only a failure of the year's own write. A duplicate code, or a laterFailure after a
    // good save, gets no message here and is left to the caller.
    if (result.saved || result.duplicateRow > 0) return;
    purchase::ReportSaveError(result.failure.error());
}

}  // namespace stock::opening
