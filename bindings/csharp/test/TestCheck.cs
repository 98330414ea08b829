namespace morvi {

using System;
using System.Collections.Generic;

// Checks of the C# test programs, and the loop that runs their cases: a
// failed check throws, the loop reports the case and goes on, and the
// program's exit code says whether any case failed.
static class TestCheck {
  public static void True(bool condition, string what) {
    if (!condition) {
      throw new Exception("check failed: " + what);
    }
  }

  public static void Equal<T>(T expected, T actual, string what) {
    if (!EqualityComparer<T>.Default.Equals(expected, actual)) {
      throw new Exception(what + ": expected <" + expected + ">, got <" + actual + ">");
    }
  }

  public static T Throws<T>(Action action, string what) where T : Exception {
    try {
      action();
    } catch (T expected) {
      return expected;
    } catch (Exception other) {
      throw new Exception(what + ": expected " + typeof(T) + ", got " + other);
    }
    throw new Exception(what + ": expected " + typeof(T) + ", nothing was thrown");
  }

  public static int Run(IList<KeyValuePair<string, Action>> cases) {
    int failures = 0;
    foreach (KeyValuePair<string, Action> testCase in cases) {
      try {
        testCase.Value();
        Console.WriteLine("passed: " + testCase.Key);
      } catch (Exception failure) {
        ++failures;
        Console.WriteLine("FAILED: " + testCase.Key);
        Console.WriteLine(failure);
      } finally {
        HostAllocator.EndFailures();
      }
    }
    Console.WriteLine((cases.Count - failures) + " of " + cases.Count + " cases passed");
    return failures == 0 ? 0 : 1;
  }
}

}
