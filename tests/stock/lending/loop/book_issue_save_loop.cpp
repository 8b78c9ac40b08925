// Saves book issues of three books in a loop through the save function, as
// the book issue screen would, each under number 1 of the prefix (taken, so
// the next free one). Each issue saved is printed as "saved <Book1Id>
// <DocNo>" once it is committed. With "receive" after the book, each issue
// is then received whole (every open book of the member marked Yes) and
// printed as "received <Book1Id>" once committed. The tests kill it at
// random points.
//
// book_issue_save_loop <program folder> <company> <year> <issues> <prefix>
//                      <member> <book> [receive]

#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "core/context.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "stock/lending/book_receipt.h"
#include "stock/lending/book_store.h"
#include "support/company_fixture.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 8) {
        std::fprintf(stderr,
                     "usage: book_issue_save_loop folder company year issues prefix member "
                     "book\n");
        return 2;
    }
    platform::files::setProgramFolder(args[1]);
    const qint16 newId = static_cast<qint16>(args[2].toInt());
    const qint16 oldId = static_cast<qint16>(args[3].toInt());
    if (!testing_support::CompanyFixture::openWorkingYear(newId, oldId)) return 3;
    platform::setBoxResponder([](const platform::BoxRequest& request) {
        std::fprintf(stderr, "box: %s\n", qPrintable(request.prompt));
        return platform::BoxAnswer{platform::vbOK, {}};
    });
    using namespace stock::lending;
    const bool receive = args.value(8) == QLatin1String("receive");
    for (int i = 0; i < args[4].toInt(); ++i) {
        BookIssue doc;
        doc.docPref = args[5];
        doc.docNo = QStringLiteral("1");
        doc.docDate = QDate(2024, 6, 1);
        doc.actId = args[6].toInt();
        for (int line = 0; line < 3; ++line) {
            const int row = doc.Rows() - 1;
            doc.setCell(row, kColPrdId, args[7]);
            doc.setCell(row, kColDays, QStringLiteral("7"));
            doc.setCell(row, kColDueDate, DueDateText(QDate(2024, 6, 8)));
            doc.AddEntryRowIfNeeded();
        }
        const SaveResult saved = SaveBookIss(doc, true, newId, oldId, QDate(2024, 6, 1));
        if (saved.outcome == SaveOutcome::Saved)
            std::printf("saved %d %s\n", doc.book1Id, qPrintable(doc.docNo));
        else
            std::printf("failed %s\n", qPrintable(saved.error.error().description));
        std::fflush(stdout);
        if (!receive || saved.outcome != SaveOutcome::Saved) continue;
        BookReceipt receipt;
        receipt.actId = doc.actId;
        receipt.rctDate = QDate(2024, 6, 10);
        if (!ListRecBooks(receipt)) continue;
        for (RecBook& book : receipt.books) {
            book.receive = QStringLiteral("Yes");
            book.remark = QStringLiteral("back");
        }
        if (SaveBookRec(receipt)) std::printf("received %d\n", doc.book1Id);
        std::fflush(stdout);
    }
    return 0;
}
