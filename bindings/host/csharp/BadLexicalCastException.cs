namespace morvi {

using System;

/// <summary>
/// A number in a file that does not convert to the type it is read as: the
/// C# form of boost::bad_lexical_cast, with its message. An element count
/// of the header is placed on its line (kind MalformedHeader or NotPLYFile),
/// a value of an ASCII body on its record and property (MalformedValue, or
/// DataEndsEarly where the body ends before the value).
/// </summary>
public class BadLexicalCastException : FormatException, PLY_ErrorPlace {
  readonly ErrorPlace place;

  internal BadLexicalCastException(string message, ErrorPlace place) : base(message) {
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
