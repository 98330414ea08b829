namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The host's settings of every reader, on the Base_ReaderParameters part of
/// a parameters object. The proxy of the parameters' format owns and releases
/// the native object. Disposing waits for the calls that other threads make
/// on the object, or with it, to return; a call on a disposed one throws
/// ObjectDisposedException.
/// </summary>
public class Base_ReaderParameters : IDisposable {
  private readonly NativeHandle handle;

  internal Base_ReaderParameters(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "reader parameters");
  }

  // The address, 0 for null and once the parameters are disposed of.
  internal static HandleRef getCPtr(Base_ReaderParameters parameters) {
    return parameters == null ? new HandleRef(null, IntPtr.Zero) : parameters.handle.Address;
  }

  // The handle of a proxy, null for null.
  internal static NativeHandle Handle(Base_ReaderParameters parameters) {
    return parameters == null ? null : parameters.handle;
  }

  /// <summary>Ends the calls on the parameters; the proxy of their format releases the native handle.</summary>
  public virtual void Dispose() {
    DisposeHandle();
  }

  // Waits for the calls in progress and ends the calls to come. Answers the
  // base address the first time, when the owner releases the native object,
  // and 0 after.
  internal HandleRef DisposeHandle() {
    return NativeHandle.Dispose(handle, null);
  }

  /// <summary>The host's delayed conversion setting.</summary>
  public bool DelayedConversion() {
    return handle.Call(parameters => MorviCorePINVOKE.Base_ReaderParameters_DelayedConversion(parameters));
  }

  /// <summary>Changes the delayed conversion setting.</summary>
  public void SetDelayedConversion(bool value) {
    handle.Run(parameters => MorviCorePINVOKE.Base_ReaderParameters_SetDelayedConversion(parameters, value));
  }

  /// <summary>The number of handles, readers included, that share the implementation.</summary>
  public long UseCount() {
    return handle.Call(parameters => MorviCorePINVOKE.Base_ReaderParameters_UseCount(parameters));
  }
}

}
