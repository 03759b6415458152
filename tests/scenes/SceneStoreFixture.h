#pragma once

// A temporary home folder per test, so that the documents folder and the scene store live
// where the test can see and damage them; plus what the tests need to look at the results.

#include "scenes/ManualPreset.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <ostream>
#include <sys/resource.h>

// Only for the tests: the record itself has no equality.
bool operator==(const ManualPreset& a, const ManualPreset& b);
void PrintTo(const ManualPreset& preset, std::ostream* out);

class SceneStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString home() const { return home_->path(); }
    QString documents() const { return home() + "/Documents"; }
    // Absolute path of a store path (relative to the documents folder).
    QString inDocuments(const QString& relative) const { return documents() + '/' + relative; }
    // The URL line the store prints for a path relative to the documents folder.
    QString urlLine(const QString& relative) const;

    void makeFolder(const QString& relative) const;
    void writeBytes(const QString& relative, const QByteArray& bytes) const;
    QByteArray readBytes(const QString& relative) const;
    bool exists(const QString& relative) const;

    // Standard output from startCapture() on, as lines.
    void startCapture();
    QStringList capturedLines();

private:
    std::optional<QTemporaryDir> home_;
    QByteArray savedHome_;
    QByteArray savedConfigHome_;
    bool capturing_ = false;
};

// The file text an independent writer (Python and the openssl tool) makes for a JSON text.
QByteArray referenceSceneFile(const QByteArray& json, const QByteArray& keyHex);
QByteArray defaultKeyHex();

// A full disk for the object's lifetime: no file of this process can grow past `bytes`, and
// a write beyond that fails with "File too large" instead of a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved{};
    void (*savedHandler)(int) = SIG_DFL;
};
