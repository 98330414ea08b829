namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The host's polygon mesh: points, polygons of any vertex count given as
/// indices into the points, and optionally colours given per polygon corner
/// as indices into the colours. A handle on a native set; each array comes
/// whole from one call.
/// </summary>
public class ModelData_IndexedTriangleSet : IDisposable {
  private HandleRef swigCPtr;

  internal ModelData_IndexedTriangleSet(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  /// <summary>Releases the native set of a handle that was not disposed of.</summary>
  ~ModelData_IndexedTriangleSet() {
    Dispose();
  }

  /// <summary>Releases this handle on the set; the representation keeps the set.</summary>
  public void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        MorviCorePINVOKE.delete_ModelData_IndexedTriangleSet(swigCPtr);
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
    }
  }

  /// <summary>The number of points.</summary>
  public long NumberOfPoints() {
    long count = MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfPoints(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return count;
  }

  /// <summary>The number of polygons.</summary>
  public long NumberOfPolygons() {
    long count = MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfPolygons(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return count;
  }

  /// <summary>
  /// The sum of the polygons' vertex counts.
  /// </summary>
  public long NumberOfCorners() {
    long count = MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfCorners(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return count;
  }

  /// <summary>The number of colours; 0 for a mesh without colours.</summary>
  public long NumberOfColors() {
    long count = MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfColors(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return count;
  }

  /// <summary>The number of colour indices: one per corner, or 0 for a mesh without colours.</summary>
  public long NumberOfColorIndices() {
    long count = MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfColorIndices(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return count;
  }

  /// <summary>
  /// Polygons with fewer than three corners or a corner outside the points.
  /// </summary>
  public long NumberOfInvalidPolygons() {
    long count = MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfInvalidPolygons(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return count;
  }

  /// <summary>
  /// The points as x, y, z of the first, then of the second, and so on.
  /// </summary>
  public double[] Points() {
    double[] values = new double[3 * NumberOfPoints()];
    MorviCorePINVOKE.ModelData_IndexedTriangleSet_Points(swigCPtr, values, values.LongLength);
    MorviCorePINVOKE.ThrowPending();
    return values;
  }

  /// <summary>
  /// The vertex count of each polygon.
  /// </summary>
  public int[] VertexCounts() {
    int[] values = new int[NumberOfPolygons()];
    MorviCorePINVOKE.ModelData_IndexedTriangleSet_VertexCounts(swigCPtr, values, values.LongLength);
    MorviCorePINVOKE.ThrowPending();
    return values;
  }

  /// <summary>
  /// The point index of each corner, polygon after polygon.
  /// </summary>
  public int[] Indices() {
    int[] values = new int[NumberOfCorners()];
    MorviCorePINVOKE.ModelData_IndexedTriangleSet_Indices(swigCPtr, values, values.LongLength);
    MorviCorePINVOKE.ThrowPending();
    return values;
  }

  /// <summary>
  /// The colours as red, green, blue, alpha of the first, then of the second, and so on.
  /// </summary>
  public float[] Colors() {
    float[] values = new float[4 * NumberOfColors()];
    MorviCorePINVOKE.ModelData_IndexedTriangleSet_Colors(swigCPtr, values, values.LongLength);
    MorviCorePINVOKE.ThrowPending();
    return values;
  }

  /// <summary>
  /// The colour index of each corner, in corner order.
  /// </summary>
  public int[] ColorIndices() {
    int[] values = new int[NumberOfColorIndices()];
    MorviCorePINVOKE.ModelData_IndexedTriangleSet_ColorIndices(swigCPtr, values, values.LongLength);
    MorviCorePINVOKE.ThrowPending();
    return values;
  }
}

}
