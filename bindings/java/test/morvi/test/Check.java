package morvi.test;

import java.util.Map;

import morvi.MorviCoreJNI;

/** The assertions of the Java binding tests; each failure says what was checked. */
public final class Check {
    /** One case of a test program. */
    public interface Case {
        void run() throws Exception;
    }

    private Check() {
    }

    /**
     * Runs every case in order, each after the allocation failures of the
     * one before are switched off, and prints what passed and what failed.
     * Answers the number of failed cases.
     */
    public static int runCases(Map<String, Case> cases) {
        int failures = 0;
        for (Map.Entry<String, Case> entry : cases.entrySet()) {
            try {
                entry.getValue().run();
                System.out.println("passed: " + entry.getKey());
            } catch (Throwable failure) {
                ++failures;
                System.out.println("FAILED: " + entry.getKey());
                failure.printStackTrace(System.out);
            } finally {
                MorviCoreJNI.morvi_fail_allocations(-1, 0);
            }
        }
        System.out.println((cases.size() - failures) + " of " + cases.size() + " cases passed");
        return failures;
    }

    public static void check(boolean condition, String what) {
        if (!condition) {
            throw new AssertionError(what);
        }
    }

    public static void checkEqual(Object expected, Object actual, String what) {
        if (!expected.equals(actual)) {
            throw new AssertionError(what + ": expected <" + expected + ">, got <" + actual + ">");
        }
    }

    public static <T extends Throwable> T checkThrows(Class<T> type, Runnable action) {
        try {
            action.run();
        } catch (Throwable thrown) {
            if (type.isInstance(thrown)) {
                return type.cast(thrown);
            }
            throw new AssertionError("expected " + type.getName() + ", got " + thrown, thrown);
        }
        throw new AssertionError("expected " + type.getName() + ", nothing was thrown");
    }
}
