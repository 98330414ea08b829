package morvi;

import java.lang.ref.Cleaner;
import java.util.function.LongConsumer;

/**
 * Releases the native object of a proxy that becomes unreachable without
 * having been deleted. Deleting a proxy releases its object at once, and the
 * garbage collector then has nothing left to do for it.
 */
final class NativeObjects {
    private static final Cleaner CLEANER = Cleaner.create();

    private NativeObjects() {
    }

    /**
     * Has {@code delete} called with {@code address} once: when the
     * returned cleanable's clean() is called, or after {@code proxy} became
     * unreachable, whichever comes first.
     */
    static Cleaner.Cleanable releaseWith(Object proxy, LongConsumer delete, long address) {
        return CLEANER.register(proxy, () -> delete.accept(address));
    }
}
