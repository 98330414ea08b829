namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// A named element of a model holding one representation: a handle on a
/// native part.
/// Disposing waits for the calls that other threads make on it to return; a
/// call on a disposed one throws ObjectDisposedException.
/// </summary>
public class ModelData_Part : IDisposable {
  private readonly NativeHandle handle;

  internal ModelData_Part(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "part");
  }

  /// <summary>Releases the native part of a handle that was not disposed of.</summary>
  ~ModelData_Part() {
    Dispose();
  }

  /// <summary>Releases the handle; the model keeps its part.</summary>
  public void Dispose() {
    HandleRef part = NativeHandle.Dispose(handle, null);
    if (part.Handle != IntPtr.Zero) {
      MorviCorePINVOKE.delete_ModelData_Part(part);
    }
    GC.SuppressFinalize(this);
  }

  /// <summary>The part's name; the PLY reader's part has an empty one.</summary>
  public string Name() {
    return handle.Call(part => {
      long length = MorviCorePINVOKE.Checked(MorviCorePINVOKE.ModelData_Part_Name(part, null, 0));
      char[] units = new char[length];
      MorviCorePINVOKE.ModelData_Part_Name(part, units, units.LongLength);
      MorviCorePINVOKE.ThrowPending();
      return new string(units);
    });
  }

  /// <summary>A new handle on the part's representation; the caller disposes of it.</summary>
  public ModelData_PolyRepresentation Representation() {
    return new ModelData_PolyRepresentation(
      handle.Call(part => MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_Part_Representation(part))));
  }
}

}
