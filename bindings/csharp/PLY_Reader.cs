namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The PLY reader: a handle on a native PLY_Reader, which it owns. Disposing
/// of a reader that another thread reads with cancels the read and waits for
/// it to end, as Base_Reader says.
/// </summary>
public class PLY_Reader : Base_Reader {
  private readonly IntPtr swigCPtr;
  private readonly bool swigCMemOwn;

  internal PLY_Reader(IntPtr cPtr, bool cMemoryOwn)
    : base(MorviPLYPINVOKE.PLY_Reader_SWIGUpcast(cPtr)) {
    swigCMemOwn = cMemoryOwn;
    swigCPtr = cPtr;
  }

  /// <summary>A new native reader with the default parameters, owned by this handle.</summary>
  public PLY_Reader()
    : this(MorviPLYPINVOKE.TakeNew(MorviPLYPINVOKE.new_PLY_Reader()), true) {
  }

  // The address, 0 for null and once the reader is disposed of.
  internal static HandleRef getCPtr(PLY_Reader reader) {
    return Base_Reader.getCPtr(reader).Handle == IntPtr.Zero ? new HandleRef(null, IntPtr.Zero)
                                                              : new HandleRef(reader, reader.swigCPtr);
  }

  /// <summary>Releases the native reader of a handle that was not disposed of.</summary>
  ~PLY_Reader() {
    Dispose();
  }

  /// <summary>Releases the native reader and everything it read.</summary>
  public override void Dispose() {
    if (DisposeHandle().Handle != IntPtr.Zero && swigCMemOwn) {
      MorviPLYPINVOKE.delete_PLY_Reader(new HandleRef(this, swigCPtr));
    }
    GC.SuppressFinalize(this);
  }

  /// <summary>
  /// A new handle on the reader's parameters: changes through it are the
  /// reader's. The caller disposes of it.
  /// </summary>
  public PLY_ReaderParameters Parameters() {
    IntPtr cPtr = Call(reader => MorviPLYPINVOKE.PLY_Reader_Parameters(new HandleRef(this, swigCPtr)));
    return new PLY_ReaderParameters(MorviPLYPINVOKE.TakeNew(cPtr), true);
  }

  /// <summary>
  /// Makes the reader share the implementation of the given parameters; null
  /// throws ArgumentNullException and leaves the reader as it was.
  /// </summary>
  public void SetParameters(PLY_ReaderParameters parameters) {
    Call(reader => PLY_ReaderParameters.Call(parameters, given => {
      MorviPLYPINVOKE.PLY_Reader_SetParameters(new HandleRef(this, swigCPtr), given);
      MorviPLYPINVOKE.ThrowPending();
      return true;
    }));
  }
}

}
