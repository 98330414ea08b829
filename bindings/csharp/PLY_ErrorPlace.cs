namespace morvi {

using System;
using System.Runtime.InteropServices;

/// <summary>
/// The kind and the place of an error that a read raised, as data: what the
/// C++ morvi::PLY_ErrorPlaceOf gives, read from the exception itself rather
/// than from its message. Every <see cref="PLY_PlacedError"/> holds one
/// (<see cref="PLY_ReadError"/>, <see cref="BadLexicalCastException"/> and
/// <see cref="PLY_OutOfRangeError"/>), as its <c>Place</c>: <c>e.Place.Offset</c>.
/// A field is null where it is not known for the error; lines, records and
/// properties count from 1. A value of its own, to keep after the exception
/// is gone.
/// </summary>
public sealed class PLY_ErrorPlace {
  /// <summary>What went wrong; Unknown for an error the plug-in did not place.</summary>
  public PLY_ErrorKind Kind { get; }

  /// <summary>The number in the file of the header line that fails.</summary>
  public ulong? HeaderLine { get; }

  /// <summary>
  /// That line's text without its line break (its first few dozen bytes,
  /// control bytes escaped, when it is longer).
  /// </summary>
  public string HeaderText { get; }

  /// <summary>The element's name.</summary>
  public string Element { get; }

  /// <summary>The record of the element in which the body fails.</summary>
  public long? Record { get; }

  /// <summary>The element's record count.</summary>
  public long? RecordCount { get; }

  /// <summary>The property's position among the element's property lines.</summary>
  public int? Property { get; }

  /// <summary>The property's name.</summary>
  public string PropertyName { get; }

  /// <summary>The property's type as declared ("float", "list uchar int").</summary>
  public string PropertyType { get; }

  /// <summary>The line of an ASCII body that holds the failure.</summary>
  public ulong? Line { get; }

  /// <summary>
  /// The byte offset in the file: the failing value, or where it was due;
  /// the first byte of a failing header line.
  /// </summary>
  public ulong? Offset { get; }

  // The place that the native side hands over with an error.
  internal PLY_ErrorPlace(ref MorviCorePINVOKE.NativeErrorPlace place) {
    Kind = Enum.IsDefined(typeof(PLY_ErrorKind), place.Kind) ? (PLY_ErrorKind) place.Kind : PLY_ErrorKind.Unknown;
    HeaderLine = Unsigned(place.HeaderLine);
    HeaderText = Marshal.PtrToStringUni(place.HeaderText);
    Element = Marshal.PtrToStringUni(place.Element);
    Record = Signed(place.Record);
    RecordCount = Signed(place.RecordCount);
    Property = place.Property < 0 ? (int?) null : place.Property;
    PropertyName = Marshal.PtrToStringUni(place.PropertyName);
    PropertyType = Marshal.PtrToStringUni(place.PropertyType);
    Line = Unsigned(place.Line);
    Offset = Unsigned(place.Offset);
  }

  // The native side gives -1 for a number that is not known.
  static long? Signed(long value) {
    return value < 0 ? (long?) null : value;
  }

  static ulong? Unsigned(long value) {
    return value < 0 ? (ulong?) null : (ulong) value;
  }
}

}
