namespace morvi {

using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using System.Threading;

// The native address of a proxy and the calls that use it. A call holds the
// address from before its entry point is entered until it has returned;
// disposing waits until no call holds it, and from the moment disposing
// starts no call is given the address again. So a native object is never
// released under a call, whichever thread disposes of its proxy. (The
// finalizer needs none of this: a call passes the address in a HandleRef
// whose wrapper is the proxy, which keeps the proxy alive until the call
// returns.)
//
// The handle of a native object that takes one call at a time (a reader)
// refuses a call while another is in progress, on another thread or on the
// same one (from a progress observer), rather than wait for it: a wait would
// never end for an observer that waits for the calling thread.
sealed class NativeHandle {
  readonly object proxy;
  readonly IntPtr address;
  readonly string what;
  readonly bool oneCallAtATime;
  // One entry per call in progress: a thread that disposes of the proxy
  // from inside a call on it would wait for itself.
  readonly List<Thread> callers = new List<Thread>(1);
  int stoppableCalls;
  bool disposed;

  // `what` names the object in the exceptions of calls after disposing.
  internal NativeHandle(object proxy, IntPtr address, string what, bool oneCallAtATime = false) {
    this.proxy = proxy;
    this.address = address;
    this.what = what;
    this.oneCallAtATime = oneCallAtATime;
  }

  // Makes the call with the address held; a null handle, that of a null
  // proxy, gives it the address 0, which the native side refuses. Throws
  // ObjectDisposedException once disposing has started, and, for an object
  // that takes one call at a time, InvalidOperationException while a call is
  // in progress.
  internal static T Call<T>(NativeHandle handle, Func<HandleRef, T> call) {
    if (handle == null) {
      return call(new HandleRef(null, IntPtr.Zero));
    }
    HandleRef held = handle.Hold(false);
    try {
      return call(held);
    } finally {
      handle.Release(false);
    }
  }

  internal static void Run(NativeHandle handle, Action<HandleRef> action) {
    Call(handle, address => {
      action(address);
      return true;
    });
  }

  internal T Call<T>(Func<HandleRef, T> call) {
    return Call(this, call);
  }

  internal void Run(Action<HandleRef> action) {
    Run(this, action);
  }

  // A call that disposing may cut short (a read, which disposing cancels).
  internal T CallStoppable<T>(Func<HandleRef, T> call) {
    HandleRef held = Hold(true);
    try {
      return call(held);
    } finally {
      Release(true);
    }
  }

  HandleRef Hold(bool stoppable) {
    lock (callers) {
      if (disposed) {
        throw new ObjectDisposedException(what);
      }
      if (oneCallAtATime && callers.Count > 0) {
        throw new InvalidOperationException("a call is in progress on this " + what);
      }
      callers.Add(Thread.CurrentThread);
      if (stoppable) {
        ++stoppableCalls;
      }
      return new HandleRef(proxy, address);
    }
  }

  void Release(bool stoppable) {
    lock (callers) {
      callers.Remove(Thread.CurrentThread);
      if (stoppable) {
        --stoppableCalls;
      }
      if (callers.Count == 0) {
        Monitor.PulseAll(callers);
      }
    }
  }

  // The address, 0 once disposing has started.
  internal HandleRef Address {
    get {
      lock (callers) {
        return new HandleRef(disposed ? null : proxy, disposed ? IntPtr.Zero : address);
      }
    }
  }

  // Disposes of the handle, as the other form says. A null handle is that of
  // a proxy whose constructor threw before it was made, which is finalized
  // all the same: it has nothing to release.
  internal static HandleRef Dispose(NativeHandle handle, Action<HandleRef> stop) {
    return handle == null ? new HandleRef(null, IntPtr.Zero) : handle.Dispose(stop);
  }

  // Disposes of the handle: no call is given the address any more. When a
  // call that may be cut short holds it, `stop` is given the address first,
  // to have it end soon; then the calls in progress are waited for. Answers
  // the address for the first disposal, the one to release the native object
  // with, and 0 for every later one. Throws InvalidOperationException, and
  // leaves the handle as it was, when the calling thread holds the address
  // itself (a progress observer that disposes of the reader reading).
  internal HandleRef Dispose(Action<HandleRef> stop) {
    lock (callers) {
      if (disposed) {
        return new HandleRef(null, IntPtr.Zero);
      }
      if (callers.Contains(Thread.CurrentThread)) {
        throw new InvalidOperationException("the " + what + " cannot be disposed of inside a call on it");
      }
      disposed = true;
      HandleRef held = new HandleRef(proxy, address);
      if (stoppableCalls > 0) {
        stop(held);
      }
      bool interrupted = false;
      while (callers.Count > 0) {
        try {
          Monitor.Wait(callers);
        } catch (ThreadInterruptedException) {
          // The native object must not be released under a call; the
          // interruption is kept for the thread's next wait.
          interrupted = true;
        }
      }
      if (interrupted) {
        Thread.CurrentThread.Interrupt();
      }
      return held;
    }
  }
}

}
