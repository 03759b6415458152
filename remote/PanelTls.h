#pragma once

// The certificate and key serve answers HTTPS with, read from PEM files.

#include <QSslConfiguration>
#include <QString>

#include <optional>

namespace remote {

// Nothing, with the reason in `why`, when a file cannot be read, holds no certificate or no
// key (RSA or EC, not encrypted), or this Qt has no TLS backend.
std::optional<QSslConfiguration> tlsConfiguration(const QString& certificateFile,
                                                  const QString& keyFile, QString& why);

} // namespace remote
