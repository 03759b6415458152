#pragma once

// The window refuses to start without a documents folder to keep the scene store in (HOME
// unset, empty or relative), rather than making a store under "/" or the working folder.

namespace app {

// When there is no documents folder: the alert, then the end of the process with status 1,
// before anything is read or created. Returns only when there is one.
void refuseWithoutDocumentsFolder();

} // namespace app
