// bench_tool_start's floor: a plain Qt Core program that reads one scene file and undoes its
// base64 and Triple-DES layers with libgcrypt (the tool's own cipher library, so that both load
// the same), as norq-camctl recall must before it can look up the scene. Exit status 0 when
// the file deciphers.
//   recall_floor FILE

#include "scenes/SceneFileSettings.h"

#include <QCoreApplication>
#include <QFile>

#include <gcrypt.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: recall_floor FILE\n");
        return 2;
    }
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "recall_floor: %s\n", qPrintable(file.errorString()));
        return 1;
    }
    const QByteArray cipher = QByteArray::fromBase64(file.readAll());
    constexpr auto key = scenes::settings::sceneFileKey();
    gcry_check_version(nullptr);
    gcry_cipher_hd_t handle = nullptr;
    std::vector<unsigned char> plain(size_t(cipher.size()));
    if (cipher.isEmpty() || cipher.size() % 8 != 0 ||
        gcry_cipher_open(&handle, GCRY_CIPHER_3DES, GCRY_CIPHER_MODE_ECB, 0) != 0 ||
        gcry_cipher_setkey(handle, key.data(), key.size()) != 0 ||
        gcry_cipher_decrypt(handle, plain.data(), plain.size(), cipher.constData(),
                            size_t(cipher.size())) != 0) {
        std::fprintf(stderr, "recall_floor: the file does not decipher\n");
        return 1;
    }
    gcry_cipher_close(handle);
    const unsigned pad = plain.back();
    return pad >= 1 && pad <= 8 ? 0 : 1;
}
