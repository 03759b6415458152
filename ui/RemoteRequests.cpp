/*
 * Answers requests made by name or index by driving the same selection model and camera control as
 * the window. Names are first resolved to the store's own keys, and refusals are answered before
 * anything changes. Work for the camera is answered from its callback, where its outcome becomes
 * an Answer. A recall has no path of its own: it registers its reply with the camera control and
 * then chooses the scene in the selection. The object must still exist when a position read for
 * storeNamed comes back, since that callback uses it.
 */
#include "ui/RemoteRequests.h"

#include "camera/camera_access.h"
#include "scenes/SameName.h"
#include "scenes/SceneCapture.h"
#include "scenes/StoreEditing.h"
#include "ui/CameraControl.h"
#include "ui/SelectionModel.h"

#include <memory>
#include <utility>
#include <variant>

namespace {

using Outcome = RemoteRequests::Outcome;

RemoteRequests::Answer just(Outcome outcome) {
    return {outcome, {}, {}};
}

// Any camera failure becomes NoCamera; the failure itself travels along to tell the reasons apart.
RemoteRequests::Answer answerOf(const CameraOutcome& outcome) {
    if (outcome)
        return just(Outcome::Done);
    return {Outcome::NoCamera, outcome.failure(), {}};
}

// Scans the keys because sameName, not plain equality, decides a match. It returns the stored key,
// so that later exact lookups such as value() and indexOf() succeed.
template <typename Map> std::optional<QString> keyOf(const Map& map, const QString& name) {
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        if (scenes::sameName(entry.key(), name))
            return entry.key();
    return std::nullopt;
}

// A classroom and a scene of it named by a request, by the store's own names.
struct Place {
    QString centre, classroom;
    // Borrowed, and possibly null. It is used at once and not kept while the camera works, as the
    // store may change meanwhile.
    const QList<ManualPreset>* scenes;
};

// The centre is tested first, so a request with both names wrong is answered NoCentre.
std::variant<Outcome, Place> placeOf(const SelectionModel& selection, const QString& centre,
                                     const QString& classroom) {
    const auto centreKey = keyOf(selection.catalogue(), centre);
    if (!centreKey)
        return Outcome::NoCentre;
    const auto classroomKey = keyOf(selection.catalogue().value(*centreKey), classroom);
    if (!classroomKey)
        return Outcome::NoClassroom;
    return Place{*centreKey, *classroomKey, selection.scenesOf(*centreKey, *classroomKey)};
}

std::optional<qsizetype> sceneIn(const Place& place, const QString& scene) {
    return place.scenes ? scenes::positionOfScene(*place.scenes, scene) : std::nullopt;
}

} // namespace

RemoteRequests::RemoteRequests(SelectionModel& selection, CameraControl& camera)
    : selection_(selection), camera_(camera) {}

void RemoteRequests::selectNamed(const QString& centre, const QString& classroom,
                                 const QString& scene, bool recall, Reply reply) {
    // Everything is looked up before anything is selected: a wrong name changes nothing, and
    // is said before the lock, as a usage error comes before a refusal.
    const auto found = placeOf(selection_, centre, classroom);
    if (const Outcome* refused = std::get_if<Outcome>(&found))
        return reply(just(*refused));
    const Place& place = std::get<Place>(found);
    // Stays unset without a refusal when no scene is named and the classroom has none: centre and
    // classroom are then selected and the answer is Done, even with `recall`.
    std::optional<qsizetype> sceneAt;
    if (!scene.isEmpty())
        sceneAt = sceneIn(place, scene);
    else if (place.scenes && !place.scenes->isEmpty())
        sceneAt = 0;
    if (!scene.isEmpty() && !sceneAt)
        return reply(just(Outcome::NoScene));
    if (recall && camera_.locked())
        return reply(just(Outcome::Locked));
    // As without a window: a camera that cannot be reached refuses the recall.
    if (recall && sceneAt && camera_.cameraMissing())
        return reply(just(Outcome::NoCamera));

    {
        // Choosing a centre or classroom on the way must not send the camera anywhere. The block
        // has to end before recallChosen, whose choice of scene is meant to reach it.
        SelectionModel::HeldRecalls held(selection_);
        const int64_t centreAt = selection_.centreNames().indexOf(place.centre);
        if (centreAt != selection_.selectedGrupo() || selection_.ListaSubgrupoDisabled())
            selection_.centreChosen(centreAt);
        // Read only after the centre is chosen, because the classroom names are those of the
        // selected centre; a position taken earlier could point into another centre's list.
        const int64_t classroomAt = selection_.classroomNames().indexOf(place.classroom);
        if (classroomAt != selection_.selectedSubgrupo())
            selection_.classroomChosen(classroomAt);
        // With `recall` the scene is left to recallChosen, so it is not chosen twice.
        if (sceneAt && !recall)
            selection_.sceneChosen(*sceneAt);
    }
    if (sceneAt && recall)
        return recallChosen(*sceneAt, std::move(reply));
    reply(just(Outcome::Done));
}

void RemoteRequests::recallChosen(int64_t position, Reply reply) {
    // Registered before the scene is chosen, since that choice is what starts the recall. The
    // reply is copied, not moved, because the unsent case below still needs it.
    camera_.answerNextRecall([reply](const CameraOutcome& outcome) { reply(answerOf(outcome)); });
    selection_.sceneChosen(position);
    // Nothing was sent (only selected): the answer is that it is selected.
    if (camera_.takeUnsentRecall())
        reply(just(Outcome::Done));
}

void RemoteRequests::recallIndex(int64_t index, Reply reply) {
    if (camera_.locked())
        return reply(just(Outcome::Locked));
    // Positions count from 0: a list of 5 scenes accepts 0 to 4. A disabled list counts as having
    // no scene.
    if (selection_.ListaEscenasDisabled() || index < 0 || index >= selection_.sceneNames().size())
        return reply(just(Outcome::NoScene));
    if (camera_.cameraMissing())
        return reply(just(Outcome::NoCamera));
    recallChosen(index, std::move(reply));
}

CameraChoice RemoteRequests::cameraNamed(const QString& camera) const {
    if (camera.isEmpty())
        return {};
    return choiceNamed(camera_.cameras().attached(), camera.toStdString());
}

void RemoteRequests::moveBy(const QString& axis, int64_t steps, Reply reply,
                            const QString& camera) {
    if (camera_.locked())
        return reply(just(Outcome::Locked));
    if (camera_.cameraMissing())
        return reply(just(Outcome::NoCamera));
    camera_.moveBy(
        axis, steps,
        [reply = std::move(reply)](const CameraOutcome& outcome) { reply(answerOf(outcome)); },
        cameraNamed(camera));
}

void RemoteRequests::moveContinuously(const QString& axis, double speed, Reply reply) {
    if (camera_.locked())
        return reply(just(Outcome::Locked));
    if (camera_.cameraMissing())
        return reply(just(Outcome::NoCamera));
    // Only a move started in the window refuses the request. A remote one may be running already,
    // since the requester repeats its request to keep it going.
    if (camera_.moving() && !camera_.movingRemotely())
        return reply(just(Outcome::Busy));
    // Either of the two callbacks below may have to answer, so they share one reply.
    auto shared = std::make_shared<Reply>(std::move(reply));
    // The second callback names the control the camera lacks: "zoom" gives the zoom speed control,
    // any other axis the pan and tilt one.
    camera_.moveContinuously(
        axis, speed, [shared](const CameraOutcome& outcome) { (*shared)(answerOf(outcome)); },
        [shared, axis] {
            (*shared)({Outcome::NotOffered,
                       {},
                       QString::fromLatin1(axis == QLatin1String("zoom") ? kZoomSpeedControl
                                                                         : kPanTiltSpeedControl)});
        });
}

// Unlike the moves, a stop tests neither the lock nor whether a camera is there.
void RemoteRequests::stop(Reply reply) {
    camera_.stopMoving(
        [reply = std::move(reply)](const CameraOutcome& outcome) { reply(answerOf(outcome)); });
}

void RemoteRequests::readPosition(std::function<void(const CameraResult<ScenePosition>&)> reply,
                                  const QString& camera) {
    // An empty failure answers at once, without asking the camera. The lock is not tested, as
    // reading moves nothing.
    if (camera_.cameraMissing())
        return reply(CameraFailure{});
    camera_.readPosition(CameraControl::Asker::Remote, std::move(reply), cameraNamed(camera));
}

void RemoteRequests::storeNamed(const QString& centre, const QString& classroom,
                                const QString& scene, bool update, Reply reply) {
    // Looked up before the camera is asked, and again once it has answered: the store may
    // have changed meanwhile.
    const auto lookUp = [this, centre, classroom, scene,
                         update]() -> std::variant<Outcome, std::pair<Place, qsizetype>> {
        const auto found = placeOf(selection_, centre, classroom);
        if (const Outcome* refused = std::get_if<Outcome>(&found))
            return *refused;
        const Place& place = std::get<Place>(found);
        // A new scene has no position yet, so -1 stands in and only an `update` can fail with
        // NoScene. The adding branch never reads it.
        const auto sceneAt = update ? sceneIn(place, scene) : std::optional<qsizetype>(-1);
        if (!sceneAt)
            return Outcome::NoScene;
        return std::pair(place, *sceneAt);
    };
    if (const auto found = lookUp(); std::holds_alternative<Outcome>(found))
        return reply(just(std::get<Outcome>(found)));
    if (camera_.cameraMissing())
        return reply(just(Outcome::NoCamera));
    // `own` is taken when the read is requested, so the scene is stored with the camera recorded
    // then, even if that changes before the answer.
    camera_.readPosition(
        CameraControl::Asker::Remote,
        [this, lookUp, scene, update, reply = std::move(reply),
         own = camera_.cameras().recorded()](const CameraResult<ScenePosition>& read) {
            if (!read)
                return reply(answerOf(outcomeOf(read)));
            // The position may have shifted: a scene found at 3 is at 2 once an earlier one has
            // been removed.
            const auto found = lookUp();
            if (std::holds_alternative<Outcome>(found))
                return reply(just(std::get<Outcome>(found)));
            // Named, not bound: a lambda below uses them.
            const Place& place = std::get<std::pair<Place, qsizetype>>(found).first;
            const qsizetype position = std::get<std::pair<Place, qsizetype>>(found).second;
            // Remembered by name, because the change can shift positions; reselect() runs whether
            // or not the change was saved.
            const SelectionModel::Names selected = selection_.selectedNames();
            const scenes::StoreResult result = selection_.change([&](SceneCatalogue& c) {
                return update ? updateToPosition(c, place.centre, place.classroom, position, *read,
                                                 own)
                              : scenes::addScene(c, place.centre, place.classroom,
                                                 sceneAt(scene, *read, own));
            });
            selection_.reselect(selected);
            reply({result ? Outcome::Done : Outcome::NotSaved, {}, result.reason});
        });
}
