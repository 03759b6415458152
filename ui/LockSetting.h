#pragma once

// The on-air lock as the user left it, in the window's settings.

bool savedLock();
void saveLock(bool locked);
