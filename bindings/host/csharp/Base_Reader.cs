namespace morvi {

using System;
using System.Runtime.InteropServices;

// The host's reader base: the address of the Base_Reader part of a reader.
// The proxy of the reader's format owns and releases the native object.
public class Base_Reader : IDisposable {
  private HandleRef swigCPtr;

  internal Base_Reader(IntPtr cPtr) {
    swigCPtr = new HandleRef(this, cPtr);
  }

  internal static HandleRef getCPtr(Base_Reader reader) {
    return reader == null ? new HandleRef(null, IntPtr.Zero) : reader.swigCPtr;
  }

  public virtual void Dispose() {
    swigCPtr = new HandleRef(null, IntPtr.Zero);
  }
}

}
