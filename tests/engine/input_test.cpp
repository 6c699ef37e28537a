/*
 * Posts a press and a release before one step, which must report the key as pressed, held and
 * released, and the next as none.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

namespace engine {

TEST(Input, APressAndReleaseInsideOneStepAreBothDelivered) {
  Input input;
  input.post(KeyEvent{Key::space, true});
  input.post(KeyEvent{Key::space, false});
  input.beginStep();
  EXPECT_TRUE(input.pressed(Key::space) && input.held(Key::space) && input.released(Key::space));
  input.beginStep();
  EXPECT_FALSE(input.pressed(Key::space) || input.held(Key::space) || input.released(Key::space));
}

}  // namespace engine
