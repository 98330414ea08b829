// What a converter plug-in gives the host: the factory of its readers and
// writers, made by the plug-in's exported CreateConverterFactory.
#pragma once

#include "host/Base_FileFormatRecognizer.hpp"
#include "host/Base_Reader.hpp"
#include "host/Base_ReaderParameters.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/Base_Writer.hpp"
#include "host/Base_WriterParameters.hpp"
#include "host/MorviCore_Export.hpp"

#include <cstddef>
#include <memory>

namespace morvi {

class MORVICORE_EXPORT Base_ConverterExportedFactory
{
public:
    virtual ~Base_ConverterExportedFactory();

    virtual bool CanReadFile (const Base_UTF16String& thePath) const = 0;
    virtual bool CanWriteFile (const Base_UTF16String& thePath) const = 0;
    virtual std::shared_ptr<Base_Reader> CreateReader() = 0;
    virtual std::shared_ptr<Base_Writer> CreateWriter() = 0;
    virtual bool SetReaderParameters (const Base_ReaderParameters& theParameters) = 0;
    virtual bool SetWriterParameters (const Base_WriterParameters& theParameters) = 0;
    virtual std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() = 0;

    // Factories live in host memory; the host destroys them with delete.
    static void* operator new (std::size_t theSize);
    static void* operator new (std::size_t theSize, void* thePlace) noexcept { (void) theSize; return thePlace; }
    static void operator delete (void* theBlock) noexcept;
};

} // namespace morvi

// The entry a converter plug-in exports without name decoration.
extern "C" typedef morvi::Base_ConverterExportedFactory* (*Base_CreateConverterFactoryFunction)();
