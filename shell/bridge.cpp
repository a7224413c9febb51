/*
 * Forwards the game's ad, more-games and exit requests to static Java methods, and sorts the
 * callbacks that come back. The outcome of showing an ad is kept in the atomic Reward_status: 0
 * opened, 1 earned, 2 closed without a reward, -1 failed. Load results and the SDK's own reward
 * event go to the one registered listener under g_listenerLock. installRewardCallbacks connects
 * onCallback to the host.
 */
#include "shell/bridge.h"

#include <mutex>

#include "app/globals.h"
#include "app/jni_callbacks.h"
#include "engine/java.h"

namespace vtr {

const char* const kPelloraClass = "com/sdk/pellora/Pellora";
const char* const kHostActivityClass = "org/vantrelle/host/AppActivity";

namespace {
std::mutex g_listenerLock;
PelloraRewardListener* g_listener = nullptr;

void sdk(const char* method) { eng::java::callStaticVoid(kPelloraClass, method, "()V"); }

template <class F>
void deliver(F f) {
  // The lock stays held while the listener runs, so a listener must not set, remove or query the
  // registration from inside its callback: std::mutex is not recursive.
  std::lock_guard<std::mutex> lock(g_listenerLock);
  if (g_listener) f(g_listener);
}

void onCallback(HostCallback which) {
  switch (which) {
    case HostCallback::RewardedAdOpened:
      Reward_status = 0;
      break;
    case HostCallback::RewardedAdClosed: {
      int v = Reward_status.load();
      // A failed exchange reloads v. If the status is 0 and the reward arrives just before the
      // swap, v becomes 1 and the loop ends with the reward kept; otherwise 0 turns into 2.
      while (v != 1 && !Reward_status.compare_exchange_weak(v, 2)) {
      }
      break;
    }
    case HostCallback::RewardedAdFailedToShow:
      markRewardFailed();
      break;
    case HostCallback::EarnedReward:
      Reward_status = 1;
      break;
    case HostCallback::RewardAdLoaded:
      deliver([](PelloraRewardListener* l) { l->onRewardAdLoaded(); });
      break;
    case HostCallback::RewardAdFailedToLoad:
      deliver([](PelloraRewardListener* l) { l->onRewardAdFailedToLoad(); });
      break;
    case HostCallback::UserEarnedReward:
      deliver([](PelloraRewardListener* l) { l->onUserEarnedReward(); });
      break;
  }
}
}  // namespace

void markRewardFailed() {
  // An SDK that loads its next ad after a show reports a failure; it must
  // not wipe a reward that no poll has taken yet.
  int v = Reward_status.load();
  while (v != 1 && !Reward_status.compare_exchange_weak(v, -1)) {
  }
}

void Pellora::showBannerAdsBottom() { sdk("bannerAdBottom"); }
void Pellora::hideBannerAds() { sdk("hideBanner"); }
void Pellora::showInterstitialAds() { sdk("interstitialAd"); }
void Pellora::showRewardAds() { sdk("RewardVideoAD"); }
void Pellora::showMoreApps() { sdk("moreApps"); }

void Pellora::setPelloraRewardListener(PelloraRewardListener* l) {
  std::lock_guard<std::mutex> lock(g_listenerLock);
  g_listener = l;
}

void Pellora::removePelloraRewardListener() {
  std::lock_guard<std::mutex> lock(g_listenerLock);
  g_listener = nullptr;
}

// Comparing and clearing under one lock lets an old screen unregister late without removing the
// listener that a newer screen has set meanwhile.
void Pellora::removePelloraRewardListenerIf(PelloraRewardListener* l) {
  std::lock_guard<std::mutex> lock(g_listenerLock);
  if (g_listener == l) g_listener = nullptr;
}

PelloraRewardListener* Pellora::registeredListener() {
  std::lock_guard<std::mutex> lock(g_listenerLock);
  return g_listener;
}

void BridgeClass::showAd() { Pellora::showBannerAdsBottom(); }
void BridgeClass::ShowBannerAd() { Pellora::showBannerAdsBottom(); }
void BridgeClass::hideAd() { Pellora::hideBannerAds(); }
void BridgeClass::showFullAd() { Pellora::showInterstitialAds(); }
void BridgeClass::CallRewardVideoAd() { Pellora::showRewardAds(); }
void BridgeClass::MoreGame(int) { Pellora::showMoreApps(); }
void BridgeClass::exitGame() { eng::java::callStaticVoid(kHostActivityClass, "popup1", "()V"); }

void installRewardCallbacks() { setHostCallbackHook(&onCallback); }

}  // namespace vtr
