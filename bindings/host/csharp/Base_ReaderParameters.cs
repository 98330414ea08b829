namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The host's settings of every reader, on the Base_ReaderParameters part of
/// a parameters object. The proxy of the parameters' format owns and releases
/// the native object.
/// </summary>
public class Base_ReaderParameters : IDisposable {
  private HandleRef swigCPtr;

  internal Base_ReaderParameters(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  internal static HandleRef getCPtr(Base_ReaderParameters parameters) {
    return parameters == null ? new HandleRef(null, IntPtr.Zero) : parameters.swigCPtr;
  }

  /// <summary>Lets go of the parameters; the proxy of their format releases the native handle.</summary>
  public virtual void Dispose() {
    swigCPtr = new HandleRef(null, IntPtr.Zero);
  }

  /// <summary>The host's delayed conversion setting; a handle that holds nothing answers the default.</summary>
  public bool DelayedConversion() {
    return MorviCorePINVOKE.Base_ReaderParameters_DelayedConversion(swigCPtr);
  }

  /// <summary>Changes the delayed conversion setting; a handle that holds nothing ignores it.</summary>
  public void SetDelayedConversion(bool value) {
    MorviCorePINVOKE.Base_ReaderParameters_SetDelayedConversion(swigCPtr, value);
  }

  /// <summary>
  /// The number of handles, readers included, that share the implementation.
  /// </summary>
  public long UseCount() {
    return MorviCorePINVOKE.Base_ReaderParameters_UseCount(swigCPtr);
  }
}

}
