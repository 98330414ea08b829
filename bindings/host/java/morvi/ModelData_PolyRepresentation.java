package morvi;

import java.lang.ref.Cleaner;

/**
 * The polygonal representation of a part: a handle on a native
 * representation holding one poly shape.
 * Release it with {@link #delete()} or {@link #close()}; the garbage collector
 * releases one that is left unreachable. Closing waits for the calls that
 * other threads make on it to return; a call on a closed one throws
 * {@link IllegalStateException}.
 */
public class ModelData_PolyRepresentation implements AutoCloseable {
    private final NativeHandle handle;
    private final Cleaner.Cleanable release;

    ModelData_PolyRepresentation(long cPtr) {
        handle = new NativeHandle(cPtr, "poly representation");
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_ModelData_PolyRepresentation, cPtr);
    }

    /**
     * Releases the handle on the representation, after the calls in progress on it.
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
     * A new handle on the representation's triangle set; the caller releases it.
     *
     * @return the handle
     */
    public ModelData_IndexedTriangleSet PolyShape() {
        return new ModelData_IndexedTriangleSet(handle.call(
            representation -> MorviCoreJNI.ModelData_PolyRepresentation_PolyShape(representation, this)));
    }
}
