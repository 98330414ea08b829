package morvi;

/**
 * The host's native methods that Java code needs next to the plug-in's. An
 * address given here is that of a Base_ReaderParameters, as the plug-in's
 * upcast answers it.
 */
public class MorviCoreJNI {
    static {
        System.loadLibrary("MorviCoreBindings");
    }

    public static native boolean Base_ReaderParameters_DelayedConversion(long parameters,
                                                                          Base_ReaderParameters proxy);

    public static native void Base_ReaderParameters_SetDelayedConversion(long parameters,
                                                                         Base_ReaderParameters proxy,
                                                                         boolean value);

    public static native long Base_ReaderParameters_UseCount(long parameters, Base_ReaderParameters proxy);

    /**
     * Failure injection of the host allocator, for tests: the next
     * {@code skip} allocations succeed, the following {@code count} fail
     * (every one for a negative count); a negative {@code skip} ends it.
     */
    public static native void morvi_fail_allocations(long skip, long count);
}
