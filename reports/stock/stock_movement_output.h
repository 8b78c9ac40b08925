#pragma once
// The template output of a stock movement run: which template shows it and
// what the template is handed (data files, selection, formulas and the
// destination).

#include <QDate>
#include <QString>

#include "platform/reports/report_run.h"

namespace reports::stock {

// The report window's choices that pick the template.
struct StkMntPrintChoice {
    bool simple = false;
    bool withRate = false;
    bool salesQuantity = false;
    bool groupOnParts = false;
};

// The template's file name: the parts template whenever grouped on parts;
// else the simple one (with value when with rate), or the detailed one (the
// sales template when with sales quantity, else with value when with rate).
QString StkMntTemplateName(const StkMntPrintChoice& choice);

// What the template of a run is handed. sourceActId above 0 narrows the run
// to the products of that supplier, named sourceName in the heading.
struct StkMntPrintRun {
    StkMntPrintChoice choice;
    qint32 runId = 0;
    QDate startDate, endDate;
    qint32 sourceActId = 0;
    QString sourceName;
    bool toFile = false;  // "StockMVRpt.txt" in the program folder; else the preview
};

// The text file a run is written to.
inline constexpr const char* kStkMntFileName = "StockMVRpt.txt";

platform::reports::ReportRun StkMntReportRun(const StkMntPrintRun& print);

}  // namespace reports::stock
