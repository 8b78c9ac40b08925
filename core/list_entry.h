#pragma once
// One entry of a list read for a combo box: its text and its id.

#include <QString>

namespace core {

struct ListEntry {
    QString text;
    qint64 id = 0;
};

}  // namespace core
