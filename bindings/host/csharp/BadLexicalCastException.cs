namespace morvi {

using System;

/// <summary>
/// A number in a file that does not convert to the type it is read as: the
/// C# form of boost::bad_lexical_cast, with its message.
/// </summary>
public class BadLexicalCastException : FormatException {
  /// <summary>An error with the message of the conversion that failed.</summary>
  public BadLexicalCastException(string message) : base(message) {
  }
}

}
