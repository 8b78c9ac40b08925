#pragma once
// The lines of a text print as the tests read them: CR LF ends every line,
// and the printer's control characters 14, 15 and 18 show as <14>, <15> and
// <18> so that a failing line reads plainly.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace ledger_print_lines {

inline const std::string C14("<14>"), C15("<15>"), C18("<18>");

inline std::string S(int count, char c = ' ') {
    return std::string(count, c);
}

inline std::vector<std::string> PrintedLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {"<missing>"};
    QString text = QString::fromLatin1(file.readAll());
    if (text.isEmpty()) return {};
    EXPECT_TRUE(text.endsWith("\r\n"));
    for (int code : {14, 15, 18}) text.replace(QChar(code), QString("<%1>").arg(code));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    std::vector<std::string> out;
    for (const QString& line : lines) out.push_back(line.toStdString());
    return out;
}

}  // namespace ledger_print_lines
