#pragma once
// The entry form per menu: which entry form each menu of a company and year
// opens (FormDef of cnSet), and the options of each entry form, a positional
// option string (Ext1) and two captions. Entry screens, reports and utilities
// read their options here; the form setting screen writes them.
//
// Positions of Ext1 (1-based), as the form setting screen writes them:
//   1 entry columns, 2 discount option, 3 entry columns again, 4 tax position
//   (1 in footer, 2 in products), 5 free quantity ("1"/"2"), 6 tax on what
//   (2 rate, 1 MRP), 7-9 blanks, 10 tax exempted ("1"/"2"), 11 MRP column
//   ("1"/"2"), 12 add-other amount in tax ("2" not considered, "1"
//   considered), 13 "0", 14 excise ("1"/"0"), 15 additional purchase column
//   ("1"/"0"), 16 second discount ("1"/"0"), 17 decimals in rate (a digit),
//   18 no product list in selection ("1"/"0"), 19 packing column ("1"/"0"),
//   20 add-other column (0 not required, 1 required, 2 on free goods), 21-27
//   "0", 28 salesman in footer ("1"/"0"), 29 salesman compulsory ("1"/"0"),
//   30-50 blanks. Older rows hold shorter strings; a character beyond the end
//   reads as empty.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace settings {

inline constexpr int kExt1Length = 50;

// Named positions of Ext1.
enum Ext1Position : int {
    kPosEntCol = 1,
    kPosDisc = 2,
    kPosEntColCopy = 3,
    kPosTaxOpt = 4,
    kPosFreeQty = 5,
    kPosTaxWhat = 6,
    kPosTaxExump = 10,
    kPosMRP = 11,
    kPosAOBT = 12,
    kPosExcise = 14,
    kPosIns = 15,
    kPosDisc2 = 16,
    kPosDecRate = 17,
    kPosPrdList = 18,
    kPosPack = 19,
    kPosOthCol = 20,
    kPosSManPos = 28,
    kPosSManComp = 29,
};

// One FormDef row; found is false (and the rest empty) when there is none.
// ---- The catalogue of menus and forms (cnDef) ------------------------------
// A failed read shows the library's box and gives nothing.

struct CatalogueItem {
    QString name;
    QVariant id;
};

// The sales menus (ProdId 6) by MenuListId: MenuUsrName and MenuListId.
std::optional<QList<CatalogueItem>> ReadSalesMenus();

// The menu of that caption (any case, blanks around ignored): its DocType
// and MenuListId; nothing when there is no such menu or it cannot be read
// (*failed tells which).
struct MenuOfCaption {
    QString docType;
    qint16 menuListId = 0;
};
std::optional<MenuOfCaption> ReadMenuByCaption(const QString& caption, bool* failed);

// The forms that serve a document type: FormUsrName and FormListId.
std::optional<QList<CatalogueItem>> ReadFormsOfDocType(const QString& docType);

// A form's caption and description; nothing when there is none (no box).
struct FormText {
    QString caption;
    QString description;
};
std::optional<FormText> ReadFormText(qint16 formListId);

// The form's internal name by key, and a form's description by its caption
// (any case, blanks around ignored); the empty text when there is none.
QString ReadFormName(qint16 formListId);
QString ReadFormDescription(const QString& caption);

struct FormDefRow {
    bool found = false;
    qint32 FormDefId = 0;
    qint16 MenuListId = 0;
    QString MenuName;
    qint16 FormListId = 0;
    QString FormName;
    QString Ext1;
    QString CapQty1;
    QString CapCol1;
};

// The first row (lowest key) of the working company and year: of an entry
// form by its screen name (letter case aside), of a menu, or of a menu with
// a given entry form. A failed read shows the library box and finds nothing.
FormDefRow FormDefOfForm(const QString& formName);
FormDefRow FormDefOfMenu(qint16 menuListId);
FormDefRow FormDefOfMenuAndForm(qint16 menuListId, qint16 formListId);

// One character of an option string; the empty text beyond its end.
QString Ext1Char(const QString& ext1, int position);
// The numeric value of that character: 0 for a blank, a letter or none.
int Ext1Value(const QString& ext1, int position);
// The numeric value of a position of an entry form's own row (0 without one).
int FormOption(const QString& formName, int position);

// The caption of the additional purchase column: CapCol1 from character 11.
QString CapCol1Caption(const QString& capCol1);
// CapCol1 with a new caption: its first ten characters as stored (ten blanks
// when it is blank, padded to ten when shorter), then the trimmed caption.
QString ComposeCapCol1(const QString& stored, const QString& caption);

// The digit written for "Decimal in rate": the first character of the
// trimmed text when it is a digit, else "0".
QChar DecimalDigit(const QString& text);

// The values of the option controls, as the option string stores them.
struct FormOptionValues {
    int entCol = 0;   // item data of the entry-columns choice, 0 for none
    int disc = 0;     // discount option
    int taxOpt = 0;   // tax position
    int taxWhat = 0;  // tax on what
    bool freeQty = false;
    bool taxExump = false;
    bool mrp = false;
    bool aobt = false;  // "Do not consider 'Add other' in tax calculation"
    bool excise = false;
    bool ins = false;
    bool disc2 = false;
    bool prdList = false;
    bool pack = false;
    QString decRate;  // the text typed for decimals in rate
    int othCol = 0;   // 0, 1 or 2
    bool sManPos = false;
    bool sManComp = false;
};

// The 50 characters of the option string for these values.
QString BuildExt1(const FormOptionValues& values);

// What a save writes: the menu and its entry form, the option string, the
// positions that keep the characters the row holds (options not on show),
// and the captions (none keeps the stored one).
struct FormDefChoice {
    qint16 MenuListId = 0;
    QString MenuName;
    qint16 FormListId = 0;
    QString FormName;
};
struct FormDefOptions {
    QString Ext1;
    QList<int> keptPositions;
    std::optional<QString> CapQty1;
    std::optional<QString> ColCaption;
};

// The menu and the form of a save, by the menu's caption and the form's
// caption (any case); false when either is not in the catalogue (*choice
// then holds what was found).
bool ReadMenuForSave(const QString& menuCaption, FormDefChoice* choice);
bool ReadFormForSave(const QString& formCaption, FormDefChoice* choice);

// Writes the menu's row of the working company and year in one transaction
// of cnSet: the row is added (key: the maximum over the table plus one) when
// the menu has none, else its first row is changed. False after a failure,
// which has been shown in the library box and undone.
bool SaveFormDef(const FormDefChoice& choice, const FormDefOptions& options);

}  // namespace settings
