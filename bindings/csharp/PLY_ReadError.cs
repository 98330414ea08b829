namespace morvi {

using System.IO;

/// <summary>
/// A PLY file that cannot be read as it stands: a header that does not end,
/// data that ends early, a property the reader has no way to read. The
/// message is the plug-in's: it says what is wrong and where; the kind and
/// place are given as data too.
/// </summary>
public class PLY_ReadError : IOException, PLY_ErrorPlace {
  readonly ErrorPlace place;

  internal PLY_ReadError(string message, ErrorPlace place) : base(message) {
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
