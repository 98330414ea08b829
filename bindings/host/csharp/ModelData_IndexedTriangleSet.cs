namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The host's polygon mesh: points, polygons of any vertex count given as
/// indices into the points, and optionally colours given per polygon corner
/// as indices into the colours. A handle on a native set; each array comes
/// whole from one call.
/// Disposing waits for the calls that other threads make on it to return; a
/// call on a disposed one throws ObjectDisposedException.
/// </summary>
public class ModelData_IndexedTriangleSet : IDisposable {
  private readonly NativeHandle handle;

  internal ModelData_IndexedTriangleSet(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "indexed triangle set");
  }

  /// <summary>Releases the native set of a handle that was not disposed of.</summary>
  ~ModelData_IndexedTriangleSet() {
    Dispose();
  }

  /// <summary>Releases this handle on the set; the representation keeps the set.</summary>
  public void Dispose() {
    HandleRef set = NativeHandle.Dispose(handle, null);
    if (set.Handle != IntPtr.Zero) {
      MorviCorePINVOKE.delete_ModelData_IndexedTriangleSet(set);
    }
    GC.SuppressFinalize(this);
  }

  long Count(Func<HandleRef, long> entryPoint) {
    return handle.Call(set => MorviCorePINVOKE.Checked(entryPoint(set)));
  }

  /// <summary>The number of points.</summary>
  public long NumberOfPoints() {
    return Count(MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfPoints);
  }

  /// <summary>The number of polygons.</summary>
  public long NumberOfPolygons() {
    return Count(MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfPolygons);
  }

  /// <summary>The sum of the polygons' vertex counts.</summary>
  public long NumberOfCorners() {
    return Count(MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfCorners);
  }

  /// <summary>The number of colours; 0 for a mesh without colours.</summary>
  public long NumberOfColors() {
    return Count(MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfColors);
  }

  /// <summary>The number of colour indices: one per corner, or 0 for a mesh without colours.</summary>
  public long NumberOfColorIndices() {
    return Count(MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfColorIndices);
  }

  /// <summary>Polygons with fewer than three corners or a corner outside the points.</summary>
  public long NumberOfInvalidPolygons() {
    return Count(MorviCorePINVOKE.ModelData_IndexedTriangleSet_NumberOfInvalidPolygons);
  }

  /// <summary>The points as x, y, z of the first, then of the second, and so on.</summary>
  public double[] Points() {
    double[] values = new double[3 * NumberOfPoints()];
    handle.Run(set => {
      MorviCorePINVOKE.ModelData_IndexedTriangleSet_Points(set, values, values.LongLength);
      MorviCorePINVOKE.ThrowPending();
    });
    return values;
  }

  /// <summary>The vertex count of each polygon.</summary>
  public int[] VertexCounts() {
    int[] values = new int[NumberOfPolygons()];
    handle.Run(set => {
      MorviCorePINVOKE.ModelData_IndexedTriangleSet_VertexCounts(set, values, values.LongLength);
      MorviCorePINVOKE.ThrowPending();
    });
    return values;
  }

  /// <summary>The point index of each corner, polygon after polygon.</summary>
  public int[] Indices() {
    int[] values = new int[NumberOfCorners()];
    handle.Run(set => {
      MorviCorePINVOKE.ModelData_IndexedTriangleSet_Indices(set, values, values.LongLength);
      MorviCorePINVOKE.ThrowPending();
    });
    return values;
  }

  /// <summary>The colours as red, green, blue, alpha of the first, then of the second, and so on.</summary>
  public float[] Colors() {
    float[] values = new float[4 * NumberOfColors()];
    handle.Run(set => {
      MorviCorePINVOKE.ModelData_IndexedTriangleSet_Colors(set, values, values.LongLength);
      MorviCorePINVOKE.ThrowPending();
    });
    return values;
  }

  /// <summary>The colour index of each corner, in corner order.</summary>
  public int[] ColorIndices() {
    int[] values = new int[NumberOfColorIndices()];
    handle.Run(set => {
      MorviCorePINVOKE.ModelData_IndexedTriangleSet_ColorIndices(set, values, values.LongLength);
      MorviCorePINVOKE.ThrowPending();
    });
    return values;
  }
}

}
