#pragma once
// Shared by the print tests: a company and year with its connections open,
// the printer hand-over recorded, and print files read back line by line
// with the printer control characters shown as {14}, {15} and {18}.

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QList>
#include <QStringList>

#include "core/connections.h"
#include "core/context.h"
#include "platform/text_print.h"
#include "printing/print_lookups.h"
#include "support/company_fixture.h"
#include "support/document_fixture.h"
#include "support/program_folder.h"

namespace print_tests {

// The lines of a print file (CR LF line ends; the last line end closes the
// last line), control characters made visible.
inline QStringList ReadPrintFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromLatin1(file.readAll());
    text.replace(QChar(14), QStringLiteral("{14}"))
        .replace(QChar(15), QStringLiteral("{15}"))
        .replace(QChar(18), QStringLiteral("{18}"));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

class PrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        newId = companies.addCompany("Alpha Traders", QString(50, '0'));
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        ASSERT_TRUE(testing_support::CompanyFixture::openWorkingYear(newId, oldId));
        core::WorkingContext& c = core::ctx();
        c.strCompName = "Alpha Traders";
        c.strCompAdd1 = "12 Market Road";
        c.strCompAdd2 = "Near Bus Stand";
        c.strCompCity = "Pune";
        c.strCompZip = "411001";
        c.strCompPhone = "020-2345678";
        c.strCompBlank2 = "9822012345";
        c.strSSTNo = "27150000001V";
        c.strCSTNo = "27150000001C";
        printing::SetPrinterListSource({});
        platform::setPrinterHandOver([this](const platform::PrinterHandOver& handOver) {
            handOvers << handOver;
            return handOverAnswer;
        });
    }
    void TearDown() override {
        platform::setPrinterHandOver({});
        core::lists().closeAll();
    }
    QString printFile(const QString& name) const { return folder.file(name); }

    testing_support::ProgramFolder folder;
    testing_support::CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
    QList<platform::PrinterHandOver> handOvers;
    platform::HandOverResult handOverAnswer;
};

}  // namespace print_tests
