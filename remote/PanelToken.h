#pragma once

// The bearer token of the HTTP API: a file only its owner can read, made on first use.

#include <QByteArray>
#include <QString>

#include <optional>

namespace remote {

// $XDG_CONFIG_HOME/norq-camctl/serve-token (~/.config when the variable is unset).
QString defaultTokenFile();

// The token in `path`. When the file is absent it is made (0600, 32 random bytes written as
// 64 hexadecimal digits) and `created` is set. Nothing, with the reason, when it cannot be
// read or made, when it is not a regular file, when others may read it, or when it holds
// fewer than 16 characters or a blank or control character (the token is the file's bytes
// but for one final line break, compared exactly).
std::optional<QByteArray> panelToken(const QString& path, bool& created, QString& error);

} // namespace remote
