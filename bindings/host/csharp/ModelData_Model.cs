namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// A model: the roots of a scene graph; a handle on a native model, which
/// keeps what a reader's Transfer adds to it.
/// </summary>
public class ModelData_Model : IDisposable {
  private HandleRef swigCPtr;

  internal ModelData_Model(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  /// <summary>
  /// An empty model.
  /// </summary>
  public ModelData_Model()
    : this(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.new_ModelData_Model())) {
  }

  internal static HandleRef getCPtr(ModelData_Model obj) {
    return obj == null ? new HandleRef(null, IntPtr.Zero) : obj.swigCPtr;
  }

  /// <summary>Releases the native model of a handle that was not disposed of.</summary>
  ~ModelData_Model() {
    Dispose();
  }

  /// <summary>Releases the native model.</summary>
  public void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        MorviCorePINVOKE.delete_ModelData_Model(swigCPtr);
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
    }
  }

  /// <summary>The number of parts at the model's root.</summary>
  public long NumberOfRoots() {
    long count = MorviCorePINVOKE.ModelData_Model_NumberOfRoots(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return count;
  }

  /// <summary>
  /// A new handle on root `index`; the caller disposes of it. Throws
  /// ArgumentOutOfRangeException for an index past the roots.
  /// </summary>
  public ModelData_Part Root(long index) {
    return new ModelData_Part(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_Model_Root(swigCPtr, index)));
  }
}

}
