// A host catches the read error that the loaded plug-in raises by its public
// class, on every platform: the type information must match across the
// library boundary (by export on ELF systems, by name on Windows).

#include "PLYRM_ReadError.hpp"
#include "support/MorviPLYPlugin.hpp"
#include "support/TempFile.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace morvi {
namespace test {
namespace {

TEST (MorviPLY, HostCatchesTheReadErrorByItsClass)
{
    const TempFile aFile ("ply\nformat ascii 1.0\nelement vertex 1\n");
    const std::shared_ptr<Base_Reader> aReader = MorviPLYPlugin::CreateReader();
    try {
        aReader->ReadFile (Base_UTF16String (aFile.Path().c_str()));
        FAIL() << "no error";
    } catch (const PLY_ReadError& theError) {
        EXPECT_EQ (theError.Offset(), 38u);
    }
}

} // namespace
} // namespace test
} // namespace morvi
