package org.vantrelle.host;

/** The library's entry points. The library is loaded from the path in the system property "vtr.lib". */
public final class VantrelleNative {
    static {
        String path = System.getProperty("vtr.lib");
        if (path != null && !path.isEmpty()) {
            System.load(path);
        }
    }

    private VantrelleNative() {}

    /** Runs the library's start-up hook, which makes the application. */
    public static native void nativeStartup();

    /** Opens the store and sets the asset root (each when not empty), then launches. */
    public static native boolean nativeLaunch(String storePath, String assetRoot);

    public static native void nativeFrame();

    /** Phase 0 began, 1 moved, 2 ended, 3 cancelled; design units, y up. */
    public static native void nativeTouch(int phase, int id, float x, float y);

    public static native void nativeBackKey();

    public static native void nativeBackground();

    public static native void nativeForeground();
}
