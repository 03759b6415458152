#pragma once

// What a request to the panel server must look like before anything reads it: which names
// the Host header may give, and the path as panels mean it.

#include <QHostAddress>
#include <QString>
#include <QStringList>

namespace remote {

// Repeated slashes are one and one trailing slash is dropped, as panels that join a base
// address and a path send them ("//v1/recall", "/v1/position/"); "/" stays "/".
QString normalisedPath(const QString& path);

// The names a Host header may carry: the listen address (for a wildcard one, every address
// of this computer), "localhost", and the names the user allowed. Anything else may be a
// page of another site reaching the server through DNS rebinding.
class HostRule {
public:
    HostRule(const QHostAddress& listen, const QStringList& allowedNames);

    // `host` is the header's value: a name or address, with or without ":port".
    bool allows(const QByteArray& host) const;

private:
    QHostAddress listen;
    QStringList names; // lower case, without a final dot
};

} // namespace remote
