/*
 * Plays levels by queueing taps and back keys on the driver, then watching the director to see
 * which scene came of them. Time passes through step, on which waitFor is built, so the frame
 * hooks and the halt flag reach every wait. playLevel is the main path: it gets to the level
 * select, turns to the page, taps the level's button, then goes round once per scene, picking a
 * tool, using it and waiting for the scene to be replaced. The caller sets fail and resume
 * beforehand; they decide where a wrong tool is tapped and what follows a game over.
 */
#include "tools/drivers/autoplay.h"

#include <cstdio>

#include "app/globals.h"
#include "app/jni_callbacks.h"
#include "app/level_table.h"
#include "app/screen_names.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/pageview.h"
#include "engine/store.h"
#include "shell/level_scene.h"
#include "shell/scene_change.h"

namespace vtr {

using eng::Director;
using eng::Node;

void Autoplay::step(double seconds) {
  // Rounds to the nearest whole frame at 60 a second: 0.2 gives 12 frames, and less than half a
  // frame gives none.
  uint64_t frames = static_cast<uint64_t>(seconds * 60 + 0.5);
  // The halt is looked at between frames, so a hook that halts still lets its own frame finish.
  for (uint64_t i = 0; i < frames && !halted_; ++i) {
    if (beforeFrame) beforeFrame();
    drv_.advanceFrames(1);
    if (afterFrame) afterFrame();
  }
}

// The condition is tested before any frame passes and once more after the limit, so one that
// already holds costs no time and one met on the last frame still counts. It runs once a frame and
// may itself act, as playLevel's does.
bool Autoplay::waitFor(const std::function<bool()>& ready, double limit) {
  for (double t = 0; t < limit; t += eng::kFrame) {
    if (ready()) return true;
    if (halted_) return false;
    step(eng::kFrame);
  }
  return ready();
}

std::string Autoplay::sceneClass() const {
  eng::Scene* s = Director::get().runningScene();
  return s ? s->className() : "";
}

bool Autoplay::settledOn(const std::string& cls) const {
  return sceneClass() == cls && !Director::get().isTransitioning();
}

void Autoplay::tapNode(Node* n) {
  eng::Vec2 p = drv_.screenCentre(n);
  drv_.tap(p.x, p.y);
  // The touch is only queued until a frame runs. That frame may change the scene, so look nodes up
  // again afterwards.
  step(eng::kFrame);
}

Node* Autoplay::findButton(int tag) {
  // Tags are not unique to buttons, hence the cast. Hidden buttons are found too; callers that
  // care check visibility.
  auto v = drv_.findAll([&](Node* n) { return n->tag() == tag && dynamic_cast<eng::Button*>(n); });
  return v.empty() ? nullptr : v.front();
}

bool Autoplay::toLevelSelect() {
  // Each try makes one move, Play on the title or back anywhere else. If back leads to the title,
  // the next try taps Play.
  for (int tries = 0; tries < 4; ++tries) {
    if (settledOn(kLevelSelectScreen)) {
      step(1.6);  // its back key and page scroll settle
      return true;
    }
    if (settledOn(kTitleScreen)) {
      step(1.2);
      Node* play = drv_.findByPicture("VTR_MS_Play.png");
      if (!play) return false;
      tapNode(play);
    } else {
      step(1.1);
      drv_.backKey();
    }
    waitFor([&] { return settledOn(kLevelSelectScreen); }, 8);
  }
  return settledOn(kLevelSelectScreen);
}

void Autoplay::turnToPage(int page) {
  auto views = drv_.findAll([](Node* n) { return dynamic_cast<eng::PageView*>(n) != nullptr; });
  if (views.empty()) return;
  auto* pv = static_cast<eng::PageView*>(views.front());
  // The page index is set as a scroll starts: wait for the scroll itself.
  auto settled = [pv] { return !pv->innerContainer()->isRunningActions(); };
  waitFor(settled, 5);
  // At most six drags, so a view that refuses to turn cannot hold the run.
  for (int guard = 0; guard < 6 && pv->currentPageIndex() != page; ++guard) {
    eng::Vec2 c = drv_.screenCentre(pv);
    // The finger moves against the page order. To reach a later page dir is -1: with the centre at
    // 480, the touch starts at 730 and goes left in ten moves of 50 to 230.
    float dir = pv->currentPageIndex() < page ? -1.0f : 1.0f;
    drv_.touchBegan(c.x - dir * 250, c.y);
    step(eng::kFrame);
    for (int k = 1; k <= 10; ++k) {
      drv_.touchMoved(c.x - dir * 250 + dir * 50 * k, c.y);
      step(eng::kFrame);
    }
    drv_.touchEnded(c.x + dir * 250, c.y);
    // The settled test also holds before a scroll has begun, so a second passes first.
    step(1.0);
    waitFor(settled, 5);
  }
}

LevelOutcome Autoplay::playLevel(int level) {
  char line[256];
  if (!toLevelSelect())
    return {"level " + std::to_string(level) + " could not reach the level select", false};
  // Twenty levels to a page, pages from 0: level 20 is on page 0, level 21 on page 1.
  turnToPage((level - 1) / 20);
  Node* button = findButton(level);
  if (!button) return {"level " + std::to_string(level) + " has no button", false};
  tapNode(button);
  bool left = waitFor([&] { return sceneClass() != kLevelSelectScreen; }, 3);
  if (!left) {
    bool built = isSceneBuilt(firstSceneOfLevel(level));
    std::snprintf(line, sizeof line, built ? "level %d did not start" : "level %d not built", level);
    // The level select said "Level is lock".
    std::string why;
    if (built && level > current_level)
      why = "it is not open yet (the store opens levels up to " + std::to_string(current_level) + ")";
    return {line, false, why};
  }
  // The place in the chain is compared with fail. With fail at 2, scene 1 gets a right tool and
  // scene 2 a wrong one; after the game over, failed makes the later picks right.
  int position = 1;
  bool failed = false, resumed = false;
  // Replays after a resume and scenes that replace themselves use up rounds too.
  for (int guard = 0; guard < 12; ++guard) {
    // The condition taps awaited scenery, which advances a frame of its own that the 60 s do not
    // count. The scene is fetched again after it, because the tap may have ended it.
    if (!waitFor(
            [&] {
              LevelScene* s = runningLevelScene();
              if (!s || Director::get().isTransitioning()) return false;
              // Scenery the scene waits on is touched as a player would.
              if (Node* n = s->awaitedTouch(); n && n->isVisibleInTree()) tapNode(n);
              return runningLevelScene() && runningLevelScene()->toolsReady();
            },
            60))
      return {"level " + std::to_string(level) + " stuck in " + sceneClass(), false};
    // The scene instance, not its class: a scene may replace itself with a
    // new instance of its own class.
    const uint64_t scene = runningSceneId();
    std::string cls = sceneClass();
    const bool wrong = !failed && fail == position;
    const int tag = pickTool(wrong);
    if (tag == 0) return {"level " + std::to_string(level) + " has no tool to tap in " + cls, false};
    if (!useTool(tag))
      return {"level " + std::to_string(level) + " could not use tool " + std::to_string(tag) + " in " + cls,
              false};
    if (!waitFor([&] { return runningSceneId() != scene; }, 60))
      return {"level " + std::to_string(level) + " never left " + cls, false};
    waitFor([&] { return !Director::get().isTransitioning(); }, 5);
    std::string next = sceneClass();
    if (next == kGameOverScreen) {
      failed = true;
      if (resume == Resume::None) {
        std::snprintf(line, sizeof line, "level %d game over in scene %d (%s)", level, position, cls.c_str());
        return {line, fail == position};
      }
      if (!resumeFromGameOver()) {
        std::snprintf(line, sizeof line, "level %d game over in scene %d (%s), resume failed", level,
                      position, cls.c_str());
        return {line, false};
      }
      resumed = true;
      // The position stays as it was, since the resumed scene holds the same place in the chain.
      continue;
    }
    if (next == kLevelCompleteScreen || next == kLevelSelectScreen) {
      eng::Store& st = eng::Store::get();
      std::snprintf(line, sizeof line, "level %d complete: coins %d, open level %d", level, st.getInt("Coin"),
                    st.getInt("Open_Level"));
      // With a wrong tool asked for, completing the level counts only after a game over that was
      // resumed. If the wrong tool never ended the game, the result is not what was asked.
      bool asked = fail == 0 || (resumed && resume != Resume::None);
      return {line, asked};
    }
    // A scene that replaced itself keeps its place in the chain.
    if (next != cls) ++position;
  }
  return {"level " + std::to_string(level) + " did not end", false};
}

uint64_t Autoplay::runningSceneId() const {
  eng::Scene* s = Director::get().runningScene();
  return s ? s->id() : 0;
}

int Autoplay::pickTool(bool wrong) const {
  LevelScene* scene = runningLevelScene();
  if (!scene) return 0;
  // Comparing with `wrong` turns the test round: right tags pass when it is false, the others when
  // it is true.
  for (eng::Button* b : scene->toolButtons())
    if (b && scene->isRightTag(b->tag()) != wrong) return b->tag();
  return 0;
}

// With three taps needed, it taps, waits for two, taps, waits for one, then makes the tap that
// uses the tool. Tags start at 1 and index the buttons from 0.
bool Autoplay::useTool(int tag) {
  const uint64_t id = runningSceneId();
  auto same = [&] { return runningSceneId() == id && runningLevelScene(); };
  // A gated tool takes first taps that only unlock it; each is waited out
  // until the tool is ready again.
  for (int guard = 0; guard < 4 && same() && runningLevelScene()->tapsFor(tag) > 1; ++guard) {
    const int before = runningLevelScene()->tapsFor(tag);
    tapNode(runningLevelScene()->toolButtons().at(tag - 1));
    if (!waitFor(
            [&] {
              return !same() ||
                     (runningLevelScene()->tapsFor(tag) < before && runningLevelScene()->toolsReady());
            },
            5))
      return false;
  }
  // An unlocking tap that already changed the scene counts as use; playLevel's wait for a new
  // scene id then ends at once.
  if (!same()) return true;
  tapNode(runningLevelScene()->toolButtons().at(tag - 1));
  return true;
}

bool Autoplay::resumeFromGameOver() {
  step(1.0);
  if (resume == Resume::Coins) {
    Node* coin = findButton(1001);
    if (!coin || !coin->isVisibleInTree()) return false;
    tapNode(coin);
  } else {
    Node* video = findButton(1002);
    if (!video) return false;
    tapNode(video);
    // Twelve frames let the game handle the tap before the host's answers arrive.
    step(0.2);
    // The host answers the request: the video opens, pays and closes.
    onHostCallback(HostCallback::RewardedAdOpened);
    onHostCallback(HostCallback::EarnedReward);
    onHostCallback(HostCallback::RewardedAdClosed);
  }
  return waitFor([&] { return runningLevelScene() != nullptr; }, 5);
}

bool isLevelBuilt(int level) {
  int n = chainLength(level);
  for (int p = 1; p <= n; ++p)
    if (!isSceneBuilt(sceneAt(level, p))) return false;
  // A level with an empty chain would pass the loop untested, so it is refused here.
  return n > 0;
}

std::vector<int> builtLevels() {
  std::vector<int> out;
  for (int level = 1; level <= kLevelCount; ++level)
    if (isLevelBuilt(level)) out.push_back(level);
  return out;
}

}  // namespace vtr
