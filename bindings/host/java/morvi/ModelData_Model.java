package morvi;

import java.lang.ref.Cleaner;

/**
 * A model: the roots of a scene graph; a handle on a native model, which
 * keeps what a reader's Transfer adds to it.
 * Release it with {@link #delete()} or {@link #close()}; the garbage collector
 * releases one that is left unreachable. Closing waits for the calls that
 * other threads make on it, or with it, to return; a call on a closed one
 * throws {@link IllegalStateException}.
 */
public class ModelData_Model implements AutoCloseable {
    private final NativeHandle handle;
    private final Cleaner.Cleanable release;

    ModelData_Model(long cPtr) {
        handle = new NativeHandle(cPtr, "model");
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_ModelData_Model, cPtr);
    }

    /** An empty model. */
    public ModelData_Model() {
        this(MorviCoreJNI.new_ModelData_Model());
    }

    /** The handle of a proxy, null for null. */
    static NativeHandle handle(ModelData_Model model) {
        return model == null ? null : model.handle;
    }

    /**
     * Releases the native model, after the calls in progress on it; the
     * handles on its parts keep what they hold.
     */
    public void delete() {
        if (handle.close(null) != 0) {
            release.clean();
        }
    }

    @Override
    public void close() {
        delete();
    }

    /**
     * The number of root parts.
     *
     * @return the number
     */
    public long NumberOfRoots() {
        return handle.call(model -> MorviCoreJNI.ModelData_Model_NumberOfRoots(model, this));
    }

    /**
     * A new handle on root {@code index}; the caller releases it.
     *
     * @param index the root's position, from 0
     * @return the handle
     * @throws IndexOutOfBoundsException for an index past the roots
     */
    public ModelData_Part Root(long index) {
        return new ModelData_Part(handle.call(model -> MorviCoreJNI.ModelData_Model_Root(model, this, index)));
    }
}
