#pragma once
// User rights on the main window (module VXChkRgt). A rights-controlled
// control is a menu item (a submenu or an item) or a toolbar whose name ends
// in "X" (either case) or in one of "1" to "5"; each is shown, shown greyed
// or hidden by the logged-in user's rights. A menu item whose screen is not
// built yet carries the dynamic property "unbuilt" = true and stays disabled
// whatever the rights grant. Also here: the edit/delete password check that
// entry screens make before changing or deleting a saved document.

#include <QString>
#include <functional>

class QMainWindow;

namespace login {

// FSId of the program's rights family in FamilySecure; the rights editor
// uses the same one.
inline constexpr int kFamilyId = 1;

// The rights family code: FSName of the program's family row (cnDef).
QString ReadFamilyCode();

// True when a control of that name takes part in rights.
bool IsRightsControlledName(const QString& name);

// The hide-mode of the installation: HideMenu of the first VXCompSettings
// row; false when there is no row.
bool ReadHideMenu();

// Applies the rows of UserRights of the user, family code and company (read
// on the given connection) to the window: a row decides its control's
// visibility and enabled state, a later row for the same control overriding
// an earlier one; a control without a row is greyed, or hidden in
// hide-mode.
void ApplyUserRights(qint16 userId, const QString& familyCode, const QString& connection,
                     QMainWindow* window, qint16 companyId);

// Shows and enables every menu item, and every control whose name ends in
// "X" or "x".
void GrantAllRights(QMainWindow* window);

// Shows greyed every rights-controlled menu item and every control whose
// name ends in "X" or "x"; status-bar panel 3 reads "User: Not log in".
void GreyRightsItems(QMainWindow* window);

// Shows greyed every rights-controlled control, the toolbar included, so
// that nothing of an earlier user stays enabled; panel 3 as above.
void LockAllRights(QMainWindow* window);

// The rights part of the log-out. chkOpenForms is asked first (true: the
// log-out may go on); when it refuses nothing changes and the result is
// false. Otherwise nobody is logged in, every rights-controlled control is
// greyed and the start-up globals are set again.
bool LogOutRights(QMainWindow* window, const std::function<bool()>& chkOpenForms);

// Sets the start-up globals again (InitGlobals).
void ResetStartGlobals();

// For the company and year selection: nobody is logged in any more and
// every rights-controlled control is greyed, so that no right of the
// previous company's user survives the change of company.
void ResetRightsForNewCompany(QMainWindow* window);

// Asks for the company's edit/delete password in the prompt frmEdtDelPass
// and compares it with the stored one; a wrong one is told and gives false.
// A company without a password is not asked: true at once. The user id is
// not used.
bool ChkEdtDelPass(qint16 userId);

// Status-bar panel 3 ("StatusPanel3") of the window, when it has one.
void SetUserPanel(QMainWindow* window, const QString& text);

}  // namespace login
