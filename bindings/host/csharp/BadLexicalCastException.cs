namespace morvi {

using System;

/// <summary>
/// A number in a file that does not convert to the type it is read as: the
/// C# form of boost::bad_lexical_cast, with its message. An element count
/// of the header is placed on its line (kind MalformedHeader or NotPLYFile),
/// a value of an ASCII body on its record and property (MalformedValue, or
/// DataEndsEarly where the body ends before the value).
/// </summary>
public class BadLexicalCastException : FormatException, PLY_PlacedError {
  internal BadLexicalCastException(string message, PLY_ErrorPlace place) : base(message) {
    Place = place;
  }

  /// <inheritdoc/>
  public PLY_ErrorPlace Place { get; }
}

}
