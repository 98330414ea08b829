namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>The words of the error kinds, from the one table that holds them.</summary>
public static class PLY_ErrorKindWords {
  /// <summary>
  /// The kind in words, as the plug-in and its tool write it: "malformed
  /// header", "data ends early", ..., and "error" for Unknown.
  /// </summary>
  public static string Word(this PLY_ErrorKind kind) {
    return Marshal.PtrToStringAnsi(CSharp_morvi_PLY_ErrorKindWord((int) kind));
  }

  // The answer is static text of the native side, which must not be freed.
  [DllImport("MorviCoreBindings")]
  static extern IntPtr CSharp_morvi_PLY_ErrorKindWord(int kind);
}

}
