#pragma once
// The date pickers of the lending reports: "dd/MM/yyyy", and a date left
// outside the financial year moved to its nearer end with the box that
// says so.

class QDateEdit;
class QWidget;

namespace stock::lending {

QDateEdit* YearDatePicker(QWidget* parent, const char* name);

}  // namespace stock::lending
