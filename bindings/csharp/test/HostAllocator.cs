namespace morvi {

using System.Runtime.InteropServices;

// The host allocator's failure injection, called in the host library itself.
static class HostAllocator {
  // The next `skip` allocations succeed, the following `count` fail.
  public static void FailAllocations(long skip, long count) {
    morvi_fail_allocations(skip, count);
  }

  public static void EndFailures() {
    morvi_fail_allocations(-1, 0);
  }

  [DllImport("MorviCore")]
  static extern void morvi_fail_allocations(long skip, long count);
}

}
