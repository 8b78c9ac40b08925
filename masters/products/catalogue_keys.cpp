/*
 * Builds and takes apart the text keys of the tree's nodes and tells which buttons a node enables.
 * NodeKey writes the layout that NodeKindOf and NodeIdOf read by position, so the three must
 * change together.
 */
#include "masters/products/catalogue_keys.h"

namespace products {

QString NodeKey(NodeKind kind, qint32 id) {
    const QString letter = KindLetter(kind);
    // Root and None have no letter, so both give the root key, and None does not survive a round
    // trip.
    if (letter.isEmpty()) return kRootKey;
    return QLatin1Char('\'') + letter + QString::number(id) + QLatin1Char('\'');
}

NodeKind NodeKindOf(const QString& key) {
    if (key == kRootKey) return NodeKind::Root;
    if (key.size() < 3) return NodeKind::None;
    switch (key[1].unicode()) {
        case 'G':
            return NodeKind::MainGroup;
        case 'S':
            return NodeKind::SubGroup;
        case 'P':
            return NodeKind::Product;
        default:
            return NodeKind::None;
    }
}

qint32 NodeIdOf(const QString& key) {
    if (key.size() < 3) return 0;
    // For 'S12' with its quotes the size is 5, so mid(2, 2) gives "12"; a middle that is no number
    // gives 0.
    return key.mid(2, key.size() - 3).toInt();
}

QString KindLetter(NodeKind kind) {
    switch (kind) {
        case NodeKind::MainGroup:
            return QStringLiteral("G");
        case NodeKind::SubGroup:
            return QStringLiteral("S");
        case NodeKind::Product:
            return QStringLiteral("P");
        default:
            return {};
    }
}

NodeButtons ButtonsFor(NodeKind current) {
    NodeButtons b;
    switch (current) {
        case NodeKind::MainGroup:
            b.editMain = b.deleteMain = b.addSub = true;
            break;
        case NodeKind::SubGroup:
            b.addSub = b.editSub = b.deleteSub = b.newProduct = true;
            break;
        case NodeKind::Product:
            b.addSub = b.newProduct = b.editProduct = b.deleteProduct = b.productRate = true;
            break;
        default:
            break;
    }
    return b;
}

}  // namespace products
