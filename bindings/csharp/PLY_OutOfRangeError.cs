namespace morvi {

using System;

/// <summary>
/// A header line that runs into the next element's section: the C# form of
/// the std::out_of_range ("string_view::substr") that the plug-in places on
/// the element's line (kind MalformedHeader or NotPLYFile).
/// </summary>
public class PLY_OutOfRangeError : ArgumentOutOfRangeException, PLY_PlacedError {
  internal PLY_OutOfRangeError(string message, PLY_ErrorPlace place) : base(null, message) {
    Place = place;
  }

  /// <inheritdoc/>
  public PLY_ErrorPlace Place { get; }
}

}
