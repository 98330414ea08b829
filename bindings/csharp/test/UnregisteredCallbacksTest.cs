namespace morvi {

using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;

// Calls the plug-in's C# entry points in a process that never registers the
// callbacks (the proxies, which would register them, are not used): errors
// are then dropped, and the entry points answer as they do otherwise.
static class UnregisteredCallbacksTest {
  static int Main() {
    return TestCheck.Run(new List<KeyValuePair<string, Action>> {
      Case("SetParameters with null returns, the reader as it was", SetNullParameters),
      Case("a later allocation failure answers null", LaterAllocationFails),
    });
  }

  static KeyValuePair<string, Action> Case(string name, Action run) {
    return new KeyValuePair<string, Action>(name, run);
  }

  static void SetNullParameters() {
    IntPtr reader = Native.NewReader();
    IntPtr readers = Native.ReaderParameters(reader);
    try {
      HandleRef settings = new HandleRef(null, Native.ParametersUpcast(readers));
      MorviCorePINVOKE.Base_ReaderParameters_SetDelayedConversion(settings, true);
      Native.SetParameters(reader, IntPtr.Zero);
      TestCheck.Equal(2L, MorviCorePINVOKE.Base_ReaderParameters_UseCount(settings), "use count afterwards");
      TestCheck.Equal(true, MorviCorePINVOKE.Base_ReaderParameters_DelayedConversion(settings),
                      "the reader's parameters afterwards");
    } finally {
      Native.DeleteParameters(readers);
      Native.DeleteReader(reader);
    }
  }

  static void LaterAllocationFails() {
    // Loads the plug-in before failures are injected.
    Native.DeleteReader(IntPtr.Zero);
    HostAllocator.FailAllocations(1, 1);
    TestCheck.Equal(IntPtr.Zero, Native.NewParameters(), "new_PLY_ReaderParameters");
    HostAllocator.FailAllocations(1, 1);
    TestCheck.Equal(IntPtr.Zero, Native.NewReader(), "new_PLY_Reader");
  }

  static class Native {
    [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_new_PLY_ReaderParameters")]
    public static extern IntPtr NewParameters();

    [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_delete_PLY_ReaderParameters")]
    public static extern void DeleteParameters(IntPtr parameters);

    [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_new_PLY_Reader")]
    public static extern IntPtr NewReader();

    [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_delete_PLY_Reader")]
    public static extern void DeleteReader(IntPtr reader);

    [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_PLY_Reader_Parameters")]
    public static extern IntPtr ReaderParameters(IntPtr reader);

    [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_PLY_Reader_SetParameters")]
    public static extern void SetParameters(IntPtr reader, IntPtr parameters);

    [DllImport("MorviPLY", EntryPoint = "CSharp_morvi_PLY_ReaderParameters_SWIGUpcast")]
    public static extern IntPtr ParametersUpcast(IntPtr parameters);
  }
}

}
