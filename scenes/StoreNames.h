#pragma once

// The catalogue as the window starts with it: every centre and classroom from the folder
// tree's listings, and each classroom's scenes read only when they are needed, so that a
// store of thousands of classrooms opens as fast as an empty one.

#include "scenes/SceneCatalogue.h"
#include "scenes/StoreFolders.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace scenes {

// The classrooms a catalogue names whose file has not been read yet: centre -> classroom ->
// the native path of the file the scan would read into it.
using UnreadFiles = QHash<QString, QHash<QString, QByteArray>>;

// obtenerPresets without reading a classroom file: the same centres and classrooms, each
// classroom with no scenes and its file in `unread` (replaced). The store folder is created
// when missing and the listings' lines ("No folder") are printed in the scan's order; a
// file's own lines ("cant read…") come when it is read. With `listings`, the folders they
// hold are taken from there.
SceneCatalogue catalogueOfNames(UnreadFiles& unread, FolderListings* listings = nullptr);

// Whether the catalogue still owes the classroom's scenes.
bool isUnread(const UnreadFiles& unread, const QString& centre, const QString& classroom);

// Reads the classroom's file into the catalogue when it is still unread (printing that file's
// lines now, and keeping a copy of a damaged one, as the scan does); nothing otherwise.
void readIfUnread(SceneCatalogue& catalogue, UnreadFiles& unread, const QString& centre,
                  const QString& classroom);

} // namespace scenes
