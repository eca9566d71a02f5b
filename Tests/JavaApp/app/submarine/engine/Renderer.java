package submarine.engine;

/** An app's link to the engine; see docs/embedding.md. Call the natives on the thread that owns the GL context. */
public class Renderer {
    public static final int BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3;

    public static native void nativeSetFolders(String writableRoot, String[] packs);
    public static native boolean nativeSetFont(String path);
    public static native void nativeSetSettings(String accountHost, String defaultAddress, String firstAlternative,
                                                String secondAlternative, String keyFolder, String signingKeyFile);
    public static native void nativeInit(int width, int height);
    public static native void nativeDrawFrame();
    public static native void nativeTouch(int phase, int[] ids, float[] points);
    public static native void nativeInsertText(String text);
    public static native void nativeDeleteBackward();
    public static native void nativePause();
    public static native void nativeResume();
}
