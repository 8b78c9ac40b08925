#pragma once
// The company's choice of print format per document kind (PrnFrmt): the
// report template and heading of window prints (OldId 1) and the text format
// of text prints (OldId 2), chosen from the catalogue of the formats offered
// (FrmtList). Plain values in and out.

#include <QList>
#include <QString>

#include "platform/db.h"

namespace printing {

// A document kind the company can set a format for (FormList).
struct DocumentKindEntry {
    qint16 formListId = 0;
    qint16 docId = 0;
    QString name;
};

// A format of the catalogue.
struct CatalogueFormat {
    qint16 id = 0;
    QString userName;
    QString file;  // FrmtName: the template file, or the text format number
    QString description;
};

inline constexpr qint16 kWindowMode = 1;
inline constexpr qint16 kTextMode = 2;

platform::db::Result ReadDocumentKinds(QList<DocumentKindEntry>* kinds);
// The catalogue's formats of a kind, window ('W') or text ('T').
platform::db::Result ReadCatalogueFormats(qint16 docId, const QString& winText,
                                          QList<CatalogueFormat>* formats);
// One catalogue row; *found false when there is none.
platform::db::Result ReadCatalogueFormat(qint16 frmtListId, bool* found, CatalogueFormat* format);
// The company's chosen format of the kind in a mode; 0 when none is chosen.
platform::db::Result ReadChosenFormat(qint16 newId, qint16 docId, qint16 mode, qint16* frmtListId);
// The heading the company gave a window format of the kind.
platform::db::Result ReadHeading(qint16 newId, qint16 docId, qint16 frmtListId, QString* heading);

struct FormatChoice {
    qint16 docId = 0;
    qint16 formListId = 0;
    qint16 windowId = 0;  // 0: the window row stays as it is
    QString windowName;   // the catalogue's new name of the window format
    QString heading;      // at most 30 characters
    qint16 textId = 0;    // 0: the text row is removed
};

inline constexpr int kHeadingLength = 30;
inline constexpr int kFormatNameLength = 100;

// Why the choice cannot be stored as typed (a heading or a new format name
// longer than its column); empty when it can. Nothing is cut to fit.
QString FormatChoiceRefusal(const FormatChoice& choice);

// Renames the window format in the catalogue, then writes the company's two
// rows of the kind in one transaction.
platform::db::Result SaveFormatChoice(qint16 newId, const FormatChoice& choice);

}  // namespace printing
