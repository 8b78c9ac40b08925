#pragma once
// Saved retail bills laid out as the retail saves write them (the bill row,
// its lines with retail codes and MRP, the two link rows), for the tests
// that find, show, print and copy them.

#include <QVariantMap>

#include "core/ui/frmSearchDoc.h"
#include "platform/statement_cache.h"
#include "retail_fixture.h"
#include "support/document_fixture.h"

namespace retail_testing {

struct SavedLine {
    QString product;
    double qty = 0;
    double rate = 0;
    QVariantMap columns;  // further SPDet columns (RetlCode, MRPRate, Disc2Val ...)
};

class RetailSavedTest : public RetailTest {
  protected:
    void TearDown() override {
        core::frmSearchDoc::setResponder({});
        RetailTest::TearDown();
    }
    // A bill of the kind with its lines and link rows; header: SP columns
    // beyond the number and date.
    qint32 saveBill(qint16 docId, const QString& prefix, int number, const QList<SavedLine>& lines,
                    QVariantMap header = {}, const QString& date = "2024-05-01") {
        header.insert("DocPref", prefix);
        header.insert("DocNo", number);
        header.insert("DocDate", date);
        QList<testing_support::DocumentLine> plain;
        for (const SavedLine& l : lines) plain.append({l.product, l.qty, l.rate, 0});
        testing_support::DocumentFixture fixture(newId, oldId);
        const qint32 spId = fixture.addDocument(docId, header, plain);
        for (int i = 0; i < lines.size(); ++i)
            if (!lines[i].columns.isEmpty()) fixture.setLineColumns(spId, i + 1, lines[i].columns);
        for (int engine : {1, 2})
            EXPECT_TRUE(db::exec(db::cnYear,
                                 "Insert into MdlsDefM (MdlDefMId, MdlId, EngnId, MdlFrTrnId, "
                                 "EngnFrTrnId) values (?, 2, ?, ?, ?)",
                                 {spId * 10 + engine, engine, spId, spId * 100 + engine}));
        return spId;
    }
    qint32 productId(const QString& name) {
        QVariantList row;
        db::selectFirstRow(QLatin1String(db::cnMst),
                           "Select PrdId from PrdMst where PrdName = ? order by PrdId desc", {name},
                           &row);
        return row.isEmpty() ? 0 : row.first().toInt();
    }
    // Search run with the bill chosen in the dialog (0: left without a
    // choice); the dialog first says it has no bill of today.
    void search(qint32 chosen) {
        core::frmSearchDoc::setResponder([chosen](core::frmSearchDoc& dialog) {
            core::ctx().lngSrchDocId = chosen;
            chosen ? dialog.accept() : dialog.reject();
        });
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbOK);
        screen->CmdSearch->click();
    }
    // The bill shown by typing its prefix and number.
    void showByNumber(const QString& prefix, int number) {
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText(QString::number(number));
        screen->TxtDocNo_Validate();
    }
    QString scalar(const char* cn, const QString& sql, const QVariantList& values = {}) {
        QVariantList row;
        db::selectFirstRow(QLatin1String(cn), sql, values, &row);
        return row.isEmpty() ? QString() : row.first().toString();
    }
};

}  // namespace retail_testing
