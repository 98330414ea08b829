namespace morvi {

using System;
using System.Runtime.InteropServices;

// The host's entry points that C# code uses next to the plug-in's. An
// address given here for a reader or parameters object is that of its host
// base, as the plug-in's upcasts answer it. The native side reports what C++
// threw through the error callback registered here, which keeps the managed
// exception until the proxy that made the call throws it.
class MorviCorePINVOKE {
  // The kind and place of an error as the native side lays them out:
  // numbers -1 and texts null where they are not known.
  [StructLayout(LayoutKind.Sequential)]
  internal struct NativeErrorPlace {
    public long HeaderLine;
    public long Record;
    public long RecordCount;
    public long Line;
    public long Offset;
    public IntPtr HeaderText;
    public IntPtr Element;
    public IntPtr PropertyName;
    public IntPtr PropertyType;
    public int Kind;
    public int Property;
  }

  delegate void ErrorCallback(int kind, [MarshalAs(UnmanagedType.LPWStr)] string message,
                              ref NativeErrorPlace place);
  // Answers nonzero when the observer threw, which stops the read.
  internal delegate uint ObserverCallback(double value);
  delegate void ReleaseCallback(IntPtr keep);

  [ThreadStatic] static Exception pendingException;

  // The native side keeps only a function pointer to them.
  static readonly ErrorCallback errorCallback = Report;
  static readonly ReleaseCallback releaseCallback = ReleaseObserver;

  static MorviCorePINVOKE() {
    CSharp_morvi_MorviCore_RegisterErrorCallback(errorCallback);
  }

  // The kinds are those of the native side.
  static void Report(int kind, string message, ref NativeErrorPlace place) {
    switch (kind) {
      case 1: SetPending(new OutOfMemoryException(message)); break;
      case 2: SetPending(new PLY_ReadError(message, new PLY_ErrorPlace(ref place))); break;
      case 3: SetPending(new BadLexicalCastException(message, new PLY_ErrorPlace(ref place))); break;
      case 8: SetPending(new PLY_OutOfRangeError(message, new PLY_ErrorPlace(ref place))); break;
      case 4: SetPending(new ArgumentOutOfRangeException(null, message)); break;
      case 5: SetPending(new ArgumentException(message)); break;
      case 6: SetPending(new InvalidCastException(message)); break;
      case 7: SetPending(new ArgumentNullException(null, message)); break;
      default: SetPending(new ApplicationException(message)); break;
    }
  }

  // One call reports at most one error; should another come before it is
  // thrown (an observer's, then the read's), the first one is kept.
  internal static void SetPending(Exception exception) {
    if (pendingException == null) {
      pendingException = exception;
    }
  }

  // Throws what the last call reported, if anything.
  internal static void ThrowPending() {
    Exception exception = pendingException;
    if (exception != null) {
      pendingException = null;
      throw exception;
    }
  }

  // What an entry point answered, or the exception it reported instead.
  internal static T Checked<T>(T answer) {
    ThrowPending();
    return answer;
  }

  // The address of a native object that an entry point made, or the
  // exception it reported instead.
  internal static IntPtr TakeNew(IntPtr cPtr) {
    ThrowPending();
    return cPtr;
  }

  [DllImport("MorviCoreBindings")]
  static extern void CSharp_morvi_MorviCore_RegisterErrorCallback(ErrorCallback callback);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ReaderParameters_DelayedConversion")]
  public static extern bool Base_ReaderParameters_DelayedConversion(HandleRef parameters);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ReaderParameters_SetDelayedConversion")]
  public static extern void Base_ReaderParameters_SetDelayedConversion(HandleRef parameters, bool value);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ReaderParameters_UseCount")]
  public static extern long Base_ReaderParameters_UseCount(HandleRef parameters);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_Reader_ReadFile")]
  public static extern bool Base_Reader_ReadFile(HandleRef reader, [MarshalAs(UnmanagedType.LPWStr)] string path);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_Reader_Transfer")]
  public static extern bool Base_Reader_Transfer(HandleRef reader, HandleRef model);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_Reader_ProgressStatus")]
  public static extern IntPtr Base_Reader_ProgressStatus(HandleRef reader);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_Reader_SetProgressStatus")]
  public static extern void Base_Reader_SetProgressStatus(HandleRef reader, HandleRef status);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_Reader_ReadShareOfProgress")]
  public static extern float Base_Reader_ReadShareOfProgress(HandleRef reader);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_new_Base_ProgressStatus")]
  public static extern IntPtr new_Base_ProgressStatus();

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_delete_Base_ProgressStatus")]
  public static extern void delete_Base_ProgressStatus(HandleRef status);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ProgressStatus_Cancel")]
  public static extern void Base_ProgressStatus_Cancel(HandleRef status);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ProgressStatus_WasCanceled")]
  public static extern bool Base_ProgressStatus_WasCanceled(HandleRef status);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ProgressStatus_Reset")]
  public static extern void Base_ProgressStatus_Reset(HandleRef status);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ProgressStatus_Value")]
  public static extern double Base_ProgressStatus_Value(HandleRef status);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_Base_ProgressStatus_SetObserver")]
  static extern void SetObserver(HandleRef status, ObserverCallback observer, IntPtr keep, ReleaseCallback release);

  // The native status holds the observer's delegate through a handle of its
  // own, which it gives back once it has let go of the observer and its
  // last call has returned: a read on another thread may still be calling
  // the delegate when the proxy has replaced it or been disposed of.
  internal static void Base_ProgressStatus_SetObserver(HandleRef status, ObserverCallback observer) {
    if (observer == null) {
      SetObserver(status, null, IntPtr.Zero, null);
      return;
    }
    SetObserver(status, observer, GCHandle.ToIntPtr(GCHandle.Alloc(observer)), releaseCallback);
  }

  static void ReleaseObserver(IntPtr keep) {
    GCHandle.FromIntPtr(keep).Free();
  }

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_new_ModelData_Model")]
  public static extern IntPtr new_ModelData_Model();

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_delete_ModelData_Model")]
  public static extern void delete_ModelData_Model(HandleRef model);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_Model_NumberOfRoots")]
  public static extern long ModelData_Model_NumberOfRoots(HandleRef model);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_Model_Root")]
  public static extern IntPtr ModelData_Model_Root(HandleRef model, long index);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_delete_ModelData_Part")]
  public static extern void delete_ModelData_Part(HandleRef part);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_Part_Name", CharSet = CharSet.Unicode)]
  public static extern long ModelData_Part_Name(HandleRef part, [Out] char[] buffer, long capacity);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_Part_Representation")]
  public static extern IntPtr ModelData_Part_Representation(HandleRef part);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_delete_ModelData_PolyRepresentation")]
  public static extern void delete_ModelData_PolyRepresentation(HandleRef representation);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_PolyRepresentation_PolyShape")]
  public static extern IntPtr ModelData_PolyRepresentation_PolyShape(HandleRef representation);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_delete_ModelData_IndexedTriangleSet")]
  public static extern void delete_ModelData_IndexedTriangleSet(HandleRef set);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_NumberOfPoints")]
  public static extern long ModelData_IndexedTriangleSet_NumberOfPoints(HandleRef set);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_NumberOfPolygons")]
  public static extern long ModelData_IndexedTriangleSet_NumberOfPolygons(HandleRef set);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_NumberOfCorners")]
  public static extern long ModelData_IndexedTriangleSet_NumberOfCorners(HandleRef set);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_NumberOfColors")]
  public static extern long ModelData_IndexedTriangleSet_NumberOfColors(HandleRef set);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_NumberOfColorIndices")]
  public static extern long ModelData_IndexedTriangleSet_NumberOfColorIndices(HandleRef set);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_NumberOfInvalidPolygons")]
  public static extern long ModelData_IndexedTriangleSet_NumberOfInvalidPolygons(HandleRef set);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_Points")]
  public static extern void ModelData_IndexedTriangleSet_Points(HandleRef set, [Out] double[] values, long capacity);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_VertexCounts")]
  public static extern void ModelData_IndexedTriangleSet_VertexCounts(HandleRef set, [Out] int[] values, long capacity);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_Indices")]
  public static extern void ModelData_IndexedTriangleSet_Indices(HandleRef set, [Out] int[] values, long capacity);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_Colors")]
  public static extern void ModelData_IndexedTriangleSet_Colors(HandleRef set, [Out] float[] values, long capacity);

  [DllImport("MorviCoreBindings", EntryPoint = "CSharp_morvi_ModelData_IndexedTriangleSet_ColorIndices")]
  public static extern void ModelData_IndexedTriangleSet_ColorIndices(HandleRef set, [Out] int[] values, long capacity);
}

}
