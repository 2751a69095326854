#pragma once

#include <QMetaObject>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QObject;

// Calls changed, in context's thread, whenever model's rows or their data
// change (a reset, rows inserted, removed or moved, a new layout, changed
// data): what a proxy made of the rows before then (sort keys) is stale.
std::vector<QMetaObject::Connection> onSourceChanges(QAbstractItemModel *model, QObject *context,
                                                     const std::function<void()> &changed);
