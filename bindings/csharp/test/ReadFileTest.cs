namespace morvi.test {

using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using System.Threading;
using morvi;

// Reads PLY files through the public classes of MorviPLY.Net.dll as a C#
// program does: the model's arrays, the errors as managed exceptions,
// cancellation and progress, non-ASCII paths. Takes the samples folder.
static class ReadFileTest {
  static string samples;
  static string scratch;

  static int Main(string[] args) {
    samples = args[0];
    scratch = Path.Combine(Path.GetTempPath(), "morviply-csharp-" + Guid.NewGuid().ToString("N"));
    Directory.CreateDirectory(scratch);
    try {
      return TestCheck.Run(new List<KeyValuePair<string, Action>> {
        Case("the cube sample: one part and its arrays", CubeArrays),
        Case("a file that does not open answers false", MissingFile),
        Case("a refused file throws PLY_ReadError with the message and offset", RefusedFile),
        Case("a value that does not convert throws BadLexicalCastException", BadValue),
        Case("out of memory throws OutOfMemoryException", OutOfMemory),
        Case("null arguments throw ArgumentNullException", NullArguments),
        Case("a read cancelled by its observer answers false and keeps what was read", CancelledByObserver),
        Case("a read cancelled from another thread stops", CancelledFromAnotherThread),
        Case("an observer's exception stops the read and is thrown by ReadFile", ObserverThrows),
        Case("a file with a non-ASCII name reads", NonAsciiName),
      });
    } finally {
      Directory.Delete(scratch, true);
    }
  }

  static KeyValuePair<string, Action> Case(string name, Action run) {
    return new KeyValuePair<string, Action>(name, run);
  }

  static string Sample(string name) {
    return Path.Combine(samples, name);
  }

  static void CubeArrays() {
    using (PLY_Reader reader = new PLY_Reader())
    using (ModelData_Model model = new ModelData_Model()) {
      TestCheck.True(reader.ReadFile(Sample("cube.ply")), "ReadFile");
      TestCheck.True(reader.Transfer(model), "Transfer");
      TestCheck.Equal(1L, model.NumberOfRoots(), "roots");
      using (ModelData_Part part = model.Root(0))
      using (ModelData_PolyRepresentation representation = part.Representation())
      using (ModelData_IndexedTriangleSet set = representation.PolyShape()) {
        TestCheck.Equal("", part.Name(), "part name");
        TestCheck.Equal(8L, set.NumberOfPoints(), "points");
        double[] points = set.Points();
        TestCheck.Equal(24, points.Length, "point values");
        TestCheck.True(points.All(value => value == 0.0 || value == 1.0), "corners of the unit cube");
        TestCheck.Equal("4 4 4 4 4 4", string.Join(" ", set.VertexCounts()), "vertex counts");
        int[] indices = set.Indices();
        TestCheck.Equal(24, indices.Length, "indices");
        TestCheck.True(indices.All(i => i >= 0 && i < 8), "indices within the points");
        TestCheck.Equal(set.NumberOfColors() * 4, set.Colors().LongLength, "colour values");
        TestCheck.Equal(set.NumberOfColorIndices(), set.ColorIndices().LongLength, "colour indices");
        TestCheck.Equal(0L, set.NumberOfInvalidPolygons(), "invalid polygons");
      }
      TestCheck.Throws<ArgumentOutOfRangeException>(() => model.Root(1).Dispose(), "Root past the roots");
    }
  }

  static void MissingFile() {
    using (PLY_Reader reader = new PLY_Reader()) {
      TestCheck.True(!reader.ReadFile(Path.Combine(scratch, "no such file.ply")), "ReadFile of a missing file");
      TestCheck.True(!reader.ReadFile(""), "ReadFile of an empty path");
    }
  }

  static void RefusedFile() {
    string file = Write("refused.ply", "ply\nformat ascii 1.0\nelement vertex 1\nproperty double x\n"
                        + "property double y\nproperty double z\nend_header\n0 0 0\n");
    using (PLY_Reader reader = new PLY_Reader()) {
      // Also an IOException, as C# code may catch it.
      IOException error = TestCheck.Throws<IOException>(() => reader.ReadFile(file), "ReadFile");
      PLY_ReadError readError = error as PLY_ReadError;
      TestCheck.True(readError != null, "the class: " + error.GetType());
      TestCheck.True(error.Message.Contains("\"double\""), "the message names the type: " + error.Message);
      TestCheck.True(error.Message.EndsWith("(byte offset " + readError.Offset() + ")"),
                     "the message ends with the offset " + readError.Offset() + ": " + error.Message);
    }
  }

  static void BadValue() {
    string file = Write("bad-value.ply", "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\n"
                        + "property float y\nproperty float z\nend_header\n0 zero 0\n");
    using (PLY_Reader reader = new PLY_Reader()) {
      // Also a FormatException, as C# code may catch it.
      FormatException error = TestCheck.Throws<FormatException>(() => reader.ReadFile(file), "ReadFile");
      TestCheck.True(error is BadLexicalCastException, "the class: " + error.GetType());
      TestCheck.True(error.Message.Length > 0, "a message");
    }
  }

  static void OutOfMemory() {
    using (PLY_Reader reader = new PLY_Reader()) {
      HostAllocator.FailAllocations(0, -1);
      OutOfMemoryException error =
        TestCheck.Throws<OutOfMemoryException>(() => reader.ReadFile(Sample("cube.ply")), "ReadFile");
      HostAllocator.EndFailures();
      TestCheck.Equal("std::bad_alloc", error.Message, "message");
      TestCheck.True(reader.ReadFile(Sample("cube.ply")), "a read once memory is back");
    }
  }

  static void NullArguments() {
    using (PLY_Reader reader = new PLY_Reader()) {
      TestCheck.Throws<ArgumentNullException>(() => reader.ReadFile(null), "ReadFile(null)");
      ArgumentNullException error =
        TestCheck.Throws<ArgumentNullException>(() => reader.Transfer(null), "Transfer(null)");
      TestCheck.Equal("morvi::ModelData_Model & type is null", error.Message, "message");
    }
  }

  // A file of `count` vertices, so that a read has many records to be
  // cancelled between.
  static string ManyVertices(string name, int count) {
    StringBuilder text = new StringBuilder("ply\nformat ascii 1.0\nelement vertex " + count
                                           + "\nproperty float x\nproperty float y\nproperty float z\nend_header\n");
    for (int i = 0; i < count; ++i) {
      text.Append(i).Append(" 0 0\n");
    }
    return Write(name, text.ToString());
  }

  static long PointsOf(PLY_Reader reader) {
    using (ModelData_Model model = new ModelData_Model()) {
      reader.Transfer(model);
      using (ModelData_Part part = model.Root(0))
      using (ModelData_PolyRepresentation representation = part.Representation())
      using (ModelData_IndexedTriangleSet set = representation.PolyShape()) {
        return set.NumberOfPoints();
      }
    }
  }

  static void CancelledByObserver() {
    string file = ManyVertices("cancel.ply", 1000);
    using (PLY_Reader reader = new PLY_Reader())
    using (Base_ProgressStatus status = reader.ProgressStatus()) {
      status.SetObserver(value => {
        if (value >= 50) {
          status.Cancel();
        }
      });
      TestCheck.True(!reader.ReadFile(file), "ReadFile of a cancelled read");
      TestCheck.True(status.WasCanceled(), "the status is cancelled");
      long points = PointsOf(reader);
      TestCheck.True(points > 0 && points < 1000, "the vertices read before the cancellation: " + points);

      status.SetObserver(null);
      status.Reset();
      TestCheck.True(reader.ReadFile(file), "ReadFile after Reset");
      TestCheck.Equal(1000L, PointsOf(reader), "points of the whole read");
      TestCheck.Equal(100.0, status.Value(), "the value at the end");
    }
  }

  // The reading thread waits in its observer until the other thread has
  // cancelled, so that the cancellation surely comes while records remain.
  static void CancelledFromAnotherThread() {
    string file = ManyVertices("cancel-thread.ply", 1000);
    using (PLY_Reader reader = new PLY_Reader())
    using (Base_ProgressStatus status = reader.ProgressStatus())
    using (ManualResetEventSlim reading = new ManualResetEventSlim())
    using (ManualResetEventSlim cancelled = new ManualResetEventSlim()) {
      double seen = -1;
      status.SetObserver(value => {
        if (value >= 20 && !reading.IsSet) {
          reading.Set();
          cancelled.Wait();
        }
      });
      Thread canceller = new Thread(() => {
        try {
          using (Base_ProgressStatus other = reader.ProgressStatus()) {
            reading.Wait();
            seen = other.Value();
            other.Cancel();
          }
        } finally {
          cancelled.Set();
        }
      });
      canceller.Start();
      bool read;
      try {
        read = reader.ReadFile(file);
      } finally {
        // A read that never got to 20 % must not leave the other thread waiting.
        reading.Set();
        canceller.Join();
      }
      TestCheck.True(!read, "ReadFile of a read cancelled from another thread");
      TestCheck.True(seen >= 20 && seen < 100, "the value that the other thread saw: " + seen);
      long points = PointsOf(reader);
      TestCheck.True(points > 0 && points < 1000, "the vertices read before the cancellation: " + points);
    }
  }

  static void ObserverThrows() {
    string file = ManyVertices("observer-throws.ply", 1000);
    using (PLY_Reader reader = new PLY_Reader())
    using (Base_ProgressStatus status = reader.ProgressStatus()) {
      status.SetObserver(value => {
        if (value >= 50) {
          throw new InvalidOperationException("enough at " + value);
        }
      });
      InvalidOperationException error =
        TestCheck.Throws<InvalidOperationException>(() => reader.ReadFile(file), "ReadFile");
      TestCheck.True(error.Message.StartsWith("enough at "), "the observer's own exception: " + error);
      long points = PointsOf(reader);
      TestCheck.True(points > 0 && points < 1000, "the vertices read before the exception: " + points);
    }
  }

  static void NonAsciiName() {
    string file = Path.Combine(scratch, "Würfel-куб-立方体-\U0001F600.ply");
    File.Copy(Sample("cube.ply"), file, true);
    using (PLY_Reader reader = new PLY_Reader()) {
      TestCheck.True(reader.ReadFile(file), "ReadFile of " + file);
      TestCheck.Equal(8L, PointsOf(reader), "points");
    }
  }

  static string Write(string name, string text) {
    string file = Path.Combine(scratch, name);
    File.WriteAllText(file, text, new ASCIIEncoding());
    return file;
  }
}

}
