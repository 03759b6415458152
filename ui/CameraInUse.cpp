#include "ui/CameraInUse.h"

#include "base/CameraSetting.h"

CameraInUse::CameraInUse() {
    const base::SavedCamera saved = base::savedCamera();
    choice_ = {std::nullopt, saved.serial.toStdString(), saved.port.toStdString()};
}

bool CameraInUse::setAttached(std::vector<CameraIdentity> cameras) {
    if (cameras == attached_)
        return false;
    attached_ = std::move(cameras);
    remember();
    return true;
}

void CameraInUse::choose(const CameraIdentity& camera) {
    // Both, so that two cameras sharing a serial number are told apart by their port.
    choice_ = {std::nullopt, camera.serial, camera.port};
    base::saveCamera({QString::fromStdString(camera.serial), QString::fromStdString(camera.port)});
    remember();
}

const CameraIdentity* CameraInUse::inUse() const {
    const auto at = chosenIndex(attached_, choice_, false);
    return at ? &attached_[*at] : nullptr;
}

CameraChoice CameraInUse::recorded() const {
    const CameraIdentity* used = inUse();
    const auto byDefault = chosenIndex(attached_, {}, false);
    if (!used || (byDefault && &attached_[*byDefault] == used))
        return {};
    return {std::nullopt, used->serial, used->port};
}

QString CameraInUse::label(const CameraIdentity& camera) const {
    return QString::fromStdString(cameraLabel(camera, attached_));
}

bool CameraInUse::offers(Move move) const {
    const bool zoomMove = move == Move::ZoomIn || move == Move::ZoomOut;
    return zoomMove ? zoom_ : panTilt_;
}

void CameraInUse::remember() {
    // A camera that left is still named, and its moves still known, until another is in use.
    if (const CameraIdentity* used = inUse()) {
        lastLabel_ = label(*used);
        panTilt_ = used->panTilt;
        zoom_ = used->zoom;
    }
}
