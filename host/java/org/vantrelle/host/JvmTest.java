package org.vantrelle.host;

import com.sdk.pellora.Pellora;
import com.sdk.pellora.PelloraRewardedAd;
import java.io.File;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * Drives the library in a real JVM as the host would: loads it, starts and launches it, runs frames,
 * taps, presses back, sends the reward callbacks from a second thread, goes to the background and
 * back, and checks the Java calls the library made. Needs the system properties "vtr.lib" (the
 * library) and "vtr.testlib" (the native test application that installs the start-up hook).
 * Exits non-zero on failure.
 */
public final class JvmTest {
    private static final int ROUNDS = 200;
    private static final String[] CALLBACKS = {
        "RewardedAdOpened", "RewardedAdClosed", "RewardedAdFailedToShow", "EarnedReward",
        "RewardAdLoaded", "RewardAdFailedToLoad", "UserEarnedReward",
    };

    /** Callbacks the test application saw, reported back from the engine thread. */
    static final List<String> seen = Collections.synchronizedList(new ArrayList<>());
    static volatile int frames;
    static volatile boolean recordMatches;
    private static int failures;

    private JvmTest() {}

    /** Tears the layer's scenes down while the library is whole (the test application's native). */
    private static native void tearDown();

    // Called by the native test application.
    public static void frame() { frames++; }
    public static void recordMatches() { recordMatches = true; }
    /** A stand-in request that throws, as a broken SDK might. */
    public static void throwing() {
        throwingCalls++;
        throw new IllegalStateException("stand-in failure");
    }
    static volatile int throwingCalls;
    public static void seenRewardedAdOpened() { seen.add("RewardedAdOpened"); }
    public static void seenRewardedAdClosed() { seen.add("RewardedAdClosed"); }
    public static void seenRewardedAdFailedToShow() { seen.add("RewardedAdFailedToShow"); }
    public static void seenEarnedReward() { seen.add("EarnedReward"); }
    public static void seenRewardAdLoaded() { seen.add("RewardAdLoaded"); }
    public static void seenRewardAdFailedToLoad() { seen.add("RewardAdFailedToLoad"); }
    public static void seenUserEarnedReward() { seen.add("UserEarnedReward"); }

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok: " : "FAILED: ") + what);
        if (!ok) failures++;
    }

    private static void tap(float x, float y) {
        VantrelleNative.nativeTouch(0, 0, x, y);
        VantrelleNative.nativeTouch(2, 0, x, y);
        VantrelleNative.nativeFrame();
    }

    public static void main(String[] args) throws Exception {
        String lib = System.getProperty("vtr.lib");
        String testLib = System.getProperty("vtr.testlib");
        if (lib == null || testLib == null) {
            System.err.println("usage: -Dvtr.lib=LIBRARY -Dvtr.testlib=TEST_LIBRARY");
            System.exit(2);
        }
        System.load(lib);
        System.load(testLib);

        File store = new TempFolder("vtr-jvmtest").file("store.db");

        try {
            VantrelleNative.nativeStartup();
            check(VantrelleNative.nativeLaunch(store.getPath(), ""), "launch returns true");
            check(Pellora.calls.equals(List.of("bannerAdBottom")),
                    "launch asked for the bottom banner once, and nothing missing was called: " + Pellora.calls);
            check(recordMatches, "the record names the found call, the three missing ones and the one that threw");
            check(throwingCalls == 1, "the throwing stand-in ran once, and its exception stayed in the library: "
                    + throwingCalls);
            check(store.length() > 0, "launch wrote the store at the path given");

            for (int i = 0; i < 10; i++) VantrelleNative.nativeFrame();
            check(frames == 10, "ten frames ran: " + frames);
            check(AppActivity.calls.isEmpty(), "no pop-up before a tap");

            tap(384, 512);
            check(AppActivity.calls.equals(List.of("popup1")), "a tap shows the exit pop-up: " + AppActivity.calls);

            VantrelleNative.nativeBackKey();
            VantrelleNative.nativeFrame();
            check(Pellora.calls.equals(List.of("bannerAdBottom", "hideBanner")),
                    "the back key hides the banner: " + Pellora.calls);

            // The reward callbacks arrive on another thread while frames run.
            Thread other = new Thread(() -> {
                for (int i = 0; i < ROUNDS; i++) {
                    AppActivity.rewardedAdOpened();
                    AppActivity.rewardedAdClosed();
                    AppActivity.rewardedAdFailedToShow();
                    AppActivity.earnedReward();
                    PelloraRewardedAd.PelloraOnRewardADLoaded();
                    PelloraRewardedAd.PelloraOnRewardAdFailedToLoad();
                    PelloraRewardedAd.PelloraOnUserEarnedReward();
                }
            });
            other.start();
            while (other.isAlive()) VantrelleNative.nativeFrame();
            other.join();
            VantrelleNative.nativeFrame();
            for (String name : CALLBACKS) {
                int n = Collections.frequency(seen, name);
                check(n == ROUNDS, name + " reached the library " + ROUNDS + " times: " + n);
            }

            int before = frames;
            VantrelleNative.nativeBackground();
            for (int i = 0; i < 5; i++) VantrelleNative.nativeFrame();
            check(frames == before, "no frame runs in the background");
            VantrelleNative.nativeForeground();
            VantrelleNative.nativeFrame();
            check(frames == before + 1, "frames run again in the foreground");
            tearDown();
        } catch (Throwable t) {
            t.printStackTrace();
            failures++;
        }

        System.out.println(failures == 0 ? "JVM test passed" : "JVM test: " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
