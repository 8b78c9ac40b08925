/*
 * Prints a document by a layout that is itself stored in a database file. WriteTextLayout opens
 * that file on a private connection, reads one header and its ordered elements, and then builds
 * the text line by line. Each element becomes printer codes plus a fixed text, a rule or a field
 * value; field values come from the working context, the account tables or the document record.
 * Two connections are in play: the private one serves the layout, while cn serves the account
 * lookups. The whole layout is read before the print file is opened.
 */
#include "printing/stored_layout.h"

#include <QDate>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include "core/context.h"
#include "core/formatting.h"
#include "core/query_helpers.h"
#include "platform/files.h"
#include "platform/text_print.h"
#include "platform/vb_format.h"
#include "printing/print_lookups.h"
#include "printing/text_layout.h"

namespace printing {

namespace db = platform::db;
using core::TextVal;

namespace {

// The printer codes put in front of an element of each style.
QString StyleCodes(int style) {
    // A style without a case here adds no codes, so the element prints in whatever mode is in
    // force.
    switch (style) {
        case 1:
            return platform::C18;
        case 2:
            return platform::C14;
        case 3:
            return platform::C15;
        case 4:
            return platform::C14 + platform::C15;
        default:
            return QString();
    }
}

QString CompanyText(int fldId) {
    const core::WorkingContext& c = core::ctx();
    switch (fldId) {
        case 1:
            return c.strCompName;
        case 2:
            return c.strCompAdd1;
        case 3:
            return c.strCompAdd2;
        case 4:
            return c.strCompCity;
        case 5:
            return c.strCompZip;
        case 6:
            return c.strCompState;
        case 7:
            // The comma is written even when one of the two texts is empty.
            return c.strCompPhone + QLatin1Char(',') + c.strCompBlank2;
        case 8:
            return c.strCompFax;
        case 9:
            return c.strCompURL;
        case 14:
            return c.strCSTNo;
        case 15:
            return c.strSSTNo;
        case 16:
            return c.strExRegNo;
        case 17:
            return c.strEccNo;
        case 18:
            return c.strExRange;
        case 19:
            return c.strExDiv;
        case 20:
            return c.strExComm;
        default:
            return QString();  // 10 to 13: texts nothing sets
    }
}

// Account fields: the query on the account (Act2Id, the party, or Act1Id,
// the own account).
struct AccountField {
    int fldId;
    const char* account;
    const char* sql;
};

// Shared by fields 23 and 26, which differ in the account they pass.
const char* const kGroupNameSql =
    "Select g.ActGrpName from ActMst a inner join ActGrpMst g on g.ActGrpId = a.ActGrpId "
    "where a.ActId = ?";

const AccountField kAccountFields[] = {
    {21, "Act2Id", "Select ActUsrCode1 from ActMst where ActId = ?"},
    {22, "Act2Id", "Select ActName from ActMst where ActId = ?"},
    {23, "Act2Id", kGroupNameSql},
    {24, "Act1Id", "Select ActUsrCode1 from ActMst where ActId = ?"},
    {25, "Act1Id", "Select ActName from ActMst where ActId = ?"},
    {26, "Act1Id", kGroupNameSql},
    {27, "Act2Id", "Select MAdd1 from ActDet where ActId = ?"},
    {28, "Act2Id", "Select MAdd2 from ActDet where ActId = ?"},
    {29, "Act2Id", "Select MAdd3 from ActDet where ActId = ?"},
    {30, "Act2Id", "Select MCity from ActDet where ActId = ?"},
    {31, "Act2Id", "Select MPIN from ActDet where ActId = ?"},
    {32, "Act2Id", "Select MState from ActDet where ActId = ?"},
};

// A null result means the id is no account field; GetLayoutFieldVal then tries the document
// fields.
const AccountField* AccountFieldOf(int fldId) {
    for (const AccountField& f : kAccountFields) {
        if (f.fldId == fldId) return &f;
    }
    return nullptr;
}

// The document's date plus its credit days, printed day first.
QString DueDate(const QSqlRecord& document) {
    const QDate date =
        platform::vb::ParseStoredDate(TextVal(document.value(QStringLiteral("DocDate")))).date();
    // Without a valid document date there is nothing to count from, so the field stays empty.
    if (!date.isValid()) return QString();
    // The cast drops a fraction, so 7.9 counts as 7 days; a negative figure moves the date back.
    const auto days =
        static_cast<qint64>(platform::vb::Val(TextVal(document.value(QStringLiteral("DueDays")))));
    return date.addDays(days).toString(QStringLiteral("dd/MM/yyyy"));
}

// The last stop for a field id: one that no table or switch knows ends as an empty text, which
// FmtLayoutElem still passes through PadText.
QString DocumentText(int fldId, const QSqlRecord& document) {
    switch (fldId) {
        case 57:
            return TextVal(document.value(QStringLiteral("DocPref")));
        case 58:
            return TextVal(document.value(QStringLiteral("DocNo")));
        case 59:
            return TextVal(document.value(QStringLiteral("DueDays")));
        case 60:
            return DueDate(document);
        default:
            return QString();
    }
}

// A layout file is a file of the program folder: a name that reaches into
// another folder is refused.
db::Result LayoutPath(const QString& layoutFile, QString* path) {
    // Both kinds of slash are refused on every platform. The path is set for an accepted name
    // only, so the result must be checked before the path is used.
    const bool plainName = !layoutFile.isEmpty() && !layoutFile.contains(QLatin1Char('/')) &&
                           !layoutFile.contains(QLatin1Char('\\')) &&
                           layoutFile != QLatin1String(".") && layoutFile != QLatin1String("..");
    if (!plainName)
        return db::DbError{
            0, QStringLiteral("'%1' is not a file of the program folder.").arg(layoutFile),
            QStringLiteral("Layout")};
    *path = platform::files::inProgramFolder(layoutFile);
    return {};
}

struct LayoutHeader {
    QVariant id;
    QString fileName;
    int topMargin = 0;
};

// Takes the row with the lowest VXR1 and ignores further ones. An empty table is a success with
// found false; after a failed select found is left as it was, so the caller starts it at false.
db::Result ReadHeader(const QString& cn, bool* found, LayoutHeader* header) {
    QSqlQuery query;
    const db::Result read = db::select(
        cn, QStringLiteral("Select VXR1, NewId, DocId, TopMargin from VXR1 order by VXR1"), {},
        &query);
    if (!read) return read;
    *found = query.next();
    if (!*found) return {};
    header->id = query.value(0);
    // A NewId of 3 and a DocId of 7 give "37.TXT".
    header->fileName = TextVal(query.value(1)).trimmed() + TextVal(query.value(2)).trimmed() +
                       QStringLiteral(".TXT");
    header->topMargin = query.value(3).toInt();
    return {};
}

// The sort order matters: WriteLines joins neighbouring elements into lines and does no sorting of
// its own. The values enter LayoutElement by position, so the select list and the struct's members
// must keep the same order.
db::Result ReadElements(const QString& cn, const QVariant& layoutId,
                        QVector<LayoutElement>* elements) {
    QSqlQuery query;
    const db::Result read = db::select(
        cn,
        QStringLiteral("Select SecId, LineNo, Position, FldType, FldVal, FldId, Width, Align, "
                       "Style from VXR2 where VXR1Id = ? order by SecId, LineNo, Position"),
        {layoutId}, &query);
    if (!read) return read;
    while (query.next()) {
        elements->append({query.value(0).toInt(), query.value(1).toInt(), query.value(2).toInt(),
                          query.value(3).toInt(), TextVal(query.value(4)), query.value(5).toInt(),
                          query.value(6).toInt(), query.value(7).toInt(), query.value(8).toInt()});
    }
    return {};
}

// Needs at least one element, because the first one supplies the starting line number;
// WriteTextLayout returns before the call when there is none.
db::Result WriteLines(const LayoutHeader& header, const QVector<LayoutElement>& elements,
                      const QString& cn, const QSqlRecord& document) {
    // The company's print folder of the moment, as every text print takes it.
    SetPrintFolder(core::ctx().intNewId);
    platform::TextPrintFile file;
    if (!file.open(PrintFilePath(header.fileName)))
        return db::DbError{0, file.error(), QStringLiteral("Print file")};
    // A margin of 0 or less writes nothing.
    for (int i = 0; i < header.topMargin; ++i) file.writeLine();
    QString line;
    int lineNo = elements.first().lineNo;
    for (const LayoutElement& element : elements) {
        // A new number ends the line collected so far. Gaps between numbers add no blank lines:
        // elements numbered 1, 1 and 4 give two printed lines.
        if (element.lineNo != lineNo) {
            file.writeLine(line);
            line.clear();
            lineNo = element.lineNo;
        }
        line += FmtLayoutElem(element, document, cn);
    }
    // The loop writes a line when the next one begins, so the last line is still waiting here.
    file.writeLine(line);
    // Buffered text may fail to reach the disk only now, so the flush is tested before the file is
    // closed.
    if (!file.flush()) return db::DbError{0, file.error(), QStringLiteral("Print file")};
    file.close();
    return {};
}

}  // namespace

// A layout without a header row or without elements returns success and leaves the print file
// unopened.
db::Result WriteTextLayout(const QString& layoutFile, const QString& cn,
                           const QSqlRecord& document) {
    QString path;
    if (db::Result named = LayoutPath(layoutFile, &path); !named) return named;
    db::PrivateConnection layout(path);
    if (!layout.opened()) return layout.opened();
    bool found = false;
    LayoutHeader header;
    // The result is returned for both cases: a failure when the read failed, a success when there
    // is just no header.
    if (db::Result read = ReadHeader(layout.name(), &found, &header); !read || !found) return read;
    QVector<LayoutElement> elements;
    if (db::Result read = ReadElements(layout.name(), header.id, &elements); !read) return read;
    if (elements.isEmpty()) return {};
    return WriteLines(header, elements, cn, document);
}

// The type decides the text: 1 prints the stored value, 2 a rule of dashes, 3 a looked-up field.
// Any other type leaves the style codes alone. A type 2 element of width 5 and style 3 gives C15
// followed by "-----".
QString FmtLayoutElem(const LayoutElement& element, const QSqlRecord& document, const QString& cn) {
    QString text;
    if (element.fldType == 1) text = PadText(element.width, element.fldVal, element.align);
    if (element.fldType == 2) text = core::RepStr(QStringLiteral("-"), element.width);
    if (element.fldType == 3)
        text =
            PadText(element.width, GetLayoutFieldVal(element.fldId, document, cn), element.align);
    return StyleCodes(element.style) + text;
}

// Ids are tried in a fixed order: 1 to 20 from the company's data, then the account table, then
// the document. An id in the first range does not reach the later steps, even when CompanyText has
// no text for it.
QString GetLayoutFieldVal(int fldId, const QSqlRecord& document, const QString& cn) {
    if (fldId >= 1 && fldId <= 20) return CompanyText(fldId);
    if (const AccountField* field = AccountFieldOf(fldId)) {
        // The document holds just the account's id; the printed text is looked up over cn.
        const QVariant account = document.value(QLatin1String(field->account));
        return TextVal(core::GetScalar(cn, QLatin1String(field->sql), {account}));
    }
    return DocumentText(fldId, document);
}

}  // namespace printing
