#pragma once
// Eye prescriptions of customers (CNTOpti, contacts database): one saved from
// the prescription screen, read back for display, listed for the search, tied
// to the bill it was made for when that bill is saved, and printed. Typed
// eye values are numbers; a text that is no number fails the save.

#include <QDate>
#include <QList>
#include <QString>
#include <array>

#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "sales/counter_lists.h"

namespace sales {

// The twelve eye values in the order the screen checks them: the box that
// holds each, the column it is stored in and the caption of its check
// message ("Please enter proper value for " + caption).
struct EyeField {
    const char* box;
    const char* column;
    const char* caption;
};
inline constexpr int kEyeFieldCount = 12;
extern const std::array<EyeField, kEyeFieldCount> kEyeFields;

// A prescription as typed: the eye values as the boxes hold them.
struct PrescriptionEntry {
    qint32 optiId = 0;  // 0 for a new prescription
    qint32 cntId = 0;   // written only when the row is added
    QDate optiDate;
    std::array<QString, kEyeFieldCount> eyes;
    QString ipd, remarks;
};

struct PrescriptionSave {
    platform::db::Result result;
    qint32 optiId = 0;
    bool added = false;  // a new row was made (not a change of optiId)
};

// Adds the prescription (when optiId names no row) with SPId 0, or changes
// the row optiId names, keeping its customer and its bill. Each eye value
// must read as a number (blanks around, a sign allowed); otherwise nothing is
// written and the result is the type-mismatch failure.
PrescriptionSave SavePrescription(const PrescriptionEntry& entry);

// A saved prescription; found false when optiId names none.
struct PrescriptionRow {
    bool found = false;
    qint32 optiId = 0;
    qint32 cntId = 0;
    QDate optiDate;
    std::array<double, kEyeFieldCount> eyes{};
    QString ipd, remarks;
    qint32 spId = 0;
};
PrescriptionRow LoadPrescription(qint32 optiId, platform::db::Result* result = nullptr);

// Ties the prescription to the saved bill (the bill's save, after its
// commit); nothing for optiId 0.
platform::db::Result StampPrescription(qint32 optiId, qint32 spId);
// The prescription of a saved bill; 0 when there is none.
qint32 PrescriptionOfBill(qint32 spId, platform::db::Result* result = nullptr);

// The customer's birth date; invalid when the customer or the date is
// missing.
QDate CustomerBirthDate(qint32 cntId, platform::db::Result* result = nullptr);
// The age shown beside a prescription: the difference of the calendar years.
int AgeInYears(const QDate& birth, const QDate& at);

// The customers offered on the prescription screen: every contact whose name
// is not empty, by name.
ItemList ReadPrescriptionCustomers(platform::db::Result* result = nullptr);

// One line of the prescription search: the customer's name, the date as
// dd/MM/yyyy and the prescription's id. Only the customer's prescriptions
// when cntId is above 0; prescriptions whose customer is missing or has no
// name are left out.
struct PrescriptionListRow {
    QString name;
    QString date;
    qint32 optiId = 0;
};
QList<PrescriptionListRow> ListPrescriptions(qint32 cntId, platform::db::Result* result = nullptr);

// The print of one prescription ("rptCNTOpti.rpt" in the print folder).
platform::reports::ReportRun PrescriptionReport(qint32 optiId);

}  // namespace sales
