// The class-specific descriptors come from the device: the walk that reads the UVC version,
// the units' IDs and bmControls, the availability test over them, and building a control
// from the device's answers must stay within the bytes handed over, and no request may go to
// a unit the walk did not settle on (nor to ID 0, the interface itself).

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/usb/SimulatedCamera.h"

#include "FuzzQuietMessages.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceLayerMessages();
    return 0;
}

// Input: the descriptor block as the platform hands it over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto model = usb::SimulatedCamera::ptzCamera();
    auto camera = std::make_shared<usb::SimulatedCamera>(usb::SimulatedCamera::Identity{},
                                                         std::vector<uint8_t>(data, data + size));
    auto controller = UVCController::uvcControllerWithService(camera);
    if (!controller)
        __builtin_trap(); // a camera with an interface always gives a controller
    const auto& entities = controller->entities();
    const auto terminal = usb::unitIdOnDevice(entities, usb::kCatalogueCameraTerminal);
    const auto unit = usb::unitIdOnDevice(entities, usb::kCatalogueProcessingUnit);
    if ((terminal && *terminal == 0) || (unit && *unit == 0) || (terminal && terminal == unit))
        __builtin_trap();
    // The camera answers wherever the walk put its controls, so creation runs to the end.
    if (terminal) {
        camera->setControl(*terminal, 0x0D, *model->control(1, 0x0D));
        camera->setControl(*terminal, 0x0B, *model->control(1, 0x0B));
    }
    if (unit)
        camera->setControl(*unit, 0x02, *model->control(2, 0x02));
    for (const auto& name : UVCController::controlStrings())
        controller->controlIsNotAvailable(name);
    controller->description();
    for (const char* name : {"pan-tilt-abs", "zoom-abs", "brightness"})
        if (auto control = controller->controlWithName(name)) {
            control->summaryString();
            control->description();
        }
    for (const auto& entry : camera->requests()) {
        const uint8_t id = uint8_t(entry.setup.wIndex >> 8);
        if (id != terminal && id != unit)
            __builtin_trap();
    }
    return 0;
}
