// Every report template file the program names is installed in the program
// folder, where the report engine finds it (the name compared without regard
// to case) and can read it: a name a print may hand over without its file
// would tell the user "file not found" on a company's chosen format.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "core/ui/screen_registry.h"
#include "platform/files.h"
#include "platform/reports/report_template.h"
#include "sales/counter_modes.h"
#include "sales/trade/trade_kinds.h"
#include "support/program_folder.h"

namespace {

// A name the settings' format lists carry for a kind no built screen prints
// yet: the test fails as soon as a screen prints it, until its template ships.
constexpr qint16 kSalesInvoice8X6 = 5;
constexpr const char* kSalesInvoice8X6Template = "RptSLStdVatPrd8X6.rpt";

QString repositoryRoot() {
    return QDir::cleanPath(QStringLiteral(ORVANE_TESTS_DIR) + QStringLiteral("/.."));
}

// Folders that hold no program source: the tests (their names for missing
// files are made up on purpose), build trees and hidden folders.
bool skipped(const QString& relativePath) {
    for (const QString& part : relativePath.split(QLatin1Char('/'))) {
        if (part.startsWith(QLatin1Char('.')) || part.startsWith(QLatin1String("build")))
            return true;
    }
    return relativePath == QLatin1String("tests") ||
           relativePath.startsWith(QLatin1String("tests/"));
}

// The report file names in the string literals of the program's sources:
// "..." in C++, '...' in SQL; a name with a folder counts by its file name.
QMap<QString, QString> namedTemplates() {
    static const QRegularExpression cpp(QStringLiteral("\"([^\"\\n]*\\.rpt)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression sql(QStringLiteral("'([^'\\n]*\\.rpt)'"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QDir root(repositoryRoot());
    QMap<QString, QString> names;  // the name and one file that names it
    QDirIterator files(root.path(), {"*.cpp", "*.h", "*.sql"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString relative = root.relativeFilePath(path);
        if (skipped(QFileInfo(relative).path())) continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        const QRegularExpression& literal = path.endsWith(QLatin1String(".sql")) ? sql : cpp;
        for (auto it = literal.globalMatch(text); it.hasNext();)
            names.insert(QFileInfo(it.next().captured(1)).fileName(), relative);
    }
    return names;
}

// Whether a built screen prints document kind 5 through its chosen template.
bool salesInvoice8X6Built() {
    for (auto kind : {sales::trade::TradeKind::Invoice, sales::trade::TradeKind::Return,
                      sales::trade::TradeKind::Challan, sales::trade::TradeKind::Quotation})
        if (sales::trade::ProfileOf(kind).docId == kSalesInvoice8X6) return true;
    return sales::ModeOfDecide(sales::DecideOfDocId(kSalesInvoice8X6)).docId == kSalesInvoice8X6;
}

// The reason a name may lack its template today; empty when it must have one.
QString notBuiltYet(const QString& name) {
    if (name.compare(QLatin1String(kSalesInvoice8X6Template), Qt::CaseInsensitive) == 0 &&
        !salesInvoice8X6Built())
        return QStringLiteral("sales invoice 8X6 (kind 5): no built screen prints this kind");
    return {};
}

TEST(ReportTemplateFiles, EveryNameTheProgramHandsTheEngineIsInstalledAndReadable) {
    testing_support::ProgramFolder folder;
    const QMap<QString, QString> names = namedTemplates();
    // The scan itself: the counter's tax invoice and a voucher print are named.
    ASSERT_TRUE(names.contains(QStringLiteral("RptSalRetlWTax.rpt")));
    ASSERT_TRUE(names.contains(QStringLiteral("RptRctVchrWP.rpt")));
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QString path = platform::files::resolveCase(folder.path() + '/' + it.key());
        if (!QFileInfo::exists(path)) {
            const QString reason = notBuiltYet(it.key());
            EXPECT_FALSE(reason.isEmpty())
                << it.key().toStdString() << " (named in " << it.value().toStdString()
                << ") has no template in the program folder";
            continue;
        }
        platform::reports::ReportTemplate tpl;
        const platform::reports::ReportError read = platform::reports::LoadTemplate(path, &tpl);
        EXPECT_TRUE(read.ok()) << it.key().toStdString() << ": " << read.description.toStdString();
    }
}

}  // namespace
