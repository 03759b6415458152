/*
 * Runs the menu's move commands on a delegate whose window state is first missing and then
 * emplaced: the simulated camera must log nothing before, and the net movement after.
 */
#include "app/AppDelegate.h"
#include "tests/support/SimulatedBus.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuMoves, ActOnlyOnceTheWindowStateExists) {
    testsupport::testApplication();
    testsupport::SimulatedBus bus;
    auto camera = bus.addCamera(testsupport::kFineCamera);
    AppDelegate delegate(bus.host);
    delegate.Mover_Derecha_Delegate();
    delegate.Mover_ZoomIn_Delegate();
    EXPECT_TRUE(camera->log().empty());

    delegate.myContentView.emplace(bus.host);
    delegate.Mover_Derecha_Delegate();
    delegate.Mover_Arriba_Delegate();
    delegate.Mover_Izquierda_Delegate();
    delegate.Mover_Arriba_Delegate();
    delegate.Mover_Abajo_Delegate();
    // Right and left cancel out, and two ups less one down leave a single step of 3719.
    EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(0, 3719));
    delegate.Mover_ZoomIn_Delegate();
    delegate.Mover_ZoomIn_Delegate();
    delegate.Mover_ZoomOut_Delegate();
    EXPECT_EQ(testsupport::zoomOf(*camera), 10);
}

} // namespace
