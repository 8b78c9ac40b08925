// The text layout kept as data: a layout database and one document give the
// print file line for line, printer codes included.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

#include "core/context.h"
#include "platform/db.h"
#include "print_test_support.h"
#include "printing/stored_layout.h"
#include "support/db_assert.h"
#include "support/document_fixture.h"

using print_tests::ReadPrintFile;
using testing_support::CompanyFixture;
using testing_support::Succeeded;
namespace db = platform::db;

namespace {

// A bare file name, as WriteTextLayout expects it; the fixture places the file in the program
// folder.
const char* const kLayoutFile = "Layout7.mdb";

// One row of VXR2 without its layout id, in the column order of the table. As the tests use them,
// type 1 prints val, type 2 a rule of dashes and type 3 the document field fldId, while align 0, 1
// and 2 mean left, right and centred. A null val is stored as NULL.
struct Element {
    int sec, line, pos, type;
    const char* val;
    int fldId, width, align, style;
};

// Keeps one saved document of kind 7 and offers helpers that build a layout database row by row.
// SetUp makes no layout, so each test decides how much of one exists before WriteTextLayout runs.
class StoredLayout : public print_tests::PrintTest {
  protected:
    void SetUp() override {
        PrintTest::SetUp();
        if (HasFatalFailure()) return;
        party = companies.addAccount(newId, "Sharma General Stores", 4);
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = 'SGS' where ActId = ?", {party});
        // The fixture object is needed only while the address and document are saved; the tests go
        // on with spId and the record.
        testing_support::DocumentFixture docs(newId, oldId);
        docs.addAddress(party, "12 MG Road", "Camp", "Pune", "411001");
        spId = docs.addDocument(7,
                                {{"DocPref", "A"},
                                 {"DocNo", 15},
                                 {"DocDate", "2024-04-01"},
                                 {"DueDays", "30"},
                                 {"Act1Id", 1},
                                 {"Act2Id", party}},
                                {});
        QSqlQuery query;
        ASSERT_TRUE(
            Succeeded(db::select(db::cnYear, "Select * from SP where SPId = ?", {spId}, &query)));
        ASSERT_TRUE(query.next());
        // The record is a copy of the row, so it stays usable after the query is gone.
        document = query.record();
    }

    // Worked out anew at each call, so a test that changes layoutName before makeLayoutDb sends
    // the whole layout to another place.
    QString layoutPath() const { return folder.file(layoutName); }
    // The file is created empty and the tables are then made in it. A failed ASSERT here ends only
    // this helper, not the test that called it.
    void makeLayoutDb() {
        QFile file(layoutPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        layoutExec(
            "Create Table VXR1 (VXR1 INTEGER, NewId SMALLINT, DocId SMALLINT, "
            "TopMargin SMALLINT)");
        layoutExec(
            "Create Table VXR2 (VXR1Id INTEGER, SecId SMALLINT, LineNo SMALLINT, "
            "Position SMALLINT, FldType SMALLINT, FldVal VARCHAR(100), FldId SMALLINT, "
            "Width SMALLINT, Align SMALLINT, Style SMALLINT)");
    }
    void layoutExec(const QString& sql, const QVariantList& values = {}) {
        ASSERT_TRUE(CompanyFixture::exec(layoutPath(), sql, values)) << sql.toStdString();
    }
    // The document kind is fixed at 7, that of the document saved in SetUp, and the company is the
    // fixture's, so the row matches what is printed.
    void addHeader(int id, int topMargin) {
        layoutExec("Insert into VXR1 values (?, ?, 7, ?)", {id, newId, topMargin});
    }
    void addElement(int layout, const Element& e) {
        layoutExec("Insert into VXR2 values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {layout, e.sec, e.line, e.pos, e.type, e.val ? QVariant(e.val) : QVariant(),
                    e.fldId, e.width, e.align, e.style});
    }
    // The print file is named after the company id followed by the document kind 7.
    QString printPath() const { return printFile(QString::number(newId) + "7.TXT"); }

    QString layoutName = kLayoutFile;
    qint32 party = 0;
    qint32 spId = 0;
    QSqlRecord document;
};

TEST_F(StoredLayout, LayoutAndDocumentGiveThePrintFileLineForLine) {
    makeLayoutDb();
    addHeader(1, 2);
    addHeader(2, 5);  // only the first header row is used
    // Stored out of order: sections, lines and positions order them.
    const Element elements[] = {
        {2, 1, 1, 1, "Thank you", 0, 12, 0, 4},
        {1, 6, 4, 3, nullptr, 7, 22, 0, 0},    // company phone, comma, second phone
        {1, 3, 2, 3, nullptr, 58, 6, 1, 0},    // document number, right
        {1, 3, 1, 1, "INVOICE", 0, 10, 2, 2},  // centred, double width
        {1, 4, 1, 2, nullptr, 0, 5, 0, 0},     // rules of 5 and 3
        {1, 4, 2, 2, nullptr, 0, 3, 0, 0},
        {1, 5, 1, 3, nullptr, 22, 22, 0, 0},  // party's name
        {1, 5, 2, 3, nullptr, 23, 16, 0, 3},  // party's group, condensed
        {1, 6, 1, 3, nullptr, 60, 11, 0, 0},  // due date
        {1, 6, 2, 3, nullptr, 59, 3, 1, 0},   // credit days
        {1, 6, 3, 3, nullptr, 99, 2, 0, 0},   // no such field: blanks
        {1, 6, 5, 5, "skipped", 0, 4, 0, 0},  // no such type: nothing
        {1, 6, 6, 1, "X", 0, 1, 0, 1},
    };
    for (const Element& e : elements) addElement(1, e);
    // Belongs to the second header; its text must not appear in the print.
    addElement(2, {1, 1, 1, 1, "Other layout", 0, 12, 0, 0});
    {
        // The old text has more lines than the new print, so anything left over from it would show
        // in the comparison. The block closes the file before the layout is written.
        QFile old(printPath());  // an earlier print is replaced
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and longer print\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    }

    ASSERT_TRUE(Succeeded(printing::WriteTextLayout(kLayoutFile, db::cnMst, document)));
    // The first element is on line 3: after the top margin it is the first
    // line printed, and no blank lines stand for lines 1 and 2.
    EXPECT_EQ(ReadPrintFile(printPath()),
              (QStringList{"", "", "{14} INVOICE     15", "--------",
                           "Sharma General Stores {15}Sundry Debtors  ",
                           "01/05/2024  30  020-2345678,9822012345{18}X", "{14}{15}Thank you   "}));
    EXPECT_TRUE(handOvers.isEmpty());  // written, not printed
}

TEST_F(StoredLayout, LayoutWithoutHeaderOrElementsWritesNothing) {
    makeLayoutDb();
    // Having nothing to print counts as success, first without a header row and then with a header
    // but no elements. Only a layout file that cannot be used makes the call fail.
    ASSERT_TRUE(Succeeded(printing::WriteTextLayout(kLayoutFile, db::cnMst, document)));
    EXPECT_FALSE(QFile::exists(printPath()));
    addHeader(1, 2);
    ASSERT_TRUE(Succeeded(printing::WriteTextLayout(kLayoutFile, db::cnMst, document)));
    EXPECT_FALSE(QFile::exists(printPath()));
}

TEST_F(StoredLayout, MissingOrOutsideLayoutFileFailsAndMakesNoFile) {
    // A whole layout in a folder below the program folder: a name that
    // reaches it is refused all the same.
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    // Set before makeLayoutDb, so the tables and rows below go into the folder sub.
    layoutName = "sub/" + QString(kLayoutFile);
    makeLayoutDb();
    addHeader(1, 0);
    addElement(1, {1, 1, 1, 1, "Text", 0, 4, 0, 0});
    // Both kinds of slash are tried, so a name with a folder is refused however it is written.
    for (const char* name : {"NoSuchLayout.mdb", "sub/Layout7.mdb", "sub\\Layout7.mdb", "..", ""}) {
        EXPECT_FALSE(printing::WriteTextLayout(name, db::cnMst, document)) << name;
        EXPECT_FALSE(QFile::exists(printPath())) << name;
    }
    // Looking for a missing layout must not leave a new database file behind.
    EXPECT_FALSE(QFile::exists(folder.file("NoSuchLayout.mdb")));
}

// Fields 1, 4 and 7 come from the company, 21 to 23 and 27 to 31 from the party in Act2Id, 24 to
// 26 from the cash account in Act1Id, and 57 to 60 from the document itself. A field without a
// value gives empty text.
TEST_F(StoredLayout, FieldValues) {
    const struct {
        int fldId;
        QString value;
    } cases[] = {
        {1, "Alpha Traders"},
        {4, "Pune"},
        {7, "020-2345678,9822012345"},
        {10, ""},
        {15, "27150000001V"},
        {21, "SGS"},
        {22, "Sharma General Stores"},
        {23, "Sundry Debtors"},  // the group of the party's account
        {24, "CASH"},
        {25, "Cash"},
        {26, "Cash-in-hand"},
        {27, "12 MG Road"},
        {28, "Camp"},
        {29, ""},
        {30, "Pune"},
        {31, "411001"},
        {57, "A"},
        {58, "15"},
        {59, "30"},
        {60, "01/05/2024"},  // 1 April and 30 days
        {61, ""},
    };
    // The number after a failure is the field id, which tells the cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(printing::GetLayoutFieldVal(c.fldId, document, db::cnMst), c.value) << c.fldId;
}

TEST_F(StoredLayout, ElementsCarryTheirPrinterCodes) {
    // These are the raw bytes: 0x12, 0x0e and 0x0f are the {18}, {14} and {15} seen when a print
    // file is read back. Style 4 sends 14 before 15, and styles 0 and 5 send nothing.
    const struct {
        int style;
        QString codes;
    } cases[] = {{1, "\x12"}, {2, "\x0e"}, {3, "\x0f"}, {4, "\x0e\x0f"}, {0, ""}, {5, ""}};
    for (const auto& c : cases) {
        printing::LayoutElement element;
        // A rule of width 2 always prints two dashes, so whatever stands before them is the code
        // of the style.
        element.fldType = 2;
        element.width = 2;
        element.style = c.style;
        EXPECT_EQ(printing::FmtLayoutElem(element, document, db::cnMst), c.codes + "--") << c.style;
    }
}

}  // namespace
