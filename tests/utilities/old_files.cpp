/*
 * Turns fresh company files into ones that still need a structure update, and tells afterwards how
 * far such an update has come. The state checks look for a sample of what was taken away and boil
 * the answers down to one word. When the answers disagree, the result shows which ones, so a
 * half-done update is visible in a failed comparison.
 */
#include "old_files.h"

#include "support/company_fixture.h"
#include "support/program_folder.h"

using testing_support::CompanyFixture;

void MakeFilesOld(const testing_support::ProgramFolder& folder, qint16 newId, qint16 oldId) {
    const QString year = CompanyFixture::yearFile(newId, oldId);
    // The SPDet row is there to carry a remark through the update; it names only columns that are
    // still present after the drops.
    for (const char* sql :
         {"Drop table StkColOptions", "Drop table TaxDetails", "Drop table SPFldDet",
          "Drop index File1_Series", "Alter table SPDet drop column DRemark1",
          "Alter table SPDet drop column QtyLbl",
          "Insert into SPDet (SPDetId, SPId, DRemark) values (1, 1, 'FRAGILE')"})
        CompanyFixture::exec(year, sql);
    const QString masters = CompanyFixture::companyFile("M", newId);
    CompanyFixture::exec(masters, "Alter table PrdMst drop column PrdIdOL");
    CompanyFixture::exec(masters, "Drop table NoteMst");
    CompanyFixture::exec(masters, "Delete from ActMst where ActId = 26");
    CompanyFixture::exec(folder.file("DataWork.mdb"), "Drop table ActLedg");
    CompanyFixture::exec(folder.file("CNTDat1.mdb"), "Alter table CNTMst drop column JoinDate");
    CompanyFixture::exec(CompanyFixture::systemFile(), "Alter table OldMst drop column OldServer");
}

namespace {

// The digits follow the order of the checks: true, false, true gives "mixed:101". An empty list
// would count as updated, as it holds no false.
QString stateOf(const QList<bool>& updated) {
    if (!updated.contains(false)) return QStringLiteral("updated");
    if (!updated.contains(true)) return QStringLiteral("old");
    QString mixed = QStringLiteral("mixed:");
    for (bool one : updated) mixed += one ? QLatin1Char('1') : QLatin1Char('0');
    return mixed;
}

bool holds(const QString& file, const char* sql) {
    return CompanyFixture::scalar(file, QString::fromLatin1(sql)).toInt() > 0;
}

}  // namespace

// A year whose structure is complete but whose remark row was not converted reads "mixed:11110".
// The last check is false on an old file because its one remark is still 'FRAGILE'.
QString YearState(const QString& yearFile) {
    return stateOf(
        {holds(yearFile, "Select count(*) from sqlite_master where name = 'StkColOptions'"),
         holds(yearFile, "Select count(*) from sqlite_master where name = 'File1_Series'"),
         holds(yearFile, "Select count(*) from pragma_table_info('SPDet') where name = 'QtyLbl'"),
         holds(yearFile, "Select count(*) from sqlite_master where name = 'TaxDetails'"),
         // The fills and the remark move come with the structure.
         holds(yearFile, "Select count(*) from SPDet where DRemark = ' '")});
}

// The three checks match the three removals from the masters file in MakeFilesOld; a column or row
// taken away there needs its check here.
QString MastersState(const QString& mastersFile) {
    return stateOf({holds(mastersFile,
                          "Select count(*) from pragma_table_info('PrdMst') where name = "
                          "'PrdIdOL'"),
                    holds(mastersFile, "Select count(*) from sqlite_master where name = 'NoteMst'"),
                    holds(mastersFile, "Select count(*) from ActMst where ActId = 26")});
}
