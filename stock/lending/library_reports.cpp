/*
 * Describes the two lending reports as data: a template path, a record selection, text formulas
 * for the headings and the data files to read. MmbrTransRun and LibDlyRun write their own date
 * condition, append companyAndYear and leave what both share to lendingRun. ChkTransPeriod checks
 * a period separately; the functions that build the runs do not call it, so a caller that wants
 * the check makes it first.
 */
#include "stock/lending/library_reports.h"

#include "core/context.h"
#include "platform/files.h"
#include "platform/msgbox.h"

namespace stock::lending {

namespace rpt = platform::reports;
using platform::MsgBox;

namespace {

// The value goes between single quotes as a text: FrDate with 05/04/2024 gives FrDate=
// '05/04/2024'.
QString formula(const QString& name, const QString& value) {
    return name + QStringLiteral("= '") + value + QLatin1Char('\'');
}

QString shown(const QDate& date) {
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

// Begins with " and ", so it has to follow a complete condition. Its first part ties the book
// lines to their issue, the other two keep to the company and year of the context.
QString companyAndYear() {
    const core::WorkingContext& c = core::ctx();
    return QStringLiteral(" and {Book1.Book1Id} = {Book2.Book1Id} ") +
           QStringLiteral(" and {Book1.NewId} = ") + QString::number(c.intNewId) +
           QStringLiteral(" and {Book1.OldId} = ") + QString::number(c.intOldId);
}

// The company's formulas, the heading and any further ones, with the data
// files of the masters and the year.
rpt::ReportRun lendingRun(const QString& templateName, const QString& selection,
                          const QStringList& headings) {
    const core::WorkingContext& c = core::ctx();
    rpt::ReportRun run;
    run.selectionFormula = selection;
    run.templatePath = platform::files::inProgramFolder(templateName);
    run.formulas = {
        formula(QStringLiteral("CompName"), c.strCompName),
        formula(QStringLiteral("Address"), c.strCompAdd1 + QStringLiteral(", ") + c.strCompAdd2),
        formula(QStringLiteral("City"), c.strCompCity + QStringLiteral(" - ") + c.strCompZip)};
    // The caller's formulas follow the three of the company, so a report passes just its own.
    run.formulas << headings;
    run.dataFiles = {
        {0, c.strMstDb}, {1, c.strMstDb}, {2, c.strMstDb}, {3, c.strYrDb}, {4, c.strYrDb}};
    return run;
}

void outOfYear() {
    MsgBox(QStringLiteral("Out of financial year."), platform::vbInformation,
           QStringLiteral("Validation Message"));
}

}  // namespace

// 5 April 2024 gives date(2024,04,05).
QString ReportDate(const QDate& date) {
    return QStringLiteral("date(%1,%2,%3)")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

rpt::ReportRun MmbrTransRun(qint32 actId, const QDate& from, const QDate& to) {
    // The outer brackets hold both sides of the Or, so the member and company conditions behind
    // them apply to either side. For April, a book issued on 28 March and received on 3 April is
    // selected by its receipt, which counts only where Rct is '1'. A negative member id becomes 0.
    const QString selection =
        QStringLiteral("(({Book1.DocDate} >= ") + ReportDate(from) + QLatin1Char(' ') +
        QStringLiteral("And {Book1.DocDate} <= ") + ReportDate(to) + QLatin1Char(' ') +
        QStringLiteral(") Or ({Book2.RctDate} >= ") + ReportDate(from) + QLatin1Char(' ') +
        QStringLiteral(" And {Book2.RctDate} <= ") + ReportDate(to) +
        QStringLiteral(" And {Book2.Rct}='1')) ") + QStringLiteral("And {Book1.ActId} = ") +
        QString::number(qMax(0, actId)) + companyAndYear();
    return lendingRun(QStringLiteral("RptMmbrTrans.rpt"), selection,
                      {formula(QStringLiteral("RptHdng"),
                               QStringLiteral("Member Transaction Report From : ") + shown(from) +
                                   QStringLiteral("  To : ") + shown(to))});
}

rpt::ReportRun LibDlyRun(const QDate& day) {
    // The same bracketed Or for a single day; without the outer brackets, companyAndYear would
    // bind to the receipt side alone.
    const QString selection = QStringLiteral("({Book1.DocDate} = ") + ReportDate(day) +
                              QStringLiteral(" ") + QStringLiteral(" Or ({Book2.RctDate} = ") +
                              ReportDate(day) + QStringLiteral(" And {Book2.Rct}='1' )) ") +
                              companyAndYear();
    return lendingRun(
        QStringLiteral("RptLibTrans.rpt"), selection,
        {formula(QStringLiteral("RptHdng"),
                 QStringLiteral("Library Daily Transaction Report For Date : ") + shown(day)),
         formula(QStringLiteral("FrDate"), shown(day))});
}

PeriodCheck ChkTransPeriod(const QDate& from, const QDate& to) {
    const core::WorkingContext& c = core::ctx();
    // The checks stop at the first failure, so one box is shown at most.
    if (from < c.dtYrStart || from > c.dtYrEnd) {
        outOfYear();
        return PeriodCheck::FocusFrom;
    }
    if (to > c.dtYrEnd) {
        outOfYear();
        return PeriodCheck::FocusTo;
    }
    // From Date is inside the year by now, so this To Date is also before it; the year is told
    // rather than the order.
    if (to < c.dtYrStart) {
        outOfYear();
        return PeriodCheck::FocusFrom;
    }
    // Equal dates pass, as a period of one day.
    if (from > to) {
        MsgBox(QStringLiteral("From Date Should not be Greater than To Date"));
        return PeriodCheck::Refused;
    }
    return PeriodCheck::Ok;
}

}  // namespace stock::lending
