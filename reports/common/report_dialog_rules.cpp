/*
 * Turns a report dialog's choices into selection text, formulas, dates and checks, keeping nothing
 * between calls but one lookup table. A dialog's name leads through DialogDatesOf to a picker
 * format and a DefaultDates value, which DefaultPeriod turns into two dates. The three checks show
 * their own message box and return the verdict. Of the clause builders the period clause comes
 * first, as the company clause opens with "and". Company and year come from the working context,
 * which has to be filled before these calls.
 */
#include "reports/common/report_dialog_rules.h"

#include <QHash>

#include "core/context.h"
#include "core/fin_dates.h"
#include "platform/msgbox.h"

namespace reports::common {

namespace {

// In an English locale 9 April 2024 reads 09/04/2024, 09-04-2024 and 09-Apr-2024 in turn. MM has
// to stay upper case, since mm means minutes in Qt.
const QString kSlashes = QStringLiteral("dd/MM/yyyy");
const QString kDashes = QStringLiteral("dd-MM-yyyy");
const QString kMonthNames = QStringLiteral("dd-MMM-yyyy");

// Keys match by exact case, so the mixed "Rpt" and "rpt" spellings matter. A name set twice would
// keep the later row, because insert replaces.
QHash<QString, DialogDates> dialogTable() {
    QHash<QString, DialogDates> table;
    const auto set = [&](std::initializer_list<const char*> names, const QString& format,
                         DefaultDates defaults) {
        for (const char* name : names) table.insert(QLatin1String(name), {format, defaults});
    };
    using D = DefaultDates;
    set({"frmPayRegRpt", "frmJVRegRpt", "frmDebitNoteRegRpt", "frmCreditNoteRegRpt",
         "frmCshDepRegRpt", "frmCshWthRegRpt", "frmIncoRpt", "frmExpeRpt", "frmIncoSummRpt",
         "frmExpeSummRpt"},
        kSlashes, D::TodayToday);
    set({"RptSummaryAdv"}, kDashes, D::TodayToday);
    set({"frmDayBookRpt"}, kSlashes, D::FinToFinTo);
    set({"RptSalesReport", "RptProductWise", "RptRetlCust", "RptSalNRet"}, kSlashes, D::StartToday);
    set({"RptSalesDatewise"}, kDashes, D::StartToday);
    set({"RptPrdGrpCustPrd", "RptPrdWseAdv", "RptPrtyWseAdv"}, kSlashes, D::StartFinTo);
    set({"RptSummary", "RptDateWiseSales", "RptDatewiseAdv", "RptGrpSal", "RptSalMan",
         "RptSalPrdSource", "RptSalPrdSourceGrp"},
        kDashes, D::StartFinTo);
    set({"RptSalesNReturn", "rptShopsVisited"}, kMonthNames, D::StartFinTo);
    set({"RptPOPrtyWise", "RptPOPrdWise"}, kSlashes, D::StartFinTo);
    set({"RptPODateWise", "RptPOAll"}, kDashes, D::StartFinTo);
    set({"RptSalesSum"}, QString(), D::StartFinTo);
    set({"frmRcptRegRpt"}, kSlashes, D::StartFitFin);
    set({"RptPartyWise"}, kDashes, D::StartFitFin);
    set({"rptBWOST", "rptBWOSTGrp"}, kMonthNames, D::StartFitFin);
    set({"rptBWAgin"}, QString(), D::StartFitFin);
    set({"RptSManRpt", "RptSManPrdIncenRpt"}, QString(), D::StartEnd);
    set({"RptRmndLtr"}, kDashes, D::Design);
    return table;
}

// Pads with zeros on the left and cuts nothing: 4 gives "04", 11 stays "11".
QString twoDigits(int n) {
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

void showPlain(const QString& text) {
    platform::MsgBox(text, platform::vbOKOnly);
}

}  // namespace

QString DateClause(const QDate& date) {
    return QStringLiteral("date(%1,%2,%3)")
        .arg(QString::number(date.year()).rightJustified(4, QLatin1Char('0')),
             twoDigits(date.month()), twoDigits(date.day()));
}

// Both ends are inclusive. A single arg call fills the marks in one pass, so a percent mark inside
// the table name is not expanded again.
QString PeriodClause(const QString& table, const QDate& from, const QDate& to) {
    return QStringLiteral("{%1.DocDate} >= %2 and {%1.DocDate} <= %3")
        .arg(table, DateClause(from), DateClause(to));
}

QString CompanyYearClause(const QString& table, bool withStatus) {
    const core::WorkingContext& c = core::ctx();
    // The text has to follow another condition. The first arg fills both %1 marks, the next two
    // the ids: Sp with 3 and 7 gives " and {Sp.OldId}=3 and {Sp.NewId}=7".
    QString clause = QStringLiteral(" and {%1.OldId}=%2 and {%1.NewId}=%3")
                         .arg(table)
                         .arg(c.intOldId)
                         .arg(c.intNewId);
    if (withStatus) clause += QStringLiteral(" and {%1.SttsId}='%2'").arg(table, c.strSttsId);
    return clause;
}

QString FormulaText(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

QStringList CompanyFormulas(bool salesFamily) {
    const core::WorkingContext& c = core::ctx();
    QStringList formulas{FormulaText(QStringLiteral("CompName"), c.strCompName),
                         FormulaText(QStringLiteral("CompAdd1"), c.strCompAdd1),
                         FormulaText(QStringLiteral("CompCity"), c.strCompCity),
                         FormulaText(QStringLiteral("CompPin"), c.strCompZip)};
    // The sales extras go last, so the first four formulas keep their positions for both families.
    if (salesFamily)
        formulas << FormulaText(QStringLiteral("CompAdd2"), c.strCompAdd2)
                 << FormulaText(QStringLiteral("CompPhone1"), c.strCompPhone);
    return formulas;
}

DialogDates DialogDatesOf(const QString& dialog) {
    // Built on the first call and kept from then on, so later lookups cost one hash search.
    static const QHash<QString, DialogDates> table = dialogTable();
    return table.value(dialog);
}

QPair<QDate, QDate> DefaultPeriod(DefaultDates defaults, const QDate& today) {
    // With a year starting 1 April 2024 and today 9 May 2024, StartToday gives 1 April to 9 May,
    // and StartEnd ignores today.
    const QDate start = core::ctx().dtYrStart, end = core::ctx().dtYrEnd;
    switch (defaults) {
        case DefaultDates::TodayToday:
            return {today, today};
        case DefaultDates::FinToFinTo:
            return {core::FinToDate(today), core::FinToDate(today)};
        case DefaultDates::StartToday:
            return {start, today};
        case DefaultDates::StartFinTo:
            return {start, core::FinToDate(today)};
        case DefaultDates::StartFitFin:
            return {start, core::FitFinDate(start, end, today)};
        case DefaultDates::StartEnd:
            return {start, end};
        // Design falls through to the same pair as TodayToday, so the result alone does not tell a
        // caller to keep the designed dates.
        case DefaultDates::Design:
            break;
    }
    return {today, today};
}

bool CheckDateOrder(OrderCheck check, const QDate& from, const QDate& to) {
    // None passes even a reversed pair. Past this line from is later than to, and the switch
    // chooses just the wording.
    if (check == OrderCheck::None || from <= to) return true;
    switch (check) {
        case OrderCheck::ToDateGreater:
            showPlain(QStringLiteral("ToDate Should be Greater than From Date"));
            break;
        case OrderCheck::ToDateGreaterSpaced:
            showPlain(QStringLiteral("To Date Should be Greater than From Date"));
            break;
        case OrderCheck::FromNotGreater:
            showPlain(QStringLiteral("From Date Should not be Greater than To Date"));
            break;
        case OrderCheck::None:
            break;
    }
    return false;
}

int CheckInYear(const QDate& from, const QDate& to) {
    // The from-date is tested first: with both dates outside the year the result is 1 and one box
    // is shown.
    const int failing = !core::IsDateInYear(from) ? 1 : !core::IsDateInYear(to) ? 2 : 0;
    if (failing != 0)
        platform::MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
                         QStringLiteral("Validation Message"));
    return failing;
}

std::optional<platform::reports::Destination> CheckDestination(int option,
                                                               const QString& fileName) {
    using platform::reports::Destination;
    if (option == 0) return Destination::Window;
    if (option == 1) return Destination::Printer;
    // An option other than 0 or 1 gets here and is taken as a file. For screen and printer the
    // name is not looked at.
    if (fileName.isEmpty()) {
        platform::MsgBox(QStringLiteral("Please enter correct file name."), platform::vbInformation,
                         QStringLiteral("Validation message"));
        return std::nullopt;
    }
    return Destination::File;
}

void ShowReportError(const platform::reports::ReportError& error, const QString& tag,
                     const QString& templatePath, const QString& title) {
    // A successful run shows nothing, so a caller can pass the result on without testing it first.
    if (error.ok()) return;
    if (error.number == platform::reports::kErrTemplateMissing) {
        platform::ErrorBox(QStringLiteral("Following file is missing.\r\r") + templatePath,
                           platform::vbInformation, title);
        return;
    }
    platform::ErrorBox(QStringLiteral("(%1) %2 %3 %4")
                           .arg(tag, error.description)
                           .arg(error.number)
                           .arg(error.source),
                       platform::vbInformation, title);
}

}  // namespace reports::common
