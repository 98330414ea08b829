namespace morvi {

using System;
using System.Runtime.InteropServices;

// The polygonal representation of a part: a handle on a native
// representation holding one poly shape.
public class ModelData_PolyRepresentation : IDisposable {
  private HandleRef swigCPtr;

  internal ModelData_PolyRepresentation(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  ~ModelData_PolyRepresentation() {
    Dispose();
  }

  public void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        MorviCorePINVOKE.delete_ModelData_PolyRepresentation(swigCPtr);
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
    }
  }

  // A new handle on the representation's triangle set; the caller disposes
  // of it.
  public ModelData_IndexedTriangleSet PolyShape() {
    return new ModelData_IndexedTriangleSet(
      MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_PolyRepresentation_PolyShape(swigCPtr)));
  }
}

}
