/*
 * Builds the application on first call; argc and argv are static because QApplication keeps
 * referring to them.
 */
#include "tests/support/TestApplication.h"

#include <QApplication>

namespace testsupport {

QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "norq-test";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    return *application;
}

} // namespace testsupport
