#pragma once
// What choosing a company's year does to the working context: ids, dates,
// paths, the company record, the connections and shared lists, the location
// and the year's serial; and the list of companies and years to choose from.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace login {

struct YearEntry {
    qint16 oldId = 0;
    QDate from;
    QDate to;
};

struct CompanyEntry {
    qint16 newId = 0;
    QString name;
    QList<YearEntry> years;
};

// Every company by name with its years by start date, from the system
// database of the connection. Nothing (after the library's box) when the
// companies cannot be read; a company whose years cannot be read is listed
// without them.
std::optional<QList<CompanyEntry>> ReadCompanyTree(const QString& cn = QStringLiteral("cnSys"));

// Makes the year of the company the working one: PadNewRes1, the year's
// dates, the paths, the ready-made condition, the company record, the
// company's and year's connections and lists, the location and the year's
// serial. False (both ids 0, after its message) when the company has no row.
bool OpenSelectedYear(qint16 newId, qint16 oldId);

// The steps after the login is offered: fonts, the customisation's company
// and the stock-value option.
void FinishSelectedYear();

// The steps, each on the working context of the moment.
// Keeps NewRes1 of the company at least 14 characters; false (with its
// message, both ids 0) when the company has no row.
bool PadNewRes1();
// dtYrStart and dtYrEnd of the working year.
void SetYearDates();
// The paths of the company's and the year's files.
void SetPaths();
// Reads a company's row into the company record and intCommonWin.
void ReadCompDet(qint16 VX_NewId, const QString& VX_Con);
// intLocId from the company's own location row; a message when it is not
// registered.
void ReadLocation();
// Numbers the year once within its company (character 2 of OldRes1).
void SetYearSerial();
// Writes the company into every FormDef1 row of the settings file.
void UpFormDef1Comp();

}  // namespace login
