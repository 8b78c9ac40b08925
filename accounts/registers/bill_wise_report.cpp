/*
 * Builds the texts a bill-wise report needs: the template name, the list of formulas and the
 * selection of one run. The formula builders share a layout in which position matters: an unset
 * slot 0, the company block in 1 to 6, the account or group in 7 and the date in 8, followed by
 * what the report kind adds. BillWiseRun puts such a list into a run over the work database. The
 * group list and the address lines are read from the master database.
 */
#include "accounts/registers/bill_wise_report.h"

#include <QSqlQuery>

#include "accounts/registers/bill_wise_rows.h"
#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/db.h"
#include "platform/files.h"
#include "platform/vb_format.h"

namespace accounts::registers {

namespace {

// A formula as the bill-wise templates name it: the head up to the opening
// quote, then the value whole (an apostrophe in it included).
QString Formula(const QString& head, const QString& value) {
    // The head already holds the opening quote, so AccountName=' and Roy give AccountName='Roy'. A
    // head without that quote would leave the text unbalanced.
    return head + value + QLatin1Char('\'');
}

}  // namespace

QString BillWiseTemplate(BillWiseKind kind) {
    switch (kind) {
        case BillWiseKind::Adjusted:
            return QStringLiteral("rptBillWRAdj.rpt");
        case BillWiseKind::PendingLetter:
            return QStringLiteral("rptBillWRLet.rpt");
        // Pending leaves the switch for the common return, which also serves a value outside the
        // three kinds.
        case BillWiseKind::Pending:
            break;
    }
    return QStringLiteral("rptBillWisRpt.rpt");
}

// Adding or removing an entry here shifts every later slot in the three lists built on it. The
// phone entry joins two fields, as in CompPhone='22 / 33', and keeps the slash when either is
// blank.
QStringList BillWiseCompanyFormulas() {
    const core::WorkingContext& c = core::ctx();
    return {Formula(QStringLiteral("CompName= '"), c.strCompName),
            Formula(QStringLiteral("CompAdd1= '"), c.strCompAdd1),
            Formula(QStringLiteral("CompAdd2= '"), c.strCompAdd2),
            Formula(QStringLiteral("CompCity= '"), c.strCompCity),
            Formula(QStringLiteral("CompPin= '"), c.strCompZip),
            Formula(QStringLiteral("CompPhone='"),
                    c.strCompPhone + QStringLiteral(" / ") + c.strCompBlank2)};
}

QStringList PartyAddressFormulas(qint32 actId) {
    // Five empty values are set up first, so a failed query still gives five formulas and the
    // slots keep their count. The loop fills them by column position, so the order of the select
    // list has to match the formulas below.
    QStringList values(5);
    QSqlQuery q;
    if (platform::db::select(
            QString::fromLatin1(platform::db::cnMst),
            QStringLiteral(
                "Select MAdd1, MAdd2, MAdd3, MCity, MPhoneO from ActDet where ActId = ?"),
            {actId}, &q) &&
        q.next())
        for (int i = 0; i < 5; ++i) values[i] = core::TextVal(q.value(i));
    return {Formula(QStringLiteral("ActAdd1='"), values[0]),
            Formula(QStringLiteral("ActAdd2='"), values[1]),
            Formula(QStringLiteral("ActAdd3='"), values[2]),
            Formula(QStringLiteral("ActCity='"), values[3]),
            Formula(QStringLiteral("ActPhone='"), values[4])};
}

QStringList BillWiseFormulas(BillWiseKind kind, const QString& accountName, const QDate& asOn,
                             const QString& rateText, qint32 actId) {
    // Slot 0 stays unset: the engine's formulas are counted from 1.
    QStringList formulas{QString()};
    formulas << BillWiseCompanyFormulas() << Formula(QStringLiteral("AccountName='"), accountName)
             << Formula(QStringLiteral("OnDate='"), asOn.toString(QStringLiteral("dd-MMM-yyyy")));
    // A letter gets the address in slots 9 to 13 and ignores the rate. The other kinds get one
    // formula in slot 9 and ignore the account id: a rate typed as " 18 " becomes Interest = 'Int
    // @ 18%'.
    if (kind == BillWiseKind::PendingLetter)
        formulas << PartyAddressFormulas(actId);
    else
        formulas << Formula(QStringLiteral("Interest = 'Int @ "),
                            rateText.trimmed() + QLatin1Char('%'));
    return formulas;
}

// The phrase goes in right after the opening quote and has to bring its own trailing space: "Bills
// payable of " with Suppliers gives AccountName='Bills payable of Suppliers'.
QStringList GroupFormulas(const QString& sidePhrase, const QString& groupName, const QDate& asOn) {
    QStringList formulas{QString()};
    formulas << BillWiseCompanyFormulas()
             << Formula(QStringLiteral("AccountName='") + sidePhrase, groupName)
             << Formula(QStringLiteral("OnDate='"), asOn.toString(QStringLiteral("dd-MMM-yyyy")));
    return formulas;
}

QStringList AgeingFormulas(const QString& accountName, const QDate& asOn, const QString& days1,
                           const QString& days2, const QString& days3) {
    QStringList formulas{QString()};
    formulas << BillWiseCompanyFormulas() << Formula(QStringLiteral("AccountName='"), accountName)
             << Formula(QStringLiteral("OnDate='"), asOn.toString(QStringLiteral("dd-MMM-yyyy")));
    // Numbers the formula names from 1, while their slots are 9 to 11. The limits go through
    // RateOf and Str here, so these values are numbers turned back into text.
    int index = 1;
    for (const QString& days : {days1, days2, days3})
        formulas << Formula(QStringLiteral("Days%1='").arg(index++),
                            platform::vb::Str(RateOf(days)));
    // The empty entry fills slot 12 and puts the captions in 13 to 16; without it they would each
    // move down by one. Captions use the limits as typed, so 30.0 reads "below 30.0".
    formulas << QString() << Formula(QStringLiteral("txtAmt1='below "), days1)
             << Formula(QStringLiteral("txtAmt2='"), days1 + QStringLiteral(" to ") + days2)
             << Formula(QStringLiteral("txtAmt3='"), days2 + QStringLiteral(" to ") + days3)
             << Formula(QStringLiteral("txtAmt4='above "), days3);
    return formulas;
}

// A failed query gives an empty list and no message. The id and name pairs have the form FillNames
// takes, and the sort in the query sets the order shown.
QList<QPair<qint32, QString>> BillWiseGroups(qint16 newId) {
    QList<QPair<qint32, QString>> groups;
    QSqlQuery q;
    if (platform::db::select(
            QString::fromLatin1(platform::db::cnMst),
            QStringLiteral("Select ActGrpId, ActGrpName from ActGrpMst where NewId "
                           "= ? and ActGrpType in ('ASST', 'LIAB', 'EMPY', "
                           "'PERS') order by ActGrpName"),
            {newId}, &q))
        while (q.next()) groups.append({q.value(0).toInt(), core::TextVal(q.value(1))});
    return groups;
}

platform::reports::ReportRun BillWiseRun(const QString& templateName, qint32 runId,
                                         const QStringList& formulas) {
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(templateName);
    // Limits the report to one run's rows in the table: id 42 gives {TmpBW.TmpBWId} = 42. The
    // destination, print file name and window title are left for the caller to set, as RunRows
    // does.
    run.selectionFormula = QStringLiteral("{TmpBW.TmpBWId} = ") + QString::number(runId);
    run.formulas = formulas;
    run.dataFiles.insert(0, core::ctx().strWorkDb);
    return run;
}

}  // namespace accounts::registers
