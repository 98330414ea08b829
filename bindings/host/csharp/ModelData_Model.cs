namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// A model: the roots of a scene graph; a handle on a native model, which
/// keeps what a reader's Transfer adds to it.
/// Disposing waits for the calls that other threads make on it, or with it,
/// to return; a call on a disposed one throws ObjectDisposedException.
/// </summary>
public class ModelData_Model : IDisposable {
  private readonly NativeHandle handle;

  internal ModelData_Model(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "model");
  }

  /// <summary>An empty model.</summary>
  public ModelData_Model()
    : this(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.new_ModelData_Model())) {
  }

  // The handle of a proxy, null for null.
  internal static NativeHandle Handle(ModelData_Model model) {
    return model == null ? null : model.handle;
  }

  /// <summary>Releases the native model of a handle that was not disposed of.</summary>
  ~ModelData_Model() {
    Dispose();
  }

  /// <summary>Releases the native model.</summary>
  public void Dispose() {
    HandleRef model = NativeHandle.Dispose(handle, null);
    if (model.Handle != IntPtr.Zero) {
      MorviCorePINVOKE.delete_ModelData_Model(model);
    }
    GC.SuppressFinalize(this);
  }

  /// <summary>The number of parts at the model's root.</summary>
  public long NumberOfRoots() {
    return handle.Call(model => MorviCorePINVOKE.Checked(MorviCorePINVOKE.ModelData_Model_NumberOfRoots(model)));
  }

  /// <summary>
  /// A new handle on root `index`; the caller disposes of it. Throws
  /// ArgumentOutOfRangeException for an index past the roots.
  /// </summary>
  public ModelData_Part Root(long index) {
    return new ModelData_Part(
      handle.Call(model => MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_Model_Root(model, index))));
  }
}

}
