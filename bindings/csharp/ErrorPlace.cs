namespace morvi {

using System;
using System.Runtime.InteropServices;

// The place that the native side hands over with an error.
sealed class ErrorPlace : PLY_ErrorPlace {
  readonly PLY_ErrorKind kind;
  readonly ulong? headerLine;
  readonly string headerText;
  readonly string element;
  readonly long? record;
  readonly long? recordCount;
  readonly int? property;
  readonly string propertyName;
  readonly string propertyType;
  readonly ulong? line;
  readonly ulong? offset;

  internal ErrorPlace(ref MorviCorePINVOKE.NativeErrorPlace place) {
    kind = Enum.IsDefined(typeof(PLY_ErrorKind), place.Kind) ? (PLY_ErrorKind) place.Kind : PLY_ErrorKind.Unknown;
    headerLine = Unsigned(place.HeaderLine);
    headerText = Marshal.PtrToStringUni(place.HeaderText);
    element = Marshal.PtrToStringUni(place.Element);
    record = Signed(place.Record);
    recordCount = Signed(place.RecordCount);
    property = place.Property < 0 ? (int?) null : place.Property;
    propertyName = Marshal.PtrToStringUni(place.PropertyName);
    propertyType = Marshal.PtrToStringUni(place.PropertyType);
    line = Unsigned(place.Line);
    offset = Unsigned(place.Offset);
  }

  // The native side gives -1 for a number that is not known.
  static long? Signed(long value) {
    return value < 0 ? (long?) null : value;
  }

  static ulong? Unsigned(long value) {
    return value < 0 ? (ulong?) null : (ulong) value;
  }

  public PLY_ErrorKind Kind() { return kind; }
  public ulong? HeaderLine() { return headerLine; }
  public string HeaderText() { return headerText; }
  public string Element() { return element; }
  public long? Record() { return record; }
  public long? RecordCount() { return recordCount; }
  public int? Property() { return property; }
  public string PropertyName() { return propertyName; }
  public string PropertyType() { return propertyType; }
  public ulong? Line() { return line; }
  public ulong? Offset() { return offset; }
}

}
