package app;

import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** Remembers which static methods the library has called, and gives their answers. */
public class Calls {
    static final String TEXT = "潜艇 \uD83D\uDE00";
    static final Map<String, List<Object>> lastArguments = new HashMap<>();

    public static void note(Object... arguments) {
        StackWalker.StackFrame caller = StackWalker.getInstance()
            .walk(frames -> frames.filter(frame -> !frame.getClassName().equals("app.Calls")).findFirst())
            .orElseThrow();
        lastArguments.put(caller.getClassName() + "." + caller.getMethodName(), Arrays.asList(arguments));
    }

    public static int number(Object... arguments) {
        note(arguments);
        return 7;
    }

    public static String text(Object... arguments) {
        note(arguments);
        return TEXT;
    }
}
