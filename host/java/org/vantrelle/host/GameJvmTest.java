package org.vantrelle.host;

import com.sdk.pellora.Pellora;
import com.sdk.pellora.PelloraRewardedAd;
import java.io.File;
import java.util.List;

/**
 * Hosts the game itself in a real JVM: the library's own start-up hook makes the application, launch
 * shows the title (asking for the banner), the back key asks for the exit pop-up, and the reward
 * callbacks sent from a second Java thread reach the game's reward handshake. Needs "vtr.lib" (the
 * library) and "vtr.probe" (a native probe that reads the handshake). Exits non-zero on failure.
 */
public final class GameJvmTest {
    private static int failures;

    private GameJvmTest() {}

    /** The game's reward status, read by the probe. */
    private static native int rewardStatus();
    /** Tears the scenes down while the library is whole. */
    private static native void tearDown();

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok: " : "FAILED: ") + what);
        if (!ok) failures++;
    }

    private static void frames(int n) {
        for (int i = 0; i < n; i++) VantrelleNative.nativeFrame();
    }

    private static void onOtherThread(Runnable r) throws InterruptedException {
        Thread t = new Thread(r);
        t.start();
        t.join();
    }

    public static void main(String[] args) throws Exception {
        String lib = System.getProperty("vtr.lib");
        String probe = System.getProperty("vtr.probe");
        if (lib == null || probe == null) {
            System.err.println("usage: -Dvtr.lib=LIBRARY -Dvtr.probe=PROBE_LIBRARY");
            System.exit(2);
        }
        System.load(lib);
        System.load(probe);
        File store = new TempFolder("vtr-gamejvm").file("store.db");

        try {
            VantrelleNative.nativeStartup();
            check(VantrelleNative.nativeLaunch(store.getPath(), ""), "the game launches");
            check(Pellora.calls.equals(List.of("bannerAdBottom", "bannerAdBottom")),
                    "launch and the title ask for the banner: " + Pellora.calls);

            frames(30);
            VantrelleNative.nativeBackKey();
            frames(1);
            check(AppActivity.calls.isEmpty(), "the back key is not live in the title's first second");
            frames(60);
            VantrelleNative.nativeBackKey();
            frames(1);
            check(AppActivity.calls.equals(List.of("popup1")), "then it asks for the exit pop-up: " + AppActivity.calls);

            onOtherThread(() -> {
                AppActivity.rewardedAdOpened();
                AppActivity.earnedReward();
                AppActivity.rewardedAdClosed();
            });
            check(rewardStatus() == 1, "an earned and closed video leaves the reward earned: " + rewardStatus());
            onOtherThread(AppActivity::rewardedAdFailedToShow);
            check(rewardStatus() == 1, "a later failure does not wipe it: " + rewardStatus());
            onOtherThread(() -> {
                AppActivity.rewardedAdOpened();
                AppActivity.rewardedAdClosed();
            });
            check(rewardStatus() == 2, "a video closed without reward: " + rewardStatus());
            // No result screen is registered: the SDK's callbacks are dropped.
            onOtherThread(PelloraRewardedAd::PelloraOnUserEarnedReward);
            check(rewardStatus() == 2, "an SDK reward with no listener changes nothing: " + rewardStatus());
            frames(10);
            tearDown();
        } catch (Throwable t) {
            t.printStackTrace();
            failures++;
        }
        System.out.println(failures == 0 ? "game JVM test passed" : "game JVM test: " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
