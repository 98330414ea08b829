namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// A named element of a model holding one representation: a handle on a
/// native part.
/// </summary>
public class ModelData_Part : IDisposable {
  private HandleRef swigCPtr;

  internal ModelData_Part(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  /// <summary>Releases the native part of a handle that was not disposed of.</summary>
  ~ModelData_Part() {
    Dispose();
  }

  /// <summary>Releases the handle; the model keeps its part.</summary>
  public void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        MorviCorePINVOKE.delete_ModelData_Part(swigCPtr);
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
    }
  }

  /// <summary>The part's name; the PLY reader's part has an empty one.</summary>
  public string Name() {
    long length = MorviCorePINVOKE.ModelData_Part_Name(swigCPtr, null, 0);
    MorviCorePINVOKE.ThrowPending();
    char[] units = new char[length];
    MorviCorePINVOKE.ModelData_Part_Name(swigCPtr, units, units.LongLength);
    MorviCorePINVOKE.ThrowPending();
    return new string(units);
  }

  /// <summary>
  /// A new handle on the part's representation; the caller disposes of it.
  /// </summary>
  public ModelData_PolyRepresentation Representation() {
    return new ModelData_PolyRepresentation(
      MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_Part_Representation(swigCPtr)));
  }
}

}
