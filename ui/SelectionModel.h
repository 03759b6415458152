#pragma once

// What the main window shows of the store: the catalogue and its three name lists (the
// centres, the selected centre's classrooms, the selected classroom's scenes), which entry of
// each is selected and which pickers and buttons are disabled, and the cascade that keeps
// them in step. The only writer of the catalogue and the lists; a store change goes through
// change(). Knows no camera: a scene chosen to be shown is handed on as sceneToRecall().

#include "scenes/SceneCatalogue.h"
#include "scenes/StoreNames.h"
#include "scenes/StoreResult.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace scenes {
class NamesAhead;
}

class SelectionModel : public QObject {
    Q_OBJECT

public:
    // Empty until reloadStore(): whoever shows the scenes connects first.
    SelectionModel();

    // The selection by position in the three name lists.
    int64_t selectedGrupo() const { return selectedGrupo_; }
    int64_t selectedSubgrupo() const { return selectedSubgrupo_; }
    int64_t selectedEscena() const { return selectedEscena_; }
    bool ListaSubgrupoDisabled() const { return ListaSubgrupoDisabled_; }
    bool ListaEscenasDisabled() const { return ListaEscenasDisabled_; }
    bool buttonRemoveSubgrupoDisabled() const { return buttonRemoveSubgrupoDisabled_; }
    bool buttonAddEscenaDisabled() const { return buttonAddEscenaDisabled_; }
    bool buttonRemoveEscenaDisabled() const { return buttonRemoveEscenaDisabled_; }
    // The names the three pickers show, in picker order.
    const QStringList& centreNames() const { return ListaGrupos; }
    const QStringList& classroomNames() const { return ListaSubgrupos; }
    const QStringList& sceneNames() const { return ListaEscenas; }
    // The ungrouped centre, or no centre, is selected: there is no centre folder to rename.
    bool ungroupedCentreSelected() const;

    void actualizarGrupos();
    void actualizarSubgrupos();
    void actualizarEscenas();
    // Hands the selected scene on to be shown (sceneToRecall), unless recalls are held.
    void PickerEscenaChanged();

    // What the user chose in a picker, by position.
    void centreChosen(int64_t position);
    void classroomChosen(int64_t position);
    void sceneChosen(int64_t position);

    // Scene keys: the Nth scene of the selected classroom (1-based; nothing past the last),
    // and the next and previous scene, wrapping round. Each is a choice in the scene picker.
    void sceneKey(int number);
    void nextScene();
    void previousScene();

    // Reads the store's names afresh (at start-up, after an import) and runs the cascade from
    // the top, which hands on the first scene of the first classroom. A classroom's file is
    // read when the classroom is first needed (the cascade selects it, an edit touches it).
    // With `ahead`, the names it worked out are taken when it has them.
    void reloadStore(scenes::NamesAhead* ahead = nullptr);
    // After a change to the store from outside (the tool, an import, another computer on the
    // same network home): reads it again and, when the catalogue differs, takes it, keeps the
    // selection by name where it still exists and hands nothing on. Whether anything
    // changed; the window's own writes change nothing.
    bool followStore(scenes::FolderListings* listings = nullptr);

    // For the store actions and remote requests.
    // The selection, or nothing when the selected position is not in its list.
    const QString* selectedCentreName() const;
    const QString* selectedClassroomName() const;
    const QList<ManualPreset>* selectedScenes() const;
    // The selected scene's centre, classroom and position, when a scene is selected.
    struct SceneAt {
        QString centre, classroom;
        int64_t position;
        QString name;
    };
    std::optional<SceneAt> selectedScene() const;
    // The classroom's scenes, its file read first when it has not been yet; nothing when the
    // catalogue has no such classroom.
    const QList<ManualPreset>* scenesOf(const QString& centre, const QString& classroom) const;
    const SceneCatalogue& catalogue() const { return Gruposss; }
    // One change of the store, made on the catalogue (the store's editing calls); a centre
    // removed this way leaves no unread files behind.
    scenes::StoreResult change(const std::function<scenes::StoreResult(SceneCatalogue&)>& edit);
    void forgetCentre(const QString& centre);

    // The cascade steps, selecting the entry named `select` (the first when there is none),
    // and for the scenes keeping position `keep` selected without handing it on.
    void rebuildCentres(const QString& select);
    void rebuildClassrooms(const QString& select);
    void rebuildScenes(std::optional<int64_t> keep);
    // Selects by name, as far as the names are still listed, handing nothing on.
    void reselect(const QString& centre, const QString& classroom, int64_t scene,
                  const QString& sceneName);
    // The selection now, by name, for reselect() after a change.
    struct Names {
        QString centre, classroom, scene;
        int64_t position;
    };
    Names selectedNames() const;
    void reselect(const Names& names) {
        reselect(names.centre, names.classroom, names.position, names.scene);
    }
    // After a folder or file of the store was renamed or put back: the names read afresh and
    // the selection kept by name, handing nothing on.
    void rereadNames(const QString& centre, const QString& classroom, int64_t scene,
                     const QString& sceneName);

    // While one lives, choices select without handing the scene on.
    class HeldRecalls {
    public:
        explicit HeldRecalls(SelectionModel& model)
            : model_(model), was_(std::exchange(model.recallHeld_, true)) {}
        ~HeldRecalls() { model_.recallHeld_ = was_; }
        HeldRecalls(const HeldRecalls&) = delete;
        HeldRecalls& operator=(const HeldRecalls&) = delete;

    private:
        SelectionModel& model_;
        bool was_;
    };

signals:
    // After every field change and every rebuild of a name list.
    void changed();
    // The scene chosen is to be shown by the camera.
    void sceneToRecall(const ManualPreset& scene);

private:
    // Centre -> classroom -> scenes; a classroom's scenes are filled in when first needed,
    // reading does not change what the catalogue is.
    mutable SceneCatalogue Gruposss;
    // The three pickers' names.
    QStringList ListaGrupos;
    QStringList ListaSubgrupos;
    QStringList ListaEscenas;
    int64_t selectedGrupo_ = 0;
    int64_t selectedSubgrupo_ = 0;
    int64_t selectedEscena_ = 0;
    bool ListaSubgrupoDisabled_ = true;
    bool ListaEscenasDisabled_ = true;
    bool buttonRemoveSubgrupoDisabled_ = true;
    bool buttonAddEscenaDisabled_ = true;
    bool buttonRemoveEscenaDisabled_ = true;
    bool recallHeld_ = false;
    // The store's lines of the last reading that followed the disk, and of classrooms read
    // since.
    mutable QSet<QString> followLines_;
    // The classrooms of the catalogue whose file has not been read yet. Every path to a
    // classroom's scenes goes through scenesOf(), which reads it first.
    mutable scenes::UnreadFiles unread_;
};
