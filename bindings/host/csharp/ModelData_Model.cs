namespace morvi {

using System;
using System.Runtime.InteropServices;

// A model: the roots of a scene graph; a handle on a native model, which
// keeps what a reader's Transfer adds to it.
public class ModelData_Model : IDisposable {
  private HandleRef swigCPtr;

  internal ModelData_Model(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  // An empty model.
  public ModelData_Model()
    : this(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.new_ModelData_Model())) {
  }

  internal static HandleRef getCPtr(ModelData_Model obj) {
    return obj == null ? new HandleRef(null, IntPtr.Zero) : obj.swigCPtr;
  }

  ~ModelData_Model() {
    Dispose();
  }

  public void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        MorviCorePINVOKE.delete_ModelData_Model(swigCPtr);
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
    }
  }

  public long NumberOfRoots() {
    long count = MorviCorePINVOKE.ModelData_Model_NumberOfRoots(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return count;
  }

  // A new handle on root `index`; the caller disposes of it. Throws
  // ArgumentOutOfRangeException for an index past the roots.
  public ModelData_Part Root(long index) {
    return new ModelData_Part(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_Model_Root(swigCPtr, index)));
  }
}

}
