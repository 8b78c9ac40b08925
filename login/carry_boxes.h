#pragma once
// What the two screens that carry figures into the next year share: the
// "Get Rate by" options, the progress bar, and the boxes of a next year not
// found and of a carry that failed (login/year_carry.h).

#include <QString>

#include "login/year_carry.h"
#include "platform/db.h"

class QGroupBox;
class QProgressBar;
class QRadioButton;
class QWidget;

namespace login {

// The frame "Get Rate by" with its five options OptVal(0) to OptVal(4), the
// first chosen.
QGroupBox* BuildCarryRateOptions(QWidget* screen, QRadioButton* (&OptVal)[5]);
CarryRate ChosenCarryRate(QRadioButton* const (&OptVal)[5]);

// Shows the bar at 0 and gives the progress that moves it.
CarryProgress ShowCarryProgress(QProgressBar* bar);

// Whether the next year was found; when not, says why.
bool NextYearFoundOrSaid(const NextYear& next);

// The box of a carry that stopped and changed nothing (what: "account
// balances", "product stock").
void ShowCarryFailure(const QString& what, const platform::db::Result& failure);

// The box of a step of the update form's stock carry that failed.
void ShowStockStepFailure(const platform::db::DbError& error);

}  // namespace login
