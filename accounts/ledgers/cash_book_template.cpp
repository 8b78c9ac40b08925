#include "accounts/ledgers/cash_book_template.h"

#include <QLocale>

#include "core/context.h"
#include "platform/files.h"

namespace accounts::ledgers {

// The template reads the year (data file 0) and the masters (1); no
// password goes with them. Its title is the one the template was made for.
// Trn1 names no product, so no product category can choose its rows: the
// selection offers the transaction code alone, and the silver sales of code
// 4, which only a category could tell, stay out as they always did.
platform::reports::ReportRun CashBookTemplateRun(const QDate& fromDate, const QDate& toDate,
                                                 platform::reports::Destination destination) {
    const core::WorkingContext& c = core::ctx();
    const QLocale locale = QLocale::system();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("cashbook.rpt"));
    run.selectionFormula = QStringLiteral("{Trn1.TrnCode} = 2");
    run.formulas = {QStringLiteral("CoName= '") + c.strCompName + QLatin1Char('\''),
                    QStringLiteral("CoAd1= '") + c.strCompAdd1 + QLatin1Char('\''),
                    QStringLiteral("CoAd2= '") + c.strCompAdd2 + QLatin1Char(',') + c.strCompCity +
                        QLatin1Char('\''),
                    QStringLiteral("RepName= 'Sales Register - Silver'"),
                    QStringLiteral("FrDate= ") + locale.toString(fromDate, QLocale::ShortFormat),
                    QStringLiteral("ToDate= ") + locale.toString(toDate, QLocale::ShortFormat)};
    run.dataFiles.insert(0, c.strYrDb);
    run.dataFiles.insert(1, c.strMstDb);
    run.destination = destination;
    run.windowTitle = QStringLiteral("Cash Book");
    return run;
}

}  // namespace accounts::ledgers
