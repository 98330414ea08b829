// A reader of the plug-in, made through its exported factory in this
// process, as a host makes one.
#pragma once

#include "host/Base_ConverterExportedFactory.hpp"
#include "host/Base_Reader.hpp"

#include <memory>
#include <string>

namespace morviply {
namespace bench {

class PluginReader
{
public:
    PluginReader();

    // ReadFile; throws std::runtime_error when it answers false.
    void Read (const std::string& thePath);

    // Transfer into a model of its own, discarded on return.
    void Transfer();

private:
    std::unique_ptr<morvi::Base_ConverterExportedFactory> myFactory;
    std::shared_ptr<morvi::Base_Reader> myReader;
};

} // namespace bench
} // namespace morviply
