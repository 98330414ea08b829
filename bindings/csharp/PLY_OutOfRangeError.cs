namespace morvi {

using System;

/// <summary>
/// A header line that runs into the next element's section: the C# form of
/// the std::out_of_range ("string_view::substr") that the plug-in places on
/// the element's line (kind MalformedHeader or NotPLYFile).
/// </summary>
public class PLY_OutOfRangeError : ArgumentOutOfRangeException, PLY_ErrorPlace {
  readonly ErrorPlace place;

  internal PLY_OutOfRangeError(string message, ErrorPlace place) : base(null, message) {
    this.place = place;
  }

  /// <inheritdoc/>
  public PLY_ErrorKind Kind() { return place.Kind(); }

  /// <inheritdoc/>
  public ulong? HeaderLine() { return place.HeaderLine(); }

  /// <inheritdoc/>
  public string HeaderText() { return place.HeaderText(); }

  /// <inheritdoc/>
  public string Element() { return place.Element(); }

  /// <inheritdoc/>
  public long? Record() { return place.Record(); }

  /// <inheritdoc/>
  public long? RecordCount() { return place.RecordCount(); }

  /// <inheritdoc/>
  public int? Property() { return place.Property(); }

  /// <inheritdoc/>
  public string PropertyName() { return place.PropertyName(); }

  /// <inheritdoc/>
  public string PropertyType() { return place.PropertyType(); }

  /// <inheritdoc/>
  public ulong? Line() { return place.Line(); }

  /// <inheritdoc/>
  public ulong? Offset() { return place.Offset(); }
}

}
