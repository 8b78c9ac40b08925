#include "support/document_fixture.h"

#include <gtest/gtest.h>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include "platform/db.h"

#include "support/company_fixture.h"

namespace testing_support {

qint32 DocumentFixture::addDocument(qint16 docId, const QVariantMap& header,
                                    const QList<DocumentLine>& lines) {
    const CompanyFixture::Batch batch;
    const QString year = CompanyFixture::yearFile(newId_, oldId_);
    const qint32 spId =
        CompanyFixture::scalar(year, QStringLiteral("Select coalesce(Max(SPId), 0) from SP"))
            .toInt() +
        1;
    QStringList columns{QStringLiteral("SPId"), QStringLiteral("NewId"), QStringLiteral("OldId"),
                        QStringLiteral("SttsId"), QStringLiteral("DocId")};
    QVariantList values{spId, newId_, oldId_, QStringLiteral("1"), docId};
    for (auto it = header.cbegin(); it != header.cend(); ++it) {
        columns << it.key();
        values << it.value();
    }
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    CompanyFixture::exec(
        year,
        QStringLiteral("Insert into SP (%1) values (%2)")
            .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
        values);
    int srNo = 0;
    for (const DocumentLine& line : lines) {
        const qint32 prdId = CompanyFixture().addProduct(
            newId_, line.product, QStringLiteral("P%1").arg(spId * 100 + srNo));
        const qint32 detId =
            CompanyFixture::scalar(year,
                                   QStringLiteral("Select coalesce(Max(SPDetId), 0) from SPDet"))
                .toInt() +
            1;
        CompanyFixture::exec(year,
                             QStringLiteral("Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, "
                                            "Rate, Disc1Val) values (?, ?, ?, ?, ?, ?, ?)"),
                             {detId, spId, ++srNo, prdId, line.qty, line.rate, line.disc1Val});
    }
    return spId;
}

void DocumentFixture::addAddress(qint32 actId, const QString& add1, const QString& add2,
                                 const QString& city, const QString& pin) {
    CompanyFixture::exec(CompanyFixture::companyFile(QStringLiteral("M"), newId_),
                         QStringLiteral("Insert into ActDet (ActId, MName, MSirName, MAdd1, MAdd2, "
                                        "MCity, MPin, MType, MOut, LocId) values (?, '', '', ?, ?, "
                                        "?, ?, 4, 0, 0)"),
                         {actId, add1, add2, city, pin});
}

void DocumentFixture::setMargins(qint16 docId, int top, int bottom) {
    const QString formats = CompanyFixture::companyFile(QStringLiteral("F"), newId_);
    const qint32 id = CompanyFixture::scalar(
                          formats, QStringLiteral("Select coalesce(Max(FrmtId), 0) from Frmt1"))
                          .toInt() +
                      1;
    CompanyFixture::exec(formats,
                         QStringLiteral("Insert into Frmt1 (FrmtId, DocId, FrmtName, TopMargin, "
                                        "BotMargin, LeftMargin) values (?, ?, 'Test', ?, ?, Null)"),
                         {id, docId, top, bottom});
}

void DocumentFixture::setLineColumns(qint32 spId, int srNo, const QVariantMap& columns) {
    QStringList sets;
    QVariantList values;
    for (auto it = columns.cbegin(); it != columns.cend(); ++it) {
        sets << it.key() + QStringLiteral(" = ?");
        values << it.value();
    }
    values << spId << srNo;
    CompanyFixture::exec(CompanyFixture::yearFile(newId_, oldId_),
                         QStringLiteral("Update SPDet set %1 where SPId = ? And SrNo = ?")
                             .arg(sets.join(QStringLiteral(", "))),
                         values);
}

void DocumentFixture::setMessage(qint16 docId, const QString& message) {
    const QString masters = CompanyFixture::companyFile(QStringLiteral("M"), newId_);
    const bool shipped =
        CompanyFixture::scalar(masters,
                               QStringLiteral("Select count(*) from MsgMst where NewId = ? And "
                                              "DocId = ?"),
                               {newId_, docId})
            .toInt() > 0;
    if (shipped) {
        CompanyFixture::exec(masters,
                             QStringLiteral("Update MsgMst set Msg = ? where NewId = ? And DocId "
                                            "= ?"),
                             {message, newId_, docId});
        return;
    }
    const qint32 id = CompanyFixture::scalar(
                          masters, QStringLiteral("Select coalesce(Max(MsgMstId), 0) from MsgMst"))
                          .toInt() +
                      1;
    CompanyFixture::exec(masters,
                         QStringLiteral("Insert into MsgMst (MsgMstId, NewId, DocId, Msg) values "
                                        "(?, ?, ?, ?)"),
                         {id, newId_, docId, message});
}

void DocumentFixture::setTaxCaption(qint16 docId, const QString& caption) {
    const QString settings = CompanyFixture::companyFile(QStringLiteral("X"), newId_);
    CompanyFixture::exec(settings,
                         QStringLiteral("Delete from CapSet where NewId = ? And DocId = ?"),
                         {newId_, docId});
    CompanyFixture::exec(settings,
                         QStringLiteral("Insert into CapSet (NewId, DocId, FldCap2) values (?, ?, "
                                        "?)"),
                         {newId_, docId, caption});
}

qint32 DocumentFixture::addContact(const QString& code, const QString& first, const QString& middle,
                                   const QString& last) {
    QSqlQuery next;
    platform::db::select(platform::db::cnCnt,
                         QStringLiteral("Select coalesce(Max(CNTId), 0) + 1 from CNTMst"), {},
                         &next);
    const qint32 cntId = next.next() ? next.value(0).toInt() : 1;
    const platform::db::Result added = platform::db::exec(
        platform::db::cnCnt,
        QStringLiteral("Insert into CNTMst (CNTId, NewId, CNTCode, FName, MName, LName) values "
                       "(?, ?, ?, ?, ?, ?)"),
        {cntId, newId_, code, first, middle, last});
    EXPECT_TRUE(added.ok()) << added.error().description.toStdString();
    return cntId;
}

void DocumentFixture::setPointsEarned(qint32 spId, double points) {
    const platform::db::Result added = platform::db::exec(
        platform::db::cnCnt,
        QStringLiteral("Insert into SchmPnt (SchmPntId, CNTId, SchmMstId, NewId, OldId, SPId, "
                       "PntsEarned) values ((Select coalesce(Max(SchmPntId), 0) + 1 from SchmPnt), "
                       "0, 1, ?, ?, ?, ?)"),
        {newId_, oldId_, spId, points});
    EXPECT_TRUE(added.ok()) << added.error().description.toStdString();
}

}  // namespace testing_support
