namespace morvi {

using System.IO;

/// <summary>
/// A PLY file that cannot be read as it stands: a header that does not end,
/// data that ends early, a property the reader has no way to read. The
/// message is the plug-in's: it says what is wrong and where; the kind and
/// place are given as data too.
/// </summary>
public class PLY_ReadError : IOException, PLY_PlacedError {
  internal PLY_ReadError(string message, PLY_ErrorPlace place) : base(message) {
    Place = place;
  }

  /// <inheritdoc/>
  public PLY_ErrorPlace Place { get; }
}

}
