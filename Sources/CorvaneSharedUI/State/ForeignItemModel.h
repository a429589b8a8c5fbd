#pragma once

#include <QtCore/QAbstractItemModel>
#include <QtQml/qqmlregistration.h>

// Qt 6.4 describes QAbstractListModel to QML tools but not its own base; without it the linter
// cannot place the row models of this module (KeyedRowsModel) in the type tree.
struct ForeignAbstractItemModel {
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};
