// norq-camctl serve in its helper: the command line, the token, listening; what each request
// does is PanelAnswers' (docs/http-api.md).

#include "cli/ServeEntry.h"

#include "bridge/ContinuousMoves.h"
#include "cli/CameraCommands.h"
#include "cli/Messages.h"
#include "cli/PanelAnswers.h"
#include "remote/CameraOwnership.h"
#include "remote/PanelServer.h"
#include "remote/PanelTls.h"
#include "remote/PanelToken.h"
#include "remote/WindowWatch.h"
#include "scenes/Documents.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonDocument>

#include <cstdio>

namespace cli {
namespace {

// The message for a failed listen in serve spells this port out again, so the two must change
// together.
constexpr quint16 kDefaultPort = 8470;

// "127.0.0.1:8470", "[::1]:8470", "0.0.0.0:8470".
bool parseListen(const std::string& text, QHostAddress& address, quint16& port) {
    const QString listen = QString::fromStdString(text);
    // The last colon splits, since an IPv6 address has colons of its own: "[::1]:8470" gives
    // "[::1]" and "8470". The test below refuses both a text without a colon (-1) and one without
    // a host, such as ":8470" (0).
    const qsizetype colon = listen.lastIndexOf(u':');
    if (colon <= 0)
        return false;
    QString host = listen.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint number = listen.mid(colon + 1).toUInt(&ok);
    // setAddress reads numeric addresses and looks up no host names, so "localhost:8470" is
    // refused. It comes last, so a bad port leaves the address untouched.
    if (!ok || number > 65535 || !address.setAddress(host))
        return false;
    port = quint16(number);
    return true;
}

} // namespace

int serve(const CommandLine& line) {
    QHostAddress address(QHostAddress::LocalHost);
    quint16 port = kDefaultPort;
    if (line.listen && !parseListen(*line.listen, address, port)) {
        complain(Camctl::tr("--listen takes ADDRESS:PORT, such as 127.0.0.1:8470"));
        return kUsage;
    }
    // Beyond this computer the token is the only guard: it must be one the user chose to hand
    // out, not one made silently.
    if (!address.isLoopback() && !line.tokenFile) {
        complain(Camctl::tr("listening beyond loopback needs --token-file"));
        return kUsage;
    }
    // The default token lives under HOME, which must then be one, as for the store commands.
    if (!line.tokenFile && !qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(u'/')) {
        if (const auto missing = scenes::missingDocumentsFolder()) {
            complain(Camctl::tr("there is no scene store: %1"), {reasonText(*missing)});
            return kNoStoreFolder;
        }
    }
    const QString tokenPath =
        line.tokenFile ? QString::fromStdString(*line.tokenFile) : remote::defaultTokenFile();
    bool created = false;
    QString why;
    const auto token = remote::panelToken(tokenPath, created, why);
    if (!token) {
        complain(Camctl::tr("the token file %1 cannot be used: %2"),
                 {tokenPath.toUtf8().toStdString(), reasonText(why)});
        return kUsage;
    }
    if (created)
        complain(Camctl::tr("a new token is in %1"), {tokenPath.toUtf8().toStdString()});

    // A camera a killed server or window left moving stops before anything is served; a
    // window that runs did so at its own start.
    if (!remote::windowOwnsCamera()) {
        auto camera = toolSession();
        bridge::stopIfLeftMoving(camera);
    }
    PanelAnswers answers;
    remote::PanelServer server(
        *token, [&answers](const remote::PanelCall& call, PanelAnswers::Respond respond) {
            answers.answer(call, respond);
        });
    if (line.tlsCert.has_value() != line.tlsKey.has_value()) {
        complain(Camctl::tr("--tls-cert and --tls-key go together"));
        return kUsage;
    }
    if (line.tlsCert) {
        const auto tls = remote::tlsConfiguration(QString::fromStdString(*line.tlsCert),
                                                  QString::fromStdString(*line.tlsKey), why);
        if (!tls) {
            complain(Camctl::tr("cannot serve HTTPS: %1"), {why.toUtf8().toStdString()});
            return kUsage;
        }
        server.useTls(*tls);
    } else if (!address.isLoopback()) {
        complain(Camctl::tr("warning: without --tls-cert and --tls-key the token travels in "
                            "clear over the network"));
    }
    QStringList allowed;
    for (const std::string& name : line.allowedHosts)
        allowed.append(QString::fromStdString(name));
    server.allowHosts(allowed);
    // The window is watched only while a page or panel listens to /v1/events.
    remote::WindowWatch window;
    QObject::connect(&server.events(), &remote::EventStreams::countChanged, &window,
                     [&window](int listeners) { window.setActive(listeners > 0); });
    QObject::connect(&window, &remote::WindowWatch::stateChanged, &server,
                     [&server](const QJsonObject& state) { server.publish(QJsonDocument(state)); });
    const quint16 bound = server.listenOn(address, port, why);
    if (bound == 0) {
        complain(Camctl::tr("cannot listen on %1: %2"),
                 {line.listen ? *line.listen : "127.0.0.1:8470", reasonText(why)});
        return kUsage;
    }
    const QString shown = address.protocol() == QAbstractSocket::IPv6Protocol
                              ? QStringLiteral("[%1]").arg(address.toString())
                              : address.toString();
    std::printf("listening on %s:%u\n", shown.toUtf8().constData(), unsigned(bound));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace cli
