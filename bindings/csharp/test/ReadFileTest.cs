namespace morvi.test {

using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;
using System.Text;
using System.Threading;
using morvi;

// Reads PLY files through the public classes of MorviPLY.Net.dll as a C#
// program does: the model's arrays, the errors as managed exceptions,
// cancellation and progress, non-ASCII paths, proxies disposed of while
// other threads call them. Takes the samples folder.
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
        Case("a reader disposed of at any moment of a read on another thread: the read ends first",
             DisposedWhileReading),
        Case("a status disposed of while a read on another thread calls its observer", StatusDisposedWhileObserved),
        Case("an observer that waits for the thread removing it, or disposing of its status: both go on",
             ObserverWaitsForTheThreadRemovingIt),
        Case("every proxy disposed of while another thread calls it, or calls with it", DisposedUnderCalls),
        Case("a reader disposed of by the observer of its own read refuses", DisposedByItsObserver),
        Case("a reader disposed of during its read cancels the status it shares: the other answers false until Reset",
             DisposedCancelsTheSharedStatus),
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
      TestCheck.True(error.Message.EndsWith("(byte offset " + readError.Place.Offset.Value + ")"),
                     "the message ends with the offset " + readError.Place.Offset.Value + ": " + error.Message);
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
  // The other thread's handle on the status is taken before the read: the
  // reader refuses calls while it reads.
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
      Base_ProgressStatus another = reader.ProgressStatus();
      Thread canceller = new Thread(() => {
        try {
          using (Base_ProgressStatus other = another) {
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

  // How long one read of the file takes here, with an observer as the reads
  // of the disposing cases have: the moments of disposing spread over it.
  static long ReadTicks(string file) {
    using (PLY_Reader reader = new PLY_Reader())
    using (Base_ProgressStatus status = reader.ProgressStatus()) {
      status.SetObserver(value => { });
      Stopwatch watch = Stopwatch.StartNew();
      TestCheck.True(reader.ReadFile(file), "the timed read");
      return watch.ElapsedTicks;
    }
  }

  static void Pause(long ticks) {
    Stopwatch watch = Stopwatch.StartNew();
    while (watch.ElapsedTicks < ticks) {
      Thread.SpinWait(20);
    }
  }

  static string ReadOutcome(PLY_Reader reader, string file) {
    try {
      return reader.ReadFile(file) ? "read to the end" : "cancelled";
    } catch (ObjectDisposedException refused) {
      return "refused: " + refused.ObjectName;
    } catch (Exception other) {
      return "threw " + other;
    }
  }

  // Each read ends in one of the documented ways: to its end (disposed of
  // after it, or too late to stop it), cancelled by disposing (answers
  // false), or refused because the reader was disposed of before the read
  // took it. The observer is never called once Dispose has returned: the
  // read was over by then.
  static void DisposedWhileReading() {
    string file = ManyVertices("disposed-while-reading.ply", 20000);
    long span = ReadTicks(file);
    SortedDictionary<string, int> outcomes = new SortedDictionary<string, int>();
    for (int attempt = 0; attempt < 200; ++attempt) {
      PLY_Reader reader = new PLY_Reader();
      using (Base_ProgressStatus status = reader.ProgressStatus()) {
        string outcome = ReadWhileDisposing(reader, status, file, span, attempt, reader, 0);
        int count;
        outcomes.TryGetValue(outcome, out count);
        outcomes[outcome] = count + 1;
        ObjectDisposedException error =
          TestCheck.Throws<ObjectDisposedException>(() => reader.ReadFile(file), "a read after Dispose");
        TestCheck.Equal("reader", error.ObjectName, "the object named");
        // A read that disposing found running was cancelled, also one past
        // its last record.
        if (outcome != "read to the end") {
          TestCheck.Equal(outcome == "cancelled", status.WasCanceled(), "the status cancelled, after a read " + outcome);
        }
      }
    }
    string seen = string.Join(", ", outcomes.Select(entry => entry.Key + "=" + entry.Value));
    Console.WriteLine("  outcomes: " + seen);
    string[] documented = { "read to the end", "cancelled", "refused: reader" };
    TestCheck.True(outcomes.Keys.All(documented.Contains), "only the documented outcomes: " + seen);
    TestCheck.True(outcomes.ContainsKey("cancelled"), "some reads were cancelled by disposing: " + seen);
  }

  // Reads `file` with `reader` on another thread, disposes of `disposed` at
  // a moment of the read that moves on with `attempt`, and answers how the
  // read ended. Once Dispose has returned, no call of the status's observer
  // begins but the `underWay` ones that the read may have begun before.
  static string ReadWhileDisposing(PLY_Reader reader, Base_ProgressStatus status, string file, long span,
                                   int attempt, IDisposable disposed, int underWay) {
    int notifications = 0;
    status.SetObserver(value => Interlocked.Increment(ref notifications));
    string outcome = null;
    Thread reading = new Thread(() => outcome = ReadOutcome(reader, file));
    reading.Start();
    Pause(span * (attempt % 25) / 20);
    disposed.Dispose();
    int atDispose = Volatile.Read(ref notifications);
    reading.Join();
    int after = Volatile.Read(ref notifications) - atDispose;
    TestCheck.True(after <= underWay, "observer calls after Dispose returned, attempt " + attempt + ": " + after);
    return outcome;
  }

  // The status handle holds the observer; disposing of it removes the
  // observer from the reader's status, and the read goes on without it.
  // Disposing does not wait for a call of the observer under way, which may
  // end after it.
  static void StatusDisposedWhileObserved() {
    string file = ManyVertices("status-disposed-while-observed.ply", 20000);
    long span = ReadTicks(file);
    for (int attempt = 0; attempt < 100; ++attempt) {
      using (PLY_Reader reader = new PLY_Reader()) {
        Base_ProgressStatus status = reader.ProgressStatus();
        TestCheck.Equal("read to the end", ReadWhileDisposing(reader, status, file, span, attempt, status, 1),
                        "the read, attempt " + attempt);
      }
    }
  }

  // As an observer that hands its value to a user interface thread and
  // waits for it (Control.Invoke): the first call waits until the reading
  // thread's user has removed the observer or disposed of the status, which
  // must not wait for the call. The guard only turns a hang into a failure.
  static void ObserverWaitsForTheThreadRemovingIt() {
    string file = ManyVertices("observer-waits.ply", 1000);
    foreach (bool byDisposing in new[] { false, true }) {
      using (PLY_Reader reader = new PLY_Reader())
      using (ManualResetEventSlim called = new ManualResetEventSlim())
      using (ManualResetEventSlim detached = new ManualResetEventSlim()) {
        Base_ProgressStatus status = reader.ProgressStatus();
        bool waitedInVain = false;
        status.SetObserver(value => {
          if (called.IsSet) {
            return;
          }
          called.Set();
          waitedInVain = !detached.Wait(TimeSpan.FromSeconds(30));
        });
        string outcome = null;
        Thread reading = new Thread(() => outcome = ReadOutcome(reader, file));
        reading.Start();
        called.Wait();
        if (byDisposing) {
          status.Dispose();
        } else {
          status.SetObserver(null);
        }
        detached.Set();
        reading.Join();
        string how = byDisposing ? "disposing of the status" : "SetObserver(null)";
        TestCheck.True(!waitedInVain, how + " waited for the observer");
        TestCheck.Equal("read to the end", outcome, "the read, after " + how);
        status.Dispose();
      }
    }
  }

  // Another thread makes the call over and over until disposing of the
  // proxy stops it, which it must do with ObjectDisposedException; the
  // moment of disposing moves on from one attempt to the next.
  static void DisposeUnderCalls(string what, IDisposable proxy, long pauseTicks, Action call) {
    using (ManualResetEventSlim calling = new ManualResetEventSlim()) {
      Exception ended = null;
      Thread caller = new Thread(() => {
        try {
          while (true) {
            call();
            calling.Set();
          }
        } catch (Exception thrown) {
          ended = thrown;
        } finally {
          calling.Set();
        }
      });
      caller.Start();
      calling.Wait();
      Pause(pauseTicks);
      proxy.Dispose();
      caller.Join();
      TestCheck.True(ended is ObjectDisposedException,
                     what + ": the call once disposed of throws ObjectDisposedException, got " + ended);
    }
  }

  static void DisposedUnderCalls() {
    using (PLY_Reader reader = new PLY_Reader())
    using (ModelData_Model model = new ModelData_Model()) {
      TestCheck.True(reader.ReadFile(Sample("cube.ply")), "ReadFile");
      reader.Transfer(model);
      for (int attempt = 0; attempt < 20; ++attempt) {
        long pause = attempt * Stopwatch.Frequency / 50000;
        Base_ProgressStatus status = reader.ProgressStatus();
        DisposeUnderCalls("a status, in Value", status, pause, () => status.Value());
        Base_ProgressStatus given = new Base_ProgressStatus();
        DisposeUnderCalls("a status given to SetProgressStatus", given, pause, () => reader.SetProgressStatus(given));
        PLY_ReaderParameters readers = reader.Parameters();
        DisposeUnderCalls("parameters, in DelayedConversion", readers, pause, () => readers.DelayedConversion());
        PLY_ReaderParameters parameters = new PLY_ReaderParameters();
        DisposeUnderCalls("parameters given to SetParameters", parameters, pause,
                          () => reader.SetParameters(parameters));
        ModelData_Model target = new ModelData_Model();
        DisposeUnderCalls("a model given to Transfer", target, pause, () => reader.Transfer(target));
        PLY_Reader other = new PLY_Reader();
        DisposeUnderCalls("a reader, in Transfer", other, pause, () => other.Transfer(model));
        ModelData_Part part = model.Root(0);
        DisposeUnderCalls("a part, in Name", part, pause, () => part.Name());
        using (ModelData_Part root = model.Root(0)) {
          ModelData_PolyRepresentation representation = root.Representation();
          DisposeUnderCalls("a representation, in PolyShape", representation, pause,
                            () => representation.PolyShape().Dispose());
          using (ModelData_PolyRepresentation shapes = root.Representation()) {
            ModelData_IndexedTriangleSet set = shapes.PolyShape();
            DisposeUnderCalls("a triangle set, in Points", set, pause, () => set.Points());
          }
        }
      }
    }
  }

  // The observer runs inside the read, which holds the reader: disposing of
  // it there would wait for itself.
  // The first reader's read waits in the observer of the shared status
  // until disposing has cancelled it; the guard only turns a hang into a
  // failure.
  static void DisposedCancelsTheSharedStatus() {
    string file = ManyVertices("shared-status.ply", 1000);
    using (Base_ProgressStatus shared = new Base_ProgressStatus())
    using (PLY_Reader second = new PLY_Reader())
    using (ManualResetEventSlim reading = new ManualResetEventSlim()) {
      PLY_Reader first = new PLY_Reader();
      first.SetProgressStatus(shared);
      second.SetProgressStatus(shared);
      shared.SetObserver(value => {
        reading.Set();
        Stopwatch guard = Stopwatch.StartNew();
        while (!shared.WasCanceled() && guard.Elapsed < TimeSpan.FromSeconds(30)) {
          Thread.SpinWait(20);
        }
      });
      string outcome = null;
      Thread thread = new Thread(() => outcome = ReadOutcome(first, file));
      thread.Start();
      reading.Wait();
      first.Dispose();
      thread.Join();
      shared.SetObserver(null);
      TestCheck.Equal("cancelled", outcome, "the read of the reader disposed of");
      TestCheck.True(shared.WasCanceled(), "the shared status is cancelled");
      TestCheck.True(!second.ReadFile(file), "the other reader's read, before Reset");
      TestCheck.True(shared.WasCanceled(), "a cancelled read, told from a file that does not open");
      shared.Reset();
      TestCheck.True(second.ReadFile(file), "the other reader's read, after Reset");
    }
  }

  static void DisposedByItsObserver() {
    string file = ManyVertices("disposed-by-its-observer.ply", 1000);
    using (PLY_Reader reader = new PLY_Reader())
    using (Base_ProgressStatus status = reader.ProgressStatus()) {
      status.SetObserver(value => {
        if (value >= 50) {
          reader.Dispose();
        }
      });
      InvalidOperationException error =
        TestCheck.Throws<InvalidOperationException>(() => reader.ReadFile(file), "ReadFile");
      TestCheck.Equal("the reader cannot be disposed of inside a call on it", error.Message, "message");
      status.SetObserver(null);
      long points = PointsOf(reader);
      TestCheck.True(points > 0 && points < 1000, "the reader is open, with what it read: " + points);
    }
  }

  static string Write(string name, string text) {
    string file = Path.Combine(scratch, name);
    File.WriteAllText(file, text, new ASCIIEncoding());
    return file;
  }
}

}
