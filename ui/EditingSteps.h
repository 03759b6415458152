#pragma once

// The steps every editing action of the window shares: asking for a name, and telling the
// user when the store did not take a change.

#include "scenes/StoreResult.h"

#include <QString>
#include <QStringList>

#include <optional>

// Asks, prints what came back, checks the name. Cancelled and empty stay silent; a name the
// folder rules refuse is said to be refused, so the user knows why nothing happened.
std::optional<QString> askName(const QString& question, bool becomesFolderName,
                               const QString& defaultText = {});

// A change the disk did not take has been undone in the catalogue; the user must hear of
// it, or the window would seem to hold what is not stored. `what` holds %1 for `name`.
bool stored(const scenes::StoreResult& result, const QString& what, const QString& name);

// Whether `name` is taken among `names` (a centre's or a classroom's neighbours, without the
// one being renamed): the same name, or one that differs only in case, which Windows and
// macOS file systems would store as one. Says so, naming the one already there.
enum class NameKind { Centre, Classroom };
bool nameTaken(const QStringList& names, const QString& name, NameKind kind);
