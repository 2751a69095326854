/*
 * Subscribes one callback to six change signals of the model and returns the connections, so a
 * caller can disconnect them all; context's destruction also ends them.
 */
#include "sourcechanges.h"

#include <QAbstractItemModel>

std::vector<QMetaObject::Connection> onSourceChanges(QAbstractItemModel *model, QObject *context,
                                                     const std::function<void()> &changed)
{
    // Copies changed, so the caller's function object need not outlive this call.
    auto call = [changed] { changed(); };
    return {
        QObject::connect(model, &QAbstractItemModel::modelReset, context, call),
        QObject::connect(model, &QAbstractItemModel::rowsInserted, context, call),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, call),
        QObject::connect(model, &QAbstractItemModel::rowsMoved, context, call),
        QObject::connect(model, &QAbstractItemModel::layoutChanged, context, call),
        QObject::connect(model, &QAbstractItemModel::dataChanged, context, call),
    };
}
