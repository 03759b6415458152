// What norq-camctl and room panels ask of the window: the same selections and moves as its
// pickers and buttons, so the pickers, the status line and the lock follow.

#include "ui/ContentView.h"

#include "bridge/MovementCommands.h"
#include "scenes/SceneCapture.h"
#include "scenes/StoreEditing.h"

namespace {

// An accented letter can be one code point or a letter plus a combining accent; composing both
// sides makes the two spellings compare equal.
QString composed(const QString& name) {
    return name.normalized(QString::NormalizationForm_C);
}

// The position of `name` in `list` by composed form, or -1.
int64_t positionOf(const QStringList& list, const QString& name) {
    const QString wanted = composed(name);
    for (qsizetype i = 0; i < list.size(); ++i)
        if (composed(list[i]) == wanted)
            return i;
    return -1;
}

// A null list, meaning no such classroom, gives no names, so a search in it finds nothing.
QStringList namesOf(const QList<ManualPreset>* scenes) {
    QStringList names;
    if (scenes)
        for (const ManualPreset& scene : *scenes)
            names.append(scene.Name);
    return names;
}

// Returns the key as the catalogue spells it, not as the request does, because the later lookups
// by key and in the name lists compare exactly.
template <typename Map> std::optional<QString> keyOf(const Map& map, const QString& name) {
    const QString wanted = composed(name);
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        if (composed(entry.key()) == wanted)
            return entry.key();
    return std::nullopt;
}

} // namespace

ContentView::RemoteOutcome ContentView::selectNamed(const QString& centre, const QString& classroom,
                                                    const QString& scene, bool recall) {
    if (recall && locked())
        return RemoteOutcome::Locked;
    // Everything is looked up before anything is selected: a wrong name changes nothing.
    const auto centreKey = keyOf(Gruposss, centre);
    if (!centreKey)
        return RemoteOutcome::NoCentre;
    const auto classroomKey = keyOf(Gruposss[*centreKey], classroom);
    if (!classroomKey)
        return RemoteOutcome::NoClassroom;
    const QStringList names = namesOf(scenesOf(*centreKey, *classroomKey));
    // An empty name means position 0, or -1 in a classroom without scenes. That -1 is no error:
    // the classroom is still selected, and just the scene step is skipped.
    const int64_t sceneAt = scene.isEmpty() ? (names.isEmpty() ? -1 : 0) : positionOf(names, scene);
    if (!scene.isEmpty() && sceneAt < 0)
        return RemoteOutcome::NoScene;

    // Choosing a centre or classroom also selects its first scene. Without the hold, the camera
    // would visit those scenes on its way to the requested one.
    recallHeld_ = true;
    const int64_t centreAt = ListaGrupos.indexOf(*centreKey);
    // A disabled classroom picker means its list is empty, so the cascade has to run even if the
    // centre is already selected; otherwise the classroom could not be found below.
    if (centreAt != selectedGrupo_ || ListaSubgrupoDisabled_)
        grupoChosen(centreAt);
    const int64_t classroomAt = ListaSubgrupos.indexOf(*classroomKey);
    if (classroomAt != selectedSubgrupo_)
        subgrupoChosen(classroomAt);
    // With `recall` the hold is lifted just before the scene is chosen, so one request goes out;
    // without it the scene is merely selected. The hold must end afterwards, or later choices in
    // the pickers would no longer move the camera.
    recallHeld_ = !recall;
    if (sceneAt >= 0)
        escenaChosen(sceneAt);
    recallHeld_ = false;
    return RemoteOutcome::Done;
}

ContentView::RemoteOutcome ContentView::recallIndex(int64_t index) {
    if (locked())
        return RemoteOutcome::Locked;
    // The disabled flag covers a centre without classrooms and a classroom without scenes. The
    // index counts from 0, unlike the scene keys.
    if (ListaEscenasDisabled_ || index < 0 || index >= ListaEscenas.size())
        return RemoteOutcome::NoScene;
    escenaChosen(index);
    return RemoteOutcome::Done;
}

// Unlike manualMove() this waits for the camera and ignores moveInFlight_, so a request made
// during a button's move takes its turn behind it.
ContentView::RemoteOutcome ContentView::moveBy(const QString& axis, int64_t steps) {
    if (locked())
        return RemoteOutcome::Locked;
    // Answered once the move is done: after the requests before it, on the camera thread.
    const bool zoom = axis == QLatin1String("zoom");
    // "pan" with 5 steps gives pan 5 and tilt 0, so the other axis keeps its place.
    const int64_t pan = axis == QLatin1String("pan") ? steps : 0;
    const int64_t tilt = axis == QLatin1String("tilt") ? steps : 0;
    if (cameraMissing_ || !camera_.call([&](bridge::CameraSession& camera) {
            if (zoom)
                ZoomMove(camera, steps);
            else
                MovePanTilt(camera, pan, tilt);
        }))
        return RemoteOutcome::NoCamera;
    // Reached only when the call succeeded; after a failure the status still names the last known
    // state.
    cameraStatus_ = CameraStatus::Moved;
    emit changed();
    return RemoteOutcome::Done;
}

// The lock is not asked, because storing reads the camera's position without moving it. Names are
// checked before the camera is read, so a wrong one costs no camera request. `reason` is left
// untouched by the outcomes returned before the store is tried.
ContentView::RemoteOutcome ContentView::storeNamed(const QString& centre, const QString& classroom,
                                                   const QString& scene, bool update,
                                                   QString& reason) {
    const auto centreKey = keyOf(Gruposss, centre);
    if (!centreKey)
        return RemoteOutcome::NoCentre;
    const auto classroomKey = keyOf(Gruposss[*centreKey], classroom);
    if (!classroomKey)
        return RemoteOutcome::NoClassroom;
    int64_t sceneAt = -1;
    if (update) {
        sceneAt = positionOf(namesOf(scenesOf(*centreKey, *classroomKey)), scene);
        if (sceneAt < 0)
            return RemoteOutcome::NoScene;
    }
    // The selection is remembered by name, since positions may shift when the lists are rebuilt. A
    // disabled picker counts as no selection, whatever position it still holds.
    const QString selectedCentre = ListaGrupos.value(selectedGrupo_);
    const QString selectedClassroom =
        ListaSubgrupoDisabled_ ? QString() : ListaSubgrupos.value(selectedSubgrupo_);
    const QString selectedScene =
        ListaEscenasDisabled_ ? QString() : ListaEscenas.value(selectedEscena_);
    ManualPreset read;
    // The position is read before the store is touched, so without a camera nothing is written.
    if (cameraMissing_ ||
        !camera_.call([&](bridge::CameraSession& camera) { read = capturedScene(camera, scene); }))
        return RemoteOutcome::NoCamera;
    const scenes::StoreResult result =
        update ? updateToPosition(Gruposss, *centreKey, *classroomKey, sceneAt, read)
               : scenes::addScene(Gruposss, *centreKey, *classroomKey, read);
    // Runs whether or not the store took the change, so the lists match the catalogue in either
    // case. It holds recalls back, which keeps the camera where it is.
    reselect(selectedCentre, selectedClassroom, selectedEscena_, selectedScene);
    reason = result.reason;
    return result ? RemoteOutcome::Done : RemoteOutcome::NotSaved;
}
