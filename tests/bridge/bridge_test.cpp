// The host and advertising bridge: requests, the reward callbacks and the
// one registered listener, with callbacks from another thread.
#include "shell/bridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tools/drivers/boot.h"
#include "app/globals.h"
#include "app/jni_callbacks.h"
#include "engine/java.h"

using namespace vtr;
using eng::RecKind;

namespace {

struct Counting : PelloraRewardListener {
  std::atomic<int> loaded{0}, failed{0}, earned{0};
  void onRewardAdLoaded() override { ++loaded; }
  void onRewardAdFailedToLoad() override {
    ++failed;
    markRewardFailed();
  }
  void onUserEarnedReward() override {
    ++earned;
    Reward_status = 1;
  }
};

struct BridgeTest : ::testing::Test {
  eng::Driver drv;
  void SetUp() override {
    bootGame(drv);
    Pellora::removePelloraRewardListener();
    eng::java::clearMissing();
  }
  void TearDown() override {
    Pellora::removePelloraRewardListener();
    eng::java::clearMissing();
  }
};

TEST_F(BridgeTest, RequestsCallTheirStaticJavaMethods) {
  drv.record().clear();
  BridgeClass::showAd();
  BridgeClass::ShowBannerAd();
  BridgeClass::hideAd();
  BridgeClass::showFullAd();
  BridgeClass::CallRewardVideoAd();
  BridgeClass::MoreGame(7);
  BridgeClass::exitGame();
  EXPECT_EQ(drv.record().details(RecKind::Java),
            (std::vector<std::string>{
                "com/sdk/pellora/Pellora.bannerAdBottom", "com/sdk/pellora/Pellora.bannerAdBottom",
                "com/sdk/pellora/Pellora.hideBanner", "com/sdk/pellora/Pellora.interstitialAd",
                "com/sdk/pellora/Pellora.RewardVideoAD", "com/sdk/pellora/Pellora.moreApps",
                "org/vantrelle/host/AppActivity.popup1"}));
}

TEST_F(BridgeTest, AMissingJavaMethodIsASilentNoOp) {
  struct Case {
    void (*request)();
    const char* cls;
    const char* method;
  } cases[] = {
      {&BridgeClass::showAd, "com/sdk/pellora/Pellora", "bannerAdBottom"},
      {&BridgeClass::hideAd, "com/sdk/pellora/Pellora", "hideBanner"},
      {&BridgeClass::showFullAd, "com/sdk/pellora/Pellora", "interstitialAd"},
      {&BridgeClass::CallRewardVideoAd, "com/sdk/pellora/Pellora", "RewardVideoAD"},
      {[] { BridgeClass::MoreGame(3); }, "com/sdk/pellora/Pellora", "moreApps"},
      {&BridgeClass::exitGame, "org/vantrelle/host/AppActivity", "popup1"},
  };
  for (const Case& c : cases) {
    const std::string what = std::string(c.cls) + "." + c.method;
    eng::java::clearMissing();
    eng::java::markMissing(c.cls, c.method);
    popup_status = 1;
    Reward_status = 2;
    isClickOnReward = true;
    drv.record().clear();
    c.request();
    // The request never reaches the Java side; the miss is noted and
    // nothing else happens: no log, no other call, no change of the handshake.
    ASSERT_EQ(drv.record().events().size(), 1u) << what;
    EXPECT_EQ(drv.record().events()[0].kind, RecKind::Java) << what;
    EXPECT_EQ(drv.record().events()[0].detail, what + " missing");
    EXPECT_EQ(popup_status, 1) << what;
    EXPECT_EQ(Reward_status, 2) << what;
    EXPECT_TRUE(isClickOnReward) << what;
  }
  popup_status = 0;
  Reward_status = 0;
  isClickOnReward = false;
}

TEST_F(BridgeTest, HostCallbacksDriveTheRewardStatus) {
  struct Case {
    std::vector<HostCallback> calls;
    int want;
  } cases[] = {
      {{HostCallback::RewardedAdOpened}, 0},
      {{HostCallback::EarnedReward, HostCallback::RewardedAdClosed}, 1},
      {{HostCallback::RewardedAdOpened, HostCallback::RewardedAdClosed}, 2},
      {{HostCallback::RewardedAdFailedToShow}, -1},
      // A failure after an earned reward that no poll took leaves it earned.
      {{HostCallback::EarnedReward, HostCallback::RewardedAdFailedToShow}, 1},
  };
  for (auto& c : cases) {
    Reward_status = 0;
    for (auto h : c.calls) onHostCallback(h);
    EXPECT_EQ(Reward_status, c.want);
  }
}

TEST_F(BridgeTest, SdkCallbacksReachOnlyTheRegisteredListener) {
  Counting a, b;
  onHostCallback(HostCallback::UserEarnedReward);  // nobody registered: dropped
  EXPECT_EQ(Reward_status, 0);
  Pellora::setPelloraRewardListener(&a);
  Pellora::setPelloraRewardListener(&b);  // replaces a
  onHostCallback(HostCallback::RewardAdLoaded);
  onHostCallback(HostCallback::UserEarnedReward);
  EXPECT_EQ(a.loaded + a.earned, 0);
  EXPECT_EQ(b.loaded, 1);
  EXPECT_EQ(b.earned, 1);
  // A failure to load does not wipe the reward that is waiting.
  onHostCallback(HostCallback::RewardAdFailedToLoad);
  EXPECT_EQ(Reward_status, 1);
  Pellora::removePelloraRewardListenerIf(&a);  // not the registered one
  EXPECT_EQ(Pellora::registeredListener(), &b);
  Pellora::removePelloraRewardListenerIf(&b);
  EXPECT_EQ(Pellora::registeredListener(), nullptr);
}

TEST_F(BridgeTest, CallbacksFromAnotherThreadNeverReachAListenerAfterItIsCleared) {
  // A listener that holds a callback in flight until the clear has been
  // asked for, and checks on its way out that it was not cleared under it.
  struct Slow : PelloraRewardListener {
    std::atomic<bool> inFlight{false}, alive{true};
    std::atomic<int> calls{0}, lateCalls{0};
    void onRewardAdLoaded() override {
      ++calls;
      lateCalls += !alive;
      inFlight = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      lateCalls += !alive;
    }
    void onRewardAdFailedToLoad() override { lateCalls += !alive; }
    void onUserEarnedReward() override { lateCalls += !alive; }
  };
  Slow g;
  Pellora::setPelloraRewardListener(&g);
  std::thread sdk([] { onHostCallback(HostCallback::RewardAdLoaded); });
  while (!g.inFlight) std::this_thread::yield();
  // The callback is inside the listener now: the clear must wait for it.
  Pellora::removePelloraRewardListenerIf(&g);
  g.alive = false;  // from here on any call is a call into a dead screen
  sdk.join();
  std::thread later([] {
    onHostCallback(HostCallback::RewardAdLoaded);
    onHostCallback(HostCallback::RewardAdFailedToLoad);
    onHostCallback(HostCallback::UserEarnedReward);
  });
  later.join();
  EXPECT_EQ(g.calls, 1);
  EXPECT_EQ(g.lateCalls, 0);
}

TEST_F(BridgeTest, ARewardFromAnotherThreadReachesTheHandshake) {
  std::thread host([] {
    onHostCallback(HostCallback::RewardedAdOpened);
    onHostCallback(HostCallback::EarnedReward);
    onHostCallback(HostCallback::RewardedAdClosed);
  });
  host.join();
  EXPECT_EQ(Reward_status, 1);
}

}  // namespace
