/*
 * Prepares a company with an open year and writes whole counter documents straight into the year's
 * tables. A document is a header in SP with lines in SPDet, joined through MdlsDefM to its stock
 * rows in SF1 and SF2 and its posting rows in File1 and File2. The lookups follow those links back
 * from the header's id. Everything goes through the shared connections, so the working year must
 * be open before a document is added. A text dump of the tables lets a test compare the data
 * before and after a run.
 */
#include "recalc_fixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "core/clock.h"
#include "core/company_options.h"
#include "core/connections.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"

namespace recalc_test {

namespace db = platform::db;
using testing_support::CompanyFixture;

void RecalcFixture::SetUp() {
    // The day lies inside the year opened below, so code that asks for today gets the same answer
    // on every run.
    core::SetTodayForTests(QDate(2024, 6, 1));
    newId = companies.addCompany("Alpha Traders", core::CompanyDefaultsNewRes1());
    oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
    prdId = companies.addProduct(newId, "COTTON SHIRT", "CS1");
    ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    core::ctx().dtYrStart = QDate(2024, 4, 1);
    core::ctx().dtYrEnd = QDate(2025, 3, 31);
    // The company's entry-form options of the sales invoice are all set.
    ASSERT_EQ(core::GetScalar(db::cnSet,
                              "Select Ext1 from FormDef where FormName = 'frmSalBilNew' and NewId "
                              "= ? and OldId = ?",
                              {newId, oldId})
                  .toString(),
              "112221222221000020020");
}

void RecalcFixture::TearDown() {
    core::lists().closeAll();
    // The null date replaces the set day, so 1 June 2024 does not carry over into the next test.
    core::SetTodayForTests(QDate());
}

// Each call starts again from the default string, so a second call drops the changes of the first.
// Position 3 changes index 2; a position must lie between 1 and the string's length.
void RecalcFixture::setOptions(const QList<QPair<int, QChar>>& changes) {
    QString options = core::CompanyDefaultsNewRes1();
    for (const auto& [position, c] : changes) options[position - 1] = c;
    ASSERT_TRUE(
        db::exec(db::cnSys, "Update NewMst set NewRes1 = ? where NewId = ?", {options, newId}));
}

QVariant RecalcFixture::year(const QString& sql, const QVariantList& values) {
    return core::GetScalar(db::cnYear, sql, values);
}

// A failed ASSERT leaves only this function: the failure is recorded with its SQL, and the caller
// goes on with its next statement.
void RecalcFixture::yearExec(const QString& sql, const QVariantList& values) {
    const db::Result r = db::exec(db::cnYear, sql, values);
    ASSERT_TRUE(r) << sql.toStdString() << ": " << r.error().description.toStdString();
}

qint32 RecalcFixture::addDoc(const Doc& d) {
    // Gives the highest key plus one, or 1 for an empty table. Nothing is reserved, so the row
    // must be inserted before the next key of that table is asked for.
    auto next = [](const QString& table, const QString& key) {
        return core::GetScalar(
                   db::cnYear,
                   QStringLiteral("Select coalesce(Max(%1), 0) + 1 from %2").arg(key, table))
            .toInt();
    };
    const qint32 spId = next("SP", "SPId");
    QStringList columns{"SPId",  "NewId",   "OldId",  "DocId",  "DocPref",
                        "DocNo", "DocDate", "Act1Id", "TPTName"};
    QVariantList values{
        spId,    newId,    oldId, d.docId, d.docPref, d.docNo, d.docDate.toString(Qt::ISODate),
        d.actId, d.tptName};
    // Names and values grow in step, which keeps every mark in front of its own value; two extra
    // columns make eleven marks.
    for (auto it = d.header.begin(); it != d.header.end(); ++it) {
        columns << it.key();
        values << it.value();
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << "?";
    yearExec("Insert into SP (" + columns.join(", ") + ") values (" + marks.join(", ") + ")",
             values);
    const int mdl = d.docId == 2 ? 3 : 2;
    qint32 sf1Id = 0;
    if (d.stock) {
        sf1Id = next("SF1", "SF1Id");
        yearExec(
            "Insert into SF1 (SF1Id, NewId, OldId, DocId, DocDate, PartyId) values (?, ?, ?, "
            "?, ?, 0)",
            {sf1Id, newId, oldId, d.docId, d.docDate.toString(Qt::ISODate)});
        // EngnId 2 marks the link to the stock row and 1 the link to the posting; sf1Of and
        // file1Of tell them apart by that number alone.
        yearExec(
            "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values "
            "(?, ?, ?, 2, ?)",
            {next("MdlsDefM", "MdlDefMId"), mdl, spId, sf1Id});
    }
    int srNo = 1;
    for (const Line& l : d.lines) {
        const qint32 line = next("SPDet", "SPDetId");
        // A line without a product takes the fixture's own. MRPRate is derived: a rate of 100 is
        // stored with 110, and ExRate repeats the 100.
        yearExec(
            "Insert into SPDet (SPDetId, SPId, SrNo, PrdId, Qty, Rate, Disc1Rate, STRate, "
            "MRPRate, ExRate) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {line, spId, srNo, l.prdId > 0 ? l.prdId : prdId, l.qty, l.rate, l.disc1Rate, l.stRate,
             l.rate + 10, l.rate});
        if (d.stock)
            yearExec(
                "Insert into SF2 (SF2Id, SF1Id, SrNo, PrdId, Qty, Rate) values (?, ?, ?, ?, "
                "?, ?)",
                {next("SF2", "SF2Id"), sf1Id, srNo, l.prdId > 0 ? l.prdId : prdId, l.qty, l.rate});
        ++srNo;
    }
    // Without postings and amount the document ends here, with no File1 row, no link and the
    // header's File1Id left unset. Either one alone is enough to write the posting header.
    if (d.postings.isEmpty() && d.docAmt == 0) return spId;
    const qint32 file1Id = next("File1", "File1Id");
    // DocId goes in as text here, unlike in SP and SF1. ActEffect is "1" for document type 142 and
    // "2" for the others.
    yearExec(
        "Insert into File1 (File1Id, NewId, OldId, DocId, DocPref, DocNo, DocDate, GrpId, "
        "ActId, ActEffect, DocAmt, LinkId) values (?, ?, ?, ?, ?, ?, ?, 6, 2, ?, ?, 0)",
        {file1Id, newId, oldId, QString::number(d.docId), d.docPref, d.docNo,
         d.docDate.toString(Qt::ISODate), d.docId == 142 ? "1" : "2", d.docAmt});
    for (const Posting& p : d.postings)
        yearExec(
            "Insert into File2 (File2Id, File1Id, GrpId, ActId, ActEffect, Amt, ChqNo) "
            "values (?, ?, ?, ?, ?, ?, ?)",
            {next("File2", "File2Id"), file1Id, p.grpId, p.actId, p.side, p.amt, p.tag});
    yearExec(
        "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, EngnId, EngnFrTrnId) values "
        "(?, ?, ?, 1, ?)",
        {next("MdlsDefM", "MdlDefMId"), mdl, spId, file1Id});
    // The header was inserted before the posting had an id, so the reference back is filled in
    // last.
    yearExec("Update SP set File1Id = ? where SPId = ?", {file1Id, spId});
    return spId;
}

qint32 RecalcFixture::file1Of(qint32 spId) const {
    return year("Select EngnFrTrnId from MdlsDefM where EngnId = 1 and MdlFrTrnId = ?", {spId})
        .toInt();
}

qint32 RecalcFixture::sf1Of(qint32 spId) const {
    return year("Select EngnFrTrnId from MdlsDefM where EngnId = 2 and MdlFrTrnId = ?", {spId})
        .toInt();
}

// Rows are sorted by their first column, so equal data gives equal text whatever order it was
// written in. A null and an empty string look the same in the dump. AgA1 and AgA2 are included
// although addDoc does not write them.
QString RecalcFixture::yearDump() {
    QString dump;
    for (const char* table : {"SP", "SPDet", "SF1", "SF2", "File1", "File2", "AgA1", "AgA2"}) {
        QSqlQuery q;
        EXPECT_TRUE(db::select(
            db::cnYear, QStringLiteral("Select * from %1 order by 1").arg(QLatin1String(table)), {},
            &q));
        while (q.next()) {
            dump += QLatin1String(table);
            for (int i = 0; i < q.record().count(); ++i)
                dump += QLatin1Char('|') + q.value(i).toString();
            dump += QLatin1Char('\n');
        }
    }
    return dump;
}

}  // namespace recalc_test
