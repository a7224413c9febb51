// Native callbacks of the host activity and of the advertising SDK's
// rewarded-ad class. Each native forwards to one settable hook; they may
// arrive on any thread, so the hook must only do thread-safe work.
#pragma once

namespace vtr {

enum class HostCallback {
  // org/vantrelle/host/AppActivity
  RewardedAdOpened,
  RewardedAdClosed,
  RewardedAdFailedToShow,
  EarnedReward,
  // com/sdk/pellora/PelloraRewardedAd
  RewardAdLoaded,
  RewardAdFailedToLoad,
  UserEarnedReward,
};

using HostCallbackHook = void (*)(HostCallback which);

// Null puts back the default, which does nothing.
void setHostCallbackHook(HostCallbackHook hook);

// What every native calls.
void onHostCallback(HostCallback which);

}  // namespace vtr
