// Everything the game asks of the Java side, and the rewarded-ad callbacks
// it gets back.
#pragma once

namespace vtr {

// Implemented by the screens that grant rewards (game over, level complete).
class PelloraRewardListener {
 public:
  virtual void onRewardAdLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;

 protected:
  ~PelloraRewardListener() = default;
};

// The advertising SDK's static bridge (package com/sdk/pellora).
class Pellora {
 public:
  static void showBannerAdsBottom();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRewardAds();
  static void showMoreApps();
  // Registering, clearing and delivering exclude one another, so a callback
  // from another thread never reaches a listener being destroyed.
  static void setPelloraRewardListener(PelloraRewardListener* l);
  static void removePelloraRewardListener();
  // Clears the registration only while `l` is the registered listener.
  static void removePelloraRewardListenerIf(PelloraRewardListener* l);
  static PelloraRewardListener* registeredListener();
};

class BridgeClass {
 public:
  static void showAd();
  static void ShowBannerAd();
  static void hideAd();
  static void showFullAd();
  static void CallRewardVideoAd();
  static void MoreGame(int);
  static void exitGame();
};

// The SDK's class path and the host activity's, for tests and the player.
extern const char* const kPelloraClass;
extern const char* const kHostActivityClass;

// Wires the native callbacks of the host and of the SDK to the handshake.
void installRewardCallbacks();

// Sets `Reward_status` to -1 unless an earned reward waits for its poll.
void markRewardFailed();

}  // namespace vtr
