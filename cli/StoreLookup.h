#pragma once

// Finding what a command line names in the scene store, and saying so when it is not there:
// the store's lines on stderr, names compared in their composed forms, and the names the
// store does hold listed for the user to type back.

#include "cli/CommandLine.h"
#include "scenes/StoreScan.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace cli {

// Standard output carries results only; the store's diagnostic lines go to stderr.
void printToStderr(const QString& line);

// A name the store does not hold (`what`), then the names it does hold at that level
// (`level`: a form such as "scenes: %1", marked for the catalogues); the usage exit status.
int notFound(const std::string& what, const char* level, const QStringList& held);

// The centres and classrooms as the scan would give them, from the listings alone.
QStringList plannedCentres(const scenes::StorePlan& plan);
QStringList plannedClassrooms(const scenes::StorePlan& plan, const QString& centre);

// A classroom named on the command line (arguments 0 and 1), with the centre and classroom
// names as the store spells them and the one file the scan would read into it.
struct FoundClassroom {
    QString centre, classroom;
    QByteArray file;
};

// Lists the named centre's folder alone. Nothing when there is no such classroom; `failure`
// is then the exit status, its message printed.
std::optional<FoundClassroom> findClassroom(const CommandLine& line, int& failure);

// The centre named by argument 0, as the store spells it; nothing, with the message printed
// and `failure` set, when there is none.
std::optional<QString> findCentre(const CommandLine& line, int& failure);

// The position of the first scene named by argument 2 in the classroom (as the scene picker
// lists them); nothing, with the message printed, when there is none.
std::optional<qsizetype> findScene(const CommandLine& line, const QList<ManualPreset>& scenes);

} // namespace cli
