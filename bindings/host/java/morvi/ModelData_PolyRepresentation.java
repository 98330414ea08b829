package morvi;

import java.lang.ref.Cleaner;

/**
 * The polygonal representation of a part: a handle on a native
 * representation holding one poly shape.
 * Release it with {@link #delete()} or {@link #close()}; the garbage collector
 * releases one that is left unreachable.
 */
public class ModelData_PolyRepresentation implements AutoCloseable {
    private long swigCPtr;
    private final Cleaner.Cleanable release;

    ModelData_PolyRepresentation(long cPtr) {
        swigCPtr = cPtr;
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_ModelData_PolyRepresentation, cPtr);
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

    /** A new handle on the representation's triangle set; the caller releases it. */
    public ModelData_IndexedTriangleSet PolyShape() {
        return new ModelData_IndexedTriangleSet(MorviCoreJNI.ModelData_PolyRepresentation_PolyShape(swigCPtr, this));
    }
}
