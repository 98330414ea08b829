package morvi;

/**
 * The host's native methods that Java code uses next to the plug-in's.
 * Objects travel as their native addresses; a reader's and a parameters
 * object's are those of their host base, as the plug-in's upcasts answer
 * them. Where a proxy follows an address, it is passed only to keep the
 * proxy, and so the native object, alive for the length of the call.
 */
public class MorviCoreJNI {
    static {
        NativeLibrary.load("MorviCoreBindings");
    }

    public static native boolean Base_ReaderParameters_DelayedConversion(long parameters,
                                                                          Base_ReaderParameters proxy);

    public static native void Base_ReaderParameters_SetDelayedConversion(long parameters,
                                                                         Base_ReaderParameters proxy,
                                                                         boolean value);

    public static native long Base_ReaderParameters_UseCount(long parameters, Base_ReaderParameters proxy);

    public static native boolean Base_Reader_ReadFile(long reader, Base_Reader proxy, String path);

    public static native boolean Base_Reader_Transfer(long reader, Base_Reader proxy,
                                                      long model, ModelData_Model modelProxy);

    public static native long Base_Reader_ProgressStatus(long reader, Base_Reader proxy);

    public static native void Base_Reader_SetProgressStatus(long reader, Base_Reader proxy,
                                                            long status, Base_ProgressStatus statusProxy);

    public static native float Base_Reader_ReadShareOfProgress(long reader, Base_Reader proxy);

    public static native long new_Base_ProgressStatus();

    public static native void delete_Base_ProgressStatus(long status);

    public static native void Base_ProgressStatus_Cancel(long status, Base_ProgressStatus proxy);

    public static native boolean Base_ProgressStatus_WasCanceled(long status, Base_ProgressStatus proxy);

    public static native void Base_ProgressStatus_Reset(long status, Base_ProgressStatus proxy);

    public static native double Base_ProgressStatus_Value(long status, Base_ProgressStatus proxy);

    public static native void Base_ProgressStatus_SetObserver(long status, Base_ProgressStatus proxy,
                                                              java.util.function.DoubleConsumer observer);

    public static native long new_ModelData_Model();

    public static native void delete_ModelData_Model(long model);

    public static native long ModelData_Model_NumberOfRoots(long model, ModelData_Model proxy);

    public static native long ModelData_Model_Root(long model, ModelData_Model proxy, long index);

    public static native void delete_ModelData_Part(long part);

    public static native String ModelData_Part_Name(long part, ModelData_Part proxy);

    public static native long ModelData_Part_Representation(long part, ModelData_Part proxy);

    public static native void delete_ModelData_PolyRepresentation(long representation);

    public static native long ModelData_PolyRepresentation_PolyShape(long representation,
                                                                     ModelData_PolyRepresentation proxy);

    public static native void delete_ModelData_IndexedTriangleSet(long set);

    public static native long ModelData_IndexedTriangleSet_NumberOfPoints(long set,
                                                                          ModelData_IndexedTriangleSet proxy);

    public static native long ModelData_IndexedTriangleSet_NumberOfPolygons(long set,
                                                                            ModelData_IndexedTriangleSet proxy);

    public static native long ModelData_IndexedTriangleSet_NumberOfCorners(long set,
                                                                           ModelData_IndexedTriangleSet proxy);

    public static native long ModelData_IndexedTriangleSet_NumberOfColors(long set,
                                                                          ModelData_IndexedTriangleSet proxy);

    public static native long ModelData_IndexedTriangleSet_NumberOfColorIndices(long set,
                                                                                ModelData_IndexedTriangleSet proxy);

    public static native long ModelData_IndexedTriangleSet_NumberOfInvalidPolygons(
        long set, ModelData_IndexedTriangleSet proxy);

    public static native double[] ModelData_IndexedTriangleSet_Points(long set, ModelData_IndexedTriangleSet proxy);

    public static native int[] ModelData_IndexedTriangleSet_VertexCounts(long set,
                                                                        ModelData_IndexedTriangleSet proxy);

    public static native int[] ModelData_IndexedTriangleSet_Indices(long set, ModelData_IndexedTriangleSet proxy);

    public static native float[] ModelData_IndexedTriangleSet_Colors(long set, ModelData_IndexedTriangleSet proxy);

    public static native int[] ModelData_IndexedTriangleSet_ColorIndices(long set,
                                                                        ModelData_IndexedTriangleSet proxy);

    /**
     * Failure injection of the host allocator, for tests: the next
     * {@code skip} allocations succeed, the following {@code count} fail
     * (every one for a negative count); a negative {@code skip} ends it.
     */
    /** The word of the PLY_ErrorKind of this ordinal, from the one table that holds the words. */
    public static native String PLY_ErrorKindWord(int kind);

    public static native void morvi_fail_allocations(long skip, long count);
}
