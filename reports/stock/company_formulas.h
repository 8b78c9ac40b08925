#pragma once
// The company's name and address as the stock templates take them: slot 0
// unset, then "CompName", "CompAdd1", "CompAdd2", "CompCity" and "CompPin".

#include <QStringList>

namespace reports::stock {

QStringList CompanyFormulas();

}  // namespace reports::stock
