#pragma once

// The menu commands "Exportar escenas…" and "Importar escenas…": their alerts, panels and
// printed lines around the archive work of the scene store.

class ContentView;

namespace app {

// Opens the save panel and returns at once; the archive is written when the panel closes.
void exportPresets();

// Runs to its end. After files went into the store, `state` (when there is one) reads the
// store again, so the window shows them and later edits start from them.
void importPresets(ContentView* state);

// Finishes an import that a killed process left half-way by its journal, before the window
// reads the store; an alert says so when it cannot be finished.
void finishStoppedImport();
// Removes what a stopped import staged without getting to its journal (every centre folder is
// listed for it, so it waits for the first frame; a staged name is never a centre or a
// classroom to the scan meanwhile).
void removeImportLeftovers();

} // namespace app
