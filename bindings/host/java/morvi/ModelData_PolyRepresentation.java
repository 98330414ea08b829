package morvi;

/**
 * The polygonal representation of a part: a handle on a native
 * representation holding one poly shape.
 * Release it with {@link #delete()} or {@link #close()}.
 */
public class ModelData_PolyRepresentation implements AutoCloseable {
    private long swigCPtr;

    ModelData_PolyRepresentation(long cPtr) {
        swigCPtr = cPtr;
    }

    public synchronized void delete() {
        if (swigCPtr != 0) {
            MorviCoreJNI.delete_ModelData_PolyRepresentation(swigCPtr);
            swigCPtr = 0;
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
