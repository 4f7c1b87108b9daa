// Where the catalogues of Qt's own texts are found.
#pragma once

#include <QString>

namespace tessaril {

// The folder that holds Qt's translation catalogues (qtbase_zh_CN.qm).
QString qtCatalogueFolder();

}  // namespace tessaril
