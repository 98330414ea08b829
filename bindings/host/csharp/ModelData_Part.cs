namespace morvi {

using System;
using System.Runtime.InteropServices;

// A named element of a model holding one representation: a handle on a
// native part.
// Disposing waits for the calls that other threads make on it to return; a
// call on a disposed one throws ObjectDisposedException.
public class ModelData_Part : IDisposable {
  private readonly NativeHandle handle;

  internal ModelData_Part(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "part");
  }

  ~ModelData_Part() {
    Dispose();
  }

  public void Dispose() {
    HandleRef part = NativeHandle.Dispose(handle, null);
    if (part.Handle != IntPtr.Zero) {
      MorviCorePINVOKE.delete_ModelData_Part(part);
    }
    GC.SuppressFinalize(this);
  }

  public string Name() {
    return handle.Call(part => {
      long length = MorviCorePINVOKE.Checked(MorviCorePINVOKE.ModelData_Part_Name(part, null, 0));
      char[] units = new char[length];
      MorviCorePINVOKE.ModelData_Part_Name(part, units, units.LongLength);
      MorviCorePINVOKE.ThrowPending();
      return new string(units);
    });
  }

  // A new handle on the part's representation; the caller disposes of it.
  public ModelData_PolyRepresentation Representation() {
    return new ModelData_PolyRepresentation(
      handle.Call(part => MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_Part_Representation(part))));
  }
}

}
