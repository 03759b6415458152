#pragma once

// Keeps the window's state following the store on disk: watches the store folder, its
// centre folders and classroom files, and after a change has settled (or at a slow poll on
// a network home, whose kernel hears nothing of other computers) reads the store again
// when its listings and file status say that something changed.

#include "scenes/StoreSnapshot.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <functional>

class ContentView;

class StoreWatcher : public QObject {
    Q_OBJECT

public:
    // `busy` tells when the window runs a dialog: an editing action then works on the
    // selection it confirmed, so a change waits until the dialog is closed.
    explicit StoreWatcher(ContentView& view, std::function<bool()> busy = {},
                          QObject* parent = nullptr);

    // Looks at the store now; whether the state took a change.
    bool check();
    // Has the state follow the store from the listings of the first look, which are then
    // dropped: what changed since the state last read the store, without listing it again.
    bool followFirstLook();

private:
    void watch(const scenes::StoreSnapshot& snapshot);

    ContentView& view;
    std::function<bool()> busy;
    QFileSystemWatcher watcher;
    QTimer settle;
    QTimer poll;
    scenes::StoreSnapshot last;
    scenes::FolderListings firstListings;
};
