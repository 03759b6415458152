// The class-specific descriptors come from the device: the walk that reads the UVC version
// and the bmControls, the availability test over them, and building a control from the
// device's answers must stay within the bytes handed over.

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
    camera->setControl(1, 0x0D, *model->control(1, 0x0D));
    camera->setControl(1, 0x0B, *model->control(1, 0x0B));
    auto controller = UVCController::uvcControllerWithService(camera);
    if (!controller)
        __builtin_trap(); // a camera with an interface always gives a controller
    for (const auto& name : UVCController::controlStrings())
        controller->controlIsNotAvailable(name);
    controller->description();
    for (const char* name : {"pan-tilt-abs", "zoom-abs"})
        if (auto control = controller->controlWithName(name)) {
            control->summaryString();
            control->description();
        }
    return 0;
}
