namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The PLY reader: a handle on a native PLY_Reader, which it owns.
/// </summary>
public class PLY_Reader : Base_Reader {
  private HandleRef swigCPtr;
  private bool swigCMemOwn;

  internal PLY_Reader(IntPtr cPtr, bool cMemoryOwn)
    : base(MorviPLYPINVOKE.PLY_Reader_SWIGUpcast(cPtr)) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = new HandleRef(this, cPtr);
  }

  /// <summary>A new native reader with the default parameters, owned by this handle.</summary>
  public PLY_Reader()
    : this(MorviPLYPINVOKE.TakeNew(MorviPLYPINVOKE.new_PLY_Reader()), true) {
  }

  internal static HandleRef getCPtr(PLY_Reader reader) {
    return reader == null ? new HandleRef(null, IntPtr.Zero) : reader.swigCPtr;
  }

  /// <summary>Releases the native reader of a handle that was not disposed of.</summary>
  ~PLY_Reader() {
    Dispose();
  }

  /// <summary>Releases the native reader and everything it read.</summary>
  public override void Dispose() {
    lock (this) {
      if (swigCPtr.Handle != IntPtr.Zero) {
        if (swigCMemOwn) {
          swigCMemOwn = false;
          MorviPLYPINVOKE.delete_PLY_Reader(swigCPtr);
        }
        swigCPtr = new HandleRef(null, IntPtr.Zero);
      }
      GC.SuppressFinalize(this);
      base.Dispose();
    }
  }

  /// <summary>
  /// A new handle on the reader's parameters: changes through it are the
  /// reader's. The caller disposes of it.
  /// </summary>
  public PLY_ReaderParameters Parameters() {
    IntPtr cPtr = MorviPLYPINVOKE.PLY_Reader_Parameters(swigCPtr);
    return new PLY_ReaderParameters(MorviPLYPINVOKE.TakeNew(cPtr), true);
  }

  /// <summary>
  /// Makes the reader share the implementation of the given parameters; null
  /// throws ArgumentNullException and leaves the reader as it was.
  /// </summary>
  public void SetParameters(PLY_ReaderParameters parameters) {
    MorviPLYPINVOKE.PLY_Reader_SetParameters(swigCPtr, PLY_ReaderParameters.getCPtr(parameters));
    MorviPLYPINVOKE.ThrowPending();
  }
}

}
