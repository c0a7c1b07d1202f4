// The headless game's stand-ins answer the shell's questions as the window's services do,
// on the desktop and on the simulated phone alike.
#include <gtest/gtest.h>

#include "DesktopServices.h"
#include "Fakes.h"
#include "Helpers.h"

TEST(HeadlessServices, AnswerAsTheWindowsServices) {
    desktest::TempDir dir;
    for (bool androidSim : {false, true}) {
        SCOPED_TRACE(androidSim ? "--android-sim" : "desktop");
        pf::DesktopServices desk(pf::DesktopOptions{dir.path, pf::NetworkForce::Up, androidSim, {}, {}});
        pf::Services real = desk.services();
        pf::FakeServices fakes;
        fakes.answerAsDesktop(androidSim);
        pf::Services headless = fakes.services();
        EXPECT_EQ(headless.app->isAndroid(), real.app->isAndroid());
        EXPECT_EQ(headless.video->supported(), real.video->supported());
    }
}
