#pragma once

// A quick reader for the scene lists the program writes itself: a JSON array of flat records
// whose members are all strings or whole numbers. It gives the records Qt's parser and
// scenesFromJsonArray would give, and nothing for every text outside that plain form, which
// the caller then reads with Qt's parser (whose error texts are the ones users see).

#include "scenes/ManualPreset.h"

#include <QByteArrayView>
#include <QList>

#include <optional>

namespace scenes {

std::optional<QList<ManualPreset>> readPlainSceneList(QByteArrayView json);

} // namespace scenes
