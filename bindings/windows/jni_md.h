/* The machine-dependent part of jni.h for 64-bit Windows, for cross builds
 * that take jni.h from a JDK of the build machine (whose own jni_md.h is made
 * for that machine). It follows the Windows JNI ABI: native methods are
 * exported from their DLL, jint is 32 bits and jlong 64 bits, and JNICALL is
 * empty because x64 has one calling convention. */
#ifndef MORVIPLY_WINDOWS_JNI_MD_H
#define MORVIPLY_WINDOWS_JNI_MD_H

#if !defined(_WIN64)
#error "this jni_md.h is for 64-bit Windows only"
#endif

#define JNIEXPORT __declspec(dllexport)
#define JNIIMPORT __declspec(dllimport)
#define JNICALL

typedef int jint;
typedef long long jlong;
typedef signed char jbyte;

#endif
