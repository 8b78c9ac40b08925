/*
 * Reads the window's settings, stored and scratch returns, and the small look-ups around them.
 * LoadSavedReturn and LoadScratchReturn differ only in database and tables: both run loadReturn,
 * which reads the header first, then the lines in SrNo order, and hands each row to lineOfRow with
 * the header's date. Query failures in loadReturn and NextReturnNo go out through the result
 * argument, while ReadDocNumber and the text look-ups answer with empty values.
 */
#include "sales/returns/return_load.h"

#include <QSqlQuery>
#include <QVariant>

#include "core/company_options.h"
#include "core/context.h"
#include "core/doc_numbering.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "core/stock_engine.h"
#include "platform/vb_format.h"
#include "sales/party_lookup.h"
#include "sales/return_lines.h"
#include "settings/form_def.h"

namespace sales::returns {

namespace db = platform::db;
using core::ctx;

namespace {

constexpr int kNoAutoDropPosition = 18;

// headerOfRow reads these by position, SPId being 0 and TermsDelevary 25. A column added or moved
// here shifts the indexes there.
const char* const kHeaderColumns =
    "SPId, DocPref, DocNo, DocDate, CNTId, SManId, DiscRate, DiscVal, STaxRate, STaxVal, "
    "AddOthRate, AddOthVal, LessOthRate, LessOthVal, AmtRct, RoundUp, DocRmk, TPTName, PayCash, "
    "PayCard, PayCheque, PayGV, PayCredit, CardName, CardNo, TermsDelevary";

// lineOfRow reads these by position, from SrNo at 0 to LandRate at 14; the two must change
// together.
const char* const kLineColumns =
    "SrNo, RetlCode, PrdId, Qty4, Qty, UnitId, Rate, MRPRate, Disc1Rate, Disc1Val, TaxType, "
    "STRate, DetSManId, DRemark1, LandRate";

QString amt(const QVariant& value) {
    return core::FmtAmt(core::NumVal(value), 2);
}

ReturnHeader headerOfRow(const QSqlQuery& q) {
    ReturnHeader h;
    h.spId = q.value(0).toInt();
    h.docPref = q.value(1).toString();
    h.docNo = q.value(2).toLongLong();
    h.docDate = platform::vb::ParseStoredDate(q.value(3).toString()).date();
    h.cntId = q.value(4).toInt();
    h.sManId = q.value(5).toInt();
    // The four rate and value pairs sit side by side at positions 6 to 13, so box 0 is DiscRate
    // and box 7 is LessOthVal.
    for (int box = 0; box < 8; ++box) h.footer[box] = core::NumVal(q.value(6 + box));
    h.amtRct = core::NumVal(q.value(14));
    h.roundUp = core::NumVal(q.value(15));
    h.docRmk = q.value(16).toString();
    h.tptName = q.value(17).toString();
    h.payCash = core::NumVal(q.value(18));
    h.payCard = core::NumVal(q.value(19));
    h.payCheque = core::NumVal(q.value(20));
    h.payGV = core::NumVal(q.value(21));
    h.payCredit = core::NumVal(q.value(22));
    h.cardName = q.value(23).toString();
    h.cardNo = q.value(24).toString();
    h.termsDelevary = q.value(25).toString();
    return h;
}

// The looked-up texts of the lines: product and unit names, the closing
// stock at the date and the salesman's code, each through one prepared
// statement.
struct LineLookups {
    QSqlQuery product =
        db::prepare(db::cnMst, QStringLiteral("Select PrdName from PrdMst where PrdId = ?"));
    QSqlQuery unit =
        db::prepare(db::cnMst, QStringLiteral("Select UnitSName from UnitMst where UnitId = ?"));
    QSqlQuery salesman =
        db::prepare(db::cnMst, QStringLiteral("Select ActUsrCode1 from ActMst where ActId = ?"));

    // Runs the prepared statement again with a new id. A failed query and an id without a row both
    // give an empty text, so one missing name does not stop the load.
    QString text(QSqlQuery& q, const QVariant& id) {
        return db::exec(q, {id}) && q.next() ? q.value(0).toString() : QString();
    }
};

// Builds one grid line from a row of kLineColumns. Tax value and amount are not read from the
// table but worked out again from the stored figures and the tax picking passed in.
BillLine lineOfRow(const QSqlQuery& q, const QDate& date, int taxSys, LineLookups& look) {
    BillLine line;
    const qint32 prdId = q.value(2).toInt();
    line.set(colSrNo, q.value(0).toString());
    line.set(colRetlCode, q.value(1).toString());
    line.set(colPrdName, look.text(look.product, prdId));
    line.set(colPack, amt(q.value(3)));
    line.set(colQty, amt(q.value(4)));
    // The date is both start and end of the stock period, so the balance shown belongs to the
    // return's own day, not to today.
    line.set(colBalStk,
             QString::number(core::GetPrdStk(date, date, prdId, db::cnYear, QStringLiteral("Cl"),
                                             ctx().intNewId, ctx().intOldId)));
    line.set(colUnit, look.text(look.unit, q.value(5)));
    line.set(colRate, amt(q.value(6)));
    line.set(colMRP, amt(q.value(7)));
    line.set(colDiscRate, amt(q.value(8)));
    line.set(colDiscVal, amt(q.value(9)));
    line.set(colTaxType, q.value(10).toString());
    line.set(colTaxName, TaxTypeName(q.value(10).toInt()));
    line.set(colTaxRate, amt(q.value(11)));
    // Rate, quantity, discount and tax rate are read back from the line, so they must be set
    // before this point. They come back as the two-decimal figures the grid shows, which keeps the
    // amount in step with what the user sees.
    const LineTax tax = LineTaxAndAmount(line.number(colRate), line.number(colQty),
                                         line.number(colDiscVal), line.number(colTaxRate), taxSys);
    line.set(colTaxVal, tax.taxVal);
    line.set(colAmount, tax.amount);
    const qint32 sManId = q.value(12).toInt();
    // A line without a salesman stores 0; it gets an empty id and code, and the look-up is
    // skipped.
    line.set(colSManId, sManId > 0 ? QString::number(sManId) : QString());
    line.set(colSManCode, sManId > 0 ? look.text(look.salesman, sManId) : QString());
    line.set(colRemark, q.value(13).toString());
    line.set(colUnitId, q.value(5).toString());
    line.set(colPrdId, QString::number(prdId));
    line.set(colLandRate, q.value(14).toString());
    return line;
}

// The table names and cn must belong together, and both tables need the columns listed above. A
// header that fails to read or does not exist leaves found false; only the result tells the two
// apart.
LoadedReturn loadReturn(const QString& cn, const QString& headTable, const QString& lineTable,
                        qint32 spId, int taxSys, db::Result* result) {
    LoadedReturn loaded;
    QSqlQuery h;
    db::Result run = db::select(cn,
                                QStringLiteral("Select %1 from %2 where SPId = ?")
                                    .arg(QLatin1String(kHeaderColumns), headTable),
                                {spId}, &h);
    db::passOn(result, run);
    if (!run || !h.next()) return loaded;
    // Set before the lines are read: when the line query then fails, the caller gets found true
    // with a header and no lines, and must look at the result to notice.
    loaded.found = true;
    loaded.header = headerOfRow(h);
    QSqlQuery l;
    run = db::select(cn,
                     QStringLiteral("Select %1 from %2 where SPId = ? order by SrNo")
                         .arg(QLatin1String(kLineColumns), lineTable),
                     {spId}, &l);
    db::passOn(result, run);
    if (!run) return loaded;
    // Made once for the whole load, so the three statements are prepared once and run again for
    // each line.
    LineLookups look;
    while (l.next()) loaded.lines << lineOfRow(l, loaded.header.docDate, taxSys, look);
    return loaded;
}

// The SQL must have exactly one placeholder, for the value, and is run on the year database. The
// answer passes through NumVal before it becomes an id.
qint64 scalarId(const QString& sql, const QVariant& value) {
    return static_cast<qint64>(core::NumVal(core::GetScalar(db::cnYear, sql, {value})));
}

}  // namespace

RfsSettings RfsSettingsFromStrings(bool formRowRead, const QString& ext1, const QString& newRes1) {
    RfsSettings s;
    // The product list may drop by itself only when the form row was read and its option is
    // something other than "1".
    s.blnNoAutoDrop =
        !formRowRead || core::OptionChar(ext1, kNoAutoDropPosition) == QLatin1String("1");
    s.strCodeStyle = core::OptionChar(newRes1, core::opt::ProductCodeStyle);
    s.intNegStk = core::OptionNumberAt(newRes1, core::opt::NegativeStock);
    s.intUpdRates = core::OptionNumberAt(newRes1, core::opt::UpdateGeneralRates);
    s.intTaxSys = core::OptionNumberAt(newRes1, core::opt::TaxPickup);
    s.intPrnMode = core::OptionNumberAt(newRes1, core::opt::CashBillPrintMode);
    s.intRateChgPwd = core::OptionNumberAt(newRes1, core::opt::RateChangePassword);
    return s;
}

RfsSettings ReadRFSSettings() {
    // The return window has no form row of its own here: it takes Ext1 from the row of
    // FrmSalCounterTP.
    const settings::FormDefRow row = settings::FormDefOfForm(QStringLiteral("FrmSalCounterTP"));
    return RfsSettingsFromStrings(row.found, row.Ext1, core::CompanyNewRes1());
}

qint64 NextReturnNo(const QString& prefix, db::Result* result) {
    // The working company's two ids, the return document id and the prefix together pick the
    // series, so each prefix is counted apart from the others.
    const core::SeriesNumber number =
        core::NextDocNo({ctx().intNewId, ctx().intOldId, kReturnDocId, prefix});
    db::passOn(result, number.result);
    return number.next;
}

LoadedReturn LoadSavedReturn(qint32 spId, int taxSys, db::Result* result) {
    return loadReturn(QLatin1String(db::cnYear), QStringLiteral("SP"), QStringLiteral("SPDet"),
                      spId, taxSys, result);
}

// The id is that of a row in the work database's SPT, not of a saved document; the same number in
// SP would be another return.
LoadedReturn LoadScratchReturn(qint32 rfsId, int taxSys, db::Result* result) {
    return loadReturn(QLatin1String(db::cnWork), QStringLiteral("SPT"), QStringLiteral("SPDetT"),
                      rfsId, taxSys, result);
}

// Follows two chains from the document: the link row of engine 1 leads to file1Id, that of engine
// 2 to sf1Id. Each posting id is looked up through the link id found just before it, so the order
// within a pair matters.
ReturnLinks ReadReturnLinks(qint32 spId) {
    ReturnLinks links;
    const QString linkRow = QStringLiteral(
        "Select MdlDefMId from MdlsDefM where MdlId = 2 And EngnId = %1 And MdlFrTrnId = ?");
    const QString engineRow =
        QStringLiteral("Select EngnFrTrnId from MdlsDefM where MdlDefMId = ?");
    links.mdlDefM1Id = scalarId(linkRow.arg(1), spId);
    links.file1Id = static_cast<qint32>(scalarId(engineRow, links.mdlDefM1Id));
    links.mdlDefM2Id = scalarId(linkRow.arg(2), spId);
    links.sf1Id = static_cast<qint32>(scalarId(engineRow, links.mdlDefM2Id));
    return links;
}

// A failed read and a missing row look the same to the caller: both texts are empty.
DocNumber ReadDocNumber(qint32 spId) {
    QSqlQuery q;
    if (!db::select(db::cnYear, QStringLiteral("Select DocPref, DocNo from SP where SPId = ?"),
                    {spId}, &q) ||
        !q.next())
        return {};
    return {q.value(0).toString(), q.value(1).toString()};
}

QString ContactCode(qint32 cntId) {
    return ReadCustomer(cntId).code;
}

QString ContactPartyText(qint32 cntId) {
    const CustomerRow contact = ReadCustomer(cntId);
    // The ending is added even when the name is empty, so a contact without a name gives just the
    // ending.
    return ContactName(contact.fName, contact.mName, contact.lName) + QStringLiteral("(CUST)");
}

}  // namespace sales::returns
