#pragma once
// The list view of the trial balance and schedule windows: particulars, the
// debit and credit cells and the hidden key, filled from list lines with
// their bold lines and coloured totals.
#include <QStringList>
#include <QVector>

#include "accounts/final/trial_balance_list.h"

class QTreeWidget;

namespace accounts::final_accounts {

enum TotalsColumn { ColText, ColDr, ColCr, ColKey, TotalsColumnCount };

void SetUpTotalsList(QTreeWidget* list, const QStringList& headers);
// Adds the lines; the particulars column widens to show them whole.
void FillTotalsList(QTreeWidget* list, const QVector<ListLine>& lines);

}  // namespace accounts::final_accounts
