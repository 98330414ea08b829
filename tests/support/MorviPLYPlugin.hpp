// The plug-in just built (MORVIPLY_PLUGIN_PATH), loaded once per test
// program as a host loads it, and reached only through what it exports.
#pragma once

#include "support/SharedLibrary.hpp"
#include "support/TriangleSetContents.hpp"

#include "host/Base_ConverterExportedFactory.hpp"
#include "host/Base_Reader.hpp"
#include "host/Base_UTF16String.hpp"
#include "host/ModelData_Model.hpp"
#include "host/ModelData_Part.hpp"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace morvi {
namespace test {

class MorviPLYPlugin
{
public:
    // The exported entry, looked up by its undecorated name.
    static Base_CreateConverterFactoryFunction Entry()
    {
        static const SharedLibrary theLibrary (MORVIPLY_PLUGIN_PATH);
        static Base_CreateConverterFactoryFunction const theEntry =
            theLibrary.Find<Base_ConverterExportedFactory*()> ("CreateConverterFactory");
        if (!theEntry) {
            throw std::runtime_error (MORVIPLY_PLUGIN_PATH " exports no CreateConverterFactory");
        }
        return theEntry;
    }

    // A new factory, owned by the caller as the host owns it.
    static std::unique_ptr<Base_ConverterExportedFactory> CreateFactory()
    {
        std::unique_ptr<Base_ConverterExportedFactory> aFactory (Entry()());
        if (!aFactory) {
            throw std::runtime_error ("CreateConverterFactory made no factory");
        }
        return aFactory;
    }

    // A reader from a factory of its own, which it outlives.
    static std::shared_ptr<Base_Reader> CreateReader() { return CreateFactory()->CreateReader(); }

    // What root `theIndex` of the model holds.
    static TriangleSetContents ContentsOf (const ModelData_Model& theModel, std::size_t theIndex = 0)
    {
        return TriangleSetContents::Of (theModel.Root (theIndex).Representation().PolyShape());
    }

    // Transfers what the reader holds into a new model and answers the one
    // root's contents.
    static TriangleSetContents Transferred (Base_Reader& theReader)
    {
        ModelData_Model aModel;
        if (!theReader.Transfer (aModel) || aModel.NumberOfRoots() != 1) {
            throw std::runtime_error ("Transfer did not add one part");
        }
        return ContentsOf (aModel);
    }
};

} // namespace test
} // namespace morvi
