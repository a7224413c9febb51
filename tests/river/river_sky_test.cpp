// The sky of the eagle's scene: 25 clouds, each drawn from the engine's
// generator and the platform's in a fixed order.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/platform.h"
#include "tests/river/river_special.h"

namespace {

using rivertest::RiverSpecial;
using River_3_2 = RiverSpecial;

// Works out the clouds before the scene does: it makes the same draws from the same seed, then
// seeds again and lets the scene make its own. A draw added, dropped or moved on either side
// shifts the clouds after it.
TEST_F(River_3_2, TheSkyDrawsItsCloudsFromBothSourcesInItsOrder) {
  vtr::bootGame(drv);
  drv.advance(1.5);
  const uint32_t seed = 4242;
  struct Cloud {
    int opacity;
    double scale, x;
    int y;
  } want[25];
  eng::seedRandom(seed);
  for (Cloud& c : want) {
    c.opacity = eng::randomInt(200, 255);
    // Dividing by 2^32 brings the draw into 0 up to, not including, 1, so the scale runs from 1 to
    // just under 3. A draw of 2147483648 gives 0.5 and a scale of 2; for x it would give -58.
    c.scale = 1 + 2 * (eng::arc4random() / 4294967296.0);
    c.x = -500 + 884 * (eng::arc4random() / 4294967296.0);
    c.y = eng::randomInt(100, 1000);
    // The results of these four draws are dropped, but the calls must stay: without them the next
    // cloud's opacity would come from the wrong place in the sequence.
    eng::randomInt(10, 30);
    eng::randomInt(-700, 700);
    eng::arc4random();
    eng::randomInt(100, 1000);
  }
  // Back to the start of the sequence, just before the scene is built, so its first draw is the
  // first one made above.
  eng::seedRandom(seed);
  ASSERT_TRUE(
      eng::Director::get().replaceScene(vtr::findScene("River_3_2")(), eng::Transition::CrossFade, 0.5));
  drv.advanceFrames(1);
  auto clouds = drv.findAll([](eng::Node* n) { return n->pictureName() == "River_31_Cloud.png"; });
  // Stops the test on a wrong count, as the loop below indexes 25 nodes.
  ASSERT_EQ(clouds.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(clouds[i]->opacity(), want[i].opacity) << "cloud " << i + 1;
    EXPECT_NEAR(clouds[i]->scaleX(), want[i].scale, 1e-5) << "cloud " << i + 1;
    EXPECT_NEAR(clouds[i]->position().y, want[i].y, 1.0) << "cloud " << i + 1;
  }
}

}  // namespace
