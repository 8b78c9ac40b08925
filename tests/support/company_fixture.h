#pragma once
// Builds companies and financial years in the program folder of the moment,
// the way company creation does: the NewMst and OldMst rows on the system
// database and the company's and year's files made from the templates (their
// shipped rows stamped with the company id). Rows are written through private
// connections, so the shared connections are not touched. Make a
// ProgramFolder first.

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace testing_support {

class CompanyFixture {
  public:
    // A company (id: the maximum plus one) with its files M, X, S, F and C.
    // newRes1: the company option string (Null when not given).
    qint16 addCompany(const QString& name, const QVariant& newRes1 = QVariant());
    // A year of a company (id: the maximum plus one over all years) with its
    // file T<company><year>.sdb named in DbName.
    qint16 addYear(qint16 newId, const QDate& from, const QDate& to,
                   const QVariant& oldRes1 = QString());

    // Optional rows of a company's files.
    void addLocation(qint16 newId, int locId);  // the own row, LocPk 1
    void addFontSet(qint16 newId, const QString& fontName, int size, int bold = 0, int italic = 0,
                    const QString& rightToLeft = QStringLiteral("0"));
    qint32 addProduct(qint16 newId, const QString& name, const QString& code);
    qint32 addAccount(qint16 newId, const QString& name, qint32 actGrpId);
    qint32 addUnit(qint16 newId, const QString& name, const QString& shortName);

    // A company file by its letter ("M", "X", "S", "F", "C") and a year's file.
    static QString companyFile(const QString& letter, qint16 newId);
    static QString yearFile(qint16 newId, qint16 oldId);
    static QString systemFile();

    // Sets the working context as the company and year selection does: the
    // ids and the paths of every database of the company, the year and the
    // program folder (the connections are then opened by core::OpenPubRec).
    static void setWorkingPaths(qint16 newId, qint16 oldId);

    // Makes the year the working one with its connections open, as after the
    // company and year selection: the working paths, the system and
    // definitions databases and every connection of the company and year.
    static bool openWorkingYear(qint16 newId, qint16 oldId);

    // While one lives, exec and scalar keep one connection open per file
    // instead of opening the file for each statement (each opening reads the
    // whole schema). For a fixture's set-up: the connections close when the
    // outermost batch ends, before the code under test touches the files.
    class Batch {
      public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Runs one statement on a database file (fails the test on error).
    static bool exec(const QString& path, const QString& sql, const QVariantList& values = {});
    // The first column of the first row (an invalid value when none).
    static QVariant scalar(const QString& path, const QString& sql,
                           const QVariantList& values = {});
};

}  // namespace testing_support
