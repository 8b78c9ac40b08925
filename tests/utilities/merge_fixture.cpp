/*
 * Builds two sets of company files, one to merge from and one to merge into, and drives the merge
 * between them. The source is built first and the destination second, because both builders switch
 * the program folder and the merge must find the destination as the working company. The ids kept
 * along the way give the paths that the queries and the merge choices use later. A run hands back
 * the merge's log as separate lines, so a test can compare them one by one.
 */
#include "merge_fixture.h"

#include <gtest/gtest.h>

#include <QFile>

#include "core/context.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace testing_support {

namespace {

void Exec(const QString& path, const QString& sql, const QVariantList& values = {}) {
    CompanyFixture::exec(path, sql, values);
}

}  // namespace

// The builders are void functions of their own because a gtest ASSERT cannot stand in a
// constructor. A failed ASSERT leaves only the builder it is in.
MergeFixture::MergeFixture(const QDate& sourceStart) {
    buildSource(sourceStart);
    buildDestination();
}

// The path is put together from the source folder by hand, since the program folder is the
// destination's once the constructor is done.
QString MergeFixture::sourceMasters() const {
    return source_.filePath(QStringLiteral("M%1.sdb").arg(srcNewId));
}

// The two ids follow each other without a separator: company 3 with year 2 gives T32.sdb.
QString MergeFixture::sourceYear() const {
    return source_.filePath(QStringLiteral("T%1%2.sdb").arg(srcNewId).arg(srcOldId));
}

void MergeFixture::buildSource(const QDate& start) {
    platform::files::setProgramFolder(source_.path());
    const platform::db::Result made = platform::files::createMissingDatabases(source_.path());
    ASSERT_TRUE(made) << made.error().description.toStdString();
    CompanyFixture companies;
    srcNewId = companies.addCompany(QStringLiteral("SHREE TRADERS"));
    // The year ends the day before its anniversary: a start of 2024-04-01 gives an end of
    // 2025-03-31.
    srcOldId = companies.addYear(srcNewId, start, start.addYears(1).addDays(-1));
    const QString m = sourceMasters();
    const QVariant n = srcNewId;
    Exec(m,
         "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, NewId, OldId) "
         "values (31, 'RETAIL DEBTORS', 'RD', 'ASST', ?, 1)",
         {n});
    // Account 32 sits in group 31, the group added just above, while 31 and 33 use groups 5 and 4.
    // Account 31 has the destination account's name but for case and a trailing space. The
    // apostrophe in the name of 33 would end a quoted SQL literal early, so the name is bound.
    for (const auto& [id, name, grp] :
         {std::tuple{31, "KAVERI MILLS", 5}, {32, "RAVI TEXTILES", 31}, {33, "D'SOUZA TRADERS", 4}})
        Exec(m,
             "Insert into ActMst (ActId, NewId, OldId, ActName, ActType, ActGrpId, ActUsrCode1, "
             "ActUsrCode2, Mstts, UserId, CNTId) values (?, ?, 1, ?, '', ?, '', 0, 1, 0, 0)",
             {id, n, name, grp});
    // Account 33 gets no row here, so the merge also meets an account without address details.
    Exec(m,
         "Insert into ActDet (ActId, MAdd1, MCity, MCityId) values (32, '12 MG ROAD', 'SURAT', "
         "7), (31, 'MILL ROAD', 'ERODE', 9)");
    Exec(m, "Insert into TermMst (TermId, TermName) values (1, '30 DAYS')");
    Exec(m,
         "Insert into UnitMst (UnitId, UnitName, UnitSName) values (2, 'PCS', 'PCS'), "
         "(3, 'MTR', 'MTR')");
    Exec(m,
         "Insert into PrdFld (PrdFldId, NewId, PrdFldName, PrdFldValId) values (1, ?, 'RACK', "
         "'0')",
         {n});
    Exec(m,
         "Insert into PrdGrpMn (PrdGrpMnId, NewId, PrdGrpMnName, PrdGrpMnCode) values (2, ?, "
         "'GARMENTS', '02')",
         {n});
    Exec(m,
         "Insert into PrdGrpMst (PrdGrpId, NewId, PrdGrpMnId, PrdGrpName, PrdGrpCode) values "
         "(2, ?, 2, 'SHIRTS', '0201')",
         {n});
    Exec(m, "Insert into PrdMst1 (PrdId1, NewId, PrdName1) values (1, ?, 'COTTON')", {n});
    // The second product differs in unit, 3 instead of 2, and its PrdId1 of 0 matches no PrdMst1
    // row.
    Exec(m,
         "Insert into PrdMst (PrdId, NewID, PrdName, PrdCode, Prdtype, PrdGrpId, PrdUnit1Id, "
         "PrdId1) values (1, ?, 'COTTON SHIRT', 'KR12', '1', 2, 2, 1), (2, ?, 'LINEN SHIRT', "
         "'LS1', '1', 2, 3, 0)",
         {n, n});
    Exec(m,
         "Insert into PrdSource (PrdSourceId, PrdId, PrdSourceDt, ActId, SupplCode) values "
         "(1, 1, '2024-04-01', 31, 'K-7')");
    // Both rows share product, date and RateType; only DefType and the figures tell them apart,
    // and the second has zero in all three rates.
    Exec(m,
         "Insert into PrtyWRate (PrtyWRateId, NewId, PrdId, RateType, RateDate, ActId, "
         "PurRate, SalRate, MRP, DefType) values (1, ?, 1, '1', '2024-04-01', 0, 200, 300, 350, "
         "'1'), (2, ?, 1, '1', '2024-04-01', 0, 0, 0, 0, '2')",
         {n, n});
    Exec(m,
         "Insert into PrdDetFld (PrdDetFldId, PrdId, PrdFldId, PrdFldVal) values (1, 1, 1, "
         "'A1')");
    const QString y = sourceYear();
    const QVariant o = srcOldId;
    // Account 31 brings 50 here, and the account of the matching name already has 100 in the
    // destination, so both sides hold an opening balance for it.
    Exec(y,
         "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocPref, DocNo, DocDate, ActId, "
         "OpAmt) values (1, ?, ?, '1', '', 0, ?, 32, -500), (2, ?, ?, '1', '', 0, ?, 31, 50)",
         {n, o, platform::vb::StoredDate(start), n, o, platform::vb::StoredDate(start)});
    // The columns run Rate, MRPRate, SalRate, so 200, 350, 300 are the same figures as the first
    // PrtyWRate row in another order.
    Exec(y,
         "Insert into OpStk (OpStkId, NewId, OldId, DocId, SrNo, PrdId, Qty, UnitId, Rate, "
         "MRPRate, SalRate, PrdExt1, PrdExt4) values (1, ?, ?, 85, 1, 1, 10, 2, 200, 350, 300, "
         "'OLD', '0007')",
         {n, o});
}

void MergeFixture::buildDestination() {
    platform::files::setProgramFolder(folder.path());
    CompanyFixture companies;
    newId = companies.addCompany(QStringLiteral("NEW SHOP"), QStringLiteral("000004000000"));
    oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31), QStringLiteral("01"));
    kaveriId = companies.addAccount(newId, QStringLiteral("kaveri mills "), 5);
    Exec(year(),
         "Insert into OpBal (OpBalId, NewId, OldId, SttsId, DocPref, DocNo, DocDate, ActId, "
         "OpAmt) values (1, ?, ?, '1', '', 0, '2024-04-01', ?, 100)",
         {newId, oldId, kaveriId});
    // The working year is opened after the opening balance is written, and the context dates set
    // below are the ones choices() reads.
    ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
    core::WorkingContext& c = core::ctx();
    c.dtYrStart = QDate(2024, 4, 1);
    c.dtYrEnd = QDate(2025, 3, 31);
    c.strCompName = QStringLiteral("NEW SHOP");
}

QVariant MergeFixture::mst(const QString& sql, const QVariantList& values) const {
    return CompanyFixture::scalar(masters(), sql, values);
}

QVariant MergeFixture::yr(const QString& sql, const QVariantList& values) const {
    return CompanyFixture::scalar(year(), sql, values);
}

utilities::MergeChoices MergeFixture::choices(bool masters, bool openingStock,
                                              bool openingBalances) const {
    utilities::MergeChoices c;
    c.source = {sourceFolder(), srcNewId, srcOldId};
    utilities::ReadSourceCaption(c.source, &c.sourceCaption);
    c.kinds.masters = masters;
    c.kinds.openingStock = openingStock;
    c.kinds.openingBalances = openingBalances;
    // The range is the destination's year whatever sourceStart was, so a source built for another
    // year has its opening rows dated outside it.
    c.fromDate = core::ctx().dtYrStart;
    c.toDate = core::ctx().dtYrEnd;
    return c;
}

QStringList MergeFixture::run(const utilities::MergeChoices& choices,
                              utilities::MergeOutcome* outcome) const {
    const utilities::MergeOutcome done = utilities::RunMerge(choices, {});
    if (outcome) *outcome = done;
    // A log that cannot be opened gives an empty list, while the outcome has already been handed
    // over.
    QFile log(folder.file(QStringLiteral("KMerge.log")));
    if (!log.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromLocal8Bit(log.readAll());
    EXPECT_TRUE(text.endsWith(QLatin1String("\r\n")));
    // The last line break is cut off first, or split would add an empty last entry: "a\r\nb\r\n"
    // gives two lines, not three.
    text.chop(2);
    return text.split(QStringLiteral("\r\n"));
}

}  // namespace testing_support
