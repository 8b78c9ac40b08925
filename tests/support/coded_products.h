#pragma once
// Products with a bar code each, as a purchase leaves them: the product in
// the master and the batch of its code (bought at 8, MRP 12 and more, sold
// at 10 and more), for tests that scan codes. Products are numbered from 0.

#include <QString>
#include <QtGlobal>

namespace testing_support {

// The 14-digit code and the name of the product of that number.
QString CodeOf(int product);
QString NameOf(int product);

// The product of that number and its batch, in the working company; its id.
qint32 AddCodedProduct(int product);

// The year's purchase that brought the products (by their numbers): one
// document with a line of each product's code, where the purchase window
// finds a scanned code.
void AddPurchaseOfCodedProducts(int count);

}  // namespace testing_support
