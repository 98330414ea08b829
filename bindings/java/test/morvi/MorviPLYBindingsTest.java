package morvi;

import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.LongSupplier;

import morvi.test.Check.Case;

import static morvi.test.Check.check;
import static morvi.test.Check.checkEqual;
import static morvi.test.Check.checkThrows;
import static morvi.test.Check.runCases;

/**
 * Drives the plug-in's Java entry points through the proxies on a real
 * virtual machine. Exits with 1 when a case fails.
 */
public final class MorviPLYBindingsTest {
    private MorviPLYBindingsTest() {
    }

    public static void main(String[] args) throws Exception {
        Map<String, Case> cases = new LinkedHashMap<>();
        cases.put("new objects hold the host's defaults, unshared", MorviPLYBindingsTest::newObjects);
        cases.put("Parameters twice gives two handles on one implementation",
                  MorviPLYBindingsTest::parametersShareTheReaders);
        cases.put("SetParameters shares, and outlives the caller's handle",
                  MorviPLYBindingsTest::setParametersShares);
        cases.put("SetParameters with null raises and leaves the reader as it was",
                  MorviPLYBindingsTest::setNullParameters);
        cases.put("deleting 0 does nothing", MorviPLYBindingsTest::deleteZero);
        cases.put("a handle left unreachable is released by the garbage collector",
                  MorviPLYBindingsTest::unreachableHandle);
        cases.put("the upcasts answer their argument", MorviPLYBindingsTest::upcasts);
        cases.put("no block for the object itself: 0 and nothing raised",
                  MorviPLYBindingsTest::ownAllocationFails);
        cases.put("a later allocation failure is raised as OutOfMemoryError",
                  MorviPLYBindingsTest::laterAllocationFails);

        if (runCases(cases) != 0) {
            System.exit(1);
        }
    }

    private static void newObjects() {
        PLY_ReaderParameters parameters = new PLY_ReaderParameters();
        PLY_Reader reader = new PLY_Reader();
        PLY_ReaderParameters readers = reader.Parameters();
        try {
            checkEqual(1L, parameters.UseCount(), "use count of new parameters");
            checkEqual(false, parameters.DelayedConversion(), "delayed conversion of new parameters");
            checkEqual(2L, readers.UseCount(), "use count of a new reader's parameters, with the handle");
            checkEqual(false, readers.DelayedConversion(), "delayed conversion of a new reader");
            parameters.SetDelayedConversion(true);
            checkEqual(false, readers.DelayedConversion(), "the reader's after a change to other parameters");
        } finally {
            readers.delete();
            reader.delete();
            parameters.delete();
        }
    }

    private static void parametersShareTheReaders() {
        PLY_Reader reader = new PLY_Reader();
        PLY_ReaderParameters first = reader.Parameters();
        PLY_ReaderParameters second = reader.Parameters();
        try {
            check(PLY_ReaderParameters.getCPtr(first) != PLY_ReaderParameters.getCPtr(second),
                  "two calls answer two objects");
            checkEqual(3L, second.UseCount(), "use count with the reader's and two handles");
            first.SetDelayedConversion(true);
            checkEqual(true, second.DelayedConversion(), "a change through one handle, seen by the other");

            first.delete();
            checkEqual(2L, second.UseCount(), "use count after one handle is deleted");
            checkEqual(true, second.DelayedConversion(), "the other handle after the deletion");
            PLY_ReaderParameters third = reader.Parameters();
            checkEqual(true, third.DelayedConversion(), "the reader's own parameters after the deletion");
            third.delete();
        } finally {
            first.delete();
            second.delete();
            reader.delete();
        }
    }

    private static void setParametersShares() {
        PLY_Reader reader = new PLY_Reader();
        PLY_ReaderParameters parameters = new PLY_ReaderParameters();
        PLY_ReaderParameters readers = null;
        try {
            reader.SetParameters(parameters);
            checkEqual(2L, parameters.UseCount(), "use count of parameters given to a reader");
            parameters.SetDelayedConversion(true);
            parameters.delete();

            readers = reader.Parameters();
            checkEqual(2L, readers.UseCount(), "use count of the reader's and one handle");
            checkEqual(true, readers.DelayedConversion(),
                       "a change made before the caller deleted its handle");
        } finally {
            parameters.delete();
            if (readers != null) {
                readers.delete();
            }
            reader.delete();
        }
    }

    private static void setNullParameters() {
        PLY_Reader reader = new PLY_Reader();
        PLY_ReaderParameters readers = reader.Parameters();
        try {
            readers.SetDelayedConversion(true);
            NullPointerException error = checkThrows(NullPointerException.class, () -> reader.SetParameters(null));
            checkEqual("morvi::PLY_ReaderParameters & reference is null", error.getMessage(), "message");
            checkEqual(2L, readers.UseCount(), "use count of the reader's parameters afterwards");
            checkEqual(true, readers.DelayedConversion(), "the reader's parameters afterwards");
        } finally {
            readers.delete();
            reader.delete();
        }
    }

    private static void deleteZero() {
        MorviPLYJNI.delete_PLY_Reader(0);
        MorviPLYJNI.delete_PLY_ReaderParameters(0);

        // A proxy releases its object once, however often it is deleted.
        PLY_Reader reader = new PLY_Reader();
        reader.delete();
        reader.delete();
        checkEqual(0L, PLY_Reader.getCPtr(reader), "address of a deleted reader");
    }

    // The reader's parameters count one share for each live handle: the
    // share of a handle that nothing refers to goes once the collector has
    // found it.
    private static void unreachableHandle() throws InterruptedException {
        PLY_Reader reader = new PLY_Reader();
        PLY_ReaderParameters probe = reader.Parameters();
        try {
            reader.Parameters();
            checkEqual(3L, probe.UseCount(), "use count with a handle left unreachable");
            for (int attempt = 0; attempt < 100 && probe.UseCount() > 2; ++attempt) {
                System.gc();
                Thread.sleep(20);
            }
            checkEqual(2L, probe.UseCount(), "use count once the collector has run");
        } finally {
            probe.delete();
            reader.delete();
        }
    }

    private static void upcasts() {
        PLY_Reader reader = new PLY_Reader();
        PLY_ReaderParameters parameters = new PLY_ReaderParameters();
        try {
            for (long address : new long[] {0, PLY_Reader.getCPtr(reader)}) {
                checkEqual(address, MorviPLYJNI.PLY_Reader_SWIGUpcast(address), "reader upcast of " + address);
            }
            for (long address : new long[] {0, PLY_ReaderParameters.getCPtr(parameters)}) {
                checkEqual(address, MorviPLYJNI.PLY_ReaderParameters_SWIGUpcast(address),
                           "parameters upcast of " + address);
            }
            checkEqual(PLY_Reader.getCPtr(reader), Base_Reader.getCPtr(reader), "the reader proxy's base");
            checkEqual(PLY_ReaderParameters.getCPtr(parameters), Base_ReaderParameters.getCPtr(parameters),
                       "the parameters proxy's base");
        } finally {
            parameters.delete();
            reader.delete();
        }
    }

    private static void ownAllocationFails() throws Exception {
        PLY_Reader reader = new PLY_Reader();
        try {
            Map<String, LongSupplier> entryPoints = allocatingEntryPoints(reader);
            for (Map.Entry<String, LongSupplier> entry : entryPoints.entrySet()) {
                MorviCoreJNI.morvi_fail_allocations(0, 1);
                checkEqual(0L, entry.getValue().getAsLong(), entry.getKey());
            }
            MorviCoreJNI.morvi_fail_allocations(0, 1);
            checkThrows(OutOfMemoryError.class, PLY_ReaderParameters::new);
        } finally {
            reader.delete();
        }
    }

    // Every allocation that the object's construction makes after its own
    // block fails in turn; the first call that makes no more allocations
    // than that succeeds and ends the sweep.
    private static void laterAllocationFails() throws Exception {
        Map<String, LongSupplier> constructors = new LinkedHashMap<>();
        constructors.put("new_PLY_ReaderParameters", MorviPLYJNI::new_PLY_ReaderParameters);
        constructors.put("new_PLY_Reader", MorviPLYJNI::new_PLY_Reader);
        for (Map.Entry<String, LongSupplier> entry : constructors.entrySet()) {
            int failed = 0;
            for (long skip = 1;; ++skip) {
                MorviCoreJNI.morvi_fail_allocations(skip, 1);
                try {
                    long address = entry.getValue().getAsLong();
                    MorviCoreJNI.morvi_fail_allocations(-1, 0);
                    check(address != 0, entry.getKey() + " answered 0 with nothing raised");
                    deleteMadeBy(entry.getKey(), address);
                    break;
                } catch (OutOfMemoryError error) {
                    checkEqual("std::bad_alloc", error.getMessage(), entry.getKey() + " failing allocation " + skip);
                    ++failed;
                }
            }
            check(failed > 0, entry.getKey() + " allocates after its own block");
        }
    }

    private static Map<String, LongSupplier> allocatingEntryPoints(PLY_Reader reader) {
        Map<String, LongSupplier> entryPoints = new LinkedHashMap<>();
        entryPoints.put("new_PLY_ReaderParameters", MorviPLYJNI::new_PLY_ReaderParameters);
        entryPoints.put("new_PLY_Reader", MorviPLYJNI::new_PLY_Reader);
        entryPoints.put("PLY_Reader_Parameters",
                        () -> MorviPLYJNI.PLY_Reader_Parameters(PLY_Reader.getCPtr(reader), reader));
        return entryPoints;
    }

    private static void deleteMadeBy(String entryPoint, long address) {
        if (entryPoint.equals("new_PLY_Reader")) {
            MorviPLYJNI.delete_PLY_Reader(address);
        } else {
            MorviPLYJNI.delete_PLY_ReaderParameters(address);
        }
    }
}
