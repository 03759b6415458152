/*
 * Builds JSON from camera values, cameras, controls and scenes, and writes a finished document to
 * stdout. The builders only return values, so a caller can nest them in an array, hand them to
 * printJson or put them in a reply of its own. A control's limits pass through jsonOfValue and so
 * have the same shape as any other value. What is unknown appears as null in some objects and as a
 * missing key in others.
 */
#include "cli/JsonOutput.h"

#include "camera/CameraChoice.h"

#include "scenes/ManualPreset.h"

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCValue.h"

#include <QJsonDocument>

#include <cstdio>

namespace cli {

QJsonValue jsonOfValue(const UVCValue& value) {
    const UVCType& type = *value.valueType();
    // A field without a readable integer becomes null rather than 0, which could be a real
    // reading.
    auto field = [&](uint64_t index) -> QJsonValue {
        const auto number = value.integerAtIndex(index);
        if (!number)
            return QJsonValue::Null;
        if (type.fieldTypeAtIndex(index) == kUVCTypeComponentTypeBoolean)
            return *number != 0;
        return qint64(*number);
    };
    if (type.fieldCount() == 1)
        return field(0);
    QJsonObject fields;
    // A field without a name is keyed by its index, so an unnamed second field appears under "1".
    for (uint64_t i = 0; i < type.fieldCount(); ++i)
        fields.insert(QString::fromStdString(type.fieldNameAtIndex(i).value_or(std::to_string(i))),
                      field(i));
    return fields;
}

QJsonObject jsonOfCamera(const UVCController& camera) {
    const auto& name = camera.deviceName();
    return {{"vendorId", camera.vendorId()},
            {"productId", camera.productId()},
            {"locationId", qint64(camera.locationId())},
            {"name", name ? QJsonValue(QString::fromStdString(*name)) : QJsonValue::Null},
            {"uvcVersion", camera.uvcVersion()},
            {"interface", camera.videoInterfaceIndex()}};
}

QJsonObject jsonOfMovableCamera(const CameraIdentity& camera) {
    auto text = [](const std::string& value) {
        return value.empty() ? QJsonValue(QJsonValue::Null)
                             : QJsonValue(QString::fromStdString(value));
    };
    return {{"product", QString::fromStdString(camera.product)},
            {"vendorId", camera.vendorId},
            {"productId", camera.productId},
            {"serial", text(camera.serial)},
            {"port", text(camera.port)},
            {"device", text(camera.node)},
            {"panTilt", camera.panTilt},
            {"zoom", camera.zoom},
            {"continuous", camera.continuous}};
}

QJsonObject jsonOfControl(const UVCControl& control) {
    QJsonObject object{{"name", QString::fromStdString(control.controlName())},
                       {"get", control.supportsGetValue()},
                       {"set", control.supportsSetValue()}};
    // The key is left out, not set to null, unless the control reports the attribute and also
    // holds a value for it.
    auto add = [&](const char* key, bool reported, const std::shared_ptr<UVCValue>& value) {
        if (reported && value)
            object.insert(key, jsonOfValue(*value));
    };
    add("minimum", control.hasRange(), control.minimum());
    add("maximum", control.hasRange(), control.maximum());
    add("step", control.hasStepSize(), control.stepSize());
    add("default", control.hasDefaultValue(), control.defaultValue());
    return object;
}

void printJson(const QJsonValue& document) {
    // The document must be an array or an object: toObject() turns anything else into an empty
    // object, so a bare number would print as {}.
    const QByteArray text = document.isArray()
                                ? QJsonDocument(document.toArray()).toJson(QJsonDocument::Compact)
                                : QJsonDocument(document.toObject()).toJson(QJsonDocument::Compact);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
}

QJsonObject jsonOfScene(const QString& centre, const QString& classroom,
                        const ManualPreset& scene) {
    return {{"centre", centre},         {"classroom", classroom},     {"scene", scene.Name},
            {"pan", qint64(scene.Pan)}, {"tilt", qint64(scene.Tilt)}, {"zoom", qint64(scene.Zoom)}};
}

} // namespace cli
