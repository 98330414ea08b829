namespace morvi {

/// <summary>
/// What went wrong in a read or a transfer: the kinds of the C++
/// morvi::PLY_ErrorKind, in its order. <see cref="PLY_ErrorKindWords.Word"/>
/// gives each in words.
/// </summary>
public enum PLY_ErrorKind {
  /// <summary>An error that carries no place of the plug-in.</summary>
  Unknown,
  /// <summary>The header fails, and the file does not start with "ply" and a line break.</summary>
  NotPLYFile,
  /// <summary>The header cannot be parsed: no line break, no "end_header", a bad element line.</summary>
  MalformedHeader,
  /// <summary>An ASCII value of the body does not convert.</summary>
  MalformedValue,
  /// <summary>The body ends before all records are read.</summary>
  DataEndsEarly,
  /// <summary>A property's type has no reader in the format.</summary>
  UnsupportedType,
  /// <summary>An element's lines do not fill the slots its records need.</summary>
  UnsupportedLayout,
  /// <summary>The header names no known body format.</summary>
  UnsupportedFormat,
  /// <summary>Memory ran out.</summary>
  OutOfMemory
}

}
