#pragma once
// A company (code style 3, purchase rates kept) with a supplier and two
// products, and purchase documents to save: lines made as the grid makes
// them, totals by the document's own rule, the header of a credit purchase.

#include <gtest/gtest.h>

#include <QPushButton>

#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "masters/accounts/bill_wise_step.h"
#include "purchase/doc_totals.h"
#include "purchase/save/purchase_save.h"
#include "save/save_fixture.h"

namespace purchase_testing {

class PurSaveTest : public SaveTest {
  protected:
    // Option 3 (purchase rates and sources kept) "1", option 6 the style.
    void openStyled(QChar style = u'3') {
        QString newRes1(50, QLatin1Char('0'));
        newRes1[2] = u'1';
        newRes1[5] = style;
        openCompany(newRes1);
        core::ctx().intLocId = 0;
        supplier = addParty(QStringLiteral("Mehta Agencies"), QStringLiteral("MEH"));
        shirt = addProduct(QStringLiteral("SHIRT"), QStringLiteral("SH1"));
        soap = addProduct(QStringLiteral("SOAP"), QStringLiteral("SO1"));
        account_masters::FrmBilAdjDoc::setResponder([this](account_masters::FrmBilAdjDoc& d) {
            ++billWiseShown;
            d.CmdSaveClose->click();
        });
    }
    void TearDown() override {
        account_masters::FrmBilAdjDoc::setResponder({});
        account_masters::FrmBilAdjDoc::Unload();
    }

    // A line of qty at rate with MRP (free and wastage as given).
    static void addDocLine(purchase::PurDocument& doc, qint32 prdId, const QString& name,
                           double qty, double rate, double mrp, double free = 0, double waste = 0) {
        using namespace purchase;
        const int row = doc.LineCount();
        PurLine& line = doc.line(row);
        line.set(kSr, QString::number(row));
        line.set(kName, name);
        line.setAmt(kQty, qty);
        line.setAmt(kFreeQty, free);
        line.setAmt(kWasteQty, waste);
        line.set(kUnit, QStringLiteral("NOS"));
        line.set(kUnitId, QStringLiteral("1"));
        line.setAmt(kRate, rate);
        line.setAmt(kAmount, qty * rate);
        line.setAmt(kNet, qty * rate);
        line.setAmt(kMRP, mrp);
        line.set(kSaleMethod, kDiscOnMRP);
        line.setAmt(kSaleRate, mrp);
        line.set(kPrdId, QString::number(prdId));
        line.set(kDetId, QStringLiteral("0"));
        doc.AddEntryLine();
    }
    purchase::PurDocument purchaseOf(qint16 docId = 134, const QString& pref = "P") {
        purchase::PurDocument doc;
        doc.header.docId = docId;
        doc.header.docPref = pref;
        doc.header.docDate = QDate(2024, 6, 1);
        addDocLine(doc, shirt, QStringLiteral("SHIRT"), 3, 80, 120, 1, 1);
        addDocLine(doc, soap, QStringLiteral("SOAP"), 10, 20, 25);
        total(doc);
        return doc;
    }
    void total(purchase::PurDocument& doc) const { purchase::CalTotal(doc, options, 1); }
    // The header and lines of a document put into a window's, totalled.
    void takeLines(purchase::PurDocument& into, const purchase::PurDocument& from) const {
        into.Reset();
        into.header = from.header;
        for (int row = 1; row <= from.FilledRows(); ++row) {
            into.line(row) = from.line(row);
            into.AddEntryLine();
        }
        total(into);
    }
    purchase::PurSaveHeader creditHeader(const QString& number = "1") const {
        purchase::PurSaveHeader head;
        head.docNoText = number;
        head.dueDate = QDate(2024, 6, 1);
        head.partyId = supplier;
        head.cntId = supplier;
        head.partyName = QStringLiteral("Mehta Agencies");
        return head;
    }
    purchase::PurSaveResult save(const purchase::PurDocument& doc,
                                 const purchase::PurSaveHeader& head,
                                 const purchase::PurSaveState& state = {}) {
        return purchase::SavePurDoc(doc, head, state, account_masters::SaveBillWiseStep);
    }
    // The state of an edit of a saved document.
    static purchase::PurSaveState editOf(const purchase::PurSaveResult& saved) {
        purchase::PurSaveState state;
        state.newDoc = false;
        state.trnId = saved.spId;
        state.links = saved.links;
        return state;
    }
    // The saved lines' ids, into the document as the display leaves them.
    static void takeSavedIds(purchase::PurDocument& doc, qint32 spId) {
        QSqlQuery q;
        ASSERT_TRUE(testing_support::Succeeded(platform::db::select(
            QStringLiteral("cnYear"),
            QStringLiteral("Select SPDetId, RetlCode from SPDet where SPId = ? order by SrNo"),
            {spId}, &q)));
        for (int row = 1; q.next(); ++row) {
            doc.line(row).set(purchase::kDetId, q.value(0).toString());
            doc.line(row).set(purchase::kCode, q.value(1).toString());
        }
    }
    int yearCount(const QString& sql, const QVariantList& values = {}) {
        return count(QStringLiteral("cnYear"), sql, values);
    }
    QVariant yearValue(const QString& sql, const QVariantList& values = {}) {
        return value(QStringLiteral("cnYear"), sql, values);
    }

    qint32 supplier = 0;
    qint32 shirt = 0;
    qint32 soap = 0;
    int billWiseShown = 0;
};

}  // namespace purchase_testing
