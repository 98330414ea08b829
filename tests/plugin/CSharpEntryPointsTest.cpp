// The C# entry points of the plug-in, called as the C# run time calls them:
// looked up by name in the plug-in just built, with the callbacks of a
// managed side registered first. Built for Windows too, where the run under
// Wine is the one test of the entry points in the DLL itself.

#include "support/SharedLibrary.hpp"

#include "host/Base_ReaderParameters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#if defined(_WIN32)
// Both sides of a call must agree on the convention: on 32-bit Windows a __stdcall callee removes
// its own arguments, so a mismatch would upset the stack. Elsewhere the macro expands to nothing.
#  define CSHARP_CALL __stdcall
#else
#  define CSHARP_CALL
#endif

namespace morvi {
namespace test {
namespace {

typedef void (CSHARP_CALL* ExceptionCallback) (const char*);
typedef void (CSHARP_CALL* ArgumentCallback) (const char*, const char*);
typedef char* (CSHARP_CALL* StringCallback) (const char*);

// What the callbacks heard, in order: "code: message | parameter name".
std::vector<std::string> theReports;

// A plain function pointer carries no data, so the code is a template argument: each instantiation
// is a separate function that knows which callback it was registered as.
template <int Code>
void CSHARP_CALL Report (const char* theMessage)
{
    theReports.push_back (std::to_string (Code) + ": " + theMessage);
}

template <int Code>
void CSHARP_CALL ReportArgument (const char* theMessage, const char* theParameterName)
{
    // The "argument" prefix keeps these reports apart from those of Report with the same code. A
    // null parameter name is spelled out, because a std::string must not be built from a null
    // pointer.
    theReports.push_back ("argument " + std::to_string (Code) + ": " + theMessage + " | "
                          + (theParameterName ? theParameterName : "(null)"));
}

char* CSHARP_CALL KeepString (const char*)
{
    // Being called is recorded as well, so a test that expects no reports also notices an
    // unexpected string conversion.
    theReports.push_back ("string callback");
    return nullptr;
}

class CSharpEntryPoints : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The callbacks are registered before any other
    // entry point is called, so that errors have somewhere to be reported.
    static void SetUpTestSuite()
    {
        theLibrary = new SharedLibrary (MORVIPLY_PLUGIN_PATH);
        // The position of a callback in the call matches its template argument, so the number in a
        // report tells which of the registered callbacks was used.
        Entry<void CSHARP_CALL (ExceptionCallback, ExceptionCallback, ExceptionCallback, ExceptionCallback,
                                ExceptionCallback, ExceptionCallback, ExceptionCallback, ExceptionCallback,
                                ExceptionCallback, ExceptionCallback, ExceptionCallback)> (
            "SWIGRegisterExceptionCallbacks_MorviPLY") (&Report<0>, &Report<1>, &Report<2>, &Report<3>,
                                                        &Report<4>, &Report<5>, &Report<6>, &Report<7>,
                                                        &Report<8>, &Report<9>, &Report<10>);
        Entry<void CSHARP_CALL (ArgumentCallback, ArgumentCallback, ArgumentCallback)> (
            "SWIGRegisterExceptionArgumentCallbacks_MorviPLY") (&ReportArgument<0>, &ReportArgument<1>,
                                                                &ReportArgument<2>);
        Entry<void CSHARP_CALL (StringCallback)> ("SWIGRegisterStringCallback_MorviPLY") (&KeepString);
    }

    static void TearDownTestSuite()
    {
        delete theLibrary;
        theLibrary = nullptr;
    }

    // The reports are shared by all tests and by the registration, so each test starts from an
    // empty list.
    void SetUp() override { theReports.clear(); }

    // The lookup goes by name alone, so Function must spell out the exact signature and calling
    // convention of the export; nothing here would notice a wrong one.
    template <typename Function>
    static Function* Entry (const char* theName)
    {
        Function* aFunction = theLibrary->Find<Function> (theName);
        if (!aFunction) {
            // A missing export ends the test with its name instead of a call through a null
            // pointer.
            throw std::runtime_error (std::string (MORVIPLY_PLUGIN_PATH " exports no ") + theName);
        }
        return aFunction;
    }

    static void* NewReader() { return Entry<void* CSHARP_CALL()> ("CSharp_morvi_new_PLY_Reader")(); }
    static void DeleteReader (void* theReader)
    {
        Entry<void CSHARP_CALL (void*)> ("CSharp_morvi_delete_PLY_Reader") (theReader);
    }
    // The result is an object of its own that shares the reader's settings; the caller must
    // release it with DeleteParameters, apart from the reader.
    static void* ReaderParameters (void* theReader)
    {
        return Entry<void* CSHARP_CALL (void*)> ("CSharp_morvi_PLY_Reader_Parameters") (theReader);
    }
    static void DeleteParameters (void* theParameters)
    {
        Entry<void CSHARP_CALL (void*)> ("CSharp_morvi_delete_PLY_ReaderParameters") (theParameters);
    }
    static void* ParametersUpcast (void* theParameters)
    {
        return Entry<void* CSHARP_CALL (void*)> ("CSharp_morvi_PLY_ReaderParameters_SWIGUpcast") (theParameters);
    }
    // The host's settings of a parameters object, reached as the managed
    // side reaches them: through the upcast address.
    static Base_ReaderParameters& Settings (void* theParameters)
    {
        // A void pointer carries no type to adjust from, so the cast relies on the upcast having
        // already produced the address of the base part.
        return *static_cast<Base_ReaderParameters*> (ParametersUpcast (theParameters));
    }

    static SharedLibrary* theLibrary;
};

SharedLibrary* CSharpEntryPoints::theLibrary = nullptr;

TEST_F (CSharpEntryPoints, SetParametersWithNullReportsThroughTheArgumentNullCallbackOnly)
{
    void* aReader = NewReader();
    void* aReaders = ReaderParameters (aReader);
    // A value is set first so that the checks below can tell whether the refused call changed the
    // reader's settings.
    Settings (aReaders).SetDelayedConversion (true);

    Entry<void CSHARP_CALL (void*, void*)> ("CSharp_morvi_PLY_Reader_SetParameters") (aReader, nullptr);

    // Comparing the whole list proves there was exactly one report. Code 1 is the second argument
    // callback registered, and the parameter name arrives as null.
    EXPECT_EQ (theReports, std::vector<std::string> {"argument 1: morvi::PLY_ReaderParameters & type is null | (null)"});
    // The two owners are the reader and aReaders; the refused call neither added nor dropped one.
    EXPECT_EQ (Settings (aReaders).UseCount(), 2);
    EXPECT_TRUE (Settings (aReaders).DelayedConversion());
    DeleteParameters (aReaders);
    DeleteReader (aReader);
}

TEST_F (CSharpEntryPoints, ParametersTwiceGiveTwoObjectsSharingOneImplementation)
{
    void* aReader = NewReader();
    void* aFirst = ReaderParameters (aReader);
    void* aSecond = ReaderParameters (aReader);
    ASSERT_NE (aFirst, nullptr);
    ASSERT_NE (aSecond, nullptr);
    EXPECT_NE (aFirst, aSecond);
    // Three owners: the reader, aFirst and aSecond. Deleting aFirst below brings the count to 2
    // and leaves the setting readable through aSecond.
    EXPECT_EQ (Settings (aSecond).UseCount(), 3);
    Settings (aFirst).SetDelayedConversion (true);
    EXPECT_TRUE (Settings (aSecond).DelayedConversion());

    DeleteParameters (aFirst);
    EXPECT_EQ (Settings (aSecond).UseCount(), 2);
    EXPECT_TRUE (Settings (aSecond).DelayedConversion());
    DeleteParameters (aSecond);
    DeleteReader (aReader);
    EXPECT_TRUE (theReports.empty());
}

TEST_F (CSharpEntryPoints, UpcastsAnswerTheirArgumentAndDeletingNullDoesNothing)
{
    void* aReader = NewReader();
    void* aParameters = Entry<void* CSHARP_CALL()> ("CSharp_morvi_new_PLY_ReaderParameters")();
    auto aReaderUpcast = Entry<void* CSHARP_CALL (void*)> ("CSharp_morvi_PLY_Reader_SWIGUpcast");
    // Null must stay null, and a real address must come back unchanged, which the managed side can
    // then use for either class.
    for (void* anAddress : {static_cast<void*> (nullptr), aReader}) {
        EXPECT_EQ (aReaderUpcast (anAddress), anAddress);
    }
    for (void* anAddress : {static_cast<void*> (nullptr), aParameters}) {
        EXPECT_EQ (ParametersUpcast (anAddress), anAddress);
    }
    // New parameters belong to no reader, and an upcast only converts the address, so there is
    // still a single owner.
    EXPECT_EQ (Settings (aParameters).UseCount(), 1);

    DeleteReader (nullptr);
    DeleteParameters (nullptr);
    DeleteParameters (aParameters);
    DeleteReader (aReader);
    EXPECT_TRUE (theReports.empty());
}

} // namespace
} // namespace test
} // namespace morvi
