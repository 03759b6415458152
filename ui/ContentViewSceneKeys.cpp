// One key per scene, and stepping through the scenes, as choices in the scene picker.

#include "ui/ContentView.h"

void ContentView::sceneKey(int number) {
    if (ListaEscenasDisabled_ || number < 1 || number > ListaEscenas.size())
        return;
    escenaChosen(number - 1);
}

void ContentView::nextScene() {
    if (ListaEscenasDisabled_ || ListaEscenas.isEmpty())
        return;
    const int64_t count = ListaEscenas.size();
    // From no valid selection, the first scene.
    const int64_t from = selectedEscena_ >= 0 && selectedEscena_ < count ? selectedEscena_ : -1;
    escenaChosen((from + 1) % count);
}

void ContentView::previousScene() {
    if (ListaEscenasDisabled_ || ListaEscenas.isEmpty())
        return;
    const int64_t count = ListaEscenas.size();
    const int64_t from = selectedEscena_ >= 0 && selectedEscena_ < count ? selectedEscena_ : 0;
    escenaChosen((from + count - 1) % count);
}
