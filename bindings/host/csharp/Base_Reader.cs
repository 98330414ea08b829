namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The host's reader base: the address of the Base_Reader part of a reader.
/// The proxy of the reader's format owns and releases the native object.
/// Errors met while reading are thrown as managed exceptions: PLY_ReadError
/// for a file that cannot be read as it stands, BadLexicalCastException for a
/// number that does not convert, OutOfMemoryException when the host
/// allocator has no memory left.
///
/// Disposing of a reader that another thread is calling waits for the call
/// to return, and cancels a read first (through the reader's progress status,
/// which stays cancelled). A call on a disposed reader throws
/// ObjectDisposedException; disposing of a reader from inside a call on it,
/// as from the observer of its own read, throws InvalidOperationException.
///
/// A reader takes one call at a time: a call while another is in progress,
/// on another thread or from inside it (the observer of its own read calling
/// ReadFile), throws InvalidOperationException ("a call is in progress on
/// this reader") at once, without waiting, and leaves the call in progress
/// and the reader as they were.
/// </summary>
public class Base_Reader : IDisposable {
  private readonly NativeHandle handle;

  internal Base_Reader(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "reader", true);
  }

  // The address, 0 for null and once the reader is disposed of.
  internal static HandleRef getCPtr(Base_Reader reader) {
    return reader == null ? new HandleRef(null, IntPtr.Zero) : reader.handle.Address;
  }

  /// <summary>Ends the calls on the reader as the class says; the proxy of its format releases the native object.</summary>
  public virtual void Dispose() {
    DisposeHandle();
  }

  // Ends the calls on the reader as the class says. Answers the base
  // address the first time, when the owner releases the native reader, and
  // 0 after.
  internal HandleRef DisposeHandle() {
    return NativeHandle.Dispose(handle, CancelRead);
  }

  // Calls an entry point of the format's reader with the reader held.
  internal T Call<T>(Func<HandleRef, T> call) {
    return handle.Call(call);
  }

  /// <summary>
  /// Reads a file. False for an empty path, a file that does not open or a
  /// read that was cancelled, also by disposing of the reader; what a
  /// cancelled read got to stays with the reader for Transfer.
  /// </summary>
  public bool ReadFile(string path) {
    return handle.CallStoppable(
      reader => MorviCorePINVOKE.Checked(MorviCorePINVOKE.Base_Reader_ReadFile(reader, path)));
  }

  /// <summary>Adds what the last read collected to the model.</summary>
  public bool Transfer(ModelData_Model model) {
    return handle.Call(reader => NativeHandle.Call(ModelData_Model.Handle(model),
      modelAddress => MorviCorePINVOKE.Checked(MorviCorePINVOKE.Base_Reader_Transfer(reader, modelAddress))));
  }

  /// <summary>
  /// A new handle on the status that reads report to and are cancelled
  /// through; the caller disposes of it.
  /// </summary>
  public Base_ProgressStatus ProgressStatus() {
    return new Base_ProgressStatus(
      handle.Call(reader => MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.Base_Reader_ProgressStatus(reader))));
  }

  /// <summary>Makes later reads report to, and be cancelled through, the given status.</summary>
  public void SetProgressStatus(Base_ProgressStatus status) {
    handle.Run(reader => NativeHandle.Run(Base_ProgressStatus.Handle(status), statusAddress => {
      MorviCorePINVOKE.Base_Reader_SetProgressStatus(reader, statusAddress);
      MorviCorePINVOKE.ThrowPending();
    }));
  }

  /// <summary>The share of a whole import, in percent, that ReadFile accounts for.</summary>
  public float ReadShareOfProgress() {
    return handle.Call(reader => MorviCorePINVOKE.Checked(MorviCorePINVOKE.Base_Reader_ReadShareOfProgress(reader)));
  }

  // Has a read in progress stop at its next record, so that disposing waits
  // briefly. Without a block for the status handle the read is waited for
  // to its end.
  void CancelRead(HandleRef reader) {
    IntPtr status = MorviCorePINVOKE.Base_Reader_ProgressStatus(reader);
    try {
      MorviCorePINVOKE.ThrowPending();
    } catch (OutOfMemoryException) {
      return;
    }
    HandleRef held = new HandleRef(null, status);
    MorviCorePINVOKE.Base_ProgressStatus_Cancel(held);
    MorviCorePINVOKE.delete_Base_ProgressStatus(held);
  }
}

}
