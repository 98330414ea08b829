namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// Progress of a read, from 0 to 100, and its cancellation: a handle on a
/// native status. Handles on one status (a reader's, say) share it: a
/// cancellation through one is seen through all. Disposing waits for the
/// calls that other threads make on the handle, or with it, to return, but
/// not for a call of its observer that a read on another thread is making:
/// the observer may wait for the thread that disposes. A call on a disposed
/// one throws ObjectDisposedException.
/// </summary>
public class Base_ProgressStatus : IDisposable {
  private readonly NativeHandle handle;

  internal Base_ProgressStatus(IntPtr cPtr) {
    handle = new NativeHandle(this, cPtr, "progress status");
  }

  /// <summary>A status of its own, at 0 and not cancelled.</summary>
  public Base_ProgressStatus()
    : this(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.new_Base_ProgressStatus())) {
  }

  // The handle of a proxy, null for null.
  internal static NativeHandle Handle(Base_ProgressStatus status) {
    return status == null ? null : status.handle;
  }

  /// <summary>Releases the handle of one that was not disposed of.</summary>
  ~Base_ProgressStatus() {
    Dispose();
  }

  /// <summary>Releases this handle, and with it the observer set through it.</summary>
  public void Dispose() {
    HandleRef status = NativeHandle.Dispose(handle, null);
    if (status.Handle != IntPtr.Zero) {
      MorviCorePINVOKE.delete_Base_ProgressStatus(status);
    }
    GC.SuppressFinalize(this);
  }

  /// <summary>Asks the read to stop at its next record; may be called from any thread.</summary>
  public void Cancel() {
    handle.Run(status => {
      MorviCorePINVOKE.Base_ProgressStatus_Cancel(status);
      MorviCorePINVOKE.ThrowPending();
    });
  }

  /// <summary>Whether a cancellation was asked for and not reset since.</summary>
  public bool WasCanceled() {
    return handle.Call(status => MorviCorePINVOKE.Checked(MorviCorePINVOKE.Base_ProgressStatus_WasCanceled(status)));
  }

  /// <summary>Back to 0 and not cancelled, for the next read.</summary>
  public void Reset() {
    handle.Run(status => {
      MorviCorePINVOKE.Base_ProgressStatus_Reset(status);
      MorviCorePINVOKE.ThrowPending();
    });
  }

  /// <summary>The value reached, from 0 to 100.</summary>
  public double Value() {
    return handle.Call(status => MorviCorePINVOKE.Checked(MorviCorePINVOKE.Base_ProgressStatus_Value(status)));
  }

  /// <summary>
  /// Has the observer told of the value, on the reading thread, whenever it
  /// has moved on by at least 0.05 and when it reaches 100; null removes the
  /// observer. An exception that the observer throws cancels the read, and
  /// ReadFile throws it. The observer lasts as long as this handle, or until
  /// it is replaced; neither waits for a call of it under way on the reading
  /// thread, which holds the observer until it returns.
  /// </summary>
  public void SetObserver(Action<double> observer) {
    MorviCorePINVOKE.ObserverCallback callback = null;
    if (observer != null) {
      // An exception must not unwind through the native frames of the read;
      // the native side cancels the read when told of one.
      callback = value => {
        try {
          observer(value);
          return 0;
        } catch (Exception error) {
          MorviCorePINVOKE.SetPending(error);
          return 1;
        }
      };
    }
    handle.Run(status => {
      MorviCorePINVOKE.Base_ProgressStatus_SetObserver(status, callback);
      MorviCorePINVOKE.ThrowPending();
    });
  }
}

}
