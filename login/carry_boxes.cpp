/*
 * Builds and reads the rate options and shows the message boxes used when figures are carried into
 * the next year. The option buttons stay in an array owned by the calling screen: one function
 * fills it and another reads it, tied together only by the index. The box functions change no
 * data; they turn an outcome or an error into text, and the check of the next year also tells the
 * caller whether to go on.
 */
#include "login/carry_boxes.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/query_helpers.h"
#include "core/ui/progress_bar.h"
#include "platform/msgbox.h"

namespace login {

QGroupBox* BuildCarryRateOptions(QWidget* screen, QRadioButton* (&OptVal)[5]) {
    auto* rates = new QGroupBox(QStringLiteral("Get Rate by"), screen);
    auto* layout = new QVBoxLayout(rates);
    const char* const captions[] = {"Last Purchase Rate", "Last Sales Rate",
                                    "As Per Master Purchase Rate", "As Per Master Sales Rate",
                                    "Last Revised Purchase Rate"};
    auto* group = new QButtonGroup(rates);
    // Index i stands for the same option in the captions, the object names, the group ids and the
    // table in ChosenCarryRate, so a new or moved option has to change in both functions.
    for (int i = 0; i < 5; ++i) {
        OptVal[i] = new QRadioButton(QLatin1String(captions[i]), rates);
        OptVal[i]->setObjectName(QStringLiteral("OptVal(%1)").arg(i));
        group->addButton(OptVal[i], i);
        layout->addWidget(OptVal[i]);
    }
    OptVal[0]->setChecked(true);
    return rates;
}

// The first checked button decides: index 3, for example, gives MasterSales. With none checked the
// answer is the rate of the option checked at the start. BuildCarryRateOptions has to fill the
// array first.
CarryRate ChosenCarryRate(QRadioButton* const (&OptVal)[5]) {
    const CarryRate rates[] = {CarryRate::LastPurchase, CarryRate::LastSales,
                               CarryRate::MasterPurchase, CarryRate::MasterSales,
                               CarryRate::LastRevisedPurchase};
    for (int i = 0; i < 5; ++i)
        if (OptVal[i]->isChecked()) return rates[i];
    return CarryRate::LastPurchase;
}

CarryProgress ShowCarryProgress(QProgressBar* bar) {
    // Reset before showing, so that a bar used by an earlier carry does not appear with its old
    // value.
    bar->setValue(0);
    bar->show();
    return core::ui::BarProgress(bar);
}

bool NextYearFoundOrSaid(const NextYear& next) {
    switch (next.outcome) {
        case NextYear::Found:
            return true;
        case NextYear::NotGenerated:
            platform::MsgBox(QStringLiteral("You had not yet generated next year.\n"
                                            "Go to menu 'Main\\Generate Year' and generate next "
                                            "year & proceed"),
                             platform::vbExclamation + platform::vbOKOnly,
                             QStringLiteral("Validation Message"));
            return false;
        case NextYear::FileMissing:
            platform::MsgBox(
                QStringLiteral("File Name ") + next.dbName +
                    QStringLiteral(" not found.\n"
                                   "File has been deleted or renamed or removed by somebody.\n"
                                   "If you have taken Backup then restore data from it. Or \n"
                                   "Goto Menu 'Main\\Generate Year' and generate next year once "
                                   "again"),
                platform::vbExclamation + platform::vbOKOnly,
                QStringLiteral("File search message"));
            return false;
        // Leaves the switch for the library error box below, the one box here whose text comes
        // from next.error.
        case NextYear::ReadFailed:
            break;
    }
    core::ShowLibError(QStringLiteral("Vornix internal error (LibFun01/01)"), next.error.error());
    return false;
}

// Pass only a failed result, as its error is read without asking. The text promises that nothing
// was written, so it fits only a carry undone as a whole.
void ShowCarryFailure(const QString& what, const platform::db::Result& failure) {
    const platform::db::DbError& error = failure.error();
    platform::ErrorBox(QStringLiteral("The ") + what +
                           QStringLiteral(" could not be carried into the next year. Nothing "
                                          "of this carry was written.\r\n\r\n") +
                           QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbCritical + platform::vbOKOnly, QStringLiteral("Critical error"));
}

// Unlike ShowCarryFailure, this box says nothing about what was or was not written.
void ShowStockStepFailure(const platform::db::DbError& error) {
    platform::ErrorBox(QStringLiteral("(Updating stock) ") + error.description + QLatin1Char(' ') +
                           QString::number(error.number),
                       platform::vbExclamation + platform::vbOKOnly,
                       QStringLiteral("Informative message"));
}

}  // namespace login
