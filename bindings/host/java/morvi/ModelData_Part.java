package morvi;

/**
 * A named element of a model holding one representation: a handle on a
 * native part.
 * Release it with {@link #delete()} or {@link #close()}.
 */
public class ModelData_Part implements AutoCloseable {
    private long swigCPtr;

    ModelData_Part(long cPtr) {
        swigCPtr = cPtr;
    }

    public synchronized void delete() {
        if (swigCPtr != 0) {
            MorviCoreJNI.delete_ModelData_Part(swigCPtr);
            swigCPtr = 0;
        }
    }

    @Override
    public void close() {
        delete();
    }

    public String Name() {
        return MorviCoreJNI.ModelData_Part_Name(swigCPtr, this);
    }

    /** A new handle on the part's representation; the caller releases it. */
    public ModelData_PolyRepresentation Representation() {
        return new ModelData_PolyRepresentation(MorviCoreJNI.ModelData_Part_Representation(swigCPtr, this));
    }
}
