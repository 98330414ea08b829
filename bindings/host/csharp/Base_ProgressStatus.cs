namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// Progress of a read, from 0 to 100, and its cancellation: a handle on a
/// native status. Handles on one status (a reader's, say) share it: a
/// cancellation through one is seen through all.
/// </summary>
public class Base_ProgressStatus : IDisposable {
  private HandleRef swigCPtr;
  // The native side keeps only a function pointer to it.
  private MorviCorePINVOKE.ObserverCallback observerCallback;

  internal Base_ProgressStatus(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  /// <summary>
  /// A status of its own, at 0 and not cancelled.
  /// </summary>
  public Base_ProgressStatus()
    : this(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.new_Base_ProgressStatus())) {
  }

  internal static HandleRef getCPtr(Base_ProgressStatus status) {
    return status == null ? new HandleRef(null, IntPtr.Zero) : status.swigCPtr;
  }

  /// <summary>Releases the handle of one that was not disposed of.</summary>
  ~Base_ProgressStatus() {
    Dispose();
  }

  /// <summary>
  /// Releases this handle, and with it the observer set through it.
  /// </summary>
  public void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        MorviCorePINVOKE.delete_Base_ProgressStatus(swigCPtr);
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      // The native side let go of the observer with the handle.
      GC.KeepAlive(observerCallback);
      observerCallback = null;
      GC.SuppressFinalize(this);
    }
  }

  /// <summary>
  /// Asks the read to stop at its next record; may be called from any thread.
  /// </summary>
  public void Cancel() {
    MorviCorePINVOKE.Base_ProgressStatus_Cancel(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
  }

  /// <summary>Whether a cancellation was asked for and not reset since.</summary>
  public bool WasCanceled() {
    bool canceled = MorviCorePINVOKE.Base_ProgressStatus_WasCanceled(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return canceled;
  }

  /// <summary>
  /// Back to 0 and not cancelled, for the next read.
  /// </summary>
  public void Reset() {
    MorviCorePINVOKE.Base_ProgressStatus_Reset(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
  }

  /// <summary>
  /// The value reached, from 0 to 100.
  /// </summary>
  public double Value() {
    double value = MorviCorePINVOKE.Base_ProgressStatus_Value(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return value;
  }

  /// <summary>
  /// Has the observer told of the value, on the reading thread, whenever it
  /// has moved on by at least 0.05 and when it reaches 100; null removes the
  /// observer. An exception that the observer throws cancels the read, and
  /// ReadFile throws it. The observer lasts as long as this handle.
  /// </summary>
  public void SetObserver(Action<double> observer) {
    MorviCorePINVOKE.ObserverCallback callback = null;
    if (observer != null) {
      // An exception must not unwind through the native frames of the read.
      callback = value => {
        try {
          observer(value);
        } catch (Exception error) {
          MorviCorePINVOKE.SetPending(error);
          MorviCorePINVOKE.Base_ProgressStatus_Cancel(swigCPtr);
        }
      };
    }
    MorviCorePINVOKE.Base_ProgressStatus_SetObserver(swigCPtr, callback);
    MorviCorePINVOKE.ThrowPending();
    observerCallback = callback;
  }
}

}
