#pragma once

// The Ayuda menu's information dialog and the maker's two web pages.

namespace app {

// The maker, the support address and the version, in a modal alert; returns when it is
// closed.
void showInformation();
// Prints "Menú!" and hands the remote-teaching page to the default browser.
void openRemoteTeachingPage();
void openBlendedLearningPage();

} // namespace app
