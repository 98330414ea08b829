/*
 * Obtains a factory, then a reader from it, and turns each null or false answer into an exception,
 * so that a failed step cannot pass for a fast one. Transfer takes no path, so Read has to come
 * first.
 */
#include "bench/PluginReader.hpp"

#include "host/Base_UTF16String.hpp"
#include "host/ModelData_Model.hpp"

#include <stdexcept>

extern "C" morvi::Base_ConverterExportedFactory* CreateConverterFactory();

namespace morviply {
namespace bench {

PluginReader::PluginReader()
    : myFactory (CreateConverterFactory())
{
    if (!myFactory) {
        throw std::runtime_error ("the plug-in made no factory");
    }
    myReader = myFactory->CreateReader();
    if (!myReader) {
        throw std::runtime_error ("the plug-in made no reader");
    }
}

void PluginReader::Read (const std::string& thePath)
{
    if (!myReader->ReadFile (morvi::Base_UTF16String (thePath.c_str()))) {
        throw std::runtime_error ("ReadFile failed on " + thePath);
    }
}

void PluginReader::Transfer()
{
    // The model is local, so its destruction falls within the time of whoever measures this call.
    morvi::ModelData_Model aModel;
    if (!myReader->Transfer (aModel)) {
        throw std::runtime_error ("Transfer failed");
    }
}

} // namespace bench
} // namespace morviply
