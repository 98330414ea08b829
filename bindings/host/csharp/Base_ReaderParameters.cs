namespace morvi {

using System;
using System.Runtime.InteropServices;

// The host's settings of every reader, on the Base_ReaderParameters part of
// a parameters object. The proxy of the parameters' format owns and releases
// the native object.
public class Base_ReaderParameters : IDisposable {
  private HandleRef swigCPtr;

  internal Base_ReaderParameters(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  internal static HandleRef getCPtr(Base_ReaderParameters parameters) {
    return parameters == null ? new HandleRef(null, IntPtr.Zero) : parameters.swigCPtr;
  }

  public virtual void Dispose() {
    swigCPtr = new HandleRef(null, IntPtr.Zero);
  }

  public bool DelayedConversion() {
    return MorviCorePINVOKE.Base_ReaderParameters_DelayedConversion(swigCPtr);
  }

  public void SetDelayedConversion(bool value) {
    MorviCorePINVOKE.Base_ReaderParameters_SetDelayedConversion(swigCPtr, value);
  }

  // The number of handles, readers included, that share the implementation.
  public long UseCount() {
    return MorviCorePINVOKE.Base_ReaderParameters_UseCount(swigCPtr);
  }
}

}
