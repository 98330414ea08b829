namespace morvi {

using System;
using System.Runtime.InteropServices;

// A model: the roots of a scene graph; a handle on a native model, which
// keeps what a reader's Transfer adds to it.
// Disposing waits for the calls that other threads make on it, or with it,
// to return; a call on a disposed one throws ObjectDisposedException.
public class ModelData_Model : IDisposable {
  private readonly NativeHandle handle;

  internal ModelData_Model(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "model");
  }

  // An empty model.
  public ModelData_Model()
    : this(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.new_ModelData_Model())) {
  }

  // The handle of a proxy, null for null.
  internal static NativeHandle Handle(ModelData_Model model) {
    return model == null ? null : model.handle;
  }

  ~ModelData_Model() {
    Dispose();
  }

  public void Dispose() {
    HandleRef model = NativeHandle.Dispose(handle, null);
    if (model.Handle != IntPtr.Zero) {
      MorviCorePINVOKE.delete_ModelData_Model(model);
    }
    GC.SuppressFinalize(this);
  }

  public long NumberOfRoots() {
    return handle.Call(model => MorviCorePINVOKE.Checked(MorviCorePINVOKE.ModelData_Model_NumberOfRoots(model)));
  }

  // A new handle on root `index`; the caller disposes of it. Throws
  // ArgumentOutOfRangeException for an index past the roots.
  public ModelData_Part Root(long index) {
    return new ModelData_Part(
      handle.Call(model => MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_Model_Root(model, index))));
  }
}

}
