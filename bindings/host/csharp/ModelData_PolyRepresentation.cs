namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The polygonal representation of a part: a handle on a native
/// representation holding one poly shape.
/// Disposing waits for the calls that other threads make on it to return; a
/// call on a disposed one throws ObjectDisposedException.
/// </summary>
public class ModelData_PolyRepresentation : IDisposable {
  private readonly NativeHandle handle;

  internal ModelData_PolyRepresentation(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "poly representation");
  }

  /// <summary>Releases the native representation of a handle that was not disposed of.</summary>
  ~ModelData_PolyRepresentation() {
    Dispose();
  }

  /// <summary>Releases the handle; the part keeps its representation.</summary>
  public void Dispose() {
    HandleRef representation = NativeHandle.Dispose(handle, null);
    if (representation.Handle != IntPtr.Zero) {
      MorviCorePINVOKE.delete_ModelData_PolyRepresentation(representation);
    }
    GC.SuppressFinalize(this);
  }

  /// <summary>
  /// A new handle on the representation's triangle set; the caller disposes
  /// of it.
  /// </summary>
  public ModelData_IndexedTriangleSet PolyShape() {
    return new ModelData_IndexedTriangleSet(handle.Call(representation =>
      MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_PolyRepresentation_PolyShape(representation))));
  }
}

}
