package morvi;

import java.lang.ref.Cleaner;

/**
 * A named element of a model holding one representation: a handle on a
 * native part.
 * Release it with {@link #delete()} or {@link #close()}; the garbage collector
 * releases one that is left unreachable.
 */
public class ModelData_Part implements AutoCloseable {
    private long swigCPtr;
    private final Cleaner.Cleanable release;

    ModelData_Part(long cPtr) {
        swigCPtr = cPtr;
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_ModelData_Part, cPtr);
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

    public String Name() {
        return MorviCoreJNI.ModelData_Part_Name(swigCPtr, this);
    }

    /** A new handle on the part's representation; the caller releases it. */
    public ModelData_PolyRepresentation Representation() {
        return new ModelData_PolyRepresentation(MorviCoreJNI.ModelData_Part_Representation(swigCPtr, this));
    }
}
