#pragma once

// The whole store read classroom by classroom in the pickers' order and handed on at once,
// for listings of a store of any size: memory stays that of a few files.

#include "scenes/ManualPreset.h"
#include "scenes/StoreScan.h"

#include <QList>
#include <QString>

#include <functional>

namespace scenes {

using ClassroomSink = std::function<void(const QString& centre, const QString& classroom,
                                         const QList<ManualPreset>& scenes)>;

// Hands every classroom the scan would hold to `each`, centres and classrooms in the pickers'
// order, each as soon as it and every one before it are read (on up to `threads` threads, 0:
// one per core the process may use). Files that lose to another of the same classroom are
// read too, last, for their lines; the lines come out in the scan's order.
void streamPlannedStore(const StorePlan& plan, int threads, const ClassroomSink& each);

} // namespace scenes
