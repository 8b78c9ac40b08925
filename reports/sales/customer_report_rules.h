#pragma once
// The customer reports without widgets: each mode's template and title
// prefix, the selection formula of the period, sales account, customer and
// customer type, the named formulas and the data files each template reads.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/reports/report_run.h"

namespace reports::sales {

struct CustomerMode {
    int intDecide;
    const char* templateName;
    const char* titlePrefix;
};

// The mode of intDecide 3 to 9; nullptr for any other.
const CustomerMode* CustomerModeOf(int intDecide);

struct CustomerChoice {
    QDate from, to;
    qint16 docId = 135;
    qint32 accountId = 0;   // a sales account; 0 for "All sales accounts"
    QString accountText;    // the account list's text; empty when it has no choice
    bool selected = false;  // "Selected" rather than "All"
    qint32 customerId = 0;  // the customer found by name; 0 when none was named
    qint32 typeId = 0;      // a customer type; 0 for "All groups"
};

// "Selected" with no customer named runs as "All".
QString CustomerFormula(const CustomerChoice& choice);

// The title text: the prefix, the from-date, "  to  " and the to-date.
QString CustomerTitle(const CustomerMode& mode, const QDate& from, const QDate& to);

// The whole run of a mode: template, formula, named formulas 1 to 7 and
// the data files its template reads.
platform::reports::ReportRun CustomerReportRun(const CustomerMode& mode,
                                               const CustomerChoice& choice);

}  // namespace reports::sales
