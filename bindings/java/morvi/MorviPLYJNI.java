package morvi;

/**
 * The plug-in's native methods. Objects travel as their native addresses;
 * where a proxy follows an address, it is passed only to keep the proxy, and
 * so the native object, alive for the length of the call.
 */
public class MorviPLYJNI {
    static {
        NativeLibrary.load("MorviPLY");
    }

    public static native long new_PLY_ReaderParameters();

    public static native void delete_PLY_ReaderParameters(long parameters);

    public static native long new_PLY_Reader();

    public static native void delete_PLY_Reader(long reader);

    public static native long PLY_Reader_Parameters(long reader, PLY_Reader readerProxy);

    public static native void PLY_Reader_SetParameters(long reader, PLY_Reader readerProxy,
                                                       long parameters, PLY_ReaderParameters parametersProxy);

    public static native long PLY_Reader_SWIGUpcast(long reader);

    public static native long PLY_ReaderParameters_SWIGUpcast(long parameters);
}
