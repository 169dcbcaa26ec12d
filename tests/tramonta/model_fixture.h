#pragma once
// A mission state as the window's creation leaves it: every variable at its
// start value and the Sun and Mars attracting.
#include <gtest/gtest.h>

#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"

class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override { tramonta::SetStartBodies(m); }
    tramonta::MissionState m;
};
