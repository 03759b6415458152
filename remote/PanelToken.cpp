/*
 * Finds the API's token in a file, making the file first when it is absent. A new token is read
 * back through the same checks as an old one, so there is a single path to a returned token. Each
 * check that fails sets `error` and returns nothing.
 */
#include "remote/PanelToken.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace remote {
namespace {

constexpr int kTokenBytes = 32;
constexpr qsizetype kShortestToken = 16;
// Read no further: a token is a line, not a file's worth.
constexpr qsizetype kLongestFile = 4096;

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// O_EXCL: two servers starting at once never mix two tokens in one file.
bool createToken(const QByteArray& path, QString& error) {
    QByteArray secret(kTokenBytes, '\0');
    // The range is filled as 32-bit words, eight for 32 bytes, so kTokenBytes must stay a multiple
    // of four.
    QRandomGenerator::system()->generate(reinterpret_cast<quint32*>(secret.data()),
                                         reinterpret_cast<quint32*>(secret.data() + kTokenBytes));
    const QByteArray text = secret.toHex() + '\n';
    // The mode is given at creation, so there is no moment when others could open the file; the
    // umask can only take bits away.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = systemError();
        // A file that appeared since the caller's stat() counts as success: the caller goes on to
        // read that one.
        return errno == EEXIST;
    }
    // A short write is a failure too. The file is then removed, or the next start would find part
    // of a token and take it for the whole.
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    if (!written)
        error = systemError();
    if (::close(fd) != 0 || !written) {
        ::unlink(path.constData());
        return false;
    }
    return true;
}

} // namespace

QString defaultTokenFile() {
    // A relative value is ignored, as the XDG rules ask; it would make the file depend on the
    // working directory.
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !config.startsWith(u'/'))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/norq-camctl/serve-token");
}

std::optional<QByteArray> panelToken(const QString& path, bool& created, QString& error) {
    created = false;
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::stat(native.constData(), &status) != 0) {
        // Only an absent file is made; another error, such as a folder that may not be searched,
        // is reported.
        if (errno != ENOENT) {
            error = systemError();
            return std::nullopt;
        }
        // A folder that cannot be made shows up as the error of createToken()'s open().
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!createToken(native, error))
            return std::nullopt;
        created = true;
    }
    // O_NONBLOCK: a FIFO put there must be refused, not waited on for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = systemError();
        return std::nullopt;
    }
    const std::unique_ptr<int, void (*)(int*)> closing(new int(fd), [](int* open) {
        ::close(*open);
        delete open;
    });
    // Asked of the open descriptor, not the path, so the checks below hold for the very file that
    // is read, even if the path is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        error = systemError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = QCoreApplication::translate("PanelToken", "it is not a regular file");
        return std::nullopt;
    }
    // 077 covers the group's and others' bits: 0640 leaves 040 and is refused, 0600 leaves 0.
    if ((status.st_mode & 077) != 0) {
        error = QCoreApplication::translate("PanelToken", "other users may read it (chmod 600 it)");
        return std::nullopt;
    }
    QByteArray token(kLongestFile, Qt::Uninitialized);
    const ssize_t got = ::read(fd, token.data(), size_t(token.size()));
    if (got < 0) {
        error = systemError();
        return std::nullopt;
    }
    token.truncate(got);
    // Compared exactly: only the line break an editor ends the file with is not the token's.
    if (token.endsWith('\n'))
        token.chop(1);
    // Bytes outside ASCII are refused whether char is signed or not. So is a file ending in CR LF,
    // since only the LF was taken off.
    if (std::any_of(token.cbegin(), token.cend(), [](char c) { return c <= ' ' || c > '~'; })) {
        error = QCoreApplication::translate(
            "PanelToken", "it holds a blank or control character, which a client cannot send");
        return std::nullopt;
    }
    // Counted without the line break: 15 characters and a break are refused, 16 pass. An empty
    // file gets past the character test and ends here.
    if (token.size() < kShortestToken) {
        error = QCoreApplication::translate("PanelToken", "it holds fewer than %1 characters")
                    .arg(kShortestToken);
        return std::nullopt;
    }
    return token;
}

} // namespace remote
