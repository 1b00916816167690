#pragma once
// A test fixture for the animation kit: a fake clock that moves 10 ms per tick of the kit's
// shared timer, and a kit with no tasks before and after each test.

#include "controls/AKCore.h"

#include <gtest/gtest.h>

class AKClockFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = AKCore::installClock([this] { return now; });
        AKCore::Tasks.clear();
        AKCore::Stop();
    }
    void TearDown() override
    {
        AKCore::Tasks.clear();
        AKCore::Stop();
        AKCore::installClock(previous);
    }
    // One tick of the shared timer, 10 ms after the previous one.
    void tick()
    {
        ASSERT_TRUE(AKCore::AnimTimer);
        AKCore::AnimTimer->Event_Action();
        now += 10000;
    }

    double now = 5000000;
    AKCore::Clock previous;
};
