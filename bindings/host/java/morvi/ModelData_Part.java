package morvi;

import java.lang.ref.Cleaner;

/**
 * A named element of a model holding one representation: a handle on a
 * native part.
 * Release it with {@link #delete()} or {@link #close()}; the garbage collector
 * releases one that is left unreachable. Closing waits for the calls that
 * other threads make on it to return; a call on a closed one throws
 * {@link IllegalStateException}.
 */
public class ModelData_Part implements AutoCloseable {
    private final NativeHandle handle;
    private final Cleaner.Cleanable release;

    ModelData_Part(long cPtr) {
        handle = new NativeHandle(cPtr, "part");
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_ModelData_Part, cPtr);
    }

    /**
     * Releases the handle on the part, after the calls in progress on it.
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
     * The part's name; empty for the part that the PLY reader adds.
     *
     * @return the name
     */
    public String Name() {
        return handle.call(part -> MorviCoreJNI.ModelData_Part_Name(part, this));
    }

    /**
     * A new handle on the part's representation; the caller releases it.
     *
     * @return the handle
     */
    public ModelData_PolyRepresentation Representation() {
        return new ModelData_PolyRepresentation(
            handle.call(part -> MorviCoreJNI.ModelData_Part_Representation(part, this)));
    }
}
