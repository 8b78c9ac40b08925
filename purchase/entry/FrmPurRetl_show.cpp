// Showing a saved document in the purchase window, however it was reached
// (a typed number, the series, the search, a drill-down): its header, party,
// accounts, location and transfer status, a conversion's input product, and
// its lines with their totals, landing rates and margins. A step that fails
// is reported and the others still show what they read.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/flexgrid.h"
#include "purchase/entry/FrmPurRetl.h"
#include "purchase/entry/step_warning.h"
#include "purchase/line_figures.h"
#include "purchase/party_lookup.h"

namespace purchase {

namespace db = platform::db;

namespace {

// Only the first ten characters count, so "2024-03-05T00:00:00" gives 5 March 2024. A null or
// blank value gives an invalid date.
QDate dateOf(const QVariant& stored) {
    return QDate::fromString(stored.toString().left(10), Qt::ISODate);
}

}  // namespace

SavedDoc FrmPurRetl::LoadShownDoc(qint32 spId) const {
    return LoadSavedDoc(spId, settings_.intCodeStyle);
}

// Reports each failed read and goes on; false comes back only when the document itself was not
// found, and then lngTrnId, links_ and the fields still hold what they held before. The header
// must be shown before the lines, because showSavedLines takes its footer from doc_, where
// showSavedHeader puts it.
bool FrmPurRetl::ShowDoc(qint32 spId) {
    const SavedDoc saved = LoadShownDoc(spId);
    for (const db::Result& failure : saved.failures) WarnStep(QString(), failure);
    if (!saved.found) return false;
    doc_.totals = PurTotals();
    lngTrnId = spId;
    links_ = saved.links;
    showSavedHeader(saved);
    // Only mode 2 has an input product; the other modes skip this step.
    if (intDecide == 2) showInput(saved);
    showSavedLines(saved);
    PopTempSPDetFld();
    lngTemp = lngTrnId;
    for (QWidget* w : std::initializer_list<QWidget*>{CmdPrint, CmdPrintLbl, Fg})
        w->setEnabled(true);
    return true;
}

void FrmPurRetl::showSavedHeader(const SavedDoc& saved) {
    const QSqlRecord& sp = saved.sp;
    const auto text = [&sp](const char* column) {
        return sp.value(QLatin1String(column)).toString();
    };
    const QDate docDate = dateOf(sp.value(QStringLiteral("DocDate")));
    TxtDocPrefix->setText(text("DocPref"));
    TxtDocNo->setText(text("DocNo"));
    DTPDate->setDate(docDate);
    txtDueDays->setText(text("DueDays"));
    // The due date is worked out, not read: a document of 10 April with 30 due days shows 10 May.
    // Blank due days count as 0 and give the document date.
    DTPDueDate->setDate(docDate.addDays(text("DueDays").toInt()));
    showParty(sp);
    txtGRNNo->setText(text("DcNo"));
    DTPGRNDate->setDate(dateOf(sp.value(QStringLiteral("DcDate"))));
    TxtOrderNo->setText(text("PONo"));
    // The tag carries DCGRN along with the order number, as the visible text has no room for it.
    TxtOrderNo->setProperty("tag", text("DCGRN"));
    DTPOrderDate->setDate(dateOf(sp.value(QStringLiteral("PODate"))));
    txtEngineer->setText(text("DispThrough"));
    DTPDispDt->setDate(dateOf(sp.value(QStringLiteral("DispDocDate"))));
    TxtBillNo->setText(text("BillNo"));
    DTPBillDate->setDate(dateOf(sp.value(QStringLiteral("BillDate"))));
    const char* footer[kFooterFields] = {"DiscRate",   "DiscVal",   "STaxRate",    "STaxVal",
                                         "AddOthRate", "AddOthVal", "LessOthRate", "LessOthVal"};
    // The column names stand in the order of the footer's slots, each rate followed by its value.
    // Moving a name would put its amount into another slot without any error.
    for (int f = 0; f < kFooterFields; ++f)
        doc_.footer.text[f] = Amt(sp.value(QLatin1String(footer[f])).toDouble());
    doc_.footer.rounding = Amt(sp.value(QStringLiteral("RoundUp")).toDouble());
    txtRmk->setText(text("DocRmk"));
    intServiceType = static_cast<qint16>(text("FreightType").toInt());
    // findData gives -1 for a type the list lacks, which leaves the box with no selection.
    cmbServiceType->setCurrentIndex(cmbServiceType->findData(intServiceType));
    ChkUpStk->setChecked(text("UpStk") == QLatin1String("2"));
    // Both account ids come out of the one TPTName column; where it holds none, the two boxes keep
    // their selection.
    const OtherAccounts accounts = OtherAccountsOf(text("TPTName"));
    if (accounts.present) {
        core::SelCboItem(cmbDiscAct, accounts.lessOther, QString());
        core::SelCboItem(cmbAddOthAct, accounts.addOther, QString());
    }
    const int docId = sp.value(QStringLiteral("DocId")).toInt();
    const int locD = sp.value(QStringLiteral("LocIdD")).toInt();
    const int locS = sp.value(QStringLiteral("LocIdS")).toInt();
    // Cleared first, so that a document of another type, or one with location 0, does not show the
    // last document's location. Type 196 shows LocIdD and type 197 LocIdS: a 197 with LocIdS 3
    // selects location 3.
    cmbToLoc->setCurrentIndex(-1);
    if (docId == 196 && locD > 0) core::SelCboItem(cmbToLoc, locD, QString());
    if (docId == 197 && locS > 0) core::SelCboItem(cmbToLoc, locS, QString());
    lblMsg->setText(TransferStatusText(sp.value(QStringLiteral("MOut")).toInt(), text("MDT")));
}

// A cash document keeps its supplier in CNTId; a credit one is the party's.
void FrmPurRetl::showParty(const QSqlRecord& sp) {
    // Account 1 is cash. Act1Id 1 with CNTId 57 shows party 57 as a cash document; Act1Id 57 shows
    // the same party as a credit one.
    const qint32 act1 = sp.value(QStringLiteral("Act1Id")).toInt();
    const qint32 cnt = sp.value(QStringLiteral("CNTId")).toInt();
    const bool cash = act1 == 1;
    const qint32 party = cash ? cnt : act1;
    TxtParty->setText(AccountCode(party));
    selectParty(party);
    // A mode without the cash choice keeps the account it saved.
    party_.clear();
    // For that cash document the chosen id is 57 where the mode has a cash choice and 1 where it
    // has not. It follows clear, which would otherwise wipe it.
    party_.choose(saveRules().cashChoice ? party : act1);
    (cash ? optCash : optCr)->setChecked(true);
    if (narrowsProducts()) FillSupplierPrds(party);
}

// The saved lines with the footer as saved; the landing rate and margin of
// every line are worked out again from them.
void FrmPurRetl::showSavedLines(const SavedDoc& saved) {
    // Copied out before Reset and put back after it, so that the footer showSavedHeader has just
    // filled survives.
    const PurFooter footer = doc_.footer;
    doc_.Reset();
    doc_.header.docId = intCurDocId;
    doc_.footer = footer;
    for (const PurLine& line : saved.lines) {
        // Each line goes to the place LineCount gives at that moment; AddEntryLine then has to run
        // before the next line, or that one would land on the same place.
        doc_.line(doc_.LineCount()) = line;
        doc_.AddEntryLine();
    }
    doc_.totals = ShownTotals(saved.lines, doc_.footer);
    // Works on the whole document, so the lines, the footer and the totals are all in place before
    // it runs, and the grid is drawn only afterwards.
    CalAllLandRate(doc_);
    ShowLines();
    ShowTotals();
}

// A missing input product is only reported: the input fields stay as they are, and ShowDoc goes on
// to the lines.
void FrmPurRetl::showInput(const SavedDoc& saved) {
    if (!saved.input.found) {
        platform::MsgBox(QStringLiteral("Input product information not found!"),
                         platform::vbInformation, QStringLiteral("Informative message"));
        return;
    }
    txtPrdCode->setText(saved.input.prdCode);
    // The box shows the code while its tag holds the product's id; lblUnit pairs the unit's name
    // and id in the same way.
    txtPrdCode->setProperty("tag", QString::number(saved.input.prdId));
    core::SelCboItem(cmbPrdIN, saved.input.prdId, QString());
    txtQtyIn->setText(saved.input.quantity);
    lblUnit->setText(saved.input.unitName);
    lblUnit->setProperty("tag", QString::number(saved.input.unitId));
}

void FrmPurRetl::ShowDrillDoc() {
    const qint32 spId = core::ctx().lngShowTrnId;
    if (spId <= 0) return;
    // The request is cleared before the document is shown, so one drill-down is served once, even
    // if showing it fails.
    core::ctx().lngShowTrnId = 0;
    if (ShowDoc(spId))
        for (QWidget* w : std::initializer_list<QWidget*>{CmdEdit, CmdDelete, CmdSearch})
            w->setEnabled(true);
}

}  // namespace purchase
