#pragma once
// Two program folders for the merge tests: the test's own, whose company is
// the destination, and a source folder S with the company SHREE TRADERS and
// its year 01-04-2024 to 31-03-2025 (account group, accounts, a term, units,
// a product field, groups, two products with their part, supplier, rate and
// field value, opening balances and opening stock). The destination is a new
// company of the same year with its shipped masters, an account
// "kaveri mills " with an opening balance of 100.00, code style "4" and year
// digit 1; it is made the working company and year.

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

#include "support/box_recorder.h"
#include "support/company_fixture.h"
#include "support/program_folder.h"
#include "utilities/merge_run.h"

namespace testing_support {

class MergeFixture {
  public:
    // sourceStart: the first day of the source year.
    explicit MergeFixture(const QDate& sourceStart = QDate(2024, 4, 1));

    QString sourceFolder() const { return source_.path(); }
    // The source's files.
    QString sourceMasters() const;
    QString sourceYear() const;
    // The destination's files.
    QString masters() const { return CompanyFixture::companyFile("M", newId); }
    QString year() const { return CompanyFixture::yearFile(newId, oldId); }
    QString codes() const { return CompanyFixture::companyFile("C", newId); }

    // A value of the destination masters or year.
    QVariant mst(const QString& sql, const QVariantList& values = {}) const;
    QVariant yr(const QString& sql, const QVariantList& values = {}) const;

    // The screen's choices for this source, the masters and the given kinds.
    utilities::MergeChoices choices(bool masters, bool openingStock,
                                    bool openingBalances = false) const;
    // Runs the merge (boxes must be scripted by the caller) and returns the
    // lines of the log.
    QStringList run(const utilities::MergeChoices& choices,
                    utilities::MergeOutcome* outcome = nullptr) const;

    ProgramFolder folder;
    qint16 newId = 0, oldId = 0;
    qint16 srcNewId = 0, srcOldId = 0;
    qint32 kaveriId = 0;  // the destination's "kaveri mills "

  private:
    void buildSource(const QDate& start);
    void buildDestination();

    QTemporaryDir source_;
};

}  // namespace testing_support
