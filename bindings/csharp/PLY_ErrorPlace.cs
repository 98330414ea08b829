namespace morvi {

/// <summary>
/// The kind and the place of an error that a read raised, as data: what the
/// C++ morvi::PLY_ErrorPlaceOf gives, read from the exception itself rather
/// than from its message. <see cref="PLY_ReadError"/>,
/// <see cref="BadLexicalCastException"/> and <see cref="PLY_OutOfRangeError"/>
/// carry one. A field is null where it is not known for the error; lines,
/// records and properties count from 1.
/// </summary>
public interface PLY_ErrorPlace {
  /// <summary>What went wrong; Unknown for an error the plug-in did not place.</summary>
  PLY_ErrorKind Kind();

  /// <summary>The number in the file of the header line that fails.</summary>
  ulong? HeaderLine();

  /// <summary>
  /// That line's text without its line break (its first few dozen bytes,
  /// control bytes escaped, when it is longer).
  /// </summary>
  string HeaderText();

  /// <summary>The element's name.</summary>
  string Element();

  /// <summary>The record of the element in which the body fails.</summary>
  long? Record();

  /// <summary>The element's record count.</summary>
  long? RecordCount();

  /// <summary>The property's position among the element's property lines.</summary>
  int? Property();

  /// <summary>The property's name.</summary>
  string PropertyName();

  /// <summary>The property's type as declared ("float", "list uchar int").</summary>
  string PropertyType();

  /// <summary>The line of an ASCII body that holds the failure.</summary>
  ulong? Line();

  /// <summary>
  /// The byte offset in the file: the failing value, or where it was due;
  /// the first byte of a failing header line.
  /// </summary>
  ulong? Offset();
}

}
