/*
 * Holds the wire format that both ends of the control socket share: where the socket is, how
 * answers and refusals are built and read back, and how one JSON object becomes one line. Refusal
 * kinds travel as names from a single table, which refusal writes from and refusalOf reads with.
 * Readers return nothing for a missing or mistyped member, so callers can tell that apart from an
 * empty text or a zero.
 */
#include "remote/ControlChannel.h"

#include <QJsonDocument>
#include <QJsonValue>

#include <array>
#include <cmath>
#include <utility>

#include <unistd.h>

namespace remote {
namespace {

// Used in both directions. A kind without an entry here would be sent without its "refusal" member
// and read back as BadRequest. None has no entry because success is told by "ok".
constexpr std::array<std::pair<Refusal, const char*>, 9> kRefusalNames{{
    {Refusal::BadRequest, "badRequest"},
    {Refusal::NotFound, "notFound"},
    {Refusal::Locked, "locked"},
    {Refusal::Busy, "busy"},
    {Refusal::NotSaved, "notSaved"},
    {Refusal::Camera, "camera"},
    {Refusal::CameraRefused, "cameraRefused"},
    {Refusal::WindowOwns, "windowOwns"},
    {Refusal::NoWindow, "noWindow"},
}};

} // namespace

// A relative XDG_RUNTIME_DIR is treated like an unset one, since it would mean a different folder
// for each working directory. For user 1000 the fallback is /tmp/norq-control-1000.
QString controlFolder() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without a session's runtime folder (a login without systemd, or root in a container), a
    // folder of this user's own in /tmp; the server checks that it is not someone else's.
    if (runtime.isEmpty() || !runtime.startsWith(u'/'))
        return QStringLiteral("/tmp/norq-control-%1").arg(::getuid());
    return runtime + QStringLiteral("/norq-control");
}

QString controlSocketPath() {
    return controlFolder() + QStringLiteral("/control");
}

QJsonObject okAnswer(QJsonObject fields) {
    fields.insert(QStringLiteral("ok"), true);
    return fields;
}

QJsonObject refusal(Refusal kind, const QString& message) {
    QJsonObject answer{{QStringLiteral("error"), message}};
    for (const auto& [known, name] : kRefusalNames)
        if (known == kind)
            answer.insert(QStringLiteral("refusal"), QString::fromLatin1(name));
    return answer;
}

// Goes from the most specific cause to the least: a camera asked for by name that is absent, then
// no camera at all, then a camera that was found but failed.
QJsonObject cameraRefusal(const CameraFailure& failure) {
    if (!failure.cameraFound && !failure.absentCamera.empty())
        return refusal(Refusal::Camera, QStringLiteral("camera %1 is not attached")
                                            .arg(QString::fromStdString(failure.absentCamera)));
    if (!failure.cameraFound)
        return refusal(Refusal::Camera, QStringLiteral("no camera 2574:09C0 found"));
    const QString words = QStringLiteral("the camera did not carry out the request");
    // The transfer itself went through, so there is no USB failure text to append.
    if (failure.request.status == usb::Status::Ok)
        return refusal(Refusal::CameraRefused, words);
    // An unplugged camera is no camera; any other failure is the camera not doing it.
    return refusal(
        failure.request.status == usb::Status::NoDevice ? Refusal::Camera : Refusal::CameraRefused,
        words + QStringLiteral(": ") + QString::fromStdString(usb::failureText(failure.request)));
}

// A kind this program does not know still counts as a refusal, never as success.
Refusal refusalOf(const QJsonObject& answer) {
    if (answer.value(QStringLiteral("ok")).toBool())
        return Refusal::None;
    const QString kind = answer.value(QStringLiteral("refusal")).toString();
    for (const auto& [known, name] : kRefusalNames)
        if (kind == QLatin1String(name))
            return known;
    return Refusal::BadRequest;
}

QString errorOf(const QJsonObject& answer) {
    return answer.value(QStringLiteral("error")).toString();
}

std::optional<QString> textMember(const QJsonObject& request, const char* member) {
    const QJsonValue value = request.value(QLatin1String(member));
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

std::optional<qint64> wholeMember(const QJsonObject& request, const char* member) {
    // Far beyond any camera's range, small enough that no sum overflows.
    constexpr double kLargest = 1e6;
    const QJsonValue value = request.value(QLatin1String(member));
    const double number = value.toDouble();
    if (!value.isDouble() || std::trunc(number) != number || std::fabs(number) > kLargest)
        return std::nullopt;
    return qint64(number);
}

// Compact JSON has no raw line breaks, and those inside strings are escaped, so the one added here
// is the only one and marks the end.
QByteArray toLine(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// The line break at the end is plain whitespace to the parser. Valid JSON that is not an object,
// such as [1], gives nothing.
std::optional<QJsonObject> fromLine(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

} // namespace remote
