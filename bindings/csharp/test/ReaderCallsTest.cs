namespace morvi.test {

using System;
using System.Collections.Concurrent;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using System.Threading;
using morvi;

// Calls on one reader that overlap, made by other threads or by the
// observer of the reader's own read: each completes as it would alone, or
// throws InvalidOperationException ("a call is in progress on this reader")
// without reaching the native reader. Takes the samples folder.
static class ReaderCallsTest {
  const string Refused = "a call is in progress on this reader";

  static string cube;
  static string scratch;

  // A reader and a handle on its status, which SetProgressStatus gives back
  // to it.
  sealed class Subject : IDisposable {
    public readonly PLY_Reader Reader = new PLY_Reader();
    public readonly Base_ProgressStatus Status;
    // Once set, a read may have been cancelled by disposing of the reader.
    public volatile bool Disposing;

    public Subject() {
      Status = Reader.ProgressStatus();
    }

    public void Dispose() {
      Status.Dispose();
      Reader.Dispose();
    }
  }

  // Every entry point of a reader, each checking what it answers.
  static readonly List<KeyValuePair<string, Action<Subject>>> Calls = new List<KeyValuePair<string, Action<Subject>>> {
    Call("ReadFile", subject => {
      bool read = subject.Reader.ReadFile(cube);
      TestCheck.True(read || subject.Disposing, "ReadFile of the cube");
    }),
    Call("Transfer", subject => {
      using (ModelData_Model model = new ModelData_Model()) {
        TestCheck.True(subject.Reader.Transfer(model), "Transfer");
        using (ModelData_Part part = model.Root(0))
        using (ModelData_PolyRepresentation representation = part.Representation())
        using (ModelData_IndexedTriangleSet set = representation.PolyShape()) {
          TestCheck.Equal(1L, model.NumberOfRoots(), "roots");
          TestCheck.Equal(8L, set.NumberOfPoints(), "points of the cube");
          TestCheck.Equal(6L, set.NumberOfPolygons(), "polygons of the cube");
        }
      }
    }),
    Call("ProgressStatus", subject => {
      using (Base_ProgressStatus status = subject.Reader.ProgressStatus()) {
        double value = status.Value();
        TestCheck.True(value >= 0 && value <= 100, "the value of the status: " + value);
      }
    }),
    Call("SetProgressStatus", subject => subject.Reader.SetProgressStatus(subject.Status)),
    Call("ReadShareOfProgress",
         subject => TestCheck.Equal(95.0f, subject.Reader.ReadShareOfProgress(), "ReadShareOfProgress")),
    Call("Parameters", subject => {
      using (PLY_ReaderParameters parameters = subject.Reader.Parameters()) {
        TestCheck.True(!parameters.DelayedConversion(), "the reader's parameters");
      }
    }),
    Call("SetParameters", subject => {
      using (PLY_ReaderParameters parameters = new PLY_ReaderParameters()) {
        subject.Reader.SetParameters(parameters);
      }
    }),
  };

  static KeyValuePair<string, Action<Subject>> Call(string name, Action<Subject> call) {
    return new KeyValuePair<string, Action<Subject>>(name, call);
  }

  static int Main(string[] args) {
    cube = Path.Combine(args[0], "cube.ply");
    scratch = Path.Combine(Path.GetTempPath(), "morviply-csharp-calls-" + Guid.NewGuid().ToString("N"));
    Directory.CreateDirectory(scratch);
    try {
      return TestCheck.Run(new List<KeyValuePair<string, Action>> {
        Case("every entry point called while a read on another thread is held is refused at once",
             CallsWhileAReadIsHeld),
        Case("an observer calling each entry point of its own reader is refused, the read keeps its file",
             ObserverCallsItsOwnReader),
        Case("two, four and eight threads calling every entry point at random moments", ThreadsAtRandomMoments),
      });
    } finally {
      Directory.Delete(scratch, true);
    }
  }

  static KeyValuePair<string, Action> Case(string name, Action run) {
    return new KeyValuePair<string, Action>(name, run);
  }

  // The read waits in its observer while this thread makes every call; the
  // guard only turns a hang into a failure.
  static void CallsWhileAReadIsHeld() {
    using (Subject subject = new Subject())
    using (ManualResetEventSlim held = new ManualResetEventSlim())
    using (ManualResetEventSlim proceed = new ManualResetEventSlim()) {
      subject.Status.SetObserver(value => {
        if (!held.IsSet) {
          held.Set();
          proceed.Wait(TimeSpan.FromSeconds(30));
        }
      });
      bool read = false;
      Thread reading = new Thread(() => read = subject.Reader.ReadFile(cube));
      reading.Start();
      held.Wait();
      try {
        foreach (KeyValuePair<string, Action<Subject>> call in Calls) {
          InvalidOperationException error = TestCheck.Throws<InvalidOperationException>(
            () => call.Value(subject), call.Key + " during a read");
          TestCheck.Equal(Refused, error.Message, call.Key + " during a read");
        }
      } finally {
        proceed.Set();
        reading.Join();
      }
      TestCheck.True(read, "the read held while the calls were refused");
      subject.Status.SetObserver(null);
      foreach (KeyValuePair<string, Action<Subject>> call in Calls) {
        call.Value(subject);
      }
    }
  }

  // Once halfway, the observer makes every call on the reader reading: each
  // is refused, and the read goes on with its own file.
  static void ObserverCallsItsOwnReader() {
    const int count = 1000;
    StringBuilder text = new StringBuilder("ply\nformat ascii 1.0\nelement vertex " + count
                                           + "\nproperty float x\nproperty float y\nproperty float z\nend_header\n");
    for (int i = 0; i < count; ++i) {
      text.Append(i).Append(" 0 0\n");
    }
    string file = Path.Combine(scratch, "vertices.ply");
    File.WriteAllText(file, text.ToString(), Encoding.ASCII);
    using (Subject subject = new Subject()) {
      List<string> refused = new List<string>();
      List<string> wrong = new List<string>();
      subject.Status.SetObserver(value => {
        if (value < 50 || refused.Count > 0 || wrong.Count > 0) {
          return;
        }
        foreach (KeyValuePair<string, Action<Subject>> call in Calls) {
          try {
            call.Value(subject);
            wrong.Add(call.Key + " was not refused");
          } catch (InvalidOperationException error) {
            (error.Message == Refused ? refused : wrong).Add(call.Key);
          }
        }
      });
      TestCheck.True(subject.Reader.ReadFile(file), "the outer read");
      TestCheck.Equal("", string.Join(", ", wrong), "calls from the observer not refused as documented");
      TestCheck.Equal(string.Join(", ", Calls.Select(call => call.Key)), string.Join(", ", refused),
                      "calls refused from the observer");
      subject.Status.SetObserver(null);
      using (ModelData_Model model = new ModelData_Model()) {
        subject.Reader.Transfer(model);
        using (ModelData_Part part = model.Root(0))
        using (ModelData_PolyRepresentation representation = part.Representation())
        using (ModelData_IndexedTriangleSet set = representation.PolyShape()) {
          double[] points = set.Points();
          TestCheck.Equal(3 * count, points.Length, "point values of the outer file");
          for (int i = 0; i < count; ++i) {
            TestCheck.Equal((double) i, points[3 * i], "x of point " + i);
          }
        }
      }
    }
  }

  static void ThreadsAtRandomMoments() {
    foreach (int threads in new[] { 2, 4, 8 }) {
      CallAtRandomMoments(threads, 1000, 20270102 * threads);
    }
  }

  // Rounds of `threadCount` threads, each making one call picked at random
  // after a random pause; the reader's observer makes one call on the reader
  // at each report. In the last round the first thread disposes of the
  // reader instead. Every call completes with the right answer or is refused
  // as documented (after disposing has begun, also ObjectDisposedException).
  static void CallAtRandomMoments(int threadCount, int rounds, int seed) {
    ConcurrentQueue<string> failures = new ConcurrentQueue<string>();
    ConcurrentDictionary<string, int> outcomes = new ConcurrentDictionary<string, int>();
    int nested = 0;
    using (Subject subject = new Subject())
    using (Barrier barrier = new Barrier(threadCount)) {
      Calls[0].Value(subject);
      subject.Status.SetObserver(value => {
        KeyValuePair<string, Action<Subject>> call = Calls[(Interlocked.Increment(ref nested) - 1) % Calls.Count];
        string outcome = Attempt(call, subject, failures);
        if (outcome != "refused" && outcome != "disposed") {
          failures.Enqueue(call.Key + " from the observer: " + outcome);
        }
        outcomes.AddOrUpdate("from the observer", 1, (key, n) => n + 1);
      });
      Thread[] workers = new Thread[threadCount];
      for (int t = 0; t < threadCount; ++t) {
        int thread = t;
        workers[t] = new Thread(() => {
          Random random = new Random(seed + thread);
          for (int round = 0; round < rounds; ++round) {
            if (!barrier.SignalAndWait(TimeSpan.FromSeconds(30))) {
              failures.Enqueue("thread " + thread + ": the other threads never came, round " + round);
              return;
            }
            Thread.SpinWait(random.Next(2000));
            if (round == rounds - 1 && thread == 0) {
              subject.Disposing = true;
              subject.Reader.Dispose();
            } else {
              string outcome = Attempt(Calls[random.Next(Calls.Count)], subject, failures);
              outcomes.AddOrUpdate(outcome, 1, (key, n) => n + 1);
            }
          }
        });
        workers[t].Start();
      }
      foreach (Thread worker in workers) {
        worker.Join();
      }
    }
    Console.WriteLine("  " + threadCount + " threads, seed " + seed + ": "
                      + string.Join(", ", outcomes.OrderBy(entry => entry.Key).Select(entry => entry.Key + "=" + entry.Value)));
    TestCheck.True(failures.IsEmpty, threadCount + " threads, seed " + seed + ": " + failures.Count
                                     + " failures, the first: " + string.Join("; ", failures.Take(10)));
  }

  // Makes the call and answers how it ended; what is neither a right answer
  // nor a documented refusal is added to the failures.
  static string Attempt(KeyValuePair<string, Action<Subject>> call, Subject subject, ConcurrentQueue<string> failures) {
    try {
      call.Value(subject);
      return "completed";
    } catch (ObjectDisposedException disposed) when (subject.Disposing && disposed.ObjectName == "reader") {
      return "disposed";
    } catch (InvalidOperationException refused) when (refused.Message == Refused) {
      return "refused";
    } catch (Exception wrong) {
      failures.Enqueue(call.Key + ": " + wrong);
      return "failed";
    }
  }
}

}
