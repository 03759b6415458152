#pragma once

// The scene record's JSON form: a classroom's scenes are a JSON array of these records.

#include "scenes/ManualPreset.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A compact JSON object with the seven members by name, in field order.
QByteArray sceneToJsonText(const ManualPreset& preset);

// All seven members are required, the four texts as JSON strings and Tilt, Pan and Zoom as
// whole numbers that fit in 64 signed bits; other members are ignored. On failure `error`
// names the member.
std::optional<ManualPreset> sceneFromJson(const QJsonObject& object, QString& error);

// The list as a compact JSON array, in list order; "[]" for the empty list.
QByteArray scenesToJsonText(const QList<ManualPreset>& presets);

// The whole list or nothing: one bad record, or text that is not a JSON array, fails it.
std::optional<QList<ManualPreset>> scenesFromJsonArray(const QJsonArray& array, QString& error);
std::optional<QList<ManualPreset>> scenesFromJsonText(const QByteArray& json, QString& error);
// scenesFromJsonText by Qt's parser alone, for every text: its error texts are the ones shown.
std::optional<QList<ManualPreset>> scenesFromQtJson(const QByteArray& json, QString& error);
