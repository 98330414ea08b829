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
  private readonly IntPtr swigCPtr;
  private readonly bool swigCMemOwn;

  internal PLY_ReaderParameters(IntPtr cPtr, bool cMemoryOwn)
    : base(MorviPLYPINVOKE.PLY_ReaderParameters_SWIGUpcast(cPtr)) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  /// <summary>
  /// A handle on a new implementation with the host's defaults.
  /// </summary>
  public PLY_ReaderParameters()
    : this(MorviPLYPINVOKE.TakeNew(MorviPLYPINVOKE.new_PLY_ReaderParameters()), true) {
  }

  // The address, 0 for null and once the parameters are disposed of.
  internal static HandleRef getCPtr(PLY_ReaderParameters parameters) {
    return Base_ReaderParameters.getCPtr(parameters).Handle == IntPtr.Zero
             ? new HandleRef(null, IntPtr.Zero) : new HandleRef(parameters, parameters.swigCPtr);
  }

  // Makes the call with the address of the parameters held, 0 for null.
  // Throws ObjectDisposedException for parameters disposed of.
  internal static T Call<T>(PLY_ReaderParameters parameters, Func<HandleRef, T> call) {
    if (parameters == null) {
      return call(new HandleRef(null, IntPtr.Zero));
    }
    return NativeHandle.Call(Handle(parameters), @base => call(new HandleRef(parameters, parameters.swigCPtr)));
  }

  /// <summary>Releases the handle of one that was not disposed of.</summary>
  ~PLY_ReaderParameters() {
    Dispose();
  }

  /// <summary>Releases this handle; the implementation lives on while another handle or a reader shares it.</summary>
  public override void Dispose() {
    if (DisposeHandle().Handle != IntPtr.Zero && swigCMemOwn) {
      MorviPLYPINVOKE.delete_PLY_ReaderParameters(new HandleRef(this, swigCPtr));
    }
    GC.SuppressFinalize(this);
  }
}

}
