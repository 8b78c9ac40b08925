#pragma once
// The document kinds whose stock lines raise and lower a product's stock,
// as the benchmarks state them for their own statements of a stock: written
// out here rather than taken from the program's lists, so that a kind the
// program counts on the wrong side, or not at all, makes the two differ.

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace bench {

inline constexpr std::initializer_list<int> kStatedReceiptKinds = {
    1,   3,   6,   8,   9,   11,  13,  52,  78,  80,  83,  86,  88,  90,  92,  94,
    96,  101, 103, 107, 109, 111, 113, 115, 117, 119, 121, 123, 125, 126, 127, 132,
    134, 142, 150, 151, 153, 166, 167, 168, 169, 170, 172, 177, 180, 182, 197, 200};

inline constexpr std::initializer_list<int> kStatedIssueKinds = {
    2,   4,   5,   7,   10,  12,  14,  53,  72,  73,  79,  81,  82,  87,  89,  91,
    93,  95,  97,  100, 102, 104, 105, 106, 108, 110, 112, 114, 116, 118, 120, 122,
    124, 128, 129, 130, 131, 133, 135, 141, 146, 148, 149, 152, 156, 157, 158, 159,
    161, 162, 163, 164, 165, 171, 173, 178, 179, 181, 186, 196, 201};

// The kinds as SQL text for an IN (...) clause: "1, 3, 6".
inline QString KindList(std::initializer_list<int> kinds) {
    QStringList ids;
    for (int kind : kinds) ids << QString::number(kind);
    return ids.join(QStringLiteral(", "));
}

}  // namespace bench
