package com.sdk.pellora;

/** The SDK's rewarded-ad callbacks into the library. */
public final class PelloraRewardedAd {
    private PelloraRewardedAd() {}

    public static native void PelloraOnRewardADLoaded();

    public static native void PelloraOnRewardAdFailedToLoad();

    public static native void PelloraOnUserEarnedReward();
}
