/*
 * Turns two PEM files into a TLS configuration for the server. TLS support, the certificate and
 * the key are checked in that order, and the first failure fills `why` and ends the work, so the
 * caller gets one reason at a time.
 */
#include "remote/PanelTls.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>

namespace remote {
namespace {

// An empty file is not a failure here: it comes back as an empty array, and the caller's parsing
// then refuses it.
std::optional<QByteArray> contents(const QString& path, QString& why) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

std::optional<QSslConfiguration> tlsConfiguration(const QString& certificateFile,
                                                  const QString& keyFile, QString& why) {
    if (!QSslSocket::supportsSsl()) {
        why = QCoreApplication::translate("PanelTls", "this Qt has no TLS support");
        return std::nullopt;
    }
    const auto certificateText = contents(certificateFile, why);
    if (!certificateText)
        return std::nullopt;
    // The whole chain is read, so intermediate certificates can follow the server's own, which
    // must come first in the file.
    const QList<QSslCertificate> chain = QSslCertificate::fromData(*certificateText, QSsl::Pem);
    if (chain.isEmpty()) {
        why = QCoreApplication::translate("PanelTls", "%1 holds no PEM certificate")
                  .arg(certificateFile);
        return std::nullopt;
    }
    const auto keyText = contents(keyFile, why);
    if (!keyText)
        return std::nullopt;
    QSslKey key;
    // QSslKey has to be told the algorithm and is null when the text does not fit it, so RSA is
    // tried, then EC. An encrypted key stays null in both, as no passphrase is given.
    for (const QSsl::KeyAlgorithm algorithm : {QSsl::Rsa, QSsl::Ec}) {
        key = QSslKey(*keyText, algorithm, QSsl::Pem);
        if (!key.isNull())
            break;
    }
    if (key.isNull()) {
        why =
            QCoreApplication::translate("PanelTls", "%1 holds no unencrypted RSA or EC key in PEM")
                .arg(keyFile);
        return std::nullopt;
    }
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificateChain(chain);
    configuration.setPrivateKey(key);
    // Panels show no client certificate; the bearer token is what identifies them.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    return configuration;
}

} // namespace remote
