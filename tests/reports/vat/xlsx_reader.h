#pragma once
// Reads back the cells of the first worksheet of an .xlsx file, as a check
// that a written workbook opens: the zip's central directory, its deflated
// members inflated with zlib, the shared strings and the sheet's cells
// (texts, and numbers as their stored digits).

#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtEndian>

namespace vat_tests {

inline quint32 ZipU32(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint32>(data.constData() + at);
}
inline quint16 ZipU16(const QByteArray& data, qsizetype at) {
    return qFromLittleEndian<quint16>(data.constData() + at);
}

// A member of the zip by name; empty when missing or unreadable.
inline QByteArray ZipMember(const QByteArray& zip, const QString& name) {
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0) return {};
    qsizetype at = ZipU32(zip, end + 16);
    for (int i = 0, n = ZipU16(zip, end + 10); i < n; ++i) {
        const quint16 method = ZipU16(zip, at + 10);
        const quint32 packed = ZipU32(zip, at + 20), size = ZipU32(zip, at + 24);
        const quint16 nameLength = ZipU16(zip, at + 28);
        const quint16 extra = ZipU16(zip, at + 30), comment = ZipU16(zip, at + 32);
        const quint32 local = ZipU32(zip, at + 42);
        if (zip.mid(at + 46, nameLength) == name.toUtf8()) {
            const qsizetype data = local + 30 + ZipU16(zip, local + 26) + ZipU16(zip, local + 28);
            const QByteArray raw = zip.mid(data, packed);
            if (method == 0) return raw;
            QByteArray out(qsizetype(size), '\0');
            z_stream z{};
            inflateInit2(&z, -MAX_WBITS);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
            z.avail_in = uInt(raw.size());
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            const int done = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            return done == Z_STREAM_END ? out : QByteArray();
        }
        at += 46 + nameLength + extra + comment;
    }
    return {};
}

// Cell name to text of the first sheet.
inline QMap<QString, QString> ReadXlsxCells(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray zip = file.readAll();
    QStringList shared;
    QXmlStreamReader strings(ZipMember(zip, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement &&
            strings.name() == QLatin1String("t"))
            shared << strings.readElementText();
    QMap<QString, QString> cells;
    QXmlStreamReader sheet(ZipMember(zip, QStringLiteral("xl/worksheets/sheet1.xml")));
    QString name, type;
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement()) continue;
        if (sheet.name() == QLatin1String("c")) {
            name = sheet.attributes().value(QLatin1String("r")).toString();
            type = sheet.attributes().value(QLatin1String("t")).toString();
        } else if (sheet.name() == QLatin1String("v")) {
            const QString value = sheet.readElementText();
            cells[name] = type == QLatin1String("s") ? shared.value(value.toInt()) : value;
        }
    }
    return cells;
}

}  // namespace vat_tests
