/*
 * Decides whether a Host header names this server, and brings paths to one spelling. A header is
 * first cut down to its host, then compared as an address if it parses as one, otherwise as a name
 * against the list built in the constructor. One that cannot be cut down is refused.
 */
#include "remote/PanelRules.h"

#include <QNetworkInterface>

#include <optional>

namespace remote {
namespace {

// Names compare without case and without the final dot of a fully qualified name.
QString comparable(QString name) {
    name = name.toLower();
    if (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

// "[::1]:8470" -> "::1", "example:8470" -> "example", "example" -> "example"; nothing on
// what cannot be a host.
std::optional<QString> hostPart(const QByteArray& header) {
    const QString host = QString::fromLatin1(header.trimmed());
    if (host.startsWith(u'[')) {
        const qsizetype close = host.indexOf(u']');
        // Only the end or a colon may follow the bracket: "[::1]x" is refused.
        if (close < 0 || (close + 1 < host.size() && host[close + 1] != u':'))
            return std::nullopt;
        return host.mid(1, close - 1);
    }
    const qsizetype colon = host.indexOf(u':');
    if (colon >= 0 && host.indexOf(u':', colon + 1) >= 0)
        return std::nullopt; // a bare IPv6 address needs brackets in a Host header
    QString name = colon < 0 ? host : host.left(colon);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace

QString normalisedPath(const QString& path) {
    QString normal;
    normal.reserve(path.size());
    for (const QChar c : path) {
        if (c == u'/' && normal.endsWith(u'/'))
            continue;
        normal += c;
    }
    // Repeats are already merged, so one chop is enough: "//v1/position//" has become
    // "/v1/position/" here.
    if (normal.size() > 1 && normal.endsWith(u'/'))
        normal.chop(1);
    return normal.isEmpty() ? QStringLiteral("/") : normal;
}

HostRule::HostRule(const QHostAddress& listen, const QStringList& allowedNames) : listen(listen) {
    names.append(QStringLiteral("localhost"));
    for (const QString& name : allowedNames)
        names.append(comparable(name));
}

bool HostRule::allows(const QByteArray& header) const {
    const auto host = hostPart(header);
    if (!host)
        return false;
    QHostAddress address;
    if (!address.setAddress(*host))
        return names.contains(comparable(*host));
    // Clients reach a wildcard listener by a concrete address. The interfaces are read on each
    // call, so an address gained after the start counts too.
    if (listen == QHostAddress::AnyIPv4 || listen == QHostAddress::AnyIPv6 ||
        listen == QHostAddress::Any)
        return QNetworkInterface::allAddresses().contains(address);
    // Tolerant, so that an IPv4 address equals its IPv4-mapped IPv6 form.
    return address.isEqual(listen, QHostAddress::TolerantConversion);
}

} // namespace remote
