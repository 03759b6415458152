#pragma once

// One scene: a named camera position plus three device-description texts that the program
// never reads but keeps and writes back unchanged. A classroom's scenes are a JSON array of
// these records.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

struct ManualPreset {
    QString Name;
    QString DS_Path;
    QString HID_Path;
    QString HID_SerialNumber;
    qint64 Tilt;
    qint64 Pan;
    qint64 Zoom;
};

// A text member never begins with U+FEFF: one there is dropped when a record is read and
// when it is written. Parsers disagree on it (Qt's drops a mark written as bytes and keeps
// one written as an escape), and what is written must read back the same.
QString withoutLeadingByteOrderMarks(QString text);

// A compact JSON object with the seven members by name, in field order.
QByteArray presetToJsonText(const ManualPreset& preset);

// All seven members are required, the four texts as JSON strings and Tilt, Pan and Zoom as
// whole numbers that fit in 64 signed bits; other members are ignored. On failure `error`
// names the member.
std::optional<ManualPreset> presetFromJson(const QJsonObject& object, QString& error);

// The list as a compact JSON array, in list order; "[]" for the empty list.
QByteArray presetsToJsonText(const QList<ManualPreset>& presets);

// The whole list or nothing: one bad record, or text that is not a JSON array, fails it.
std::optional<QList<ManualPreset>> presetsFromJsonArray(const QJsonArray& array, QString& error);
std::optional<QList<ManualPreset>> presetsFromJsonText(const QByteArray& json, QString& error);
// presetsFromJsonText by Qt's parser alone, for every text: its error texts are the ones shown.
std::optional<QList<ManualPreset>> presetsFromQtJson(const QByteArray& json, QString& error);
