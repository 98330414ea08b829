package morvi.test;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.Arrays;
import java.util.Comparator;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicReference;
import java.util.concurrent.locks.LockSupport;
import java.util.stream.Stream;

import morvi.BadLexicalCastException;
import morvi.Base_ProgressStatus;
import morvi.ModelData_IndexedTriangleSet;
import morvi.ModelData_Model;
import morvi.ModelData_Part;
import morvi.ModelData_PolyRepresentation;
import morvi.MorviCoreJNI;
import morvi.PLY_ReadError;
import morvi.PLY_Reader;
import morvi.PLY_ReaderParameters;

import static morvi.test.Check.check;
import static morvi.test.Check.checkEqual;
import static morvi.test.Check.checkThrows;

/**
 * Reads PLY files through the public classes of morviply.jar as a Java
 * program does: the model's arrays, the errors as Java exceptions,
 * cancellation and progress, non-ASCII paths, proxies closed while other
 * threads call them. Takes the samples folder;
 * exits with 1 when a case fails.
 */
public final class ReadFileTest {
    private static Path samples;
    private static Path scratch;

    private ReadFileTest() {
    }

    public static void main(String[] args) throws Exception {
        samples = Paths.get(args[0]);
        scratch = Files.createTempDirectory("morviply-java");
        Map<String, Check.Case> cases = new LinkedHashMap<>();
        cases.put("the cube sample: one part and its arrays", ReadFileTest::cubeArrays);
        cases.put("a file that does not open answers false", ReadFileTest::missingFile);
        cases.put("a refused file throws PLY_ReadError with the message and offset", ReadFileTest::refusedFile);
        cases.put("a value that does not convert throws BadLexicalCastException", ReadFileTest::badValue);
        cases.put("out of memory throws OutOfMemoryError", ReadFileTest::outOfMemory);
        cases.put("null arguments throw NullPointerException", ReadFileTest::nullArguments);
        cases.put("a read cancelled by its observer answers false and keeps what was read",
                  ReadFileTest::cancelledByObserver);
        cases.put("a read cancelled from another thread stops", ReadFileTest::cancelledFromAnotherThread);
        cases.put("an observer's exception stops the read and is thrown by ReadFile",
                  ReadFileTest::observerThrows);
        cases.put("a file with a non-ASCII name reads", ReadFileTest::nonAsciiName);
        cases.put("a reader closed at any moment of a read on another thread: the read ends first",
                  ReadFileTest::closedWhileReading);
        cases.put("a status closed while a read on another thread calls its observer",
                  ReadFileTest::statusClosedWhileObserved);
        cases.put("an observer that waits for the thread removing it, or closing its status: both go on",
                  ReadFileTest::observerWaitsForTheThreadRemovingIt);
        cases.put("every proxy closed while another thread calls it, or calls with it",
                  ReadFileTest::closedUnderCalls);
        cases.put("a reader closed by the observer of its own read refuses", ReadFileTest::closedByItsObserver);
        cases.put("a reader closed during its read cancels the status it shares: the other answers false until Reset",
                  ReadFileTest::closedCancelsTheSharedStatus);

        int failures = Check.runCases(cases);
        try (Stream<Path> files = Files.walk(scratch)) {
            files.sorted(Comparator.reverseOrder()).forEach(path -> path.toFile().delete());
        }
        System.exit(failures == 0 ? 0 : 1);
    }

    private static void cubeArrays() {
        try (PLY_Reader reader = new PLY_Reader(); ModelData_Model model = new ModelData_Model()) {
            check(reader.ReadFile(samples.resolve("cube.ply").toString()), "ReadFile");
            check(reader.Transfer(model), "Transfer");
            checkEqual(1L, model.NumberOfRoots(), "roots");
            try (ModelData_Part part = model.Root(0);
                 ModelData_PolyRepresentation representation = part.Representation();
                 ModelData_IndexedTriangleSet set = representation.PolyShape()) {
                checkEqual("", part.Name(), "part name");
                checkEqual(8L, set.NumberOfPoints(), "points");
                double[] points = set.Points();
                checkEqual(24, points.length, "point values");
                for (double value : points) {
                    check(value == 0.0 || value == 1.0, "a corner of the unit cube: " + value);
                }
                int[] vertexCounts = set.VertexCounts();
                checkEqual("[4, 4, 4, 4, 4, 4]", Arrays.toString(vertexCounts), "vertex counts");
                int[] indices = set.Indices();
                checkEqual(24, indices.length, "indices");
                check(Arrays.stream(indices).allMatch(i -> i >= 0 && i < 8), "indices within the points");
                checkEqual(set.NumberOfColors() * 4, (long) set.Colors().length, "colour values");
                checkEqual(set.NumberOfColorIndices(), (long) set.ColorIndices().length, "colour indices");
                checkEqual(0L, set.NumberOfInvalidPolygons(), "invalid polygons");
            }
            checkThrows(IndexOutOfBoundsException.class, () -> model.Root(1).delete());
        }
    }

    private static void missingFile() {
        try (PLY_Reader reader = new PLY_Reader()) {
            check(!reader.ReadFile(scratch.resolve("no such file.ply").toString()), "ReadFile of a missing file");
            check(!reader.ReadFile(""), "ReadFile of an empty path");
        }
    }

    private static void refusedFile() throws Exception {
        String header = "ply\nformat ascii 1.0\nelement vertex 1\nproperty double x\nproperty double y\n"
                        + "property double z\nend_header\n";
        Path file = write("refused.ply", header + "0 0 0\n");
        try (PLY_Reader reader = new PLY_Reader()) {
            PLY_ReadError error = checkThrows(PLY_ReadError.class, () -> reader.ReadFile(file.toString()));
            check(error.getMessage().contains("\"double\""), "the message names the type: " + error.getMessage());
            check(error.getMessage().endsWith("(byte offset " + error.Offset().getAsLong() + ")"),
                  "the message ends with the offset " + error.Offset().getAsLong() + ": " + error.getMessage());
        }
    }

    private static void badValue() throws Exception {
        Path file = write("bad-value.ply",
                          "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty float y\n"
                          + "property float z\nend_header\n0 zero 0\n");
        try (PLY_Reader reader = new PLY_Reader()) {
            // Also a NumberFormatException, as Java code may catch it.
            NumberFormatException error =
                checkThrows(NumberFormatException.class, () -> reader.ReadFile(file.toString()));
            check(error instanceof BadLexicalCastException, "the class: " + error.getClass());
            check(!error.getMessage().isEmpty(), "a message");
        }
    }

    private static void outOfMemory() {
        try (PLY_Reader reader = new PLY_Reader()) {
            MorviCoreJNI.morvi_fail_allocations(0, -1);
            OutOfMemoryError error = checkThrows(OutOfMemoryError.class,
                                                 () -> reader.ReadFile(samples.resolve("cube.ply").toString()));
            MorviCoreJNI.morvi_fail_allocations(-1, 0);
            checkEqual("std::bad_alloc", error.getMessage(), "message");
            check(reader.ReadFile(samples.resolve("cube.ply").toString()), "a read once memory is back");
        }
    }

    private static void nullArguments() {
        try (PLY_Reader reader = new PLY_Reader()) {
            checkThrows(NullPointerException.class, () -> reader.ReadFile(null));
            NullPointerException error = checkThrows(NullPointerException.class, () -> reader.Transfer(null));
            checkEqual("morvi::ModelData_Model & reference is null", error.getMessage(), "message");
        }
    }

    // A file of `count` vertices, so that a read has many records to be
    // cancelled between.
    private static Path manyVertices(String name, int count) throws Exception {
        StringBuilder text = new StringBuilder("ply\nformat ascii 1.0\nelement vertex " + count
                                               + "\nproperty float x\nproperty float y\nproperty float z\n"
                                               + "end_header\n");
        for (int i = 0; i < count; ++i) {
            text.append(i).append(" 0 0\n");
        }
        return write(name, text.toString());
    }

    private static long pointsOf(PLY_Reader reader) {
        try (ModelData_Model model = new ModelData_Model()) {
            reader.Transfer(model);
            try (ModelData_Part part = model.Root(0);
                 ModelData_PolyRepresentation representation = part.Representation();
                 ModelData_IndexedTriangleSet set = representation.PolyShape()) {
                return set.NumberOfPoints();
            }
        }
    }

    private static void cancelledByObserver() throws Exception {
        Path file = manyVertices("cancel.ply", 1000);
        try (PLY_Reader reader = new PLY_Reader(); Base_ProgressStatus status = reader.ProgressStatus()) {
            status.SetObserver(value -> {
                if (value >= 50) {
                    status.Cancel();
                }
            });
            check(!reader.ReadFile(file.toString()), "ReadFile of a cancelled read");
            check(status.WasCanceled(), "the status is cancelled");
            long points = pointsOf(reader);
            check(points > 0 && points < 1000, "the vertices read before the cancellation: " + points);

            status.SetObserver(null);
            status.Reset();
            check(reader.ReadFile(file.toString()), "ReadFile after Reset");
            checkEqual(1000L, pointsOf(reader), "points of the whole read");
            checkEqual(100.0, status.Value(), "the value at the end");
        }
    }

    // The reading thread waits in its observer until the other thread has
    // cancelled, so that the cancellation surely comes while records remain.
    // The other thread's handle on the status is taken before the read: the
    // reader refuses calls while it reads.
    private static void cancelledFromAnotherThread() throws Exception {
        Path file = manyVertices("cancel-thread.ply", 1000);
        try (PLY_Reader reader = new PLY_Reader(); Base_ProgressStatus status = reader.ProgressStatus()) {
            CountDownLatch reading = new CountDownLatch(1);
            CountDownLatch cancelled = new CountDownLatch(1);
            AtomicReference<Double> seen = new AtomicReference<>();
            status.SetObserver(value -> {
                if (value >= 20 && reading.getCount() > 0) {
                    reading.countDown();
                    try {
                        cancelled.await();
                    } catch (InterruptedException interrupted) {
                        Thread.currentThread().interrupt();
                    }
                }
            });
            Base_ProgressStatus another = reader.ProgressStatus();
            Thread canceller = new Thread(() -> {
                try (Base_ProgressStatus other = another) {
                    reading.await();
                    seen.set(other.Value());
                    other.Cancel();
                } catch (InterruptedException interrupted) {
                    Thread.currentThread().interrupt();
                } finally {
                    cancelled.countDown();
                }
            });
            canceller.start();
            boolean read;
            try {
                read = reader.ReadFile(file.toString());
            } finally {
                // A read that never got to 20 % must not leave the other thread waiting.
                reading.countDown();
                canceller.join();
            }
            check(!read, "ReadFile of a read cancelled from another thread");
            check(seen.get() != null && seen.get() >= 20 && seen.get() < 100,
                  "the value that the other thread saw: " + seen.get());
            long points = pointsOf(reader);
            check(points > 0 && points < 1000, "the vertices read before the cancellation: " + points);
        }
    }

    private static void observerThrows() throws Exception {
        Path file = manyVertices("observer-throws.ply", 1000);
        try (PLY_Reader reader = new PLY_Reader(); Base_ProgressStatus status = reader.ProgressStatus()) {
            status.SetObserver(value -> {
                if (value >= 50) {
                    throw new IllegalStateException("enough at " + value);
                }
            });
            IllegalStateException error =
                checkThrows(IllegalStateException.class, () -> reader.ReadFile(file.toString()));
            check(error.getMessage().startsWith("enough at "), "the observer's own exception: " + error);
            long points = pointsOf(reader);
            check(points > 0 && points < 1000, "the vertices read before the exception: " + points);
        }
    }

    private static void nonAsciiName() throws Exception {
        Path file = scratch.resolve("Würfel-куб-立方体-\uD83D\uDE00.ply");
        Files.copy(samples.resolve("cube.ply"), file, StandardCopyOption.REPLACE_EXISTING);
        try (PLY_Reader reader = new PLY_Reader()) {
            check(reader.ReadFile(file.toString()), "ReadFile of " + file);
            checkEqual(8L, pointsOf(reader), "points");
        }
    }

    // How long one read of the file takes here, with an observer as the
    // reads of the closing cases have: the moments of closing spread over it.
    private static long readNanos(Path file) {
        try (PLY_Reader reader = new PLY_Reader(); Base_ProgressStatus status = reader.ProgressStatus()) {
            status.SetObserver(value -> { });
            long start = System.nanoTime();
            check(reader.ReadFile(file.toString()), "the timed read");
            return System.nanoTime() - start;
        }
    }

    // Each read ends in one of the documented ways: to its end (closed after
    // it, or too late to stop it), cancelled by closing (answers false), or
    // refused because the reader was closed before the read took it. The
    // observer is never called once close has returned: the read was over
    // by then.
    private static void closedWhileReading() throws Exception {
        Path file = manyVertices("closed-while-reading.ply", 20000);
        long span = readNanos(file);
        Map<String, Integer> outcomes = new TreeMap<>();
        for (int attempt = 0; attempt < 200; ++attempt) {
            PLY_Reader reader = new PLY_Reader();
            try (Base_ProgressStatus status = reader.ProgressStatus()) {
                String outcome = readWhileClosing(reader, status, file, span, attempt, reader, 0);
                outcomes.merge(outcome, 1, Integer::sum);
                IllegalStateException error =
                    checkThrows(IllegalStateException.class, () -> reader.ReadFile(file.toString()));
                checkEqual("the reader is closed", error.getMessage(), "a read after close");
                // A read that closing found running was cancelled, also one
                // past its last record.
                if (!outcome.equals("read to the end")) {
                    checkEqual(outcome.equals("cancelled"), status.WasCanceled(),
                               "the status cancelled, after a read " + outcome);
                }
            }
        }
        System.out.println("  outcomes: " + outcomes);
        check(Set.of("read to the end", "cancelled", "refused: the reader is closed").containsAll(outcomes.keySet()),
              "only the documented outcomes: " + outcomes);
        check(outcomes.containsKey("cancelled"), "some reads were cancelled by closing: " + outcomes);
    }

    // Reads `file` with `reader` on another thread, closes `closed` at a
    // moment of the read that moves on with `attempt`, and answers how the
    // read ended. Once close has returned, no call of the status's observer
    // begins but the `underWay` ones that the read may have begun before.
    private static String readWhileClosing(PLY_Reader reader, Base_ProgressStatus status, Path file, long span,
                                           int attempt, AutoCloseable closed, int underWay) throws Exception {
        AtomicInteger notifications = new AtomicInteger();
        status.SetObserver(value -> notifications.incrementAndGet());
        AtomicReference<String> outcome = new AtomicReference<>();
        Thread reading = new Thread(() -> outcome.set(readOutcome(reader, file)));
        reading.start();
        LockSupport.parkNanos(span * (attempt % 25) / 20);
        closed.close();
        int atClose = notifications.get();
        reading.join();
        check(notifications.get() - atClose <= underWay,
              "observer calls after close returned, attempt " + attempt + ": " + (notifications.get() - atClose));
        return outcome.get();
    }

    private static String readOutcome(PLY_Reader reader, Path file) {
        try {
            return reader.ReadFile(file.toString()) ? "read to the end" : "cancelled";
        } catch (IllegalStateException refused) {
            return "refused: " + refused.getMessage();
        } catch (RuntimeException other) {
            return "threw " + other;
        }
    }

    // The status handle holds the observer; closing it removes the observer
    // from the reader's status, and the read goes on without it. Closing
    // does not wait for a call of the observer under way, which may end
    // after it.
    private static void statusClosedWhileObserved() throws Exception {
        Path file = manyVertices("status-closed-while-observed.ply", 20000);
        long span = readNanos(file);
        for (int attempt = 0; attempt < 100; ++attempt) {
            try (PLY_Reader reader = new PLY_Reader()) {
                Base_ProgressStatus status = reader.ProgressStatus();
                checkEqual("read to the end", readWhileClosing(reader, status, file, span, attempt, status, 1),
                           "the read, attempt " + attempt);
            }
        }
    }

    // As an observer that hands its value to a user interface thread and
    // waits for it (SwingUtilities.invokeAndWait): the first call waits
    // until the reading thread's user has removed the observer or closed the
    // status, which must not wait for the call. The guard only turns a hang
    // into a failure.
    private static void observerWaitsForTheThreadRemovingIt() throws Exception {
        Path file = manyVertices("observer-waits.ply", 1000);
        for (boolean byClosing : new boolean[] {false, true}) {
            try (PLY_Reader reader = new PLY_Reader()) {
                Base_ProgressStatus status = reader.ProgressStatus();
                CountDownLatch called = new CountDownLatch(1);
                CountDownLatch detached = new CountDownLatch(1);
                AtomicBoolean waitedInVain = new AtomicBoolean();
                status.SetObserver(value -> {
                    if (called.getCount() == 0) {
                        return;
                    }
                    called.countDown();
                    try {
                        waitedInVain.set(!detached.await(30, TimeUnit.SECONDS));
                    } catch (InterruptedException interrupted) {
                        Thread.currentThread().interrupt();
                    }
                });
                AtomicReference<String> outcome = new AtomicReference<>();
                Thread reading = new Thread(() -> outcome.set(readOutcome(reader, file)));
                reading.start();
                called.await();
                if (byClosing) {
                    status.close();
                } else {
                    status.SetObserver(null);
                }
                detached.countDown();
                reading.join();
                String how = byClosing ? "closing the status" : "SetObserver(null)";
                check(!waitedInVain.get(), how + " waited for the observer");
                checkEqual("read to the end", outcome.get(), "the read, after " + how);
                status.close();
            }
        }
    }

    // Another thread makes the call over and over until closing the proxy
    // stops it, which it must do with IllegalStateException; the moment of
    // closing moves on from one attempt to the next.
    private static void closeUnderCalls(String what, AutoCloseable proxy, long pauseNanos, Runnable call)
        throws Exception {
        CountDownLatch calling = new CountDownLatch(1);
        AtomicReference<Throwable> ended = new AtomicReference<>();
        Thread caller = new Thread(() -> {
            try {
                while (true) {
                    call.run();
                    calling.countDown();
                }
            } catch (Throwable thrown) {
                ended.set(thrown);
            } finally {
                calling.countDown();
            }
        });
        caller.start();
        calling.await();
        LockSupport.parkNanos(pauseNanos);
        proxy.close();
        caller.join();
        check(ended.get() instanceof IllegalStateException,
              what + ": the call once closed throws IllegalStateException, got " + ended.get());
    }

    private static void closedUnderCalls() throws Exception {
        try (PLY_Reader reader = new PLY_Reader(); ModelData_Model model = new ModelData_Model()) {
            check(reader.ReadFile(samples.resolve("cube.ply").toString()), "ReadFile");
            reader.Transfer(model);
            for (int attempt = 0; attempt < 20; ++attempt) {
                long pause = attempt * 20_000L;
                Base_ProgressStatus status = reader.ProgressStatus();
                closeUnderCalls("a status, in Value", status, pause, status::Value);
                Base_ProgressStatus given = new Base_ProgressStatus();
                closeUnderCalls("a status given to SetProgressStatus", given, pause,
                                () -> reader.SetProgressStatus(given));
                PLY_ReaderParameters readers = reader.Parameters();
                closeUnderCalls("parameters, in DelayedConversion", readers, pause, readers::DelayedConversion);
                PLY_ReaderParameters parameters = new PLY_ReaderParameters();
                closeUnderCalls("parameters given to SetParameters", parameters, pause,
                                () -> reader.SetParameters(parameters));
                ModelData_Model target = new ModelData_Model();
                closeUnderCalls("a model given to Transfer", target, pause, () -> reader.Transfer(target));
                PLY_Reader other = new PLY_Reader();
                closeUnderCalls("a reader, in Transfer", other, pause, () -> other.Transfer(model));
                ModelData_Part part = model.Root(0);
                closeUnderCalls("a part, in Name", part, pause, part::Name);
                try (ModelData_Part root = model.Root(0)) {
                    ModelData_PolyRepresentation representation = root.Representation();
                    closeUnderCalls("a representation, in PolyShape", representation, pause,
                                    () -> representation.PolyShape().close());
                    try (ModelData_PolyRepresentation shapes = root.Representation()) {
                        ModelData_IndexedTriangleSet set = shapes.PolyShape();
                        closeUnderCalls("a triangle set, in Points", set, pause, set::Points);
                    }
                }
            }
        }
    }

    // The observer runs inside the read, which holds the reader: closing it
    // there would wait for itself.
    private static void closedByItsObserver() throws Exception {
        Path file = manyVertices("closed-by-its-observer.ply", 1000);
        try (PLY_Reader reader = new PLY_Reader(); Base_ProgressStatus status = reader.ProgressStatus()) {
            status.SetObserver(value -> {
                if (value >= 50) {
                    reader.delete();
                }
            });
            IllegalStateException error =
                checkThrows(IllegalStateException.class, () -> reader.ReadFile(file.toString()));
            checkEqual("the reader cannot be closed inside a call on it", error.getMessage(), "message");
            status.SetObserver(null);
            long points = pointsOf(reader);
            check(points > 0 && points < 1000, "the reader is open, with what it read: " + points);
        }
    }

    // The first reader's read waits in the observer of the shared status
    // until closing has cancelled it; the guard only turns a hang into a
    // failure.
    private static void closedCancelsTheSharedStatus() throws Exception {
        Path file = manyVertices("shared-status.ply", 1000);
        try (Base_ProgressStatus shared = new Base_ProgressStatus(); PLY_Reader second = new PLY_Reader()) {
            PLY_Reader first = new PLY_Reader();
            first.SetProgressStatus(shared);
            second.SetProgressStatus(shared);
            CountDownLatch reading = new CountDownLatch(1);
            shared.SetObserver(value -> {
                reading.countDown();
                long guard = System.nanoTime() + TimeUnit.SECONDS.toNanos(30);
                while (!shared.WasCanceled() && System.nanoTime() < guard) {
                    Thread.onSpinWait();
                }
            });
            AtomicReference<String> outcome = new AtomicReference<>();
            Thread thread = new Thread(() -> outcome.set(readOutcome(first, file)));
            thread.start();
            reading.await();
            first.close();
            thread.join();
            shared.SetObserver(null);
            checkEqual("cancelled", outcome.get(), "the read of the reader closed");
            check(shared.WasCanceled(), "the shared status is cancelled");
            check(!second.ReadFile(file.toString()), "the other reader's read, before Reset");
            check(shared.WasCanceled(), "a cancelled read, told from a file that does not open");
            shared.Reset();
            check(second.ReadFile(file.toString()), "the other reader's read, after Reset");
        }
    }

    private static Path write(String name, String text) throws Exception {
        return Files.write(scratch.resolve(name), text.getBytes(StandardCharsets.US_ASCII));
    }
}
