#pragma once

// The cameras the window can drive and which of them its requests go to: the one the user
// chose (kept in the settings, shared with the tool), else the rule's default. What the
// "Cámara en uso" menu lists and checks, what the status line names, and which moves the
// camera in use offers.

#include "bridge/MovementCommands.h"
#include "camera/CameraChoice.h"

#include <QString>

#include <optional>
#include <vector>

class CameraInUse {
public:
    // The choice as the settings keep it.
    CameraInUse();

    const std::vector<CameraIdentity>& attached() const { return attached_; }
    // What a look at the bus found; whether the list changed.
    bool setAttached(std::vector<CameraIdentity> cameras);
    // The user's choice, as the window's camera session goes by it.
    const CameraChoice& choice() const { return choice_; }
    // Chooses `camera` and keeps the choice in the settings.
    void choose(const CameraIdentity& camera);

    // The camera the requests go to, among those attached; nothing when none is.
    const CameraIdentity* inUse() const;
    // The identity a scene stored now records: the camera in use unless it is the default
    // one (empty then, as every scene stored before cameras were told apart).
    CameraChoice recorded() const;
    // A menu item's or the status line's name for `camera`.
    QString label(const CameraIdentity& camera) const;
    // The name of the camera the requests go to, or went to until it left.
    QString inUseLabel() const { return lastLabel_; }
    // Whether the camera in use can make `move`; true while nothing is known.
    bool offers(Move move) const;

private:
    void remember();

    std::vector<CameraIdentity> attached_;
    CameraChoice choice_;
    QString lastLabel_;
    bool panTilt_ = true, zoom_ = true;
};
