#pragma once

// The tool's --json output: one UTF-8 JSON document on stdout, so that room-control
// scripts read results with their own JSON library instead of parsing text.

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

struct ManualPreset;
class QString;
class UVCController;
struct CameraIdentity;
class UVCControl;
class UVCValue;

namespace cli {

// A one-field value as its number (a boolean as true or false), a value of several fields
// as an object keyed by field name.
QJsonValue jsonOfValue(const UVCValue& value);
// {"vendorId", "productId", "locationId", "name", "uvcVersion", "interface"}.
QJsonObject jsonOfCamera(const UVCController& camera);
// One row of `cameras --json`: {"product", "vendorId", "productId", "serial", "port",
// "device", "panTilt", "zoom", "continuous"}; an unknown serial or node is null.
QJsonObject jsonOfMovableCamera(const CameraIdentity& camera);
// {"name", "get", "set", then "minimum", "maximum", "step" and "default" where reported}.
QJsonObject jsonOfControl(const UVCControl& control);

// One row of `scenes --json`: {"centre", "classroom", "scene", "pan", "tilt", "zoom"}.
QJsonObject jsonOfScene(const QString& centre, const QString& classroom, const ManualPreset& scene);

// Compact, on one line.
void printJson(const QJsonValue& document);

} // namespace cli
