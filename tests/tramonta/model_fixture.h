#pragma once
// The mission state as the window's creation leaves it: every variable at its
// start value, the Sun and Mars attracting, and the date box headless.
#include <gtest/gtest.h>

#include "tramonta/model/calendar.h"
#include "tramonta/model/mission_run.h"
#include "tramonta/model/mission_state.h"

class ModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tramonta::ResetMissionState();
        tramonta::SetDateBox(nullptr);
        tramonta::SetStartBodies();
    }
};
