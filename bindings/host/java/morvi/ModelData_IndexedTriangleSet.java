package morvi;

import java.lang.ref.Cleaner;

/**
 * The host's polygon mesh: points, polygons of any vertex count given as
 * indices into the points, and optionally colours given per polygon corner
 * as indices into the colours. A handle on a native set; each array comes
 * whole from one call.
 * Release it with {@link #delete()} or {@link #close()}; the garbage collector
 * releases one that is left unreachable.
 */
public class ModelData_IndexedTriangleSet implements AutoCloseable {
    private long swigCPtr;
    private final Cleaner.Cleanable release;

    ModelData_IndexedTriangleSet(long cPtr) {
        swigCPtr = cPtr;
        release = NativeObjects.releaseWith(this, MorviCoreJNI::delete_ModelData_IndexedTriangleSet, cPtr);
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

    public long NumberOfPoints() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfPoints(swigCPtr, this);
    }

    public long NumberOfPolygons() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfPolygons(swigCPtr, this);
    }

    /** The sum of the polygons' vertex counts. */
    public long NumberOfCorners() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfCorners(swigCPtr, this);
    }

    public long NumberOfColors() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfColors(swigCPtr, this);
    }

    public long NumberOfColorIndices() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfColorIndices(swigCPtr, this);
    }

    /** Polygons with fewer than three corners or a corner outside the points. */
    public long NumberOfInvalidPolygons() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_NumberOfInvalidPolygons(swigCPtr, this);
    }

    /** The points as x, y, z of the first, then of the second, and so on. */
    public double[] Points() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_Points(swigCPtr, this);
    }

    /** The vertex count of each polygon. */
    public int[] VertexCounts() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_VertexCounts(swigCPtr, this);
    }

    /** The point index of each corner, polygon after polygon. */
    public int[] Indices() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_Indices(swigCPtr, this);
    }

    /** The colours as red, green, blue, alpha of the first, then of the second, and so on. */
    public float[] Colors() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_Colors(swigCPtr, this);
    }

    /** The colour index of each corner, in corner order. */
    public int[] ColorIndices() {
        return MorviCoreJNI.ModelData_IndexedTriangleSet_ColorIndices(swigCPtr, this);
    }
}
