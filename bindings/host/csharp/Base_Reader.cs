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
/// </summary>
public class Base_Reader : IDisposable {
  private HandleRef swigCPtr;

  internal Base_Reader(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  internal static HandleRef getCPtr(Base_Reader reader) {
    return reader == null ? new HandleRef(null, IntPtr.Zero) : reader.swigCPtr;
  }

  /// <summary>Lets go of the reader; the proxy of its format releases the native object.</summary>
  public virtual void Dispose() {
    swigCPtr = new HandleRef(null, IntPtr.Zero);
  }

  /// <summary>
  /// Reads a file. False for an empty path, a file that does not open or a
  /// read that was cancelled; what a cancelled read got to stays with the
  /// reader for Transfer.
  /// </summary>
  public bool ReadFile(string path) {
    bool read = MorviCorePINVOKE.Base_Reader_ReadFile(swigCPtr, path);
    MorviCorePINVOKE.ThrowPending();
    return read;
  }

  /// <summary>
  /// Adds what the last read collected to the model.
  /// </summary>
  public bool Transfer(ModelData_Model model) {
    bool transferred = MorviCorePINVOKE.Base_Reader_Transfer(swigCPtr, ModelData_Model.getCPtr(model));
    MorviCorePINVOKE.ThrowPending();
    return transferred;
  }

  /// <summary>
  /// A new handle on the status that reads report to and are cancelled
  /// through; the caller disposes of it.
  /// </summary>
  public Base_ProgressStatus ProgressStatus() {
    return new Base_ProgressStatus(MorviCorePINVOKE.TakeNew(MorviCorePINVOKE.Base_Reader_ProgressStatus(swigCPtr)));
  }

  /// <summary>
  /// Makes later reads report to, and be cancelled through, the given status.
  /// </summary>
  public void SetProgressStatus(Base_ProgressStatus status) {
    MorviCorePINVOKE.Base_Reader_SetProgressStatus(swigCPtr, Base_ProgressStatus.getCPtr(status));
    MorviCorePINVOKE.ThrowPending();
  }

  /// <summary>
  /// The share of a whole import, in percent, that ReadFile accounts for.
  /// </summary>
  public float ReadShareOfProgress() {
    float share = MorviCorePINVOKE.Base_Reader_ReadShareOfProgress(swigCPtr);
    MorviCorePINVOKE.ThrowPending();
    return share;
  }
}

}
