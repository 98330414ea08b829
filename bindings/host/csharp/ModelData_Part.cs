namespace morvi {

using System;
using System.Runtime.InteropServices;

// A named element of a model holding one representation: a handle on a
// native part.
public class ModelData_Part : IDisposable {
  private HandleRef swigCPtr;

  internal ModelData_Part(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  ~ModelData_Part() {
    Dispose();
  }

  public void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        MorviCorePINVOKE.delete_ModelData_Part(swigCPtr);
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
    }
  }

  public string Name() {
    long length = MorviCorePINVOKE.ModelData_Part_Name(swigCPtr, null, 0);
    MorviCorePINVOKE.ThrowPending();
    char[] units = new char[length];
    MorviCorePINVOKE.ModelData_Part_Name(swigCPtr, units, units.LongLength);
    MorviCorePINVOKE.ThrowPending();
    return new string(units);
  }

  // A new handle on the part's representation; the caller disposes of it.
  public ModelData_PolyRepresentation Representation() {
    return new ModelData_PolyRepresentation(
      MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.ModelData_Part_Representation(swigCPtr)));
  }
}

}
