package morvi;

import java.lang.ref.Cleaner;

/**
 * The host's polygon mesh: points, polygons of any vertex count given as
 * indices into the points, and optionally colours given per polygon corner
 * as indices into the colours. A handle on a native set; each array comes
 * whole from one call.
 * Release it with {@link #delete()} or {@link #close()}; the garbage collector
 * releases one that is left unreachable. Closing waits for the calls that
 * other threads make on it to return; a call on a closed one throws
 * {@link IllegalStateException}.
 */
public class ModelData_IndexedTriangleSet implements AutoCloseable {
    private final NativeHandle handle;
    private final Cleaner.Cleanable release;

    ModelData_IndexedTriangleSet(long cPtr) {
        handle = new NativeHandle(cPtr, "indexed triangle set");
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_ModelData_IndexedTriangleSet, cPtr);
    }

    /**
     * Releases the native triangle set, after the calls in progress on it.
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
     * The number of points.
     *
     * @return the number
     */
    public long NumberOfPoints() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfPoints(set, this));
    }

    /**
     * The number of polygons.
     *
     * @return the number
     */
    public long NumberOfPolygons() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfPolygons(set, this));
    }

    /**
     * The sum of the polygons' vertex counts.
     *
     * @return the sum
     */
    public long NumberOfCorners() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfCorners(set, this));
    }

    /**
     * The number of colours.
     *
     * @return the number
     */
    public long NumberOfColors() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfColors(set, this));
    }

    /**
     * The number of colour indices: one for each corner of a coloured set,
     * none otherwise.
     *
     * @return the number
     */
    public long NumberOfColorIndices() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfColorIndices(set, this));
    }

    /**
     * Polygons with fewer than three corners or a corner outside the points.
     *
     * @return their number
     */
    public long NumberOfInvalidPolygons() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfInvalidPolygons(set, this));
    }

    /**
     * The points as x, y, z of the first, then of the second, and so on.
     *
     * @return a new array of three values per point
     */
    public double[] Points() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_Points(set, this));
    }

    /**
     * The vertex count of each polygon.
     *
     * @return a new array of one count per polygon
     */
    public int[] VertexCounts() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_VertexCounts(set, this));
    }

    /**
     * The point index of each corner, polygon after polygon.
     *
     * @return a new array of one index per corner
     */
    public int[] Indices() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_Indices(set, this));
    }

    /**
     * The colours as red, green, blue, alpha of the first, then of the second, and so on.
     *
     * @return a new array of four values per colour
     */
    public float[] Colors() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_Colors(set, this));
    }

    /**
     * The colour index of each corner, in corner order.
     *
     * @return a new array of one index per corner, empty without colours
     */
    public int[] ColorIndices() {
        return handle.call(set -> MorviCoreJNI.ModelData_IndexedTriangleSet_ColorIndices(set, this));
    }
}
