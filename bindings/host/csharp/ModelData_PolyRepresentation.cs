namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The polygonal representation of a part: a handle on a native
/// representation holding one poly shape.
/// </summary>
public class ModelData_PolyRepresentation : IDisposable {
  private HandleRef swigCPtr;

  internal ModelData_PolyRepresentation(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  /// <summary>Releases the native representation of a handle that was not disposed of.</summary>
  ~ModelData_PolyRepresentation() {
    Dispose();
  }

  /// <summary>Releases the handle; the part keeps its representation.</summary>
  public void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        MorviCorePINVOKE.delete_ModelData_PolyRepresentation(swigCPtr);
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
    }
  }

  /// <summary>
  /// A new handle on the representation's triangle set; the caller disposes
  /// of it.
  /// </summary>
  public ModelData_IndexedTriangleSet PolyShape() {
    return new ModelData_IndexedTriangleSet(
      MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_PolyRepresentation_PolyShape(swigCPtr)));
  }
}

}
