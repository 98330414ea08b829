namespace morvi {

/// <summary>
/// An exception that the plug-in placed: catch any of its classes and read
/// where the error lies from its <see cref="Place"/>.
/// </summary>
public interface PLY_PlacedError {
  /// <summary>The error's kind and place.</summary>
  PLY_ErrorPlace Place { get; }
}

}
