package morvi.test;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.TreeMap;
import java.util.concurrent.ConcurrentLinkedQueue;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.CyclicBarrier;
import java.util.concurrent.TimeUnit;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.concurrent.atomic.AtomicReference;
import java.util.stream.Collectors;

import morvi.Base_ProgressStatus;
import morvi.ModelData_IndexedTriangleSet;
import morvi.ModelData_Model;
import morvi.ModelData_Part;
import morvi.ModelData_PolyRepresentation;
import morvi.PLY_Reader;
import morvi.PLY_ReaderParameters;

import static morvi.test.Check.check;
import static morvi.test.Check.checkEqual;
import static morvi.test.Check.checkThrows;

/**
 * Calls on one reader that overlap, made by other threads or by the
 * observer of the reader's own read: each completes as it would alone, or
 * throws IllegalStateException ("a call is in progress on this reader")
 * without reaching the native reader. Takes the samples folder; exits with
 * 1 when a case fails.
 */
public final class ReaderCallsTest {
    private static final String REFUSED = "a call is in progress on this reader";
    private static final String CLOSED = "the reader is closed";

    private static String cube;
    private static Path scratch;

    private ReaderCallsTest() {
    }

    /** A reader and a handle on its status, which SetProgressStatus gives back to it. */
    private static final class Subject {
        final PLY_Reader reader = new PLY_Reader();
        final Base_ProgressStatus status = reader.ProgressStatus();
        // Once set, a read may have been cancelled by closing the reader.
        final AtomicBoolean closing = new AtomicBoolean();

        void close() {
            status.close();
            reader.close();
        }
    }

    /** An entry point of the reader, which checks what it answers. */
    private interface ReaderCall {
        void call(Subject subject);
    }

    // Every entry point of a reader.
    private static final Map<String, ReaderCall> CALLS = new LinkedHashMap<>();

    static {
        CALLS.put("ReadFile", subject -> {
            boolean read = subject.reader.ReadFile(cube);
            check(read || subject.closing.get(), "ReadFile of the cube");
        });
        CALLS.put("Transfer", subject -> {
            try (ModelData_Model model = new ModelData_Model()) {
                check(subject.reader.Transfer(model), "Transfer");
                try (ModelData_Part part = model.Root(0);
                     ModelData_PolyRepresentation representation = part.Representation();
                     ModelData_IndexedTriangleSet set = representation.PolyShape()) {
                    checkEqual(1L, model.NumberOfRoots(), "roots");
                    checkEqual(8L, set.NumberOfPoints(), "points of the cube");
                    checkEqual(6L, set.NumberOfPolygons(), "polygons of the cube");
                }
            }
        });
        CALLS.put("ProgressStatus", subject -> {
            try (Base_ProgressStatus status = subject.reader.ProgressStatus()) {
                double value = status.Value();
                check(value >= 0 && value <= 100, "the value of the status: " + value);
            }
        });
        CALLS.put("SetProgressStatus", subject -> subject.reader.SetProgressStatus(subject.status));
        CALLS.put("ReadShareOfProgress",
                  subject -> checkEqual(95.0f, subject.reader.ReadShareOfProgress(), "ReadShareOfProgress"));
        CALLS.put("Parameters", subject -> {
            try (PLY_ReaderParameters parameters = subject.reader.Parameters()) {
                check(!parameters.DelayedConversion(), "the reader's parameters");
            }
        });
        CALLS.put("SetParameters", subject -> {
            try (PLY_ReaderParameters parameters = new PLY_ReaderParameters()) {
                subject.reader.SetParameters(parameters);
            }
        });
    }

    public static void main(String[] args) throws Exception {
        cube = Paths.get(args[0]).resolve("cube.ply").toString();
        scratch = Files.createTempDirectory("morviply-java-calls");
        Map<String, Check.Case> cases = new LinkedHashMap<>();
        cases.put("every entry point called while a read on another thread is held is refused at once",
                  ReaderCallsTest::callsWhileAReadIsHeld);
        cases.put("an observer calling each entry point of its own reader is refused, the read keeps its file",
                  ReaderCallsTest::observerCallsItsOwnReader);
        cases.put("two, four and eight threads calling every entry point at random moments",
                  ReaderCallsTest::threadsAtRandomMoments);
        int failures = Check.runCases(cases);
        try (var files = Files.list(scratch)) {
            files.forEach(path -> path.toFile().delete());
        }
        Files.delete(scratch);
        System.exit(failures == 0 ? 0 : 1);
    }

    private static String refusal(String name, Subject subject) {
        return checkThrows(IllegalStateException.class, () -> CALLS.get(name).call(subject)).getMessage();
    }

    // The read waits in its observer while this thread makes every call;
    // the guard only turns a hang into a failure.
    private static void callsWhileAReadIsHeld() throws Exception {
        Subject subject = new Subject();
        try {
            CountDownLatch held = new CountDownLatch(1);
            CountDownLatch proceed = new CountDownLatch(1);
            subject.status.SetObserver(value -> {
                if (held.getCount() > 0) {
                    held.countDown();
                    try {
                        proceed.await(30, TimeUnit.SECONDS);
                    } catch (InterruptedException interrupted) {
                        Thread.currentThread().interrupt();
                    }
                }
            });
            AtomicReference<Boolean> read = new AtomicReference<>();
            Thread reading = new Thread(() -> read.set(subject.reader.ReadFile(cube)));
            reading.start();
            held.await();
            try {
                for (String name : CALLS.keySet()) {
                    checkEqual(REFUSED, refusal(name, subject), name + " during a read");
                }
            } finally {
                proceed.countDown();
                reading.join();
            }
            checkEqual(Boolean.TRUE, read.get(), "the read held while the calls were refused");
            subject.status.SetObserver(null);
            for (ReaderCall call : CALLS.values()) {
                call.call(subject);
            }
        } finally {
            subject.close();
        }
    }

    // Once halfway, the observer makes every call on the reader reading: each
    // is refused, and the read goes on with its own file.
    private static void observerCallsItsOwnReader() throws Exception {
        int count = 1000;
        StringBuilder text = new StringBuilder("ply\nformat ascii 1.0\nelement vertex " + count
                                               + "\nproperty float x\nproperty float y\nproperty float z\n"
                                               + "end_header\n");
        for (int i = 0; i < count; ++i) {
            text.append(i).append(" 0 0\n");
        }
        Path file = Files.write(scratch.resolve("vertices.ply"), text.toString().getBytes(StandardCharsets.US_ASCII));
        Subject subject = new Subject();
        try {
            List<String> refused = new ArrayList<>();
            List<String> wrong = new ArrayList<>();
            subject.status.SetObserver(value -> {
                if (value < 50 || !refused.isEmpty() || !wrong.isEmpty()) {
                    return;
                }
                for (Map.Entry<String, ReaderCall> call : CALLS.entrySet()) {
                    try {
                        call.getValue().call(subject);
                        wrong.add(call.getKey() + " was not refused");
                    } catch (IllegalStateException error) {
                        (REFUSED.equals(error.getMessage()) ? refused : wrong).add(call.getKey());
                    }
                }
            });
            check(subject.reader.ReadFile(file.toString()), "the outer read");
            checkEqual("[]", wrong.toString(), "calls from the observer not refused as documented");
            checkEqual(CALLS.keySet().toString(), refused.toString(), "calls refused from the observer");
            subject.status.SetObserver(null);
            try (ModelData_Model model = new ModelData_Model()) {
                subject.reader.Transfer(model);
                try (ModelData_Part part = model.Root(0);
                     ModelData_PolyRepresentation representation = part.Representation();
                     ModelData_IndexedTriangleSet set = representation.PolyShape()) {
                    double[] points = set.Points();
                    checkEqual(3 * count, points.length, "point values of the outer file");
                    for (int i = 0; i < count; ++i) {
                        checkEqual((double) i, points[3 * i], "x of point " + i);
                    }
                }
            }
        } finally {
            subject.close();
        }
    }

    private static void threadsAtRandomMoments() throws Exception {
        for (int threads : new int[] {2, 4, 8}) {
            callAtRandomMoments(threads, 1000, 20270102L * threads);
        }
    }

    // Rounds of `threadCount` threads, each making one call picked at random
    // after a random pause; the reader's observer makes one call on the
    // reader at each report. In the last round the first thread closes the
    // reader instead. Every call completes with the right answer or is
    // refused as documented (after closing has begun, also "the reader is
    // closed").
    private static void callAtRandomMoments(int threadCount, int rounds, long seed) throws Exception {
        Subject subject = new Subject();
        List<String> names = new ArrayList<>(CALLS.keySet());
        ConcurrentLinkedQueue<String> failures = new ConcurrentLinkedQueue<>();
        Map<String, AtomicInteger> outcomes = new TreeMap<>();
        for (String outcome : new String[] {"completed", "refused", "closed", "failed", "from the observer"}) {
            outcomes.put(outcome, new AtomicInteger());
        }
        AtomicInteger nested = new AtomicInteger();
        try {
            CALLS.get("ReadFile").call(subject);
            subject.status.SetObserver(value -> {
                String name = names.get(nested.getAndIncrement() % names.size());
                String outcome = attempt(name, subject, failures);
                if (!outcome.equals("refused") && !outcome.equals("closed")) {
                    failures.add(name + " from the observer: " + outcome);
                }
                outcomes.get("from the observer").incrementAndGet();
            });
            CyclicBarrier barrier = new CyclicBarrier(threadCount);
            Thread[] workers = new Thread[threadCount];
            for (int t = 0; t < threadCount; ++t) {
                int thread = t;
                workers[t] = new Thread(() -> {
                    Random random = new Random(seed + thread);
                    try {
                        for (int round = 0; round < rounds; ++round) {
                            barrier.await(30, TimeUnit.SECONDS);
                            for (int spins = random.nextInt(2000); spins > 0; --spins) {
                                Thread.onSpinWait();
                            }
                            if (round == rounds - 1 && thread == 0) {
                                subject.closing.set(true);
                                subject.reader.close();
                            } else {
                                String name = names.get(random.nextInt(names.size()));
                                outcomes.get(attempt(name, subject, failures)).incrementAndGet();
                            }
                        }
                    } catch (Exception broken) {
                        failures.add("thread " + thread + ": " + broken);
                    }
                });
                workers[t].start();
            }
            for (Thread worker : workers) {
                worker.join();
            }
        } finally {
            subject.close();
        }
        System.out.println("  " + threadCount + " threads, seed " + seed + ": " + outcomes);
        check(failures.isEmpty(), threadCount + " threads, seed " + seed + ": " + failures.size()
                                  + " failures, the first: " + failures.stream().limit(10).collect(Collectors.toList()));
    }

    // Makes the call and answers how it ended; what is neither a right
    // answer nor a documented refusal is added to the failures.
    private static String attempt(String name, Subject subject, ConcurrentLinkedQueue<String> failures) {
        try {
            CALLS.get(name).call(subject);
            return "completed";
        } catch (IllegalStateException refused) {
            if (REFUSED.equals(refused.getMessage())) {
                return "refused";
            }
            if (subject.closing.get() && CLOSED.equals(refused.getMessage())) {
                return "closed";
            }
            failures.add(name + ": " + refused);
        } catch (Throwable wrong) {
            failures.add(name + ": " + wrong);
        }
        return "failed";
    }
}
