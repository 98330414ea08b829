namespace morvi {

using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

// Drives the plug-in's C# entry points through the proxies on Mono, with the
// managed side's callbacks registered.
static class MorviPLYBindingsTest {
  static int Main() {
    return TestCheck.Run(new List<KeyValuePair<string, Action>> {
      Case("new objects hold the host's defaults, unshared", NewObjects),
      Case("Parameters twice gives two handles on one implementation", ParametersShareTheReaders),
      Case("SetParameters shares, and outlives the caller's handle", SetParametersShares),
      Case("SetParameters with null raises and leaves the reader as it was", SetNullParameters),
      Case("deleting null does nothing", DeleteNull),
      Case("the upcasts answer their argument", Upcasts),
      Case("no block for the object itself: null and nothing raised", OwnAllocationFails),
      Case("a later allocation failure is raised as OutOfMemoryException", LaterAllocationFails),
    });
  }

  static KeyValuePair<string, Action> Case(string name, Action run) {
    return new KeyValuePair<string, Action>(name, run);
  }

  static void NewObjects() {
    using (PLY_ReaderParameters parameters = new PLY_ReaderParameters())
    using (PLY_Reader reader = new PLY_Reader())
    using (PLY_ReaderParameters readers = reader.Parameters()) {
      TestCheck.Equal(1L, parameters.UseCount(), "use count of new parameters");
      TestCheck.Equal(false, parameters.DelayedConversion(), "delayed conversion of new parameters");
      TestCheck.Equal(2L, readers.UseCount(), "use count of a new reader's parameters, with the handle");
      TestCheck.Equal(false, readers.DelayedConversion(), "delayed conversion of a new reader");
      parameters.SetDelayedConversion(true);
      TestCheck.Equal(false, readers.DelayedConversion(), "the reader's after a change to other parameters");
    }
  }

  static void ParametersShareTheReaders() {
    using (PLY_Reader reader = new PLY_Reader())
    using (PLY_ReaderParameters first = reader.Parameters())
    using (PLY_ReaderParameters second = reader.Parameters()) {
      TestCheck.True(PLY_ReaderParameters.getCPtr(first).Handle != PLY_ReaderParameters.getCPtr(second).Handle,
                     "two calls answer two objects");
      TestCheck.Equal(3L, second.UseCount(), "use count with the reader's and two handles");
      first.SetDelayedConversion(true);
      TestCheck.Equal(true, second.DelayedConversion(), "a change through one handle, seen by the other");

      first.Dispose();
      TestCheck.Equal(2L, second.UseCount(), "use count after one handle is deleted");
      TestCheck.Equal(true, second.DelayedConversion(), "the other handle after the deletion");
      using (PLY_ReaderParameters third = reader.Parameters()) {
        TestCheck.Equal(true, third.DelayedConversion(), "the reader's own parameters after the deletion");
      }
    }
  }

  static void SetParametersShares() {
    using (PLY_Reader reader = new PLY_Reader()) {
      using (PLY_ReaderParameters parameters = new PLY_ReaderParameters()) {
        reader.SetParameters(parameters);
        TestCheck.Equal(2L, parameters.UseCount(), "use count of parameters given to a reader");
        parameters.SetDelayedConversion(true);
      }
      using (PLY_ReaderParameters readers = reader.Parameters()) {
        TestCheck.Equal(2L, readers.UseCount(), "use count of the reader's and one handle");
        TestCheck.Equal(true, readers.DelayedConversion(), "a change made before the caller deleted its handle");
      }
    }
  }

  static void SetNullParameters() {
    using (PLY_Reader reader = new PLY_Reader())
    using (PLY_ReaderParameters readers = reader.Parameters()) {
      readers.SetDelayedConversion(true);
      ArgumentNullException error =
        TestCheck.Throws<ArgumentNullException>(() => reader.SetParameters(null), "SetParameters(null)");
      TestCheck.Equal("morvi::PLY_ReaderParameters & type is null", error.Message, "message");
      TestCheck.Equal(null, error.ParamName, "parameter name");
      TestCheck.Equal(2L, readers.UseCount(), "use count of the reader's parameters afterwards");
      TestCheck.Equal(true, readers.DelayedConversion(), "the reader's parameters afterwards");
    }
  }

  static void DeleteNull() {
    MorviPLYPINVOKE.delete_PLY_Reader(new HandleRef(null, IntPtr.Zero));
    MorviPLYPINVOKE.delete_PLY_ReaderParameters(new HandleRef(null, IntPtr.Zero));
    MorviPLYPINVOKE.ThrowPending();

    // A proxy releases its object once, however often it is disposed of.
    PLY_Reader reader = new PLY_Reader();
    reader.Dispose();
    reader.Dispose();
    TestCheck.Equal(IntPtr.Zero, PLY_Reader.getCPtr(reader).Handle, "address of a deleted reader");
  }

  static void Upcasts() {
    using (PLY_Reader reader = new PLY_Reader())
    using (PLY_ReaderParameters parameters = new PLY_ReaderParameters()) {
      foreach (IntPtr address in new[] { IntPtr.Zero, PLY_Reader.getCPtr(reader).Handle }) {
        TestCheck.Equal(address, MorviPLYPINVOKE.PLY_Reader_SWIGUpcast(address), "reader upcast of " + address);
      }
      foreach (IntPtr address in new[] { IntPtr.Zero, PLY_ReaderParameters.getCPtr(parameters).Handle }) {
        TestCheck.Equal(address, MorviPLYPINVOKE.PLY_ReaderParameters_SWIGUpcast(address),
                        "parameters upcast of " + address);
      }
      TestCheck.Equal(PLY_Reader.getCPtr(reader).Handle, Base_Reader.getCPtr(reader).Handle,
                      "the reader proxy's base");
      TestCheck.Equal(PLY_ReaderParameters.getCPtr(parameters).Handle,
                      Base_ReaderParameters.getCPtr(parameters).Handle, "the parameters proxy's base");
    }
  }

  static void OwnAllocationFails() {
    using (PLY_Reader reader = new PLY_Reader()) {
      foreach (KeyValuePair<string, Func<IntPtr>> entryPoint in AllocatingEntryPoints(reader)) {
        FailAllocations(0, 1);
        TestCheck.Equal(IntPtr.Zero, entryPoint.Value(), entryPoint.Key);
        MorviPLYPINVOKE.ThrowPending();
      }
      FailAllocations(0, 1);
      TestCheck.Throws<OutOfMemoryException>(() => new PLY_ReaderParameters(), "the proxy of no object");
    }
  }

  // Every allocation that the object's construction makes after its own
  // block fails in turn; the first call that makes no more allocations than
  // that succeeds and ends the sweep.
  static void LaterAllocationFails() {
    var constructors = new Dictionary<string, Func<IntPtr>> {
      { "new_PLY_ReaderParameters", MorviPLYPINVOKE.new_PLY_ReaderParameters },
      { "new_PLY_Reader", MorviPLYPINVOKE.new_PLY_Reader },
    };
    foreach (KeyValuePair<string, Func<IntPtr>> constructor in constructors) {
      int failed = 0;
      for (long skip = 1;; ++skip) {
        FailAllocations(skip, 1);
        IntPtr address = constructor.Value();
        HostAllocator.EndFailures();
        OutOfMemoryException error;
        try {
          MorviPLYPINVOKE.ThrowPending();
          TestCheck.True(address != IntPtr.Zero, constructor.Key + " answered null with nothing raised");
          DeleteMadeBy(constructor.Key, address);
          break;
        } catch (OutOfMemoryException raised) {
          error = raised;
        }
        TestCheck.Equal("std::bad_alloc", error.Message, constructor.Key + " failing allocation " + skip);
        TestCheck.Equal(IntPtr.Zero, address, constructor.Key + " failing allocation " + skip);
        ++failed;
      }
      TestCheck.True(failed > 0, constructor.Key + " allocates after its own block");
    }
  }

  static Dictionary<string, Func<IntPtr>> AllocatingEntryPoints(PLY_Reader reader) {
    return new Dictionary<string, Func<IntPtr>> {
      { "new_PLY_ReaderParameters", MorviPLYPINVOKE.new_PLY_ReaderParameters },
      { "new_PLY_Reader", MorviPLYPINVOKE.new_PLY_Reader },
      { "PLY_Reader_Parameters", () => MorviPLYPINVOKE.PLY_Reader_Parameters(PLY_Reader.getCPtr(reader)) },
    };
  }

  static void DeleteMadeBy(string entryPoint, IntPtr address) {
    if (entryPoint == "new_PLY_Reader") {
      MorviPLYPINVOKE.delete_PLY_Reader(new HandleRef(null, address));
    } else {
      MorviPLYPINVOKE.delete_PLY_ReaderParameters(new HandleRef(null, address));
    }
  }

  // Registering the callbacks loads the plug-in, which must be loaded before
  // failures are injected.
  static void FailAllocations(long skip, long count) {
    RuntimeHelpers.RunClassConstructor(typeof(MorviPLYPINVOKE).TypeHandle);
    HostAllocator.FailAllocations(skip, count);
  }
}

}
