package app;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import submarine.engine.Renderer;

/**
 * Embeds the library as an app would. Arguments: the pack, a scratch folder, and "with" or "without", for whether the
 * service classes are on the class path.
 */
public class Main {
    static final List<String> SERVICES = List.of("cn.gotye.GotyeSDKUtils", "cn.platform.PlatformSDKUtils",
        "com.morvel.zq.FileManage", "com.morvel.zq.MMBilingPay", "com.morvel.zq.kxCmwap", "com.morvel.zq.kxUpdateApk",
        "com.morvel.zq.kxWebwiew", "com.morvel.zq.kxpay", "com.morvel.zq.xw.vlom");
    static final Map<Class<?>, Object> SAMPLES =
        Map.of(int.class, 1, float.class, 1.5f, String.class, Calls.TEXT, Object.class, Calls.TEXT);

    // What a phone's own classes, or scripts, would do: Harness.cpp.
    static native void createSurface(int width, int height);
    static native int brightPixels();
    static native boolean runLua(String source);
    /** Calls every wrapper of a Java method, and gives the results joined by blanks. */
    static native String callEveryWrapper();

    static void check(boolean holds, Object what) {
        if (!holds)
            throw new AssertionError(what);
    }

    static void drawFrames(int count) throws InterruptedException {
        for (; count > 0; --count) {
            Renderer.nativeDrawFrame();
            Thread.sleep(16);
        }
    }

    static void launch(String pack, Path scratch) throws Exception {
        Files.createDirectories(scratch);
        Path data = Files.createTempDirectory(scratch, "data");
        System.loadLibrary("submarine");
        System.loadLibrary("java-harness");
        createSurface(960, 540);
        Renderer.nativeSetFolders(data.toString(), new String[] {pack});
        Renderer.nativeSetSettings("127.63.0.1", "127.63.0.1", "127.63.0.1", "127.63.0.1", scratch + "/keys", "");
        Renderer.nativeInit(960, 540);
        drawFrames(60);
        check(brightPixels() > 1000, "the start-up scene is not drawn");

        for (int phase : new int[] {Renderer.BEGAN, Renderer.MOVED, Renderer.ENDED})
            Renderer.nativeTouch(phase, new int[] {0}, new float[] {10, 10});
        Renderer.nativeInsertText(Calls.TEXT);
        Renderer.nativeDeleteBackward();
        Renderer.nativePause();
        Renderer.nativeResume();
    }

    static void useServices() throws Exception {
        String results = callEveryWrapper();
        check(results.equals("7 7 7 1 " + Calls.TEXT + " " + Calls.TEXT), results);
        runLua("function Recharge_sendRechargeResult() PlatformSDK:init(PlatformSDK:getMsgCellInfo().tradeId .. 1) end");

        List<String> methods = new ArrayList<>();
        int natives = 0;
        for (String service : SERVICES) {
            for (Method method : Class.forName(service).getDeclaredMethods()) {
                if (!Modifier.isNative(method.getModifiers())) {
                    methods.add(service + "." + method.getName());
                } else if (!method.getName().equals("StartGame")) { // it replaces the Lua function above
                    method.invoke(null, Arrays.stream(method.getParameterTypes()).map(SAMPLES::get).toArray());
                    ++natives;
                }
            }
        }
        drawFrames(3);
        Object echo = Calls.lastArguments.get("cn.platform.PlatformSDKUtils.init");
        check(List.of(Calls.TEXT + 1).equals(echo), echo);
        check(runLua("assert(GotyeVoiceBridge:getMsgCellByIndex(0).duration == 1.5)"), "the float was lost");
        Class.forName("com.morvel.zq.kxpay").getMethod("StartGame").invoke(null);
        drawFrames(3);

        check(natives + 1 == 47 && methods.size() == 66, natives + " natives, " + methods.size() + " methods");
        methods.removeAll(Calls.lastArguments.keySet());
        check(methods.isEmpty(), "never called: " + methods);
    }

    public static void main(String[] arguments) throws Exception {
        launch(arguments[0], Path.of(arguments[1]));
        if (arguments[2].equals("with")) {
            useServices();
        } else {
            String results = callEveryWrapper();
            check(results.equals("0 -1 0 1 null "), results);
        }
    }
}
