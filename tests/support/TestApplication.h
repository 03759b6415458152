#pragma once

// The one QApplication of a widget test program, made on first use. It is never
// destroyed: tearing it down during static destruction, after Qt's own globals, crashes.

class QApplication;

namespace testsupport {

QApplication& testApplication();

} // namespace testsupport
