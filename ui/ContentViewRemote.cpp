// What norq-camctl and room panels ask of the window: the same selections and moves as its
// pickers and buttons, so the pickers, the status line and the lock follow.

#include "ui/ContentView.h"

#include "bridge/MovementCommands.h"
#include "scenes/SceneCapture.h"
#include "scenes/StoreEditing.h"

#include <utility>
#include <variant>

namespace {

// An "ó" may be one character or an "o" followed by a combining accent; composed, both compare
// equal.
QString composed(const QString& name) {
    return name.normalized(QString::NormalizationForm_C);
}

// The position of `name` in `list` by composed form, or -1.
int64_t positionOf(const QStringList& list, const QString& name) {
    // With two equal names the first one wins.
    const QString wanted = composed(name);
    for (qsizetype i = 0; i < list.size(); ++i)
        if (composed(list[i]) == wanted)
            return i;
    return -1;
}

// A null list gives no names, so callers treat it like a classroom without scenes.
QStringList namesOf(const QList<ManualPreset>* scenes) {
    QStringList names;
    if (scenes)
        for (const ManualPreset& scene : *scenes)
            names.append(scene.Name);
    return names;
}

// Returns the key as the map spells it, not as it was asked for, because later lookups in the map
// and the lists compare exactly.
template <typename Map> std::optional<QString> keyOf(const Map& map, const QString& name) {
    const QString wanted = composed(name);
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        if (composed(entry.key()) == wanted)
            return entry.key();
    return std::nullopt;
}

ContentView::RemoteAnswer just(ContentView::RemoteOutcome outcome) {
    return {outcome, {}, {}};
}

// Each camera failure is answered as NoCamera, with the failure itself passed along for the
// details.
ContentView::RemoteAnswer answerOf(const CameraOutcome& outcome) {
    if (outcome)
        return just(ContentView::RemoteOutcome::Done);
    return {ContentView::RemoteOutcome::NoCamera, outcome.failure(), {}};
}

} // namespace

void ContentView::selectNamed(const QString& centre, const QString& classroom, const QString& scene,
                              bool recall, RemoteReply reply) {
    if (recall && locked())
        return reply(just(RemoteOutcome::Locked));
    // Everything is looked up before anything is selected: a wrong name changes nothing.
    const auto centreKey = keyOf(Gruposss, centre);
    if (!centreKey)
        return reply(just(RemoteOutcome::NoCentre));
    // The key came from this same map, so the brackets find an entry and do not add one.
    const auto classroomKey = keyOf(Gruposss[*centreKey], classroom);
    if (!classroomKey)
        return reply(just(RemoteOutcome::NoClassroom));
    const QStringList names = namesOf(scenesOf(*centreKey, *classroomKey));
    // No scene name means the first scene. With scenes A and B, "" gives 0, "B" gives 1, and "C"
    // gives -1 and is refused below; "" in an empty classroom also gives -1 but passes, and is
    // answered Done once the classroom is selected.
    const int64_t sceneAt = scene.isEmpty() ? (names.isEmpty() ? -1 : 0) : positionOf(names, scene);
    if (!scene.isEmpty() && sceneAt < 0)
        return reply(just(RemoteOutcome::NoScene));
    // As without a window: a camera that cannot be reached refuses the recall.
    if (recall && sceneAt >= 0 && cameraMissing_)
        return reply(just(RemoteOutcome::NoCamera));

    // Held while the centre and classroom are chosen, so that only the scene asked for can be
    // recalled. With recall the flag goes true, false, false; without it, true, true, false. The
    // last step matters to later clicks, which would otherwise find it still held.
    recallHeld_ = true;
    const int64_t centreAt = ListaGrupos.indexOf(*centreKey);
    if (centreAt != selectedGrupo_ || ListaSubgrupoDisabled_)
        grupoChosen(centreAt);
    // Looked up only after grupoChosen(), because the list shown is that of the chosen centre.
    const int64_t classroomAt = ListaSubgrupos.indexOf(*classroomKey);
    if (classroomAt != selectedSubgrupo_)
        subgrupoChosen(classroomAt);
    recallHeld_ = !recall;
    if (sceneAt >= 0)
        recallChosen(sceneAt, std::move(reply));
    else
        reply(just(RemoteOutcome::Done));
    recallHeld_ = false;
}

void ContentView::recallChosen(int64_t position, RemoteReply reply) {
    // The reply is kept in two places and used from one. If recallReply_ is still set after
    // escenaChosen(), nobody took it to answer a camera request, so it is cleared and the caller
    // is answered here.
    recallReply_ = [reply](const CameraOutcome& outcome) { reply(answerOf(outcome)); };
    escenaChosen(position);
    // Nothing was sent (only selected): the answer is that it is selected.
    if (std::exchange(recallReply_, {}))
        reply(just(RemoteOutcome::Done));
}

// Counts from 0 in the list on show: with three scenes, 0 to 2 are accepted. The lock is tested
// first, so a locked window answers Locked even for a wrong index.
void ContentView::recallIndex(int64_t index, RemoteReply reply) {
    if (locked())
        return reply(just(RemoteOutcome::Locked));
    if (ListaEscenasDisabled_ || index < 0 || index >= ListaEscenas.size())
        return reply(just(RemoteOutcome::NoScene));
    if (cameraMissing_)
        return reply(just(RemoteOutcome::NoCamera));
    recallChosen(index, std::move(reply));
}

// Unlike manualMove(), this neither tests nor sets moveInFlight_, so several remote moves can wait
// in the queue and each gets its own answer.
void ContentView::moveBy(const QString& axis, int64_t steps, RemoteReply reply) {
    if (locked())
        return reply(just(RemoteOutcome::Locked));
    if (cameraMissing_)
        return reply(just(RemoteOutcome::NoCamera));
    // Answered once the move is done: after the requests before it, on the camera thread.
    const bool zoom = axis == QLatin1String("zoom");
    // One axis takes the steps and the other stays at 0: "tilt" with -3 becomes a pan of 0 and a
    // tilt of -3.
    const int64_t pan = axis == QLatin1String("pan") ? steps : 0;
    const int64_t tilt = axis == QLatin1String("tilt") ? steps : 0;
    // Set before the request goes out, so that it cannot overwrite what cameraAnswered() makes of
    // the outcome.
    cameraStatus_ = CameraStatus::Moved;
    emit changed();
    camera_.post(
        [zoom, steps, pan, tilt](bridge::CameraSession& camera) {
            return zoom ? ZoomMove(camera, steps) : MovePanTilt(camera, pan, tilt);
        },
        [this, reply = std::move(reply)](const CameraOutcome& outcome) {
            // The window's state is brought up to date before the asker hears the outcome.
            cameraAnswered(outcome, Asker::Remote);
            reply(answerOf(outcome));
        });
}

void ContentView::readPosition(std::function<void(const CameraResult<ScenePosition>&)> reply) {
    // Answered with a default failure, without a request to the camera.
    if (cameraMissing_)
        return reply(CameraFailure{});
    camera_.ask<ScenePosition>(readScenePosition, [this, reply = std::move(reply)](
                                                      const CameraResult<ScenePosition>& read) {
        cameraAnswered(outcomeOf(read), Asker::Remote);
        reply(read);
    });
}

// The lock is not consulted, since storing reads the camera's position and does not move it.
void ContentView::storeNamed(const QString& centre, const QString& classroom, const QString& scene,
                             bool update, RemoteReply reply) {
    // Looked up before the camera is asked, and again once it has answered: the store may
    // have changed meanwhile.
    const auto place = [this, centre, classroom, scene,
                        update]() -> std::variant<RemoteOutcome, StorePlace> {
        // The names are captured by value because this runs a second time after storeNamed() has
        // returned.
        const auto centreKey = keyOf(Gruposss, centre);
        if (!centreKey)
            return RemoteOutcome::NoCentre;
        const auto classroomKey = keyOf(Gruposss[*centreKey], classroom);
        if (!classroomKey)
            return RemoteOutcome::NoClassroom;
        // Stays -1 when a scene is added; only an update uses the index.
        int64_t sceneAt = -1;
        if (update) {
            sceneAt = positionOf(namesOf(scenesOf(*centreKey, *classroomKey)), scene);
            if (sceneAt < 0)
                return RemoteOutcome::NoScene;
        }
        return StorePlace{*centreKey, *classroomKey, sceneAt};
    };
    if (const auto found = place(); std::holds_alternative<RemoteOutcome>(found))
        return reply(just(std::get<RemoteOutcome>(found)));
    if (cameraMissing_)
        return reply(just(RemoteOutcome::NoCamera));
    camera_.ask<ScenePosition>(
        readScenePosition, [this, place, scene, update,
                            reply = std::move(reply)](const CameraResult<ScenePosition>& read) {
            cameraAnswered(outcomeOf(read), Asker::Remote);
            if (!read)
                return reply(answerOf(outcomeOf(read)));
            const auto found = place();
            if (std::holds_alternative<RemoteOutcome>(found))
                return reply(just(std::get<RemoteOutcome>(found)));
            const StorePlace& at = std::get<StorePlace>(found);
            // The selection is noted by name before the store changes, since indexes may shift
            // with it. value() gives an empty string for an index outside the list, so nothing
            // selected needs no case of its own.
            const QString selectedCentre = ListaGrupos.value(selectedGrupo_);
            const QString selectedClassroom =
                ListaSubgrupoDisabled_ ? QString() : ListaSubgrupos.value(selectedSubgrupo_);
            const QString selectedScene =
                ListaEscenasDisabled_ ? QString() : ListaEscenas.value(selectedEscena_);
            const scenes::StoreResult result =
                update ? updateToPosition(Gruposss, at.centre, at.classroom, at.scene, *read)
                       : scenes::addScene(Gruposss, at.centre, at.classroom, sceneAt(scene, *read));
            // Runs whether or not the change was stored, and keeps what the window had selected
            // instead of moving to the stored scene. The asker is answered after it, with the
            // store's reason if saving failed.
            reselect(selectedCentre, selectedClassroom, selectedEscena_, selectedScene);
            reply({result ? RemoteOutcome::Done : RemoteOutcome::NotSaved, {}, result.reason});
        });
}
