// The converter factory of a format that is only read, written once for any
// reader type.
#pragma once

#include "host/Base_Allocator.hpp"
#include "host/Base_ConverterExportedFactory.hpp"

#include <memory>

namespace morvi {
namespace internal {

template <class Reader, class Parameters, class ParametersImpl, class Recognizer>
class Base_ReaderExportedFactory : public Base_ConverterExportedFactory
{
public:
    bool CanReadFile (const Base_UTF16String& thePath) const override
    {
        const Recognizer aRecognizer;
        return aRecognizer.RecognizeFileToRead (thePath);
    }

    bool CanWriteFile (const Base_UTF16String&) const override { return false; }

    // A new reader sharing the factory's parameters.
    std::shared_ptr<Base_Reader> CreateReader() override
    {
        std::shared_ptr<Reader> aReader = Base_MakeShared<Reader>();
        aReader->Parameters() = myParameters;
        return aReader;
    }

    std::shared_ptr<Base_Writer> CreateWriter() override { return nullptr; }

    // Takes parameters of the reader's kind, told by the dynamic type of
    // their implementation object; anything else is refused.
    bool SetReaderParameters (const Base_ReaderParameters& theParameters) override
    {
        if (!dynamic_cast<const ParametersImpl*> (theParameters.Impl())) {
            return false;
        }
        static_cast<Base_ReaderParameters&> (myParameters) = theParameters;
        return true;
    }

    bool SetWriterParameters (const Base_WriterParameters&) override { return false; }

    std::shared_ptr<Base_FileFormatRecognizer> CreateRecognizer() override
    {
        return std::make_shared<Recognizer>();
    }

    const Parameters& ReaderParameters() const { return myParameters; }

private:
    Parameters myParameters;
};

} // namespace internal
} // namespace morvi
