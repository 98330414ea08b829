namespace morvi {

using System;
using System.Runtime.InteropServices;

// The plug-in's C# entry points. The native side reports an error by calling
// one of the callbacks registered here, which keeps the managed exception
// until the proxy that made the call throws it; the callbacks are registered
// when this class is first used, before the first entry point is called.
class MorviPLYPINVOKE {
  delegate void ExceptionCallback(string message);
  delegate void ArgumentExceptionCallback(string message, string paramName);
  delegate string StringCallback(string text);

  [ThreadStatic] static Exception pendingException;

  // The native side keeps only function pointers to these delegates, so
  // static fields keep them alive for as long as it may call them.
  static readonly ExceptionCallback[] exceptionCallbacks = {
    message => SetPending(new ApplicationException(message)),
    message => SetPending(new ArithmeticException(message)),
    message => SetPending(new DivideByZeroException(message)),
    message => SetPending(new IndexOutOfRangeException(message)),
    message => SetPending(new InvalidCastException(message)),
    message => SetPending(new InvalidOperationException(message)),
    message => SetPending(new System.IO.IOException(message)),
    message => SetPending(new NullReferenceException(message)),
    message => SetPending(new OutOfMemoryException(message)),
    message => SetPending(new OverflowException(message)),
    message => SetPending(new SystemException(message)),
  };

  static readonly ArgumentExceptionCallback[] argumentExceptionCallbacks = {
    (message, paramName) => SetPending(new ArgumentException(message, paramName)),
    (message, paramName) => SetPending(new ArgumentNullException(paramName, message)),
    (message, paramName) => SetPending(new ArgumentOutOfRangeException(paramName, message)),
  };

  static readonly StringCallback stringCallback = text => text;

  static MorviPLYPINVOKE() {
    ExceptionCallback[] e = exceptionCallbacks;
    SWIGRegisterExceptionCallbacks_MorviPLY(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8], e[9], e[10]);
    ArgumentExceptionCallback[] a = argumentExceptionCallbacks;
    SWIGRegisterExceptionArgumentCallbacks_MorviPLY(a[0], a[1], a[2]);
    SWIGRegisterStringCallback_MorviPLY(stringCallback);
  }

  // One call reports at most one error; should another come before it is
  // thrown, the first one is the cause and is kept.
  static void SetPending(Exception exception) {
    if (pendingException == null) {
      pendingException = exception;
    }
  }

  // Throws what the last call reported, if anything.
  internal static void ThrowPending() {
    Exception exception = pendingException;
    if (exception != null) {
      pendingException = null;
      throw exception;
    }
  }

  // The address of an object that an entry point made. The entry point
  // answers null, and reports nothing, when the host allocator has no block
  // for the object itself; a proxy holding null would fail only later.
  internal static IntPtr TakeNew(IntPtr cPtr) {
    ThrowPending();
    if (cPtr == IntPtr.Zero) {
      throw new OutOfMemoryException();
    }
    return cPtr;
  }

  [DllImport("MorviPLY")]
  static extern void SWIGRegisterExceptionCallbacks_MorviPLY(
    ExceptionCallback application, ExceptionCallback arithmetic, ExceptionCallback divideByZero,
    ExceptionCallback indexOutOfRange, ExceptionCallback invalidCast, ExceptionCallback invalidOperation,
    ExceptionCallback io, ExceptionCallback nullReference, ExceptionCallback outOfMemory,
    ExceptionCallback overflow, ExceptionCallback system);

  [DllImport("MorviPLY")]
  static extern void SWIGRegisterExceptionArgumentCallbacks_MorviPLY(
    ArgumentExceptionCallback argument, ArgumentExceptionCallback argumentNull,
    ArgumentExceptionCallback argumentOutOfRange);

  [DllImport("MorviPLY")]
  static extern void SWIGRegisterStringCallback_MorviPLY(StringCallback callback);

  [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_new_PLY_ReaderParameters")]
  public static extern IntPtr new_PLY_ReaderParameters();

  [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_delete_PLY_ReaderParameters")]
  public static extern void delete_PLY_ReaderParameters(HandleRef parameters);

  [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_new_PLY_Reader")]
  public static extern IntPtr new_PLY_Reader();

  [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_delete_PLY_Reader")]
  public static extern void delete_PLY_Reader(HandleRef reader);

  [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_PLY_Reader_Parameters")]
  public static extern IntPtr PLY_Reader_Parameters(HandleRef reader);

  [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_PLY_Reader_SetParameters")]
  public static extern void PLY_Reader_SetParameters(HandleRef reader, HandleRef parameters);

  [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_PLY_Reader_SWIGUpcast")]
  public static extern IntPtr PLY_Reader_SWIGUpcast(IntPtr reader);

  [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_PLY_ReaderParameters_SWIGUpcast")]
  public static extern IntPtr PLY_ReaderParameters_SWIGUpcast(IntPtr parameters);
}

}
