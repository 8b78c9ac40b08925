#pragma once
// The keys of the explorer's tree: the root "G"; a main group "'G" + id +
// "'", a sub group "'S" + id + "'", a product "'P" + id + "'". The kind is
// the key's second character, the id what stands between it and the last
// character.

#include <QString>

namespace products {

enum class NodeKind { None, Root, MainGroup, SubGroup, Product };

inline const QString kRootKey = QStringLiteral("G");

QString NodeKey(NodeKind kind, qint32 id);
NodeKind NodeKindOf(const QString& key);
// The id of a group or product key; 0 for the root and anything else.
qint32 NodeIdOf(const QString& key);
// The kind letter of the explorer's strNodeVal: "G", "S" or "P"; empty for
// the root and for none.
QString KindLetter(NodeKind kind);

// Which of the explorer's node buttons a current node leaves enabled.
struct NodeButtons {
    bool addMain = true, editMain = false, deleteMain = false;
    bool addSub = false, editSub = false, deleteSub = false;
    bool newProduct = false, editProduct = false, deleteProduct = false, productRate = false;
};
NodeButtons ButtonsFor(NodeKind current);

}  // namespace products
