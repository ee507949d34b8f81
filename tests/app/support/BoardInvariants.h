#pragma once

#include "tests/app/support/User.h"

#include <gtest/gtest.h>

namespace voltara {

/// What must be true of the board, its pictures and its tiles whenever no gesture is under way.
testing::AssertionResult boardIsSound(const User& user);

} // namespace voltara
