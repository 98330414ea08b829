namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// Settings of the PLY reader: a handle on a native PLY_ReaderParameters,
/// whose implementation object it may share with other handles and with
/// readers. Disposing of it releases this handle only; the implementation
/// lives on while another handle or a reader shares it.
/// </summary>
public class PLY_ReaderParameters : Base_ReaderParameters {
  private HandleRef swigCPtr;
  private bool swigCMemOwn;

  internal PLY_ReaderParameters(IntPtr cPtr, bool cMemoryOwn)
    : base(MorviPLYPINVOKE.PLY_ReaderParameters_SWIGUpcast(cPtr)) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = new HandleRef(this, cPtr);
  }

  /// <summary>
  /// A handle on a new implementation with the host's defaults.
  /// </summary>
  public PLY_ReaderParameters()
    : this(MorviPLYPINVOKE.TakeNew(MorviPLYPINVOKE.new_PLY_ReaderParameters()), true) {
  }

  internal static HandleRef getCPtr(PLY_ReaderParameters parameters) {
    return parameters == null ? new HandleRef(null, IntPtr.Zero) : parameters.swigCPtr;
  }

  /// <summary>Releases the handle of one that was not disposed of.</summary>
  ~PLY_ReaderParameters() {
    Dispose();
  }

  /// <summary>Releases this handle; the implementation lives on while another handle or a reader shares it.</summary>
  public override void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        if (swigCMemOwn) {
          swigCMemOwn = false;
          MorviPLYPINVOKE.delete_PLY_ReaderParameters(swigCPtr);
        }
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
      base.Dispose();
    }
  }
}

}
