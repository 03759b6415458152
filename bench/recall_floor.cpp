// bench_tool_start's floor: a plain Qt Core program that reads one scene file and undoes its
// base64 and Triple-DES layers with OpenSSL, as norq-camctl recall must before it can look
// up the scene. Exit status 0 when the file deciphers.
//   recall_floor FILE

#include "scenes/SceneFileSettings.h"

#include <QCoreApplication>
#include <QFile>

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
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
    std::array<unsigned char, 24> key{};
    std::copy(scenes::settings::kKeyHead.begin(), scenes::settings::kKeyHead.end(), key.begin());
    std::copy(scenes::settings::kKeyTail.begin(), scenes::settings::kKeyTail.end(),
              key.begin() + scenes::settings::kKeyHead.size());
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    std::vector<unsigned char> plain(size_t(cipher.size()) + 16);
    int n = 0, last = 0;
    if (!context ||
        !EVP_DecryptInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr) ||
        !EVP_DecryptUpdate(context.get(), plain.data(), &n,
                           reinterpret_cast<const unsigned char*>(cipher.constData()),
                           int(cipher.size())) ||
        !EVP_DecryptFinal_ex(context.get(), plain.data() + n, &last)) {
        std::fprintf(stderr, "recall_floor: the file does not decipher\n");
        return 1;
    }
    return n + last > 0 ? 0 : 1;
}
