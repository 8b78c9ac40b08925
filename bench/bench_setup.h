#pragma once
// The set-up the benchmark programs share: the program folder (the one
// given, or a temporary one) with its databases, and the working year.

#include <QDir>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/clock.h"
#include "core/context.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "support/company_fixture.h"
#include "support/rate_fixture.h"
#include "support/year_fixture.h"

// Makes *folder (the temporary folder when empty) the program folder with
// its databases; false, told on stderr, when they cannot be made.
inline bool PrepareProgramFolder(QString* folder, const QTemporaryDir& temporary) {
    if (folder->isEmpty()) *folder = temporary.path();
    QDir().mkpath(*folder);
    *folder = QDir(*folder).absolutePath();
    platform::files::setProgramFolder(*folder);
    if (const platform::db::Result made = platform::files::createMissingDatabases(*folder); !made) {
        std::fprintf(stderr, "cannot make the databases: %s\n",
                     qPrintable(made.error().description));
        return false;
    }
    return true;
}

// Opens the year as the working year, its dates and today its last day;
// false, told on stderr, when there is none.
inline bool OpenBenchYear(const testing_support::BuiltYear& year) {
    if (!year.ok || !testing_support::CompanyFixture::openWorkingYear(year.newId, year.oldId)) {
        std::fprintf(stderr, "no year to measure: %s\n", qPrintable(year.error));
        return false;
    }
    core::ctx().dtYrStart = year.yearStart;
    core::ctx().dtYrEnd = year.yearEnd;
    core::SetTodayForTests(year.yearEnd);
    return true;
}

// The damage a benchmark is run with (--damage NAME), so that a check is
// seen failing on the fault it exists to catch; empty on a true run. Each
// benchmark names the damages it knows beside the check they show.
inline QString& BenchDamageSetting() {
    static QString damage;
    return damage;
}

inline const QString& BenchDamage() {
    return BenchDamageSetting();
}

// Takes --damage NAME at args[*i]; false when args[*i] is another argument.
// A name not among `known` (the damages the benchmark runs), or none, is
// refused: a misspelt damage would otherwise run clean and look like a check
// that held. The benchmark then ends with exit code 2.
inline bool TakeDamageOption(const QStringList& args, int* i, const QStringList& known) {
    if (args[*i] != QLatin1String("--damage")) return false;
    const QString name = *i + 1 < args.size() ? args[++*i] : QString();
    if (!known.contains(name)) {
        std::fprintf(stderr, "unknown damage \"%s\"; this benchmark knows: %s\n", qPrintable(name),
                     known.isEmpty() ? "none" : qPrintable(known.join(QStringLiteral(", "))));
        std::exit(2);
    }
    BenchDamageSetting() = name;
    std::printf("damaged: %s\n", qPrintable(BenchDamage()));
    return true;
}

// The arguments the benchmark programs take: a program folder, --runs N
// and --small.
struct BenchOptions {
    QString folder;
    int runs = 15;
    bool small = false;
};

inline BenchOptions ParseBenchOptions(const QStringList& args, const QStringList& damages = {}) {
    BenchOptions o;
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            o.runs = std::max(1, args[++i].toInt());
        else if (args[i] == QLatin1String("--small"))
            o.small = true;
        else if (!TakeDamageOption(args, &i, damages))
            o.folder = args[i];
    }
    return o;
}

// The year found in the program folder, else one built there: a shop's
// year, or 2,000 products and 8,000 bills with --small.
inline testing_support::BuiltYear BenchYear(const BenchOptions& options) {
    using testing_support::YearFixture;
    if (!QDir(options.folder).entryList({QStringLiteral("T*.sdb")}, QDir::Files).isEmpty()) {
        testing_support::BuiltYear year = YearFixture::find();
        if (year.ok) return year;
    }
    testing_support::YearSizes sizes = testing_support::YearSizes::shop();
    if (options.small) {
        sizes = testing_support::YearSizes();
        sizes.products = 2000;
        sizes.cashBills = 8000;
    }
    std::printf("building a year of %d products ...\n", sizes.products);
    std::fflush(stdout);
    return YearFixture::build(sizes);
}

// The next key of a table of the year (the maximum plus one), for the bare
// rows a benchmark writes beside a save.
inline qint64 NextYearKey(const char* table, const char* key) {
    QSqlQuery q(platform::db::database(platform::db::cnYear));
    q.exec(QStringLiteral("select coalesce(max(%1), 0) + 1 from %2")
               .arg(QLatin1String(key), QLatin1String(table)));
    return q.next() ? q.value(0).toLongLong() : 1;
}

// The number a document saved bare takes in its series (its kind and
// prefix, any case, blanks trimmed): the one asked for while it is free,
// else (none asked, or taken) one past the series' highest, as a save
// numbers a document.
inline qint64 BareDocNo(const char* table, const char* prefixColumn, qint64 docId,
                        const QString& prefix, qint64 asked) {
    const QString series = QStringLiteral(
                               "from %1 where NewId = :n and OldId = :o and DocId = :d and "
                               "upper(trim(%2)) = upper(trim(:p))")
                               .arg(QLatin1String(table), QLatin1String(prefixColumn));
    QSqlQuery q(platform::db::database(platform::db::cnYear));
    q.prepare(QStringLiteral("select case when :a > 0 and not exists (select 1 %1 and DocNo = :a) "
                             "then :a else (select coalesce(max(DocNo), 0) + 1 %1) end")
                  .arg(series));
    q.bindValue(QStringLiteral(":n"), core::ctx().intNewId);
    q.bindValue(QStringLiteral(":o"), core::ctx().intOldId);
    q.bindValue(QStringLiteral(":d"), docId);
    q.bindValue(QStringLiteral(":p"), prefix);
    q.bindValue(QStringLiteral(":a"), asked);
    return q.exec() && q.next() ? q.value(0).toLongLong() : asked;
}

// The largest batch serial (the number its first six characters make) of
// the year's physical stock ("PhysStk"), opening stock ("OpStk") or
// document lines ("SPDet"), read down each table's serial index; 0 when
// there is none.
inline qint64 LargestBareSerial(const QString& table) {
    const QString serial = QStringLiteral("CAST(substr(coalesce(PrdExt4, '0'), 1, 6) AS INTEGER)");
    const QString rows =
        table == QLatin1String("SPDet")
            ? QStringLiteral(
                  "SPDet where exists (select 1 from SP where SP.SPId = SPDet.SPId "
                  "and SP.NewId = :n and SP.OldId = :o)")
            : table + QStringLiteral(" where NewId = :n and OldId = :o");
    QSqlQuery q(platform::db::database(platform::db::cnYear));
    q.prepare(table == QLatin1String("PhysStk")
                  ? QStringLiteral("select max(%1) from %2").arg(serial, rows)
                  : QStringLiteral("select %1 as Serial from %2 order by Serial desc limit 1")
                        .arg(serial, rows));
    q.bindValue(QStringLiteral(":n"), core::ctx().intNewId);
    q.bindValue(QStringLiteral(":o"), core::ctx().intOldId);
    return q.exec() && q.next() ? q.value(0).toLongLong() : 0;
}

// The next number of the company's year in a series of documents (their
// kind and prefix), as a save that takes the next free number finds it.
inline qint64 NextSeriesNo(int docId, const QString& prefix) {
    return BareDocNo("SP", "DocPref", docId, prefix, 0);
}

// The next keys of a document's rows that a benchmark writes bare: its
// header, stock header, posting header, lines, stock lines, posting lines
// and links. Read inside the bare rows' transaction.
struct BareKeys {
    qint64 sp, sf1, file1, det, sf2, file2, link;
};

inline BareKeys NextBareKeys() {
    return {NextYearKey("SP", "SPId"),           NextYearKey("SF1", "SF1Id"),
            NextYearKey("File1", "File1Id"),     NextYearKey("SPDet", "SPDetId"),
            NextYearKey("SF2", "SF2Id"),         NextYearKey("File2", "File2Id"),
            NextYearKey("MdlsDefM", "MdlDefMId")};
}

// The accounts a tax-account setting of the kind names from the year's
// start for a document's discount, tax (of type "1"), add other and less
// other, each made in the group given.
struct BenchTaxAccounts {
    qint32 disc = 0, tax = 0, addOth = 0, lessOth = 0;
};

inline qint32 AddBenchAccount(const testing_support::BuiltYear& year, const char* name, int group) {
    return testing_support::RateFixture::insertRow(
        QLatin1String(platform::db::cnMst), QStringLiteral("ActMst"), QStringLiteral("ActId"),
        {{"NewId", year.newId}, {"ActName", name}, {"ActGrpId", group}});
}

inline BenchTaxAccounts DefineBenchTaxAccounts(const testing_support::BuiltYear& year, qint16 docId,
                                               int discGroup, int addGroup) {
    const BenchTaxAccounts a{AddBenchAccount(year, "Bench Discount", discGroup),
                             AddBenchAccount(year, "Bench VAT", 12),
                             AddBenchAccount(year, "Bench Packing", addGroup),
                             AddBenchAccount(year, "Bench Rebate", discGroup)};
    const QString cnSet = QLatin1String(platform::db::cnSet);
    const qint32 set = testing_support::RateFixture::insertRow(
        cnSet, QStringLiteral("TaxSet1"), QStringLiteral("TaxSet1Id"),
        {{"NewId", year.newId},
         {"OldId", year.oldId},
         {"TaxDt", year.yearStart.toString(Qt::ISODate)},
         {"DocId", docId}});
    const struct {
        int valType;
        const char* taxType;
        qint32 actId;
    } rows[] = {{1, "", a.disc}, {2, "1", a.tax}, {5, "", a.addOth}, {6, "", a.lessOth}};
    for (const auto& row : rows)
        testing_support::RateFixture::insertRow(cnSet, QStringLiteral("TaxSet2"),
                                                QStringLiteral("TaxSet2Id"),
                                                {{"TaxSet1Id", set},
                                                 {"ValType", row.valType},
                                                 {"StaxType", row.taxType},
                                                 {"ValActId", row.actId}});
    return a;
}

// The boxes the engines show, printed on stderr and answered OK, so that a
// benchmark never waits on a window.
inline void PrintBoxesToStderr() {
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
}
