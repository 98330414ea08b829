package morvi;

/**
 * A model: the roots of a scene graph; a handle on a native model, which
 * keeps what a reader's Transfer adds to it.
 * Release it with {@link #delete()} or {@link #close()}.
 */
public class ModelData_Model implements AutoCloseable {
    private long swigCPtr;

    ModelData_Model(long cPtr) {
        swigCPtr = cPtr;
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
            MorviCoreJNI.delete_ModelData_Model(swigCPtr);
            swigCPtr = 0;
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
