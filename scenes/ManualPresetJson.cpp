/*
 * Turns scenes into compact JSON and back. Writing joins the records by hand and leaves the
 * escaping of strings to Qt. Reading tries readPlainSceneList first and otherwise takes Qt's
 * document through array, record and member checks. The first bad member ends the reading, and its
 * message gains the record's position on the way up. Leading byte order marks are dropped in both
 * directions.
 */
#include "scenes/ManualPresetJson.h"

#include "scenes/PlainPresetList.h"
#include "scenes/SceneTextMembers.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QVariant>

namespace {

// QJsonObject keeps its members sorted by name, so the record is assembled here to keep field
// order; Qt's writer still does the escaping, and it writes only whole documents.
QByteArray jsonString(const QString& text) {
    // The text is wrapped in a one-element array and the brackets are cut off again: ab becomes
    // ["ab"], 6 bytes, and the 4 from index 1 are "ab" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.sliced(1, array.size() - 2);
}

std::optional<QString> textMember(const QJsonObject& object, QLatin1StringView name,
                                  QString& error) {
    const QJsonValue value = object.value(name);
    // Undefined means the member is absent. A JSON null is a value of another type, so it gets the
    // "not a string" message below.
    if (value.isUndefined()) {
        error = QStringLiteral("\"%1\" is missing").arg(name);
        return std::nullopt;
    }
    if (!value.isString()) {
        error = QStringLiteral("\"%1\" is not a string").arg(name);
        return std::nullopt;
    }
    return withoutLeadingByteOrderMarks(value.toString());
}

std::optional<qint64> integerMember(const QJsonObject& object, QLatin1StringView name,
                                    QString& error) {
    const QJsonValue value = object.value(name);
    if (value.isUndefined()) {
        error = QStringLiteral("\"%1\" is missing").arg(name);
        return std::nullopt;
    }
    // QJsonValue holds a number as a 64-bit integer exactly when it is a whole number in that
    // range; fractions, numbers out of range and every other JSON type are not.
    if (value.toVariant().typeId() != QMetaType::LongLong) {
        error = QStringLiteral("\"%1\" is not a 64-bit integer").arg(name);
        return std::nullopt;
    }
    return value.toInteger();
}

} // namespace

QByteArray sceneToJsonText(const ManualPreset& preset) {
    const auto text = [](const QString& member) {
        return jsonString(withoutLeadingByteOrderMarks(member));
    };
    // The numbers are written as integer digits, never through a double, so all 64 bits survive; a
    // double is exact only up to 53 bits.
    return "{\"Name\":" + text(preset.Name) + ",\"DS_Path\":" + text(preset.DS_Path) +
           ",\"HID_Path\":" + text(preset.HID_Path) +
           ",\"HID_SerialNumber\":" + text(preset.HID_SerialNumber) +
           ",\"Tilt\":" + QByteArray::number(preset.Tilt) +
           ",\"Pan\":" + QByteArray::number(preset.Pan) +
           ",\"Zoom\":" + QByteArray::number(preset.Zoom) + '}';
}

std::optional<ManualPreset> sceneFromJson(const QJsonObject& object, QString& error) {
    // Members are checked in field order and the first fault returns, so a record lacking both
    // "DS_Path" and "Pan" is reported for "DS_Path".
    const auto name = textMember(object, QLatin1StringView("Name"), error);
    if (!name)
        return std::nullopt;
    const auto dsPath = textMember(object, QLatin1StringView("DS_Path"), error);
    if (!dsPath)
        return std::nullopt;
    const auto hidPath = textMember(object, QLatin1StringView("HID_Path"), error);
    if (!hidPath)
        return std::nullopt;
    const auto serial = textMember(object, QLatin1StringView("HID_SerialNumber"), error);
    if (!serial)
        return std::nullopt;
    const auto tilt = integerMember(object, QLatin1StringView("Tilt"), error);
    if (!tilt)
        return std::nullopt;
    const auto pan = integerMember(object, QLatin1StringView("Pan"), error);
    if (!pan)
        return std::nullopt;
    const auto zoom = integerMember(object, QLatin1StringView("Zoom"), error);
    if (!zoom)
        return std::nullopt;
    // Filled by position, so this order must match the fields of ManualPreset. Swapping two texts
    // or two numbers would still compile and silently mix them up.
    return ManualPreset{*name, *dsPath, *hidPath, *serial, *tilt, *pan, *zoom};
}

QByteArray scenesToJsonText(const QList<ManualPreset>& presets) {
    QByteArray json = "[";
    for (const ManualPreset& preset : presets) {
        // Only the opening bracket is there before the first record, so a size of 1 means no
        // comma; an empty list comes out as "[]".
        if (json.size() > 1)
            json += ',';
        json += sceneToJsonText(preset);
    }
    return json + ']';
}

std::optional<QList<ManualPreset>> scenesFromJsonArray(const QJsonArray& array, QString& error) {
    QList<ManualPreset> presets;
    presets.reserve(array.size());
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue item = array.at(i);
        // Stays empty for an item that is no object, so both kinds of failure leave through the
        // one exit below.
        std::optional<ManualPreset> preset;
        if (item.isObject()) {
            preset = sceneFromJson(item.toObject(), error);
        } else {
            error = QStringLiteral("not a JSON object");
        }
        if (!preset) {
            // Positions count from one: a fault at index 1 reads as scene 2. The inner message is
            // inserted last, so a percent sign in it is not taken for a placeholder.
            error = QStringLiteral("scene %1: %2").arg(i + 1).arg(error);
            return std::nullopt;
        }
        presets.append(*preset);
    }
    return presets;
}

std::optional<QList<ManualPreset>> scenesFromJsonText(const QByteArray& json, QString& error) {
    // Qt's parser builds a whole document first; the lists the program writes need not wait
    // for it.
    if (auto plain = scenes::readPlainSceneList(json))
        return plain;
    // No result from the quick reader means only that the text is not in its plain form, not that
    // it is wrong. It gives no reason either, so the verdict and the error text come from here.
    return scenesFromQtJson(json, error);
}

std::optional<QList<ManualPreset>> scenesFromQtJson(const QByteArray& json, QString& error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    // Checked before the array test, because a failed parse gives a null document, which would
    // otherwise be reported as merely not an array.
    if (parseError.error != QJsonParseError::NoError) {
        error = parseError.errorString();
        return std::nullopt;
    }
    if (!document.isArray()) {
        error = QStringLiteral("the scene list is not a JSON array");
        return std::nullopt;
    }
    return scenesFromJsonArray(document.array(), error);
}
