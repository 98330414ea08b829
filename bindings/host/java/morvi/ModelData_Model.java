package morvi;

import java.lang.ref.Cleaner;

/**
 * A model: the roots of a scene graph; a handle on a native model, which
 * keeps what a reader's Transfer adds to it.
 * Release it with {@link #delete()} or {@link #close()}; the garbage collector
 * releases one that is left unreachable.
 */
public class ModelData_Model implements AutoCloseable {
    private long swigCPtr;
    private final Cleaner.Cleanable release;

    ModelData_Model(long cPtr) {
        swigCPtr = cPtr;
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_ModelData_Model, cPtr);
    }

    /** An empty model. */
    public ModelData_Model() {
        this(MorviCoreJNI.new_ModelData_Model());
    }

    protected static long getCPtr(ModelData_Model object) {
        return object == null ? 0 : object.swigCPtr;
    }

    public synchronized void delete() {
        if (swigCPtr != 0) {
            swigCPtr = 0;
            release.clean();
        }
    }

    @Override
    public void close() {
        delete();
    }

    public long NumberOfRoots() {
        return MorviCoreJNI.ModelData_Model_NumberOfRoots(swigCPtr, this);
    }

    /**
     * A new handle on root {@code index}; the caller releases it.
     *
     * @throws IndexOutOfBoundsException for an index past the roots
     */
    public ModelData_Part Root(long index) {
        return new ModelData_Part(MorviCoreJNI.ModelData_Model_Root(swigCPtr, this, index));
    }
}
