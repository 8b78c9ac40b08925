#pragma once
// Saved documents for tests of the prints: one SP row and its SPDet lines in
// a year's file, with the products the lines name, and a party's address row,
// written as the entry screens save them. Make the company and year with
// CompanyFixture first.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace testing_support {

struct DocumentLine {
    QString product;  // a product of this name is made for the line
    double qty = 0;
    double rate = 0;
    double disc1Val = 0;
};

class DocumentFixture {
  public:
    DocumentFixture(qint16 newId, qint16 oldId) : newId_(newId), oldId_(oldId) {}

    // Saves a document of the kind with its lines (SrNo 1, 2, ...). header:
    // further SP columns and their values (DocPref, DocNo, DocDate, Act1Id,
    // DiscVal ...); columns not given stay Null. Gives the SPId.
    qint32 addDocument(qint16 docId, const QVariantMap& header, const QList<DocumentLine>& lines);

    // The address row of an account (ActDet).
    void addAddress(qint32 actId, const QString& add1, const QString& add2, const QString& city,
                    const QString& pin);

    // The stationery margins of a document kind (Frmt1 of the print-format file).
    void setMargins(qint16 docId, int top, int bottom);

    // Further columns of a saved line (UnitId, MRPRate, Disc1Rate ...), the
    // line found by its serial number (1, 2, ...).
    void setLineColumns(qint32 spId, int srNo, const QVariantMap& columns);

    // The company's message printed at the foot of documents of a kind
    // (MsgMst): the shipped row of the kind gets the text, a kind without
    // one gets a new row.
    void setMessage(qint16 docId, const QString& message);

    // The company's caption of a field of a document kind (CapSet.FldCap2,
    // the sales-tax amount's caption).
    void setTaxCaption(qint16 docId, const QString& caption);

    // A customer of the contacts database (CNTMst, on the open cnCnt
    // connection); gives its CNTId.
    qint32 addContact(const QString& code, const QString& first, const QString& middle,
                      const QString& last);

    // The loyalty points a bill of the year earned (SchmPnt, on cnCnt).
    void setPointsEarned(qint32 spId, double points);

  private:
    qint16 newId_;
    qint16 oldId_;
};

}  // namespace testing_support
