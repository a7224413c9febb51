package com.sdk.pellora;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Stand-in for the advertising SDK's static bridge: every request is only noted. */
public final class Pellora {
    /** Names of the requests made, in order. */
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    private Pellora() {}

    public static void bannerAdBottom() {
        calls.add("bannerAdBottom");
    }

    public static void hideBanner() {
        calls.add("hideBanner");
    }

    public static void interstitialAd() {
        calls.add("interstitialAd");
    }

    public static void RewardVideoAD() {
        calls.add("RewardVideoAD");
    }

    public static void moreApps() {
        calls.add("moreApps");
    }
}
