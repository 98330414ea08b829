namespace morvi {

using System;

// A number in a file that does not convert to the type it is read as: the
// C# form of boost::bad_lexical_cast, with its message.
public class BadLexicalCastException : FormatException {
  public BadLexicalCastException(string message) : base(message) {
  }
}

}
