/*
 * Fills the rows of a purchase document as a product name, code or unit is entered, and checks and
 * removes rows. A look-up leaves its batch in state.lngBatchDetId and batchValue sets
 * state.lngCurPrdId from it; the fill helpers read these, so the look-up has to run first.
 * state.blnEnterDone tells ProductLeave that Enter has already been handled, and a code check
 * clears it. Database failures are shown through warn, and the step usually goes on with what the
 * look-up returned.
 */
#include "purchase/line_entry.h"

#include "core/document_rates.h"
#include "core/product_creation.h"
#include "core/rate_lookups.h"
#include "core/stock_engine.h"
#include "platform/msgbox.h"
#include "purchase/doc_totals.h"
#include "purchase/line_figures.h"
#include "purchase/line_fill.h"
#include "purchase/line_removal.h"

namespace purchase {

namespace db = platform::db;
using platform::MsgBox;

namespace {

const QString kYear = QLatin1String(db::cnYear);
const QString kMst = QLatin1String(db::cnMst);
const QString kInformative = QStringLiteral("Informative message");

// A purchase line is filled from a batch that was bought (or carried or
// made), never from a sales return's line, whose rate is a sale rate: a
// same-day return of a scanned code would else give the purchase its MRP.
constexpr BatchKinds kLineSources = BatchKinds::Bought;

// A step that failed: its tag, the error's description, number and source;
// the step goes on.
void warn(const QString& tag, const db::Result& failure) {
    // A success returns at once, so the callers can pass each result without testing it.
    if (failure) return;
    const db::DbError& e = failure.error();
    platform::ErrorBox(tag + e.description + ' ' + QString::number(e.number) + ' ' + e.source,
                       platform::vbExclamation, kInformative);
}

bool sameName(const QString& a, const QString& b) {
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

}  // namespace

PurLineEntry::PurLineEntry(PurDocument& doc, const PurOptions& options)
    : doc_(doc), options_(options) {}

// ---- Sources of a line --------------------------------------------------------

double PurLineEntry::stockOf(qint32 prdId) {
    db::Result ok;
    // The document's date serves as both ends of the period.
    const double stock = core::GetPrdStk(context.docDate, context.docDate, prdId, kYear,
                                         QStringLiteral("Cl"), context.newId, context.oldId, &ok);
    warn(QString(), ok);
    return stock;
}

// Each look-up reports its own failure, so one that fails does not stop the other two. pctKind is
// 1 for entry by name or search and 2 for entry by code.
RateFigures PurLineEntry::rateFigures(qint32 prdId, int pctKind) {
    RateFigures f;
    db::Result ok;
    f.lastRate = core::GetLastDocRate(kYear, context.newId, context.oldId,
                                      QString::number(context.docId), prdId, context.docDate, &ok);
    warn(QString(), ok);
    f.mrp = GetMRPRate(context.docDate, prdId, context.partyId, &ok);
    warn(QStringLiteral("(Get MRP Rate) "), ok);
    f.partyPct = core::GetPrtyRate(kMst, context.newId, prdId, context.partyId, context.docDate,
                                   pctKind, &ok);
    warn(QString(), ok);
    return f;
}

void PurLineEntry::fillProduct(int row, qint32 prdId) {
    db::Result ok;
    const std::optional<ProductRow> product = ReadProduct(prdId, &ok);
    warn(QStringLiteral("(Validating) "), ok);
    // A missing product leaves the row as it was, and its stock is not looked up.
    if (product) FillPrdDet(doc_, row, *product, stockOf(prdId), holdsBarCodes());
}

// GetBatchVal and GetBatchValOld: the batch line, whose product becomes the
// product being entered (0 when the line is missing).
std::optional<BatchRow> PurLineEntry::batchValue(const QString& cn, qint32 batchId) {
    db::Result ok;
    // An id of 0 or less means no batch and runs no query.
    std::optional<BatchRow> batch = batchId > 0 ? ReadBatch(cn, batchId, &ok) : std::nullopt;
    warn(QString(), ok);
    state.lngCurPrdId = batch ? batch->prdId : 0;
    return batch;
}

void PurLineEntry::fillBatch(int row, qint32 prdId, const std::optional<BatchRow>& batch) {
    if (!batch) {
        // A product can be known without a batch, as when the code came from the code master. The
        // row is already filled then, and only the next empty row is due.
        if (state.lngCurPrdId > 0) AppendLastRow(doc_);
        return;
    }
    // The stock is that of state.lngCurPrdId, not of prdId, so the state must be set before this
    // call.
    FillBatchDet(doc_, row, prdId, *batch, stockOf(state.lngCurPrdId));
}

void PurLineEntry::dispRates(int row, qint32 prdId) {
    // One reader serves all rows and is made anew only when the company changes.
    if (!history_ || historyNewId_ != context.newId) {
        history_ = std::make_unique<RateHistoryReader>(kMst, context.newId);
        historyNewId_ = context.newId;
    }
    DispRates(doc_, options_, row, prdId, *history_);
}

void PurLineEntry::totals(int row) {
    CalTotal(doc_, options_, row);
}

qint32 PurLineEntry::askToAddProduct(const QString& name) {
    // Any answer but Yes gives 0, which the callers treat as a refusal.
    if (MsgBox(QStringLiteral("The following product not found in master.\n") + name +
                   QStringLiteral("\n\nDo you want to add in master?"),
               platform::vbYesNo + platform::vbQuestion,
               QStringLiteral("Confirmation question")) != platform::vbYes)
        return 0;
    const qint32 prdId = core::AddNewPrd(name, context.newId, context.oldId, kMst);
    // Only a product that really got an id is offered in the lists.
    if (prdId > 0) core::AddPrdToCbo(prdId, name);
    return prdId;
}

// ---- Product by name ----------------------------------------------------------

EditorResult PurLineEntry::ProductEnter(int row, const QString& text) {
    // Set before any check, so ProductLeave takes its short way even after a blank or refused
    // name.
    state.blnEnterDone = true;
    PurLine& line = doc_.line(row);
    // A blank name clears the cells but keeps the row; removing it is left to ProductLeave.
    if (text.trimmed().isEmpty()) {
        line.set(kName, QString());
        line.set(kCode, QString());
        return EditorResult::Cleared;
    }
    db::Result ok;
    const qint32 prdId = PrdIdByName(context.newId, text, &ok);
    warn(QString(), ok);
    // The name is new to the master: once the user agrees, the row is filled from the record just
    // added.
    if (prdId <= 0) {
        const qint32 added = askToAddProduct(text);
        if (added <= 0) return EditorResult::Refused;
        fillProduct(row, added);
        AppendLastRow(doc_);
        return EditorResult::Added;
    }
    state.lngBatchDetId = LastBatchOfProduct(kYear, prdId, &ok, kLineSources);
    warn(QString(), ok);
    // Last year is asked only when this year has no bought batch of the product and a last-year
    // database is named.
    if (state.lngBatchDetId <= 0 && !lastYear().isEmpty()) {
        state.lngBatchDetId = LastBatchOfProduct(lastYear(), prdId, &ok, kLineSources);
        warn(QString(), ok);
        dispRates(row, prdId);
        const std::optional<BatchRow> batch = batchValue(lastYear(), state.lngBatchDetId);
        // The product id comes from last year's batch, which batchValue has just put into the
        // state.
        fillBatch(row, state.lngCurPrdId, batch);
        state.blnBatchFill = true;
    } else {
        fillFromYearOrMaster(row, prdId, text, true);
    }
    totals(row);
    AppendLastRow(doc_);
    return EditorResult::Filled;
}

// This year's batch under the bar-code styles that carry batches, else the
// master with the rate look-ups.
void PurLineEntry::fillFromYearOrMaster(int row, qint32 prdId, const QString& text,
                                        bool afterEnter) {
    PurLine& line = doc_.line(row);
    line.set(kName, text);
    // The master serves both when the bar-code style carries no batches and when the product has
    // none.
    if (!fillsFromBatches() || state.lngBatchDetId <= 0) {
        line.set(kPrdId, QString::number(prdId));
        fillProduct(row, prdId);
        RateFillParts parts;
        // Enter fills the stock and leaves the landing rate; leaving the cell does the opposite.
        // The stock is then not looked up and 0 is passed.
        parts.stock = afterEnter;
        parts.landing = !afterEnter;
        const RateFigures figures = rateFigures(prdId, 1);
        RateLookupFill(
            doc_, row,
            {parts.stock ? stockOf(prdId) : 0, figures.lastRate, figures.mrp, figures.partyPct},
            kMarkUp, parts);
        return;
    }
    dispRates(row, prdId);
    // The argument is worked out before fillBatch runs, so state.lngCurPrdId is already the
    // batch's product when the stock is read.
    fillBatch(row, prdId, batchValue(kYear, state.lngBatchDetId));
    state.blnBatchFill = true;
}

EditorResult PurLineEntry::ProductLeave(int row, const QString& text) {
    if (row < 1 || row > doc_.LineCount()) return EditorResult::Cleared;
    if (text.trimmed().isEmpty()) {
        doc_.line(row).set(kName, QString());
        // The last row stays for the next entry; a blank name on any other row removes it.
        if (!isLastRow(row)) RemoveRow(row);
        return EditorResult::Cleared;
    }
    db::Result ok;
    const qint32 prdId = PrdIdByName(context.newId, text, &ok);
    warn(QString(), ok);
    if (prdId <= 0) {
        const qint32 added = askToAddProduct(text);
        if (added <= 0) return EditorResult::Refused;
        fillProduct(row, added);
        AppendLastRow(doc_);
        totals(row);
        return EditorResult::Filled;
    }
    // Enter did not run for this row, so the batch look-up is done here, in this year's data only.
    if (!state.blnEnterDone) {
        state.lngBatchDetId = LastBatchOfProduct(kYear, prdId, &ok, kLineSources);
        warn(QString(), ok);
        doc_.line(row).set(kPrdId, QString::number(prdId));
        fillFromYearOrMaster(row, prdId, text, false);
        totals(row);
    } else {
        // The master's quantity replaces the one Enter wrote: the amounts
        // follow it.
        const QString quantity = doc_.line(row).cell(kQty);
        fillProduct(row, prdId);
        PurLine& line = doc_.line(row);
        if (line.cell(kQty) != quantity) {
            // If the quantity goes from 5 to 1 at a rate of 20, the amount becomes 20, and the
            // chain is run again from the discount on.
            line.setAmt(kAmount, line.num(kQty) * line.num(kRate));
            RunChain(doc_, row, csDiscount);
        }
    }
    dispRates(row, prdId);
    AppendLastRow(doc_);
    totals(row);
    return EditorResult::Filled;
}

// ---- Code or bar code ----------------------------------------------------------

bool PurLineEntry::ChkCodeEntry(int row, const QString& text) {
    // Rows count from 1. False means a bad row or a refused code; a code that is merely unknown
    // still returns true.
    if (row < 1 || row > doc_.LineCount()) return false;
    if (text.trimmed().isEmpty()) {
        doc_.line(row).set(kCode, QString());
        doc_.line(row).set(kName, QString());
        state.blnEnterDone = false;
        if (!isLastRow(row)) RemoveRow(row);
        return true;
    }
    // Cleared of what an earlier row left: the tests below read a product id under 1 as nothing
    // found.
    state.lngCurPrdId = 0;
    state.blnBatchFill = false;
    db::Result ok;
    std::optional<BatchRow> yearBatch;
    // Without bar codes the text is the product's own code, and no batch is searched.
    if (!holdsBarCodes()) {
        state.lngCurPrdId = PrdIdByCode(context.newId, text, &ok);
        warn(QStringLiteral("Entering code "), ok);
        if (state.lngCurPrdId <= 0) {
            MsgBox(QStringLiteral("There is no product with this code!"), platform::vbInformation,
                   QStringLiteral("Validation message"));
            closeCodeCheck(row);
            return true;
        }
    } else {
        // This year's bought batch, else last year's, else the code master's
        // product: a code seen this year only on a sales return has no batch
        // to copy, and the code master still knows it.
        state.lngBatchDetId = LastBatchOfCode(kYear, text, &ok, kLineSources);
        warn(QStringLiteral("Entering code "), ok);
        if (state.lngBatchDetId > 0) {
            yearBatch = batchValue(kYear, state.lngBatchDetId);
            state.blnBatchFill = true;
        } else if (!lastYear().isEmpty() && GetBatchOld(row, text)) {
            // GetBatchOld has filled the row already, so only the closing steps remain.
            closeCodeCheck(row);
            return true;
        } else if (!context.yearLinesOnly && !codeFromRetailMaster(text)) {
            return false;
        }
        // No source knew a product for the code. It is kept in the row as typed and accepted, with
        // nothing else filled.
        if (state.lngCurPrdId < 1) {
            doc_.line(row).set(kCode, text);
            state.blnEnterDone = false;
            return true;
        }
    }
    const qint32 prdId = state.lngCurPrdId;
    doc_.line(row).set(kPrdId, QString::number(prdId));
    // The product goes in first and the batch figures after it, so the batch has the last word on
    // the cells both write.
    fillProduct(row, prdId);
    if (fillsFromBatches()) {
        // yearBatch is empty when the product came from the code master; fillBatch then only adds
        // the next empty row.
        fillBatch(row, prdId, yearBatch);
        if (context.docId == 134) dispRates(row, prdId);
    } else {
        // Entry by code asks for percentage kind 2 and fills by kDiscOnMRP, where entry by name
        // uses kind 1 and kMarkUp.
        const RateFigures figures = rateFigures(prdId, 2);
        RateLookupFill(doc_, row, {stockOf(prdId), figures.lastRate, figures.mrp, figures.partyPct},
                       kDiscOnMRP);
        AppendLastRow(doc_);
    }
    closeCodeCheck(row);
    return true;
}

// The retail-code master, when neither year has a batch of the code: the
// product of the code, unless the name stored with the code is not this
// company's product of that id (refused after its message).
bool PurLineEntry::codeFromRetailMaster(const QString& code) {
    db::Result ok;
    const std::optional<RetailCodeRow> row = RetailCodeOf(context.newId, code, &ok);
    warn(QStringLiteral("Entering code "), ok);
    // An unknown code is no refusal: the product id stays 0 and ChkCodeEntry keeps the bare code.
    if (!row) return true;
    // The names are compared without case or outer blanks, so " soap" matches "SOAP".
    if (!sameName(PrdNameOf(row->prdId, &ok), row->prdName)) {
        MsgBox(QStringLiteral("This product is not of this firm."), platform::vbExclamation,
               QStringLiteral("Product not found"));
        return false;
    }
    state.lngCurPrdId = row->prdId;
    return true;
}

// Whether last year had a batch of the code (the row is then filled).
bool PurLineEntry::GetBatchOld(int row, const QString& code) {
    db::Result ok;
    state.lngBatchDetId = LastBatchOfCode(context.lastYearCn, code, &ok, kLineSources);
    if (!ok) {
        const db::DbError& e = ok.error();
        MsgBox(
            QStringLiteral("Get from Last Year ") + QString::number(e.number) + ' ' + e.description,
            platform::vbInformation, QStringLiteral("Information Message"));
    }
    // False sends ChkCodeEntry on to the code master.
    if (state.lngBatchDetId <= 0) return false;
    const std::optional<BatchRow> batch = batchValue(context.lastYearCn, state.lngBatchDetId);
    // Needs batchValue before it, which sets the product id used in both fills.
    fillProduct(row, state.lngCurPrdId);
    fillBatch(row, state.lngCurPrdId, batch);
    return true;
}

void PurLineEntry::closeCodeCheck(int row) {
    // A later ProductLeave then does its own look-up instead of relying on an earlier Enter.
    state.blnEnterDone = false;
    totals(row);
    // The landing rate is worked out last, once totals has run over the row.
    doc_.line(row).setAmt(kLanding, CalLandRate(doc_, row));
}

// ---- Search, unit ----------------------------------------------------------------

void PurLineEntry::SearchFill(int row, qint32 prdId) {
    // A missing product or a row outside the document changes nothing.
    if (prdId < 1 || row < 1 || row > doc_.LineCount()) return;
    doc_.line(row).set(kPrdId, QString::number(prdId));
    fillProduct(row, prdId);
    SearchRateFill(doc_, row, rateFigures(prdId, 1));
    AppendLastRow(doc_);
}

EditorResult PurLineEntry::UnitEnter(int row, const QString& text) {
    // The flag is the one the product cells use, so a ProductLeave after this takes its short way
    // too.
    state.blnEnterDone = true;
    return UnitLeave(row, text);
}

EditorResult PurLineEntry::UnitLeave(int row, const QString& text) {
    if (row < 1 || row > doc_.LineCount()) return EditorResult::Cleared;
    PurLine& line = doc_.line(row);
    if (text.trimmed().isEmpty()) {
        line.set(kUnitId, QString());
        line.set(kUnit, QString());
        return EditorResult::Cleared;
    }
    db::Result ok;
    const qint16 unitId = UnitIdByName(text, &ok);
    warn(QString(), ok);
    // An unknown unit is refused before either cell is written, so the former name and id stay
    // together.
    if (unitId <= 0) {
        MsgBox(QStringLiteral("The following Unit not found in master.\n") + text,
               platform::vbInformation, kInformative);
        return EditorResult::Refused;
    }
    line.set(kUnit, text);
    line.set(kUnitId, QString::number(unitId));
    return EditorResult::Filled;
}

// ---- Row checks and removal ----------------------------------------------------

RowCheck PurLineEntry::ChkRow(int row) {
    RowCheck check;
    if (row < 1 || row > doc_.LineCount()) return check;
    PurLine& line = doc_.line(row);
    // A row without a product, such as the empty last one, skips the quantity and amount checks.
    if (!line.cell(kPrdId).isEmpty()) {
        // Applies only when intDecide is 1 and something was bought. A row with quantity 0 and
        // free quantity 5 passes this check and the next.
        if (context.intDecide == 1 && line.num(kAmount) <= 0 && line.num(kQty) > 0) {
            MsgBox(QStringLiteral("Amount should not be less than or zero."),
                   platform::vbInformation, QStringLiteral("Validation message"));
            check.ok = false;
            return check;
        }
        if (line.num(kQty) + line.num(kFreeQty) <= 0) {
            MsgBox(QStringLiteral("You had not entered in quantity and free quantity. Either "
                                  "quantity or free quantity should be more than zero."),
                   platform::vbInformation, QStringLiteral("Control message"));
            check.ok = false;
            return check;
        }
        // kWsRate may not exceed the sale rate: 120 against a sale rate of 100 is set to 100
        // without a message.
        if (line.num(kWsQty) > 0 && line.num(kWsRate) > line.num(kSaleRate))
            line.set(kWsRate, line.cell(kSaleRate));
    }
    const QString code = line.cell(kCode);
    // The last row is left out: with 4 rows, 1 to 3 are compared. Empty codes never count as
    // duplicates.
    for (int other = 1; other < doc_.LineCount(); ++other) {
        const PurLine& o = doc_.line(other);
        if (other == row || o.cell(kCode).isEmpty() || o.cell(kCode) != code) continue;
        MsgBox(QStringLiteral("The code ") + code +
                   QStringLiteral(" is already existing for "
                                  "product ") +
                   o.cell(kName) + QStringLiteral(". Duplicate code is not allowed in one entry."),
               platform::vbInformation, QStringLiteral("Inforamtion Message"));
        // A duplicate does not clear check.ok; the caller learns of it from this number. With
        // several matches each shows its message, and the last one stays.
        check.duplicateRow = other;
    }
    return check;
}

bool PurLineEntry::ChkBatchUsed(qint32 spDetId) {
    db::Result ok;
    const bool sold = LineCodeSold(spDetId, &ok);
    warn(QStringLiteral("(Product Edit Delete) "), ok);
    // True means that the line may be changed.
    if (!sold) return true;
    MsgBox(QStringLiteral("Can't modify the product. Some transactions are using this entry."),
           platform::vbCritical, QStringLiteral("Message"));
    return false;
}

bool PurLineEntry::RemoveRow(int row) {
    // The last row is never removed, so the document keeps a row for the next entry.
    if (row < 1 || isLastRow(row)) return false;
    // The scratch rows are found by serial number, so they move up along with the lines. They go
    // first: if that fails, the document stays unchanged. The count passed is the one before the
    // removal.
    const db::Result moved =
        MoveScratchRowsUp(context.spId, context.tempLanId, row, doc_.LineCount());
    if (!moved) {
        warn(QStringLiteral("(Validating) "), moved);
        return false;
    }
    const auto detId = static_cast<qint32>(doc_.line(row).num(kDetId));
    // Noted before RemoveLine, because the id goes with the line. A line without an id above 0 is
    // not noted.
    if (detId > 0) doc_.arrDelDetIds << detId;
    doc_.RemoveLine(row);
    // The same number now names the line that moved up: after row 2 of 4 is removed, the totals
    // start from the former row 3.
    totals(qMin(row, doc_.LineCount()));
    return true;
}

}  // namespace purchase
