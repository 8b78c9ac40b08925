/*
 * Turns a document kind, a document id and the working context into a ReportRun: template path,
 * selection formula, formulas by slot and data files by slot. The fixed kinds sit in three hash
 * tables; a run function looks its kind up there, returns false on a miss and otherwise fills the
 * run. The sales invoice and the quotation take their template name from the caller instead. The
 * company formulas are laid down first, and putFormula then adds the heading or other texts at
 * their slots. QuotationRun may also read the database, for the net amount or the part captions.
 */
#include "reports/document_prints.h"

#include <QHash>
#include <QSqlQuery>
#include <QStringList>

#include "core/context.h"
#include "core/last_document.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "printing/standard_bill.h"
#include "printing/text_layout.h"

namespace reports {

namespace {

using platform::reports::SubreportRun;

// A template in the program folder. The names stored in the settings were
// written on a system that ignores case.
QString templatePath(const QString& name) {
    // An empty name skips the case lookup, so the result is whatever inProgramFolder builds for an
    // empty name.
    return name.isEmpty() ? platform::files::inProgramFolder(name)
                          : platform::files::resolveCase(platform::files::inProgramFolder(name));
}

// The head brings the name, the equals sign and the opening quote; only the closing quote is added
// here. Head "CompPin= '" with value 1234 gives CompPin= '1234'.
QString formula(const QString& head, const QString& value) {
    return head + value + QLatin1Char('\'');
}

// The company in formula slots 1 to `count` (index = slot; slot 0 unused).
// stateHead and phone differ between the dialogs.
QStringList companyFormulas(int count, const QString& stateHead = QStringLiteral("CompState= '"),
                            const QString& phone = core::ctx().strCompPhone) {
    const core::WorkingContext& c = core::ctx();
    // The position in this list is the slot number, so the order must stay as it is: inserting an
    // entry would shift every later company formula to another slot.
    const QStringList all{QString(),
                          formula(QStringLiteral("CompName= '"), c.strCompName),
                          formula(QStringLiteral("CompAdd1= '"), c.strCompAdd1),
                          formula(QStringLiteral("CompAdd2= '"), c.strCompAdd2),
                          formula(QStringLiteral("CompCity= '"), c.strCompCity),
                          formula(QStringLiteral("CompPin= '"), c.strCompZip),
                          formula(stateHead, c.strCompState),
                          formula(QStringLiteral("CompPhone='"), phone),
                          formula(QStringLiteral("LST='"), c.strSSTNo),
                          formula(QStringLiteral("CST='"), c.strCSTNo)};
    // One more than count, because the empty slot 0 is taken along: count 5 returns six entries
    // and ends with CompPin, count 9 returns all ten.
    return all.mid(0, count + 1);
}

// Pads the list with empty strings until the slot exists, then overwrites it. After
// companyFormulas(9) the list holds slots 0 to 9, so a text for slot 11 leaves slot 10 empty.
void putFormula(QStringList* formulas, int slot, const QString& text) {
    while (formulas->size() <= slot) formulas->append(QString());
    (*formulas)[slot] = text;
}

// Data files by slot: each slot the year's or the masters' file.
QMap<int, QString> dataFiles(const QString& pattern) {
    // Any letter other than Y means the masters: "MYM" gives masters for slot 0, the year for slot
    // 1 and masters for slot 2.
    QMap<int, QString> files;
    for (int i = 0; i < pattern.size(); ++i)
        files.insert(i,
                     pattern[i] == QLatin1Char('Y') ? core::ctx().strYrDb : core::ctx().strMstDb);
    return files;
}

// Picks one document and joins its lines to it. For id 42 the text is {Sp.SPId} = 42 and {SP.SPId}
// = {SPDet.SPId}.
QString documentSelection(qint32 spId) {
    return QStringLiteral("{Sp.SPId} = ") + QString::number(spId) +
           QStringLiteral(" and {SP.SPId} = {SPDet.SPId}");
}

// One purchase-type kind. An empty caption falls back to "Report View" and an empty heading adds
// no formula; the default heading slot 10 is the first one after the nine company formulas.
struct KindTemplate {
    QString caption;
    QString templateName;
    QString heading;
    int headingSlot = 10;
};

// The table is built on the first call and returned by reference from then on, so the iterators
// that PurchaseTypeRun takes from separate calls belong to the same hash and can be compared.
const QHash<qint16, KindTemplate>& PurchaseTypeKinds() {
    static const QHash<qint16, KindTemplate> kinds{
        {125, {"Report MRN for Consumption", "RptGRNBill.rpt", "RptHdng='MRN for Consumption'"}},
        {126,
         {"Report MRN for Process & Return", "RptGRNBill.rpt",
          "RptHdng='MRN for Process & Return'"}},
        {127, {"Report MRN for Resale", "RptGRNBill.rpt", "RptHdng='MRN for ReSale'"}},
        {128, {"Report of DC for Sale", "RptDCBill.rpt", "RptHdng='DC for Sale'"}},
        {129, {"Report of DC for JobWork", "RptDCBill.rpt", "RptHdng='DC for JobWork'"}},
        {130, {"Report of DC for Processing", "RptDCBill.rpt", "RptHdng='DC for Processing'"}},
        {131, {"Report of DC for ReSale", "RptDCBill.rpt", "RptHdng='DC for Resale'"}},
        {132, {"Report of MRN", "RptDCWP.rpt", "RptHdng='MRN'"}},
        {133, {"Report of DC", "RptDCWP.rpt", "RptHdng='DC'"}},
        {134, {"", "RptPurBill.rpt", "RptHdng = 'Purchase Voucher'", 11}},
        {142, {"Report of Sales Return", "RptSlsRetBill.rpt", "RptHdng = 'Sales Return'", 11}},
        {77, {"", "RptQuatationSR.rpt", ""}},
        {258, {"", "rptMatReceived.rpt", "RptHdng='MATERIAL RECEIVED FOR SERVICE'"}},
    };
    return kinds;
}

// One trade document kind. The opener is the key under which core::LastDocument is asked for the
// document to print, so its spelling must match the registered name.
struct SalesBillKind {
    QString caption;
    QString templateName;
    QString opener;
    QString heading;
};

const QHash<qint16, SalesBillKind>& SalesBillKinds() {
    static const QHash<qint16, SalesBillKind> kinds{
        {7,
         {"Sales Invoice Report", "RptSalesBilltemp.rpt", "FrmSalesBill",
          "RptHdng='Sales Invoice'"}},
        {8, {"Purchase Voucher Report", "RptPurBill.rpt", "FrmPur", "RptHdng='Purchase Voucher'"}},
        {9, {"GRN Report", "RptGRNBill.rpt", "frmGRN", "RptHdng='GRN'"}},
        {10, {"Delivery Challan Report", "RptDCBill.rpt", "frmDC", "RptHdng='Delivery Challan'"}},
        {11, {"Sales Return Report", "RptSlsRetBill.rpt", "FrmSalesRet", "RptHdng='Sales Return'"}},
        // A purchase return prints on the sales invoice's template.
        {12,
         {"Purchase Return Report", "RptSalesBilltemp.rpt", "FrmPurRet",
          "RptHdng='Purchase Return'"}},
    };
    return kinds;
}

// One stock kind. The selection head is a whole condition when the opener is empty (85, 198); with
// an opener (82, 83) it stops after the equals sign and StockRun appends the id.
struct StockKind {
    QString captionAtLoad;
    QString captionActivated;
    QString templateName;
    QString selectionHead;  // the id follows for one entry
    QString opener;         // empty: every row of the kind
    QString heading;
    QString files;
};

const QHash<qint16, StockKind>& StockKinds() {
    // Physical stock reads the masters and the year as opening stock does,
    // so that its template finds its data files.
    static const QHash<qint16, StockKind> kinds{
        {85,
         {"Opening Stock", "opening Stock", "RptOpStk.rpt", "{OpStk.DocId} = 85", "", "", "MYM"}},
        {82,
         {"Shortage Of Stock", "Shortage Of Stock", "RptShortStk.rpt",
          "{SF1.SF1Id} = ", kShortStkOpener, "RptHdng='Shortage Of Stock'", "YYMM"}},
        {83,
         {"Excess Of Stock", "Excess Of Stock", "RptShortStk.rpt", "{SF1.SF1Id} = ", kExcsStkOpener,
          "RptHdng='Excess Of Stock'", "YYMM"}},
        {198, {"", "", "RptPhysStk.rpt", "{PhysStk.DocId} = 198", "", "", "MYM"}},
    };
    return kinds;
}

// The printed net amount of a saved document: its bill-level amounts and
// its lines' amounts.
double PrintedNet(qint32 spId) {
    // A failed read and a document that is not found both give 0, which the caller cannot tell
    // from a real net of zero.
    printing::SavedBill bill;
    bool found = false;
    if (!printing::ReadSavedBill(spId, &bill, &found) || !found) return 0;
    // Bill-level net 50 with lines of 100 and 200 gives 350.
    double net = bill.billLevelNet();
    for (const printing::BillLine& line : bill.lines) net += line.amount();
    return net;
}

}  // namespace

// QHash::value returns an empty entry for an unknown kind, so unknown kinds and known ones without
// a caption (134, 77, 258) take the same fallback.
QString PurchaseTypeCaption(qint16 docId) {
    const QString caption = PurchaseTypeKinds().value(docId).caption;
    return caption.isEmpty() ? QStringLiteral("Report View") : caption;
}

bool PurchaseTypeRun(qint16 docId, qint32 spId, ReportRun* run) {
    const auto kind = PurchaseTypeKinds().constFind(docId);
    // On a miss the caller's run is left untouched; on a hit it is reset first, so nothing of an
    // earlier run survives.
    if (kind == PurchaseTypeKinds().constEnd()) return false;
    *run = {};
    run->templatePath = templatePath(kind->templateName);
    run->selectionFormula = documentSelection(spId);
    run->formulas = companyFormulas(9);
    // Kind 77 has no heading and keeps only the company formulas. Kinds 134 and 142 put theirs in
    // slot 11, which leaves slot 10 as an empty string.
    if (!kind->heading.isEmpty()) putFormula(&run->formulas, kind->headingSlot, kind->heading);
    // Kind 258 has five data files, slots 0 to 4; the others have six. Slots 0 and 1 are the
    // year's in both cases.
    run->dataFiles = dataFiles(docId == 258 ? QStringLiteral("YYMMM") : QStringLiteral("YYMMMM"));
    return true;
}

// The name comes back as stored, possibly in another case than the file on disk; SalesInvoiceRun
// and QuotationRun settle that through templatePath.
QString ChosenWindowTemplate(qint16 docId) {
    return core::GetScalar(QLatin1String(platform::db::cnSet),
                           QStringLiteral("Select FrmtName from PrnFrmt where NewId = ? And "
                                          "OldId = 1  And DocId = ?"),
                           {core::ctx().intNewId, docId})
        .toString();
}

ReportRun SalesInvoiceRun(const QString& templateName, qint32 spId) {
    const core::WorkingContext& c = core::ctx();
    ReportRun run;
    run.templatePath = templatePath(templateName);
    run.selectionFormula = documentSelection(spId);
    // Here the phone slot carries two values: 111 and 222 print as 111 / 222. The separator is
    // written whatever the second value holds.
    run.formulas = companyFormulas(9, QStringLiteral("CompState= '"),
                                   c.strCompPhone + QStringLiteral(" / ") + c.strCompBlank2);
    putFormula(&run.formulas, 10, QStringLiteral("RptHdng='Sales Invoice'"));
    run.dataFiles = dataFiles(QStringLiteral("YYMMMM"));
    return run;
}

QString SalesBillCaption(qint16 docId) {
    const QString caption = SalesBillKinds().value(docId).caption;
    return caption.isEmpty() ? QStringLiteral("Report View") : caption;
}

bool SalesBillRun(qint16 docId, ReportRun* run) {
    const auto kind = SalesBillKinds().constFind(docId);
    if (kind == SalesBillKinds().constEnd()) return false;
    *run = {};
    run->templatePath = templatePath(kind->templateName);
    // The id is not passed in but looked up at this moment, so the opener has to have registered
    // its document before the run is built.
    run->selectionFormula = documentSelection(core::LastDocument(kind->opener));
    run->formulas = companyFormulas(9);
    putFormula(&run->formulas, 10, kind->heading);
    run->dataFiles = dataFiles(QStringLiteral("YYMMMM"));
    return true;
}

ReportRun QuotationRun(const QString& templateName, qint32 spId, std::optional<double> net) {
    const core::WorkingContext& c = core::ctx();
    ReportRun run;
    run.templatePath = templatePath(templateName);
    // Unlike documentSelection, this has no condition joining the lines to the document.
    run.selectionFormula = QStringLiteral("{Sp.SPId} = ") + QString::number(spId);
    run.formulas = companyFormulas(9, QStringLiteral("Compstate= '"));
    // Trimmed and upper-cased only for the comparisons below; the path above is built from the
    // name as given.
    const QString upper = templateName.trimmed().toUpper();
    if (upper == QLatin1String("RPTQTNNEW.RPT")) {
        // The caller's net wins, even when it is 0; the saved bill is read only when no net was
        // passed.
        const double amount = net ? *net : PrintedNet(spId);
        putFormula(&run.formulas, 10,
                   formula(QStringLiteral("AmtInWords='"), printing::AmountInWords(amount, 0)));
    } else if (upper == QLatin1String("RPTQTN3PART.RPT")) {
        // Caption columns 0 to 4 go to slots 10 to 14 as Part1 to Part5. When the read fails or
        // the company has no row, the list simply ends at slot 9.
        QSqlQuery captions;
        if (platform::db::select(QLatin1String(platform::db::cnMst),
                                 QStringLiteral("Select Cap1, Cap2, Cap3, Cap4, Cap5 from "
                                                "PrdCaption where NewId = ?"),
                                 {c.intNewId}, &captions) &&
            captions.next())
            for (int part = 1; part <= 5; ++part)
                putFormula(&run.formulas, 9 + part,
                           formula(QStringLiteral("Part%1='").arg(part),
                                   captions.value(part - 1).toString()));
    }
    // Thirteen files, slots 0 to 12: slots 0, 1 and 6 are the year's, the rest the masters'.
    run.dataFiles = dataFiles(QStringLiteral("YYMMMMYMMMMMM"));
    // The subreport needs its own selection for the same document, and its data files are numbered
    // from 0 again: masters, year, year.
    run.subreports = {SubreportRun{QStringLiteral("subRptTerm"),
                                   QStringLiteral("{Sp.SPId} = ") + QString::number(spId),
                                   dataFiles(QStringLiteral("MYY"))}};
    return run;
}

QString StockCaptionAtLoad(qint16 docId) {
    const QString caption = StockKinds().value(docId).captionAtLoad;
    return caption.isEmpty() ? QStringLiteral("Report View") : caption;
}

// Kept apart from the load caption because the texts can differ: kind 85 changes from "Opening
// Stock" to "opening Stock".
QString StockCaptionActivated(qint16 docId) {
    const QString caption = StockKinds().value(docId).captionActivated;
    return caption.isEmpty() ? QStringLiteral("Report View") : caption;
}

bool StockRun(qint16 docId, ReportRun* run) {
    const auto kind = StockKinds().constFind(docId);
    if (kind == StockKinds().constEnd()) return false;
    *run = {};
    run->templatePath = templatePath(kind->templateName);
    run->selectionFormula = kind->selectionHead;
    // For kind 82 and last document 42 the selection becomes {SF1.SF1Id} = 42; kind 85 keeps
    // {OpStk.DocId} = 85 and so covers all rows of its kind.
    if (!kind->opener.isEmpty())
        run->selectionFormula += QString::number(core::LastDocument(kind->opener));
    // Only name, address, city and pin are set, up to slot 5. The heading then takes slot 6, which
    // holds the state in the other runs, so raising the count would make the two collide.
    run->formulas = companyFormulas(5);
    if (!kind->heading.isEmpty()) putFormula(&run->formulas, 6, kind->heading);
    run->dataFiles = dataFiles(kind->files);
    return true;
}

}  // namespace reports
