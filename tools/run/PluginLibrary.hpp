// The plug-in library, loaded at run time as a host application loads it.
#pragma once

#include "host/Base_ConverterExportedFactory.hpp"

#include <memory>
#include <string>

namespace morviply {

class PluginLibrary
{
public:
    // Loads the library; throws std::runtime_error saying why it does not load.
    explicit PluginLibrary (const std::string& thePath);

    // Unloads the library: everything it made must be gone by then.
    ~PluginLibrary();

    PluginLibrary (const PluginLibrary&) = delete;
    PluginLibrary& operator= (const PluginLibrary&) = delete;

    // A new factory from the library's CreateConverterFactory; throws
    // std::runtime_error when the entry is missing or makes no factory.
    std::unique_ptr<morvi::Base_ConverterExportedFactory> CreateFactory() const;

    // The path of the plug-in built into the program's own folder.
    static std::string BesideProgram();

private:
    std::string myPath;
    void* myHandle;
};

} // namespace morviply
