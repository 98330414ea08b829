namespace morvi {

using System.IO;

/// <summary>
/// A PLY file that cannot be read as it stands: a header that does not end,
/// data that ends early, a property the reader has no way to read. The
/// message is the plug-in's: it says what is wrong and where.
/// </summary>
public class PLY_ReadError : IOException {
  readonly ulong offset;

  /// <summary>An error with the plug-in's message and the byte offset it names.</summary>
  public PLY_ReadError(string message, ulong offset) : base(message) {
    this.offset = offset;
  }

  /// <summary>
  /// The byte offset in the file at which the error was found.
  /// </summary>
  public ulong Offset() {
    return offset;
  }
}

}
