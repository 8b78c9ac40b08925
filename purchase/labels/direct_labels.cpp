/*
 * Turns the saved lines of one document into label rows in the work database and prints them
 * without a dialog. PrintLabelsDirect first calls WriteDirectLabels, which collects the rows in
 * memory and refills TblPrintLbl from them, and goes on to RunDirectLabelReport once the write has
 * succeeded. The table is the link between the two halves, so the report has to follow the write.
 */
#include "purchase/labels/direct_labels.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "platform/files.h"
#include "platform/msgbox.h"
#include "platform/ui/report_output.h"

namespace purchase {

namespace db = platform::db;

int DirectLabelCount(double qty) {
    // Written as a negated test so that NaN also ends here instead of reaching the cast.
    if (!(qty > 0)) return 0;
    // The cap is applied while the value is still a double, so the cast to int stays in range: 2.5
    // gives 2, 3.5 gives 4 and 40000 gives 32767.
    return static_cast<int>(std::min(std::nearbyint(qty), 32767.0));  // ties to even
}

namespace {

// One row of values (product, MRP, code) per label of the document's lines.
db::Result readLabels(qint32 spId, QList<QVariantList>* labels) {
    QSqlQuery lines;
    const db::Result read = db::select(
        QLatin1String(db::cnYear),
        QStringLiteral("Select PrdId, MRPRate, IfNull(RetlCode, ''), Qty from SPDet where "
                       "SPId = ? order by SrNo, SPDetId"),
        {spId}, &lines);
    while (read && lines.next()) {
        const QVariantList label{lines.value(0), lines.value(1), lines.value(2).toString()};
        // A quantity of 3 appends the same label three times; 0.4 rounds to 0 and adds none.
        for (int n = DirectLabelCount(lines.value(3).toDouble()); n > 0; --n) *labels << label;
    }
    return read;
}

}  // namespace

db::Result WriteDirectLabels(qint32 spId) {
    QList<QVariantList> labels;
    // Reading comes before emptying, so a failed read leaves the earlier label rows untouched.
    if (const db::Result read = readLabels(spId, &labels); !read) return read;
    const QString work = QLatin1String(db::cnWork);
    const db::Result emptied = db::inTransaction(
        work, [&work] { return db::exec(work, QStringLiteral("Delete from TblPrintLbl"), {}); });
    if (!emptied) return emptied;
    return db::inTransaction(work, [&]() -> db::Result {
        QSqlQuery add = db::prepare(work, QStringLiteral("Insert into TblPrintLbl (PrintId, PrdId, "
                                                         "MRPRate, RetlCode) values (?, ?, ?, ?)"));
        if (const db::Result prepared = db::preparedResult(work, add); !prepared) return prepared;
        qint64 printId = 0;
        // The number is raised before use, so the first row gets 1, and it is put in front of the
        // label's values to match the order of the four placeholders.
        for (const QVariantList& label : labels)
            if (const db::Result added = db::exec(add, QVariantList{++printId} + label); !added)
                return added;
        return {};
    });
}

QString RunDirectLabelReport() {
    const core::WorkingContext& c = core::ctx();
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(QStringLiteral("RptPrdLbl.rpt"));
    run.formulas = {QStringLiteral("CompName = '") + c.strCompName + QLatin1Char('\'')};
    run.dataFiles = {{0, c.strMstDb}, {1, c.strWorkDb}};
    const platform::reports::ReportError error = platform::ui::RunReport(run);
    return error.ok() ? QString() : error.description;
}

bool PrintLabelsDirect(qint32 spId) {
    const db::Result written = WriteDirectLabels(spId);
    const QString failure = written ? RunDirectLabelReport() : written.error().description;
    if (failure.isEmpty()) return true;
    platform::ErrorBox(failure, platform::vbExclamation, QStringLiteral("Informative message"));
    return false;
}

}  // namespace purchase
