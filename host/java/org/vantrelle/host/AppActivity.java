package org.vantrelle.host;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** Stand-in for the host activity: the exit pop-up and the reward callbacks. */
public final class AppActivity {
    /** Names of the static methods the library called, in order. */
    public static final List<String> calls = Collections.synchronizedList(new ArrayList<>());

    private AppActivity() {}

    /** Shows the host's exit pop-up. */
    public static void popup1() {
        calls.add("popup1");
    }

    public static native void rewardedAdOpened();

    public static native void rewardedAdClosed();

    public static native void rewardedAdFailedToShow();

    public static native void earnedReward();
}
