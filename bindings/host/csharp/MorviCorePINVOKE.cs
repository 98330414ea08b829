namespace morvi {

using System.Runtime.InteropServices;

// The host's entry points that C# code needs next to the plug-in's. An
// address given here is that of a Base_ReaderParameters, as the plug-in's
// upcast answers it.
class MorviCorePINVOKE {
  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ReaderParameters_DelayedConversion")]
  public static extern bool Base_ReaderParameters_DelayedConversion(HandleRef parameters);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ReaderParameters_SetDelayedConversion")]
  public static extern void Base_ReaderParameters_SetDelayedConversion(HandleRef parameters, bool value);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ReaderParameters_UseCount")]
  public static extern long Base_ReaderParameters_UseCount(HandleRef parameters);
}

}
